#pragma once

// The open canvas of both layouts, over the one open canvas of the
// application (CanvasPageProvider): the canvas asked for loaded into the
// editor (its text from the pre-signed address, else the detail's own),
// the person's edits saved a while after the last one (CanvasAutoSaver,
// the wait the layout's), and every request a person's action starts with
// what follows it: renaming, deleting, downloading, the AI-knowledge sync,
// the canvas read again after it was added to the knowledge base or its
// access changed, its status read again. What a change does to the canvas
// list is the same from both layouts: the listed row is patched (its title,
// its status) or taken out, so the list keeps its search and its scroll.
// Opening a canvas never saves it (the baseline is the editor's own
// writing of the text as loaded) and a viewer never saves.
//
// Each layout's state derives from this one, starts the actions and tells
// their outcomes (the hooks below): the handheld's dialogs, the opener's
// text as a fallback and the app bar; the desktop's toasts, header, chat
// panel and the window held open while edits go out.
//
// Workspace state: a reset drops every answer on its way.

#include "core/notifier.h"
#include "models/remote/canvas_response/canvas_detail_response.h"
#include "models/remote/canvas_response/canvas_shared_member_response.h"
#include "pages/canvas/canvas_auto_saver.h"
#include "pages/canvas/canvas_download.h"
#include "pages/canvas/download_option_rows.h"

#include <QPointer>
#include <QString>
#include <qqmlintegration.h>

// The meta-object of the pointers this header hands QML needs their whole types.
Q_MOC_INCLUDE("pages/canvas/editor/canvas_editor_controller.h")

#include <memory>
#include <optional>

namespace kestrum {

class CanvasPageProvider;
namespace desktop {
class CanvasEditorController;
}

struct OpenCanvasUIModel {
    QString canvasId; // as the opener knows it: the external id, or "" for none
    bool loading = true; // nothing to show yet
    QString title; // shown and saved
    QString content; // the text handed to the editor
    bool syncing = false;
    bool refreshingStatus = false; // the canvas is read again for its status
    QStringList groupIds; // the person's groups, asked for when a group's grant hangs on them
    QList<models::CanvasSharedMember> sharedMembers; // of a canvas in the knowledge base, where kept

