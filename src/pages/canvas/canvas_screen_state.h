#pragma once

// The handheld canvas screen: the open canvas of both layouts
// (OpenCanvasState, which starts every request) with the opener's own text
// shown when the service does
// not know the canvas, edits saved a second after the last one, the app
// bar's lines and menu, and its outcomes told in dialogs and toasts. A draft,
// the opener's text shown as a fallback and a canvas the person only views
// are never saved. A failed save shows the canvas as unsaved (never the
// saved tick) and the next edit saves again.

#include "pages/canvas/open_canvas_state.h"

#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

namespace core {
class ClockTimer;
}

// What only the handheld canvas keeps.
struct CanvasScreenView {
    // What the opener knows.
    QString openerTitle;
    QString openerContent;
    QString conversationId;
    bool isDraft = false;
    // The opener's text shows: the service does not know the canvas.
    bool fallback = false;
    bool savedTick = false;
    std::optional<models::CanvasDetailData> detail; // the app bar's copy

    bool operator==(const CanvasScreenView &) const = default;
};

// The base is named in full: the QML type tools look it up by that name.
class CanvasScreenState : public kestrum::OpenCanvasState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString openerTitle READ openerTitle WRITE setOpenerTitle NOTIFY stateChanged)
    Q_PROPERTY(QString openerContent READ openerContent WRITE setOpenerContent NOTIFY stateChanged)
    Q_PROPERTY(QString conversationId READ conversationId WRITE setConversationId NOTIFY stateChanged)
    Q_PROPERTY(bool isDraft READ isDraft WRITE setIsDraft NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool showsEditor READ showsEditor NOTIFY stateChanged)
    Q_PROPERTY(bool showsError READ showsError NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY stateChanged)
    Q_PROPERTY(bool fallback READ fallback NOTIFY stateChanged)
    Q_PROPERTY(QString shownTitle READ shownTitle NOTIFY stateChanged)
    Q_PROPERTY(bool readOnly READ readOnly NOTIFY stateChanged)
    Q_PROPERTY(bool canShare READ canShare NOTIFY stateChanged)
    // The knowledge item the canvas is shared as.
    Q_PROPERTY(QString shareKnowledgeId READ shareKnowledgeId NOTIFY stateChanged)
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
public:
    explicit CanvasScreenState(QObject *parent = nullptr);
    explicit CanvasScreenState(core::Container &container, QObject *parent = nullptr);
    ~CanvasScreenState() override;

    QString openerTitle() const { return m_view.openerTitle; }
    void setOpenerTitle(const QString &title);
    QString openerContent() const { return m_view.openerContent; }
    void setOpenerContent(const QString &content);
    QString conversationId() const { return m_view.conversationId; }
    void setConversationId(const QString &id);
    bool isDraft() const { return m_view.isDraft; }
    void setIsDraft(bool draft);

    bool busy() const;
    bool showsEditor() const;
    bool showsError() const { return !loading() && !showsEditor(); }
    QString errorText() const;
    bool canRetry() const { return !canvasId().isEmpty(); }
    bool fallback() const { return m_view.fallback; }
    QString shownTitle() const;
    bool readOnly() const { return !m_view.fallback && viewOnly(); }
    bool canShare() const;
    QString shareKnowledgeId() const;
    bool offerKnowledge() const { return m_view.fallback || m_view.isDraft || !addedToKnowledge(); }
    bool canSync() const;
    bool saving() const { return isSaving(); }
    bool saved() const { return m_view.savedTick; }
    bool unsaved() const;
    QString updatedLine() const;
    QString aiLine() const;
    QString updaterName() const;
    QString updaterAvatar() const;
    QVariantList menuEntries() const;

    // Back: pending edits are saved, the open canvas is let go, then
    // closeRequested.
    Q_INVOKABLE void back();
    Q_INVOKABLE void rename(const QString &title);
    Q_INVOKABLE void deleteCanvas();
    Q_INVOKABLE void download(const QString &format);
    Q_INVOKABLE void syncAIKnowledge();
    // The add-to-knowledge sheet added the canvas.
    Q_INVOKABLE void addedToKnowledgeBase();
    // The text saved and added to the knowledge base.
    Q_INVOKABLE QString saveContent() const { return markdown(); }
    // What the view opens for a chosen menu entry ("rename", "delete",
    // "download", "addKnowledge"), or "" when nothing opens.
    Q_INVOKABLE QString menuNeeds(const QString &key);
    // The share sheet changed who has access to the canvas.
    Q_INVOKABLE void shareChanged();

Q_SIGNALS:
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
    void resetState() override;
    bool savesEdits() const override { return !m_view.isDraft && !m_view.fallback && !m_leaving; }
    QString fallbackTitle() const override { return m_view.openerTitle; }
    void loaded(const models::CanvasDetailData &detail) override;
    void notLoaded(const QString &error) override;
    std::optional<OpenerCanvas> unknownCanvas() const override;
    void editMade() override;
    void saved(bool titleChanged) override;
    void saveRefused(bool) override {}
    void renameEnded(std::optional<RenameOutcome> outcome, bool) override;
    void removeEnded(std::optional<bool> removed, const QString &) override;
    void downloadEnded(const canvas_download::ExportResult &result) override;
    void downloadBroke(const QString &) override;
    void syncEnded(std::optional<SyncOutcome> outcome) override;
    void knowledgeReloaded(const QString &text) override;

private:
    void error(const QString &message, const QString &fallbackText);
    void toast(const QString &message);
    QCoro::Task<void> showRenameRefusal();
    void close();

    CanvasScreenView m_view;
    std::unique_ptr<core::ClockTimer> m_tick;
    bool m_leaving = false;
};

} // namespace kestrum
