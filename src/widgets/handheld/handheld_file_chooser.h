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

// The phone's file chooser: where the platform has no dialog of its own,
// open, save and folder dialogs come as a page over the whole window made
// for its width (Qt's drawn dialog is made for a desktop window), and what
// asked for it waits under it. It lists one folder at a time, folders
// first, each row with its name and, on a line of its own, its date and
// size; a tap opens a folder, chooses a file (several with a check each
// where several may be chosen) or gives a save dialog its name. Saving over
// a file that is there asks before it replaces it.
class HandheldFileChooser : public QObject, public platform::InWindowFileChooser {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(HandheldFileChooser)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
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

public:
    // A folder lists at most this many entries.
    static constexpr int kMaxRows = 2000;

    explicit HandheldFileChooser(core::Container &container);
    ~HandheldFileChooser() override;

    bool replacesDrawnDialog(QQuickWindow *window) const override;
    QCoro::Task<QList<QUrl>> choose(const platform::FileDialogRequest &request, const QUrl &start) override;

    bool isOpen() const { return m_open; }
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

    // A tap on a row; the back arrow; the page's main button; Cancel.
    Q_INVOKABLE void openRow(int index);
    Q_INVOKABLE void goUp();
    // A back key: up one folder, or, at the folder it may not leave, Cancel.
    Q_INVOKABLE void back();
    Q_INVOKABLE void accept();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void openChanged();
    void folderChanged();
    void rowsChanged();
    void fileNameChanged();
    void finished();

private:
    void enter(const QString &folder);
    void finish(QList<QUrl> chosen);
    QStringList patterns() const;

    core::Container &m_container;
    QList<QPointer<platform::QuickFileDialog>> m_dialogs;
    platform::FileDialogRequest m_request;
    bool m_open = false;
    QString m_folder;
    // The chooser goes no higher than this: the home folder, or the folder
    // it started in where that lies outside the home.
    QString m_root;
    FileChooserRows m_rows;
    QString m_fileName;
    bool m_replaceAsked = false;
    QList<QUrl> m_result;
};

} // namespace kestrum
