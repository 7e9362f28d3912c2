#pragma once

// The right-hand pane of the desktop canvas screen: loads the chosen canvas
// into the editor, saves the person's edits two seconds after the last
// change (CanvasAutoSaver), and carries out the header's actions (title,
// rename, delete, download, AI-knowledge sync, status refresh) on the one
// open canvas of the application (CanvasPageProvider).
//
// Edits are never lost: choosing another canvas, leaving the screen or
// closing the window while edits wait for their save saves them first; an
// edit made while a save runs is saved after it; a failed save says so and
// is tried again.

#include "core/notifier.h"
#include "pages/canvas/canvas_auto_saver.h"
#include "models/remote/canvas_response/canvas_detail_response.h"
#include "models/remote/canvas_response/canvas_shared_member_response.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

class CanvasPageProvider;
namespace desktop {
class CanvasEditorController;
}

struct DesktopCanvasContentUIModel {
    QString canvasId; // the canvas asked for (external id); "" for none
    QString content; // the text handed to the editor
    bool initialLoading = false;
    bool syncing = false;
    bool refreshingStatus = false;
    bool chatOpen = false;
    QList<models::CanvasSharedMember> sharedMembers;
    QString title;
    std::optional<QString> canvasConversationId;

    static DesktopCanvasContentUIModel getDefault() { return {}; }
    bool operator==(const DesktopCanvasContentUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class DesktopCanvasContentProvider : public kestrum::core::NotifierBase {
#else
class DesktopCanvasContentProvider : public core::Notifier<DesktopCanvasContentUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString canvasId READ canvasId WRITE setCanvasId NOTIFY stateChanged)
    // The editor whose document is saved; set by the view.
    Q_PROPERTY(kestrum::desktop::CanvasEditorController *editor READ editor WRITE setEditor NOTIFY editorChanged)
    Q_PROPERTY(View view READ view NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(QString content READ content NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(bool isViewOnly READ isViewOnly NOTIFY stateChanged)
    Q_PROPERTY(bool isDraft READ isDraft NOTIFY stateChanged)
    Q_PROPERTY(bool addedToKnowledge READ addedToKnowledge NOTIFY stateChanged)
    Q_PROPERTY(QString documentStatus READ documentStatus NOTIFY stateChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY stateChanged)
    Q_PROPERTY(bool saveFailed READ saveFailed NOTIFY stateChanged)
    Q_PROPERTY(bool canSyncAIKnowledge READ canSyncAIKnowledge NOTIFY stateChanged)
    Q_PROPERTY(bool isSyncing READ isSyncing NOTIFY stateChanged)
    Q_PROPERTY(bool isRefreshingStatus READ isRefreshingStatus NOTIFY stateChanged)
    Q_PROPERTY(bool chatOpen READ chatOpen NOTIFY stateChanged)
    Q_PROPERTY(QString externalCanvasId READ externalCanvasId NOTIFY stateChanged)
    Q_PROPERTY(QString detailConversationId READ detailConversationId NOTIFY stateChanged)
    // The first five, each: name, avatar, initial, x.
    Q_PROPERTY(QVariantList sharedMembers READ sharedMembers NOTIFY stateChanged)
    Q_PROPERTY(qreal membersWidth READ membersWidth NOTIFY stateChanged)
    Q_PROPERTY(QString conversationId READ conversationId NOTIFY stateChanged)
    // The model chosen in the chat: the AI refine answers with it ("" for
    // the refine's own default).
    Q_PROPERTY(QString modelName READ modelName NOTIFY modelNameChanged)
    Q_PROPERTY(QVariantList downloadOptions READ downloadOptions CONSTANT)

public:
    enum View { Empty, Loading, Error, Canvas };
    Q_ENUM(View)

    explicit DesktopCanvasContentProvider(QObject *parent = nullptr);
    explicit DesktopCanvasContentProvider(core::Container &container, QObject *parent = nullptr);
    ~DesktopCanvasContentProvider() override;

    QString canvasId() const { return state().canvasId; }
    // Another canvas: edits of the one shown are saved first.
    void setCanvasId(const QString &id);
    desktop::CanvasEditorController *editor() const;
    void setEditor(desktop::CanvasEditorController *editor);

    View view() const;
    QString errorText() const;
    QString content() const { return state().content; }
    QString title() const { return state().title; }
    bool isViewOnly() const;
    bool isDraft() const { return !addedToKnowledge(); }
    bool addedToKnowledge() const;
    QString documentStatus() const;
    bool isSaving() const;
    bool saveFailed() const;
    bool canSyncAIKnowledge() const;
    bool isSyncing() const { return state().syncing; }
    bool isRefreshingStatus() const { return state().refreshingStatus; }
    bool chatOpen() const { return state().chatOpen; }
    models::CanvasDetailData canvasDetail() const;
    QVariantList sharedMembers() const;
    int memberCount() const { return int(state().sharedMembers.size()); }
    qreal membersWidth() const;
    QString externalCanvasId() const;
    QString detailConversationId() const;
    QString conversationId() const;
    QString modelName() const { return m_modelName; }
    QVariantList downloadOptions() const;

    // The editor's document changed.
    Q_INVOKABLE void edited();
    // Saves now what waits for its save (the view is going).
    Q_INVOKABLE void saveNow();
    // The window is closing: true holds it open while edits still go out;
    // readyToClose follows once they are saved.
    Q_INVOKABLE bool holdClose();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void commitTitle(const QString &title);
    Q_INVOKABLE void rename(const QString &title);
    Q_INVOKABLE void deleteCanvas();
    Q_INVOKABLE void download(const QString &format);
    Q_INVOKABLE void syncAIKnowledge();
    // Opens the drive's share dialog for the canvas; each change of access
    // made there, and its closing, bring the canvas and its members again.
    Q_INVOKABLE void share();
    Q_INVOKABLE void refreshStatus();
    Q_INVOKABLE void toggleChat();
    Q_INVOKABLE void setCanvasConversationId(const QString &id);
    // After the canvas was added to the knowledge base.
    Q_INVOKABLE void addedToKnowledgeBase();
    // The canvas's current text, for adding it to the knowledge base.
    Q_INVOKABLE QString markdown() const;

    // The rename dialog's check of a typed title: "" when fine.
    Q_INVOKABLE static QString renameError(const QString &text);
    Q_INVOKABLE static bool renameValid(const QString &text, const QString &current);
    static bool isPlaceholderTitle(const QString &title);

    // Awaitable forms of the actions, for tests.
    QCoro::Task<void> load();
    QCoro::Task<void> downloadAs(QString format);

Q_SIGNALS:
    void editorChanged();
    void modelNameChanged();
    // The canvas was deleted on the service.
    void deleted(const QString &canvasId);
    // The rename finished; the dialog closes.
    void renameFinished();
    // A download ended (saved, cancelled or failed).
    void downloadFinished();
    void readyToClose();

protected:
    void started() override;

private:
    CanvasPageProvider &page() const;
    const models::CanvasDetailData *detail() const;
    // What the auto-saver saves to: nothing for a viewer or a canvas not loaded.
    CanvasAutoSaver::Target saveTarget() const;
    // The editor wrote what the service holds: opening a canvas never saves it.
    void takeBaseline();
    void onSaved();
    void onSaveFailed(bool repeated);
    // Sends the edits of the canvas shown, without waiting: for leaving it.
    void flush();
    void toast(const QString &message, bool withCheck = false);
    QCoro::Task<void> refreshCanvasStatus(bool refreshAvatars);
    QCoro::Task<void> fetchSharedMembers();
    QCoro::Task<void> renameTo(QString title, bool fromMenu);
    QCoro::Task<void> removeCanvas();
    QCoro::Task<void> sync();
    void followChosenModel();
    // The share dialog this canvas opened changed access or closed.
    void accessChanged(const QStringList &knowledgeIds);
    void shareDialogChanged();
    QCoro::Task<void> reloadAfterSharing();

    QPointer<desktop::CanvasEditorController> m_editor;
    std::unique_ptr<CanvasAutoSaver> m_saver;
    core::Lane m_load;
    core::Lane m_shareReload;
    QString m_modelName;
    // The external id of the canvas whose share dialog is open, "" none.
    QString m_sharing;
    bool m_closeHeld = false;
};

} // namespace kestrum
