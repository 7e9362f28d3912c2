#pragma once

#include "core/container.h"
#include "core/list_model.h"
#include "os/quick_file_dialog.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <qqmlintegration.h>

namespace kestrum {

struct FileChooserEntry {
    QString name;
    bool folder = false;
    QString detail; // its date, and a file's size
    bool chosen = false;
    bool operator==(const FileChooserEntry &) const = default;
};

// The entries of the folder the chooser shows.
class FileChooserRows : public core::ListModel<FileChooserEntry> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the file chooser")
public:
    enum Role { NameRole = Qt::UserRole + 1, FolderRole, DetailRole, ChosenRole };
    explicit FileChooserRows(QObject *parent = nullptr);
    QHash<int, QByteArray> roleNames() const override;

private:
    QVariant roleData(const FileChooserEntry &row, int role) const override;
};

struct FileChooserPlace {
    QString name;
    QString path;
    QString kind; // "home", "root" or "volume"
    bool current = false;
    bool operator==(const FileChooserPlace &) const = default;
};

// The places the desktop's chooser offers beside its list.
class FileChooserPlaces : public core::ListModel<FileChooserPlace> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the file chooser")
public:
    enum Role { NameRole = Qt::UserRole + 1, PathRole, KindRole, CurrentRole };
    explicit FileChooserPlaces(QObject *parent = nullptr);
    QHash<int, QByteArray> roleNames() const override;

private:
    QVariant roleData(const FileChooserPlace &row, int role) const override;
};

