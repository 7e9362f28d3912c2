#pragma once

// The handheld canvas screen: loads one canvas into the editor (from the
// service, or the opener's own text when the service does not know it),
// saves the person's edits a second after the last one, and carries out the
// app bar's menu actions on the one open canvas of the application
// (CanvasPageProvider). A draft, the opener's text shown as a fallback and a
// canvas the person only views are never saved. A failed save shows the
// canvas as unsaved (never the saved tick) and the next edit saves again.

#include "core/notifier.h"
#include "models/remote/canvas_response/canvas_detail_response.h"
#include "pages/canvas/canvas_auto_saver.h"

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

// The meta-object of the pointers this header hands QML needs their whole types.
Q_MOC_INCLUDE("pages/canvas/editor/canvas_editor_controller.h")

#include <memory>
#include <optional>

namespace kestrum {

class CanvasPageProvider;
namespace core {
class ClockTimer;
}
namespace desktop {
class CanvasEditorController;
}

struct CanvasScreenUIModel {
    // What the opener knows.
    QString canvasId; // external id; "" for a canvas the service does not know
    QString openerTitle;
    QString openerContent;
    QString conversationId;
    bool isDraft = false;
    // The screen's own.
    bool loading = true;
    bool fallback = false;
    QString title;
    QString content; // the text the editor shows
    bool savedTick = false;
    std::optional<models::CanvasDetailData> detail; // the screen's copy

