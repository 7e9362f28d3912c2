/*
 * Fits the shared OpenCanvasState to the desktop pane. Calls from QML go to the base's start
 * methods, and the base reports back through overridden hooks, which turn outcomes into toasts and
 * signals. The getters derive what the header and body show from the detail the base holds. What
 * only this pane keeps sits in m_view, which is cleared when the canvas changes, while m_sharing
 * links the share dialog to the canvas that opened it.
 */
#include "platforms/desktop/pages/canvas/desktop_canvas_content_provider.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "models/domain/document_status.h"
#include "pages/canvas/canvas_page_provider.h"
#include "pages/canvas/canvas_rename_rules.h"
#include "pages/canvas/editor/canvas_editor_controller.h"
#include "pages/knowledge/share_dialog_controller.h"
#include "widgets/commons/toast_helper.h"

#include <QVariantMap>

namespace kestrum {

namespace {

const QString kCanvasCheckIcon = QStringLiteral("assets/app/svg/check_icon.svg");

constexpr OpenCanvasState::Rules kDesktopRules{.saveDelayMs = CanvasAutoSaver::kDesktopDelayMs,
                                               .placeholderTitleSavedEmpty = true,
                                               .reloadAfterRefusedSync = true,
                                               .keepsSharedMembers = true,
                                               .refreshStatusAfterSave = true};

} // namespace

DesktopCanvasContentProvider::DesktopCanvasContentProvider(QObject *parent)
    : OpenCanvasState(kDesktopRules, parent)
{
}

DesktopCanvasContentProvider::DesktopCanvasContentProvider(core::Container &container, QObject *parent)
    : OpenCanvasState(container, kDesktopRules, parent)
{
}

// Flushing in this destructor rather than relying on the base's matters: while this body runs,
// virtual hooks still reach the overrides of this class.
DesktopCanvasContentProvider::~DesktopCanvasContentProvider()
{
    // Leaving the screen within the auto-save delay: the edits still go out.
    flush();
}

void DesktopCanvasContentProvider::started()
{
    OpenCanvasState::started();
    auto &sharing = container()->get<ShareDialogController>();
    // The share controller comes from the container and is not owned by this pane, so both
    // handlers do nothing while m_sharing is empty.
    connect(&sharing, &ShareDialogController::shared, this, &DesktopCanvasContentProvider::sharedChanged);
    connect(&sharing, &ShareDialogController::permissionRemoved, this, &DesktopCanvasContentProvider::sharedChanged);
    connect(&sharing, &ShareDialogController::stateChanged, this, &DesktopCanvasContentProvider::shareDialogChanged);
}

void DesktopCanvasContentProvider::resetState()
{
    OpenCanvasState::resetState();
    m_view = {};
}

void DesktopCanvasContentProvider::canvasChanged()
{
    // The open chat and its conversation id belong to one canvas. Kept across a switch, the id
    // would make conversationId() answer with the previous canvas's conversation.
    changeView(m_view, [](DesktopCanvasContentView &view) { view = {}; });
}

DesktopCanvasContentProvider::View DesktopCanvasContentProvider::view() const
{
    if (canvasId().isEmpty())
        return Empty;
    // The order of the checks decides: no chosen canvas wins over loading, and loading over an
    // error. The page's own loading counts only while it has no detail, so fetching again does not
    // by itself hide a canvas already shown.
    if (loading() || (container() && page().state().isLoading && !page().state().canvasDetail))
        return Loading;
    if (!held())
        return Error;
    return Canvas;
}

QString DesktopCanvasContentProvider::errorText() const
{
    const QString message = container() ? page().state().errorText() : QString();
    // view() gives Error whenever no canvas is held, even if the page has no message, so a fixed
    // text fills that gap.
    return message.isEmpty() ? QStringLiteral("Failed to load canvas") : message;
}

QString DesktopCanvasContentProvider::documentStatus() const
{
    const models::CanvasDetailData *detail = held();
    return detail ? detail->documentStatusText() : QString();
}

// True only for the owner of a canvas that is in the knowledge base and whose document status is
// still temporary. A missing owner, user id or status gives false.
bool DesktopCanvasContentProvider::canSyncAIKnowledge() const
{
    const models::CanvasDetailData *detail = held();
    if (!detail || isViewOnly() || !detail->isAddedToKnowledge() || !detail->owner)
        return false;
    const std::optional<QString> &userId = container()->get<CacheAuth>().userInfo().id;
    return userId && detail->owner->id == *userId && detail->documentStatus
        && document_status::fromByString(*detail->documentStatus) == DocumentStatus::temporary;
}

models::CanvasDetailData DesktopCanvasContentProvider::canvasDetail() const
{
    const models::CanvasDetailData *detail = held();
    return detail ? *detail : models::CanvasDetailData();
}

QVariantList DesktopCanvasContentProvider::sharedMembers() const
{
    // Five at most, each 20 to the right of the one before; no count of the others.
    QVariantList members;
    for (const models::CanvasSharedMember &member : sharedMemberList().mid(0, 5)) {
        const QString name = member.name.value_or(QString());
        // members.size() is read before the row is appended, so five members get x 0, 20, 40, 60
        // and 80. A member without a name gets "?" as the initial.
        members << QVariantMap{{QStringLiteral("name"), name},
                               {QStringLiteral("avatar"), member.avatar.value_or(QString())},
                               {QStringLiteral("initial"), name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper()},
                               {QStringLiteral("x"), 20 * members.size()}};
    }
    return members;
}

qreal DesktopCanvasContentProvider::membersWidth() const
{
    const qsizetype shown = std::min<qsizetype>(5, sharedMemberList().size());
    // Must keep the cap of five and the step of 20 used in sharedMembers(). Three members give 2 *
    // 20 + 28 = 68, and five or more give 108.
    return shown == 0 ? 0 : (shown - 1) * 20 + 28;
}

QString DesktopCanvasContentProvider::externalCanvasId() const
{
    const models::CanvasDetailData *detail = held();
    return detail ? detail->externalCanvasIdText() : QString();
}

QString DesktopCanvasContentProvider::detailConversationId() const
{
    const models::CanvasDetailData *detail = held();
    return detail ? detail->conversationIdText() : QString();
}

QString DesktopCanvasContentProvider::conversationId() const
{
    // An id set for this pane wins over the one in the detail. The optional is tested, not the
    // text, so an empty id that was set also hides the detail's.
    if (m_view.canvasConversationId)
        return *m_view.canvasConversationId;
    const models::CanvasDetailData *detail = held();
    return detail ? detail->canvasConversationId.value_or(QString()) : QString();
}

QString DesktopCanvasContentProvider::renameError(const QString &text)
{
    return CanvasRenameRules::renameError(text);
}

bool DesktopCanvasContentProvider::renameValid(const QString &text, const QString &current)
{
    return CanvasRenameRules::renameValid(text, current);
}

bool DesktopCanvasContentProvider::isPlaceholderTitle(const QString &title)
{
    return CanvasRenameRules::isPlaceholderTitle(title);
}

void DesktopCanvasContentProvider::toast(const QString &message, bool withCheck)
{
    if (container())
        container()->get<ToastHelper>().showSuccess(message, withCheck ? kCanvasCheckIcon : QString());
}

void DesktopCanvasContentProvider::notLoaded(const QString &)
{
    // The error view shows.
    update([](OpenCanvasUIModel &next) { next.loading = false; });
}

void DesktopCanvasContentProvider::saveRefused(bool repeated)
{
    // Only the first refusal in a row is told; the retries that follow would otherwise repeat the
    // toast each time.
    if (!repeated)
        toast(QStringLiteral("Failed to save changes"));
    // Tried again after the delay.
    saver()->retryLater();
}

bool DesktopCanvasContentProvider::holdClose()
{
    // A close is held once. The next call returns false, so the close that follows readyToClose
    // goes through instead of being held again.
    if (m_closeHeld || !container())
        return false;
    const CanvasAutoSaver *saving = saver();
    // A running save holds the window by itself. Edits not yet sent hold it only with an editor
    // present and a canvas the person may edit.
    const bool pending = saving
        && (saving->state().isSaving || (saving->state().hasUnsavedChanges && editor() && !isViewOnly()));
    if (!pending)
        return false;
    // Set before whenSaved(), so that a holdClose() made in answer to readyToClose already finds
    // it.
    m_closeHeld = true;
    whenSaved([this] { Q_EMIT readyToClose(); }, false);
    return true;
}

void DesktopCanvasContentProvider::refreshStatus()
{
    startStatusRefresh(true);
}

void DesktopCanvasContentProvider::addedToKnowledgeBase()
{
    toast(QStringLiteral("Added to knowledge"));
    knowledgeAdded();
}

// Without an outcome nothing is emitted or shown. Otherwise renameFinished comes for a failed
// rename too, so the dialog closes either way and the toast tells which it was.
void DesktopCanvasContentProvider::renameEnded(std::optional<RenameOutcome> outcome, bool told)
{
    // A title committed in the header says nothing either way.
    if (!outcome || !told)
        return;
    Q_EMIT renameFinished();
    toast(*outcome == RenameOutcome::Renamed ? QStringLiteral("Canvas renamed")
                                             : QStringLiteral("Failed to rename canvas"));
}

void DesktopCanvasContentProvider::commitTitle(const QString &title)
{
    // An emptied or unchanged title in the header is dropped without a request or a message.
    // rename() makes no such check itself.
    if (title.isEmpty() || title == this->title())
        return;
    startRename(title, false);
}

void DesktopCanvasContentProvider::rename(const QString &title)
{
    startRename(title, true);
}

void DesktopCanvasContentProvider::deleteCanvas()
{
    startRemove();
}

void DesktopCanvasContentProvider::removeEnded(std::optional<bool> removed, const QString &canvasId)
{
    if (!removed)
        return;
    if (*removed) {
        toast(QStringLiteral("Canvas deleted"), true);
        // The id handed to this hook is passed on rather than canvasId(), so the listener learns
        // which canvas went whatever the pane shows by now.
        Q_EMIT deleted(canvasId);
    } else {
        toast(QStringLiteral("Failed to delete canvas"));
    }
}

void DesktopCanvasContentProvider::download(const QString &format)
{
    const models::CanvasDetailData *detail = held();
    if (!detail || detail->externalCanvasIdText().isEmpty()) {
        // Emitted although no download began, so that a caller waiting for the end is not left
        // waiting.
        Q_EMIT downloadFinished();
        return;
    }
    startDownload(format);
}

void DesktopCanvasContentProvider::downloadEnded(const canvas_download::ExportResult &result)
{
    using Outcome = canvas_download::ExportResult::Outcome;
    switch (result.outcome) {
    case Outcome::Saved:
        toast(QStringLiteral("File saved"), true);
        break;
    // Cancelling is the person's own choice and gets no toast, but downloadFinished below still
    // follows.
    case Outcome::Cancelled:
        break;
    case Outcome::ExportRefused:
        toast(result.message.isEmpty() ? QStringLiteral("Export failed") : result.message);
        break;
    case Outcome::Failed:
        toast(result.message.isEmpty() ? QStringLiteral("Failed to download file") : result.message);
        break;
    }
    Q_EMIT downloadFinished();
}

void DesktopCanvasContentProvider::downloadBroke(const QString &message)
{
    toast(QStringLiteral("Export failed: %1").arg(message));
    // This way of ending does not pass through downloadEnded(), so it has to emit the signal
    // itself.
    Q_EMIT downloadFinished();
}

void DesktopCanvasContentProvider::syncAIKnowledge()
{
    startSync();
}

void DesktopCanvasContentProvider::syncEnded(std::optional<SyncOutcome> outcome)
{
    // Without an outcome, or with no document to sync, nothing is said.
    if (outcome && *outcome != SyncOutcome::NoDocument)
        toast(*outcome == SyncOutcome::Synced ? QStringLiteral("AI Knowledge sync started")
                                              : QStringLiteral("Failed to sync AI Knowledge"));
}

void DesktopCanvasContentProvider::share()
{
    const models::CanvasDetailData *detail = held();
    if (!detail || detail->externalCanvasIdText().isEmpty() || !container())
        return;
    // Set before show(), so that signals sent while the dialog opens already find the id of this
    // canvas.
    m_sharing = detail->externalCanvasIdText();
    container()->get<ShareDialogController>().show(m_sharing, title());
}

void DesktopCanvasContentProvider::sharedChanged(const QStringList &knowledgeIds)
{
    // A share made, a role changed or someone's access taken away.
    if (!m_sharing.isEmpty() && knowledgeIds.contains(m_sharing))
        accessChanged();
}

void DesktopCanvasContentProvider::shareDialogChanged()
{
    // stateChanged also comes while the dialog is open; only a closed dialog that this canvas had
    // opened gets past here.
    if (m_sharing.isEmpty() || container()->get<ShareDialogController>().isOpen())
        return;
    // Cleared first, so later changes of the closed dialog do not fetch the canvas again.
    m_sharing.clear();
    accessChanged();
}

void DesktopCanvasContentProvider::toggleChat()
{
    const bool open = !m_view.chatOpen;
    changeView(m_view, [&](DesktopCanvasContentView &view) { view.chatOpen = open; });
    // Only opening the chat drops the editor's selection; closing it leaves the selection as it
    // is.
    if (open && editor())
        editor()->clearSelection();
}

void DesktopCanvasContentProvider::setCanvasConversationId(const QString &id)
{
    changeView(m_view, [&](DesktopCanvasContentView &view) { view.canvasConversationId = id; });
}

} // namespace kestrum