// The application's own file chooser: where the platform has no dialog of
// its own, open, save and folder dialogs come in the window (Qt's drawn
// dialog takes one file at a time), and what asked for it waits under it.
// On the phone it is a page over the whole window made for its width; on
// the desktop a panel in the middle of the window. It lists one folder at a
// time, folders first, files only of the asking dialog's filter, each row
// with its name and, on a line of its own, its date and size. On the phone
// a tap opens a folder, chooses a file (several with a check each where
// several may be chosen) or gives a save dialog its name; on the desktop a
// click selects a file, Ctrl+click adds or takes away one, Shift+click
// selects the files from the last one clicked, and a double click takes
// the file at once. On the phone the chooser stays in the home folder (or
// the folder it started in outside it); on the desktop it reaches the whole
// file system as a desktop file dialog does: the way up goes on above the
// home folder to the root, an address field takes a typed path, and the
// places beside the list open the home folder, the root and each mounted
// volume. Saving over a file that is there asks before it replaces it.
class HandheldFileChooser : public QObject, public platform::InWindowFileChooser {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(HandheldFileChooser)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    // Opened at least once: its page is made with the first opening and
    // kept (a session that chooses no file never makes it).
    Q_PROPERTY(bool wasOpened READ wasOpened NOTIFY openChanged)
    // 0 one file, 1 several files, 2 a folder, 3 a file to save.
    Q_PROPERTY(int mode READ mode NOTIFY openChanged)
    Q_PROPERTY(QString title READ title NOTIFY openChanged)
    Q_PROPERTY(QString folderPath READ folderPath NOTIFY folderChanged)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY folderChanged)
    Q_PROPERTY(kestrum::FileChooserRows *rows READ rows CONSTANT)
    Q_PROPERTY(int chosenCount READ chosenCount NOTIFY rowsChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(bool canAccept READ canAccept NOTIFY rowsChanged)
    // A save over a file that is there asks first: the question, until the
    // main button is pressed again or the name changes.
    Q_PROPERTY(QString replaceQuestion READ replaceQuestion NOTIFY rowsChanged)
    // The phone's page (true) or the desktop's panel.
    Q_PROPERTY(bool handheld READ isHandheld CONSTANT)
    // The asking dialog's filter as it names it ("PDF (*.pdf *.PDF)");
    // empty when every file is listed.
    Q_PROPERTY(QString filterName READ filterName NOTIFY openChanged)
    // The desktop's places: the home folder, the root, then the mounted
    // volumes by name, the one shown marked current. Empty on the phone.
    Q_PROPERTY(kestrum::FileChooserPlaces *places READ places CONSTANT)
    // Why the path last typed into the address field was not opened; empty
    // once a folder opens.
    Q_PROPERTY(QString addressError READ addressError NOTIFY addressErrorChanged)

public:
    // A mount as the system lists it.
    struct Mount {
        QString path;
        QString type; // the file system's kind ("ext4", "tmpfs", ...)
        QString name; // its label, if any
    };
    // Of `mounts`, the places a person opens, as {name, path} sorted by
    // name: each path once; not the root, `home`, the system's own folders
    // (removable media under /run/media excepted), nor a file system of
    // memory or of the kernel, wherever it is mounted (a container or a
    // chroot mounts /dev, /sys and their kin again under other folders).
    static QList<std::pair<QString, QString>> placesAmong(const QList<Mount> &mounts, const QString &home);

    // A folder lists at most this many entries.
    static constexpr int kMaxRows = 2000;

    explicit HandheldFileChooser(core::Container &container);
    ~HandheldFileChooser() override;

    bool replacesDrawnDialog(QQuickWindow *window) const override;
    QCoro::Task<QList<QUrl>> choose(const platform::FileDialogRequest &request, const QUrl &start) override;

    bool isOpen() const { return m_open; }
    bool wasOpened() const { return m_wasOpened; }
    int mode() const { return int(m_request.mode); }
    QString title() const;
    QString folderPath() const;
    bool canGoUp() const;
    FileChooserRows *rows() { return &m_rows; }
    int chosenCount() const;
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &name);
    bool canAccept() const;
    QString replaceQuestion() const;
    bool isHandheld() const;
    QString filterName() const { return m_request.nameFilters.value(0); }
    FileChooserPlaces *places() { return &m_places; }
    QString addressError() const { return m_addressError; }

    // A tap on a row; the back arrow; the page's main button; Cancel.
    Q_INVOKABLE void openRow(int index);
    // A click on a row with the keyboard modifiers held (Qt::KeyboardModifiers):
    // a folder opens; a file is selected alone, or with Ctrl added or taken
    // away, or with Shift the files from the last one clicked to it.
    Q_INVOKABLE void clickRow(int index, int modifiers);
    // A double click on a row: a folder opens; a file is taken at once.
    Q_INVOKABLE void activateRow(int index);
    Q_INVOKABLE void goUp();
    // A path typed into the address field ("~" for the home folder, a path
    // without a leading "/" from the folder shown): a folder opens; a file
    // opens its folder and is selected (given its name to save as);
    // anything else is refused with addressError. The desktop's only.
    Q_INVOKABLE void goTo(const QString &typed);
    // A place beside the list.
    Q_INVOKABLE void openPlace(int index);
    // A back key: up one folder, or, at the folder it may not leave, Cancel.
    Q_INVOKABLE void back();
    Q_INVOKABLE void accept();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void openChanged();
    void folderChanged();
    void addressErrorChanged();
    void rowsChanged();
    void fileNameChanged();
    void finished();

private:
    void enter(const QString &folder);
    void finish(QList<QUrl> chosen);
    QStringList patterns() const;
    QString pathOf(const FileChooserEntry &entry) const;
    // The mounted volumes a person opens (a disk, a stick, a share), as
    // {name, path}: not the root, nor the system's own mounts.
    static QList<std::pair<QString, QString>> volumes();

    core::Container &m_container;
    QList<QPointer<platform::QuickFileDialog>> m_dialogs;
    platform::FileDialogRequest m_request;
    bool m_open = false;
    bool m_wasOpened = false;
    QString m_folder;
    // The chooser goes no higher than this: the home folder, or the folder
    // it started in where that lies outside the home.
    QString m_root;
    FileChooserRows m_rows;
    QString m_fileName;
    bool m_replaceAsked = false;
    // The row a Shift+click selects from: the last one clicked.
    int m_anchor = -1;
    // A row of the folder shown was clicked since it opened. A double click
    // whose first click opened this folder ends on a row the person never
    // pressed: it takes nothing.
    bool m_clickedHere = false;
    QString m_addressError;
    QList<std::pair<QString, QString>> m_volumes;
    FileChooserPlaces m_places;
    void showPlaces();
    QList<QUrl> m_result;
    void setAddressError(const QString &error);
};

} // namespace kestrum
