#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace kestrum::platform {

enum class FileDialogMode { OpenFile, OpenFiles, Folder, SaveFile };

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::OpenFile;
    QString title;
    // The dialog's file filters, the first one chosen ("PNG (*.png
    // *.PNG)"); none shows every file.
    QStringList nameFilters;
    // Where the dialog starts when no earlier dialog of this object was
    // accepted; empty starts in the home folder.
    QUrl startFolder;
    // The file name a save dialog suggests.
    QString suggestedName;
};

// A chooser the application draws itself for a layout that Qt's drawn
// dialog does not fit (the phone's narrow window). Where the platform has
// no dialog of its own, QuickFileDialog asks it before Qt draws one.
class InWindowFileChooser {
public:
    virtual ~InWindowFileChooser() = default;
    // Whether it takes the place of Qt's drawn dialog in `window`.
    virtual bool replacesDrawnDialog(QQuickWindow *window) const = 0;
    // What was chosen, as the dialog gives it (`start`: the folder it opens
    // in); empty when cancelled. The caller awaits it at once and keeps
    // both arguments until it completes.
    virtual QCoro::Task<QList<QUrl>> choose(const FileDialogRequest &request, const QUrl &start) = 0;
};

// Runs one QtQuick.Dialogs file or folder dialog at a time from C++. The
// dialog is the desktop's own where Qt has a native one, otherwise Qt's
// dialog drawn in the application window. The dialogs live in an engine of
// their own, created on first use, and are kept for the next use (Qt keeps
// the drawn form of a dialog in its window until the window goes).
class QuickFileDialog : public QObject {
    Q_OBJECT
public:
    using Mode = FileDialogMode;
    using Request = FileDialogRequest;

    explicit QuickFileDialog(QObject *parent = nullptr);
    ~QuickFileDialog() override;

    // Shows the dialog and completes with what was chosen, in the dialog's
    // order; empty when it was cancelled or closed. Throws FileDialogError
    // when no dialog can be shown.
    QCoro::Task<QList<QUrl>> exec(Request request);

    // The window a dialog belongs to. By default the focused window, else
    // the first visible Qt Quick window.
    void setWindowProvider(std::function<QQuickWindow *()> provider);

    // The dialog on screen, or null.
    QObject *currentDialog() const { return m_dialog; }

    // The application's own chooser, used where Qt would draw its dialog
    // and the chooser says it fits better; null for none.
    void setInWindowChooser(InWindowFileChooser *chooser) { m_inWindow = chooser; }

private:
    QObject *prepareDialog(const Request &request);
    QObject *dialogOfKind(bool folder);
    QQuickWindow *parentWindow() const;
    // A name typed into the save dialog Qt draws counts as it is typed.
    void followTypedName();
    QUrl startOf(const Request &request) const;

    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QObject> m_fileDialog;
    QPointer<QObject> m_folderDialog;
    // The dialog on screen.
    QPointer<QObject> m_dialog;
    std::function<QQuickWindow *()> m_windowProvider;
    // The folder the last accepted dialog was in.
    QUrl m_lastFolder;
    bool m_closing = false;
    InWindowFileChooser *m_inWindow = nullptr;
};

} // namespace kestrum::platform