    static OpenCanvasUIModel getDefault() { return {}; }
    bool operator==(const OpenCanvasUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class OpenCanvasState : public kestrum::core::NotifierBase {
#else
class OpenCanvasState : public core::Notifier<OpenCanvasUIModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString canvasId READ canvasId WRITE setCanvasId NOTIFY stateChanged)
    // The editor whose document is saved; set by the view.
    Q_PROPERTY(kestrum::desktop::CanvasEditorController *editor READ editor WRITE setEditor NOTIFY editorChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QString content READ content NOTIFY stateChanged)
    Q_PROPERTY(bool addedToKnowledge READ addedToKnowledge NOTIFY stateChanged)
    // The formats it downloads in.
    Q_PROPERTY(QAbstractItemModel *downloadOptions READ downloadOptions CONSTANT)
public:
    // Where the desktop and the handheld canvas differ; each layout passes its own.
    struct Rules {
        int saveDelayMs = CanvasAutoSaver::kDesktopDelayMs;
        // A placeholder title ("Untitled", blank) is saved as none, so that
        // the service names the canvas.
        bool placeholderTitleSavedEmpty = false;
        // The canvas is read again after a sync the service refused, too.
        bool reloadAfterRefusedSync = false;
        // The members a canvas in the knowledge base is shared with are kept.
        bool keepsSharedMembers = false;
        // A save of a canvas in the knowledge base reads its status again.
        bool refreshStatusAfterSave = false;
    };

    enum class RenameOutcome { Renamed, Refused };
    enum class SyncOutcome { NoDocument, Synced, Refused };

    ~OpenCanvasState() override;

    QString canvasId() const { return state().canvasId; }
    // Another canvas, once the state runs: the edits of the one shown go
    // out first, then the new one loads.
    void setCanvasId(const QString &id);
    desktop::CanvasEditorController *editor() const;
    void setEditor(desktop::CanvasEditorController *editor);
    QString title() const { return state().title; }
    QString content() const { return state().content; }
    bool loading() const { return state().loading; }
    bool addedToKnowledge() const;
    QAbstractItemModel *downloadOptions() { return &m_downloadOptions; }
    // The person may only read the canvas (also when its text was too
    // large to open).
    bool viewOnly() const;
    // The most of a canvas's text that is read: what a preview shows of a
    // markdown file.
    static qint64 maxTextBytes();
    bool isSaving() const;
    bool saveFailed() const;

    // The editor's document changed.
    Q_INVOKABLE void edited();
    Q_INVOKABLE void retry();
    // The canvas's current text as saved (the editor's, or the text loaded
    // while there is no editor).
    Q_INVOKABLE QString markdown() const;

    // Awaitable, for tests.
    QCoro::Task<void> load();
    bool isRefreshingStatus() const { return state().refreshingStatus; }
    const QList<models::CanvasSharedMember> &sharedMemberList() const { return state().sharedMembers; }

Q_SIGNALS:
    void editorChanged();

protected:
    OpenCanvasState(Rules rules, QObject *parent);
    OpenCanvasState(core::Container &container, Rules rules, QObject *parent);

    void started() override;
    CanvasPageProvider &page() const;
    // The detail held for this canvas, or none while another (or none) is held.
    const models::CanvasDetailData *held() const;
    CanvasAutoSaver *saver() const { return m_saver.get(); }
    core::Lane &loadLane() { return m_load; }
    // Shows `text` in the editor, as what the service holds.
    void setUp(const QString &text);
    // Sends the edits waiting for their save, without waiting for them.
    void flush();

    // The actions a layout starts; each tells its outcome through the hook
    // of the same name below. A rename names the canvas on screen and in the
    // list (`told`: the layout says how it went; handed back to the hook).
    void startRename(const QString &title, bool told = true);
    // Also takes the canvas out of the list.
    void startRemove();
    void startDownload(const QString &format);
    void startSync();
    // Reads the canvas again and puts its status in the list; `withMembers`:
    // and the members it is shared with, where kept.
    void startStatusRefresh(bool withMembers);
    // The canvas was added to the knowledge base: read again, the editor's
    // text kept (knowledgeReloaded), its status put in the list.
    void knowledgeAdded();
    // Who may open or change the canvas changed: read again.
    void accessChanged();
    // Sends what waits for its save; `then` once every save on its way has
    // its answer (`acrossResets`: also after a reset).
    void whenSaved(std::function<void()> then, bool acrossResets);

    // The layout's own. Whether edits are saved at all (beside a viewer's,
    // which never are).
    virtual bool savesEdits() const { return true; }
    // The title shown when the canvas has none.
    virtual QString fallbackTitle() const { return {}; }
    // The canvas is shown.
    virtual void loaded(const models::CanvasDetailData &) {}
    // No canvas was asked for, or the one asked for did not load (`error`:
    // why, as the load told it; "" none).
    virtual void notLoaded(const QString &error) = 0;
    // A canvas the service does not know, as the opener has it: stored
    // once before it shows as not loaded (none: nothing to store).
    struct OpenerCanvas {
        QString text;
        QString title;
        QString conversationId;
    };
    virtual std::optional<OpenerCanvas> unknownCanvas() const { return std::nullopt; }
    // An edit that will be saved.
    virtual void editMade() {}
    // A save was stored; `titleChanged`: the service's title replaced the one shown.
    virtual void saved(bool titleChanged) = 0;
    // A save failed; `repeated`: the one before it had failed too.
    virtual void saveRefused(bool repeated) = 0;
    // Another canvas is asked for: what the layout keeps of the one before goes.
    virtual void canvasChanged() {}
    // The outcomes of the actions (none: the canvas was not held, or the
    // answer is no longer wanted).
    virtual void renameEnded(std::optional<RenameOutcome> outcome, bool told) = 0;
    virtual void removeEnded(std::optional<bool> removed, const QString &canvasId) = 0;
    virtual void downloadEnded(const canvas_download::ExportResult &result) = 0;
    // The download broke on the way (`message`: why).
    virtual void downloadBroke(const QString &message) = 0;
    virtual void syncEnded(std::optional<SyncOutcome> outcome) = 0;
    // Read again after it was added to the knowledge base (held, or with
    // the error why not): `text` is the editor's text from before.
    virtual void knowledgeReloaded(const QString &) {}

private:
    QCoro::Task<std::optional<RenameOutcome>> renameCanvas(QString title);
    QCoro::Task<std::optional<bool>> removeCanvas();
    QCoro::Task<canvas_download::ExportResult> exportAs(QString format);
    QCoro::Task<std::optional<SyncOutcome>> syncKnowledge();
    QCoro::Task<void> refreshStatus(bool withMembers, std::optional<QString> keeping);
    QCoro::Task<void> reloadAfterAccess();
    QCoro::Task<void> fetchSharedMembers();
    // Local patches of the canvas list.
    void listTitle(const QString &externalId, const QString &title);
    void listStatus();
    bool savable() const;
    // The groups of the workspace that count `userId` among their members;
    // as far as they came when a page fails.
    QCoro::Task<QStringList> personGroups(QString userId);
    CanvasAutoSaver::Target saveTarget() const;
    void takeBaseline();
    void onSaved();

    const Rules m_rules;
    QPointer<desktop::CanvasEditorController> m_editor;
    std::unique_ptr<CanvasAutoSaver> m_saver;
    core::Lane m_load;
    core::Lane m_accessReload;
    DownloadOptionRows m_downloadOptions;
    bool m_textTooLarge = false;
};

} // namespace kestrum
