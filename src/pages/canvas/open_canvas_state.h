#pragma once

// The open canvas of both layouts, over the one open canvas of the
// application (CanvasPageProvider): the canvas asked for loaded into the
// editor (its text from the pre-signed address, else the detail's own),
// the person's edits saved a while after the last one (CanvasAutoSaver,
// the wait the layout's), and renaming, deleting, downloading and the
// AI-knowledge sync, each telling what came of it as a value. Opening a
// canvas never saves it (the baseline is the editor's own writing of the
// text as loaded) and a viewer never saves.
//
// Each layout's state derives from this one and adds what it shows and
// says: the handheld's dialogs, the opener's text as a fallback and the app
// bar; the desktop's toasts, header, shared members, chat panel and the
// window held open while edits go out.
//
// Workspace state: a reset drops every answer on its way.

#include "core/notifier.h"
#include "models/remote/canvas_response/canvas_detail_response.h"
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
    QStringList groupIds; // the person's groups, asked for when a group's grant hangs on them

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
    // The model chosen in the chat: the AI refine answers with it ("" for
    // the refine's own default).
    Q_PROPERTY(QString modelName READ modelName NOTIFY modelNameChanged)
    // The formats it downloads in.
    Q_PROPERTY(QAbstractItemModel *downloadOptions READ downloadOptions CONSTANT)
public:
    // What the layout's Parts set apart.
    struct Rules {
        int saveDelayMs = CanvasAutoSaver::kDesktopDelayMs;
        // A placeholder title ("Untitled", blank) is saved as none, so that
        // the service names the canvas.
        bool placeholderTitleSavedEmpty = false;
        // The canvas is read again after a sync the service refused, too.
        bool reloadAfterRefusedSync = false;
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
    QString modelName() const { return m_modelName; }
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

Q_SIGNALS:
    void editorChanged();
    void modelNameChanged();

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

    // The actions, telling what came of them (none when the canvas is not
    // held or the answer is no longer wanted).
    QCoro::Task<std::optional<RenameOutcome>> renameCanvas(QString title);
    QCoro::Task<std::optional<bool>> removeCanvas();
    QCoro::Task<canvas_download::ExportResult> exportAs(QString format);
    QCoro::Task<std::optional<SyncOutcome>> syncKnowledge();

    // The layout's own. Whether edits are saved at all (beside a viewer's,
    // which never are).
    virtual bool savesEdits() const { return true; }
    // The title shown when the canvas has none.
    virtual QString fallbackTitle() const { return {}; }
    // The canvas is shown.
    virtual void loaded(const models::CanvasDetailData &detail) = 0;
    // No canvas was asked for, or the one asked for did not load.
    virtual QCoro::Task<void> notLoaded() = 0;
    // An edit that will be saved.
    virtual void editMade() {}
    // A save was stored; `titleChanged`: the service's title replaced the one shown.
    virtual void saved(bool titleChanged) = 0;
    // A save failed; `repeated`: the one before it had failed too.
    virtual void saveRefused(bool repeated) = 0;
    // Another canvas is asked for: what the layout keeps of the one before goes.
    virtual void canvasChanged() {}

private:
    bool savable() const;
    // The groups of the workspace that count `userId` among their members;
    // as far as they came when a page fails.
    QCoro::Task<QStringList> personGroups(QString userId);
    CanvasAutoSaver::Target saveTarget() const;
    void takeBaseline();
    void onSaved();
    void followChosenModel();

    const Rules m_rules;
    QPointer<desktop::CanvasEditorController> m_editor;
    std::unique_ptr<CanvasAutoSaver> m_saver;
    core::Lane m_load;
    QString m_modelName;
    DownloadOptionRows m_downloadOptions;
    bool m_textTooLarge = false;
};

} // namespace kestrum
