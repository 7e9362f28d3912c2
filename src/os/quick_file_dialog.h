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

// Runs one QtQuick.Dialogs file or folder dialog at a time from C++. The
// dialog is the desktop's own where Qt has a native one, otherwise Qt's
// dialog drawn in the application window. The dialogs live in an engine of
// their own, created on first use, and are kept for the next use (Qt keeps
// the drawn form of a dialog in its window until the window goes).
class QuickFileDialog : public QObject {
    Q_OBJECT
public:
    enum class Mode { OpenFile, OpenFiles, Folder, SaveFile };

    struct Request {
        Mode mode = Mode::OpenFile;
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

private:
    QObject *prepareDialog(const Request &request);
    QObject *dialogOfKind(bool folder);
    QQuickWindow *parentWindow() const;
    // A name typed into the save dialog Qt draws counts as it is typed.
    void followTypedName();

    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QObject> m_fileDialog;
    QPointer<QObject> m_folderDialog;
    // The dialog on screen.
    QPointer<QObject> m_dialog;
    std::function<QQuickWindow *()> m_windowProvider;
    // The folder the last accepted dialog was in.
    QUrl m_lastFolder;
    bool m_closing = false;
};

} // namespace kestrum::platform