    static CanvasScreenUIModel getDefault() { return {}; }
    bool operator==(const CanvasScreenUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class CanvasScreenState : public kestrum::core::NotifierBase {
#else
class CanvasScreenState : public core::Notifier<CanvasScreenUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString canvasId READ canvasId WRITE setCanvasId NOTIFY stateChanged)
    Q_PROPERTY(QString openerTitle READ openerTitle WRITE setOpenerTitle NOTIFY stateChanged)
    Q_PROPERTY(QString openerContent READ openerContent WRITE setOpenerContent NOTIFY stateChanged)
    Q_PROPERTY(QString conversationId READ conversationId WRITE setConversationId NOTIFY stateChanged)
    Q_PROPERTY(bool isDraft READ isDraft WRITE setIsDraft NOTIFY stateChanged)
    Q_PROPERTY(kestrum::desktop::CanvasEditorController *editor READ editor WRITE setEditor NOTIFY editorChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool showsEditor READ showsEditor NOTIFY stateChanged)
    Q_PROPERTY(bool showsError READ showsError NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY stateChanged)
    Q_PROPERTY(bool fallback READ fallback NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QString shownTitle READ shownTitle NOTIFY stateChanged)
    Q_PROPERTY(QString content READ content NOTIFY stateChanged)
    Q_PROPERTY(bool readOnly READ readOnly NOTIFY stateChanged)
    Q_PROPERTY(bool canShare READ canShare NOTIFY stateChanged)
    // The knowledge item the canvas is shared as.
    Q_PROPERTY(QString shareKnowledgeId READ shareKnowledgeId NOTIFY stateChanged)
    Q_PROPERTY(bool addedToKnowledge READ addedToKnowledge NOTIFY stateChanged)
    Q_PROPERTY(bool offerKnowledge READ offerKnowledge NOTIFY stateChanged)
    Q_PROPERTY(bool canSync READ canSync NOTIFY stateChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY stateChanged)
    Q_PROPERTY(bool saved READ saved NOTIFY stateChanged)
    Q_PROPERTY(bool unsaved READ unsaved NOTIFY stateChanged)
    Q_PROPERTY(QString updatedLine READ updatedLine NOTIFY stateChanged)
    Q_PROPERTY(QString aiLine READ aiLine NOTIFY stateChanged)
    Q_PROPERTY(QString updaterName READ updaterName NOTIFY stateChanged)
    Q_PROPERTY(QString updaterAvatar READ updaterAvatar NOTIFY stateChanged)
    // The menu's entries: key, label, icon, enabled, destructive.
    Q_PROPERTY(QVariantList menuEntries READ menuEntries NOTIFY stateChanged)
    Q_PROPERTY(QVariantList downloadOptions READ downloadOptions CONSTANT)
    // The model chosen in the chat, for the refine ("" for the default).
    Q_PROPERTY(QString modelName READ modelName NOTIFY stateChanged)
public:
    explicit CanvasScreenState(QObject *parent = nullptr);
    explicit CanvasScreenState(core::Container &container, QObject *parent = nullptr);
    ~CanvasScreenState() override;

    QString canvasId() const { return state().canvasId; }
    void setCanvasId(const QString &id);
    QString openerTitle() const { return state().openerTitle; }
    void setOpenerTitle(const QString &title);
    QString openerContent() const { return state().openerContent; }
    void setOpenerContent(const QString &content);
    QString conversationId() const { return state().conversationId; }
    void setConversationId(const QString &id);
    bool isDraft() const { return state().isDraft; }
    void setIsDraft(bool draft);
    desktop::CanvasEditorController *editor() const;
    void setEditor(desktop::CanvasEditorController *editor);

    bool loading() const { return state().loading; }
    bool busy() const;
    bool showsEditor() const;
    bool showsError() const { return !state().loading && !showsEditor(); }
    QString errorText() const;
    bool canRetry() const { return !state().canvasId.isEmpty(); }
    bool fallback() const { return state().fallback; }
    QString title() const { return state().title; }
    QString shownTitle() const;
    QString content() const { return state().content; }
    bool readOnly() const;
    bool canShare() const;
    QString shareKnowledgeId() const;
    bool addedToKnowledge() const;
    bool offerKnowledge() const { return state().fallback || state().isDraft || !addedToKnowledge(); }
    bool canSync() const;
    bool saving() const;
    bool saved() const { return state().savedTick; }
    bool unsaved() const;
    QString updatedLine() const;
    QString aiLine() const;
    QString updaterName() const;
    QString updaterAvatar() const;
    QVariantList menuEntries() const;
    QVariantList downloadOptions() const;
    QString modelName() const;

    // The editor's document changed.
    Q_INVOKABLE void edited();
    // Back: pending edits are saved, the open canvas is let go, then
    // closeRequested.
    Q_INVOKABLE void back();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void rename(const QString &title);
    Q_INVOKABLE void deleteCanvas();
    Q_INVOKABLE void download(const QString &format);
    Q_INVOKABLE void syncAIKnowledge();
    // The add-to-knowledge sheet added the canvas.
    Q_INVOKABLE void addedToKnowledgeBase();
    // The text saved and added to the knowledge base.
    Q_INVOKABLE QString saveContent() const;
    // What the view opens for a chosen menu entry ("rename", "delete",
    // "download", "addKnowledge"), or "" when nothing opens.
    Q_INVOKABLE QString menuNeeds(const QString &key);
    // The share sheet changed who has access to the canvas.
    Q_INVOKABLE void shareChanged();

    // Awaitable forms, for tests.
    QCoro::Task<void> load();
    QCoro::Task<void> leave();

Q_SIGNALS:
    void editorChanged();
    void closeRequested();
    // The service refuses this canvas to the person.
    void notAccessible();
    // The rename went through: the dialog closes.
    void renamed();
    void renameFailed();
    // The service refused the new name: the dialog steps aside while the
    // error shows (an error under it could be neither read nor closed) and
    // comes back, with the name as typed, once the error is closed.
    void renameRefused();
    void renameErrorClosed();

protected:
    void started() override;

private:
    CanvasPageProvider &page() const;
    const models::CanvasDetailData *held() const;
    bool savable() const;
    CanvasAutoSaver::Target saveTarget() const;
    void setUp(const QString &text);
    void onSaved();
    void error(const QString &message, const QString &fallbackText);
    void toast(const QString &message);
    QCoro::Task<void> renameTo(QString title);
    QCoro::Task<void> removeCanvas();
    QCoro::Task<void> downloadAs(QString format);
    QCoro::Task<void> sync();
    QCoro::Task<void> reloadKeeping(QString text);

    QPointer<desktop::CanvasEditorController> m_editor;
    std::unique_ptr<CanvasAutoSaver> m_saver;
    std::unique_ptr<core::ClockTimer> m_tick;
    core::Lane m_load;
    bool m_leaving = false;
};

} // namespace kestrum
