#include "platforms/desktop/pages/canvas/desktop_canvas_content_provider.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "models/domain/document_status.h"
#include "pages/canvas/canvas_list_page_provider.h"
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
                                               .reloadAfterRefusedSync = true};

} // namespace

DesktopCanvasContentProvider::DesktopCanvasContentProvider(QObject *parent)
    : OpenCanvasState(kDesktopRules, parent)
{
}

DesktopCanvasContentProvider::DesktopCanvasContentProvider(core::Container &container, QObject *parent)
    : OpenCanvasState(container, kDesktopRules, parent)
{
}

DesktopCanvasContentProvider::~DesktopCanvasContentProvider()
{
    // Leaving the screen within the auto-save delay: the edits still go out.
    flush();
}

void DesktopCanvasContentProvider::started()
{
    OpenCanvasState::started();
    auto &sharing = container()->get<ShareDialogController>();
    connect(&sharing, &ShareDialogController::shared, this, &DesktopCanvasContentProvider::accessChanged);
    connect(&sharing, &ShareDialogController::permissionRemoved, this, &DesktopCanvasContentProvider::accessChanged);
    connect(&sharing, &ShareDialogController::stateChanged, this, &DesktopCanvasContentProvider::shareDialogChanged);
    if (!canvasId().isEmpty())
        run(load(), [] {});
}

void DesktopCanvasContentProvider::resetState()
{
    OpenCanvasState::resetState();
    m_view = {};
}

void DesktopCanvasContentProvider::canvasChanged()
{
    changeView(m_view, [](DesktopCanvasContentView &view) { view = {}; });
}

DesktopCanvasContentProvider::View DesktopCanvasContentProvider::view() const
{
    if (canvasId().isEmpty())
        return Empty;
    if (loading() || (container() && page().state().isLoading && !page().state().canvasDetail))
        return Loading;
    if (!held())
        return Error;
    return Canvas;
}

QString DesktopCanvasContentProvider::errorText() const
{
    const QString message = container() ? page().state().errorText() : QString();
    return message.isEmpty() ? QStringLiteral("Failed to load canvas") : message;
}

QString DesktopCanvasContentProvider::documentStatus() const
{
    const models::CanvasDetailData *detail = held();
    return detail ? detail->documentStatusText() : QString();
}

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
    for (const models::CanvasSharedMember &member : m_view.sharedMembers.mid(0, 5)) {
        const QString name = member.name.value_or(QString());
        members << QVariantMap{{QStringLiteral("name"), name},
                               {QStringLiteral("avatar"), member.avatar.value_or(QString())},
                               {QStringLiteral("initial"), name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper()},
                               {QStringLiteral("x"), 20 * members.size()}};
    }
    return members;
}

qreal DesktopCanvasContentProvider::membersWidth() const
{
    const qsizetype shown = std::min<qsizetype>(5, m_view.sharedMembers.size());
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

void DesktopCanvasContentProvider::loaded(const models::CanvasDetailData &detail)
{
    if (detail.isAddedToKnowledge())
        run(fetchSharedMembers(), [] {});
}

QCoro::Task<void> DesktopCanvasContentProvider::notLoaded()
{
    // The error view shows.
    update([](OpenCanvasUIModel &next) { next.loading = false; });
    co_return;
}

QCoro::Task<void> DesktopCanvasContentProvider::fetchSharedMembers()
{
    const models::CanvasDetailData *detail = held();
    const QString documentId = detail ? detail->documentIdText() : QString();
    if (documentId.isEmpty())
        co_return;
    const QString id = canvasId();
    const auto members = co_await guarded(page().fetchSharedMembers(documentId));
    if (!members || canvasId() != id)
        co_return;
    changeView(m_view, [&](DesktopCanvasContentView &view) { view.sharedMembers = *members; });
}

void DesktopCanvasContentProvider::saved(bool titleChanged)
{
    const models::CanvasDetailData *after = held();
    if (!after)
        return;
    if (titleChanged)
        container()->get<CanvasListPageProvider>().updateCanvasTitle(after->externalCanvasIdText(), title());
    if (after->isAddedToKnowledge())
        run(refreshCanvasStatus(false), [] {});
}

void DesktopCanvasContentProvider::saveRefused(bool repeated)
{
    if (!repeated)
        toast(QStringLiteral("Failed to save changes"));
    // Tried again after the delay.
    saver()->retryLater();
}

bool DesktopCanvasContentProvider::holdClose()
{
    if (m_closeHeld || !container())
        return false;
    const CanvasAutoSaver *saving = saver();
    const bool pending = saving
        && (saving->state().isSaving || (saving->state().hasUnsavedChanges && editor() && !isViewOnly()));
    if (!pending)
        return false;
    m_closeHeld = true;
    flush();
    run(page().savesDone(), [this] { Q_EMIT readyToClose(); });
    return true;
}

QCoro::Task<void> DesktopCanvasContentProvider::refreshCanvasStatus(bool refreshAvatars)
{
    if (m_view.refreshingStatus || canvasId().isEmpty())
        co_return;
    const QString id = canvasId();
    changeView(m_view, [](DesktopCanvasContentView &view) { view.refreshingStatus = true; });
    const bool loaded = co_await guarded(page().fetchCanvasDetail(id));
    if (!loaded)
        co_return;
    const models::CanvasDetailData *detail = held();
    if (detail && !detail->externalCanvasIdText().isEmpty() && detail->status)
        container()->get<CanvasListPageProvider>().updateCanvasStatus(detail->externalCanvasIdText(), *detail->status);
    if (refreshAvatars && detail && detail->isAddedToKnowledge())
        run(fetchSharedMembers(), [] {});
    changeView(m_view, [](DesktopCanvasContentView &view) { view.refreshingStatus = false; });
}

void DesktopCanvasContentProvider::refreshStatus()
{
    if (m_view.refreshingStatus)
        return;
    run(refreshCanvasStatus(true), [] {});
}

void DesktopCanvasContentProvider::addedToKnowledgeBase()
{
    toast(QStringLiteral("Added to knowledge"));
    run(refreshCanvasStatus(true), [] {});
}

void DesktopCanvasContentProvider::renameTo(const QString &title, bool fromMenu)
{
    const QString externalId = externalCanvasId();
    run(renameCanvas(title), [this, externalId, title, fromMenu](std::optional<RenameOutcome> outcome) {
        renameEnded(outcome, externalId, title, fromMenu);
    });
}

void DesktopCanvasContentProvider::renameEnded(std::optional<RenameOutcome> outcome, const QString &externalId,
                                               const QString &title, bool fromMenu)
{
    if (!outcome)
        return;
    if (fromMenu)
        Q_EMIT renameFinished();
    if (*outcome == RenameOutcome::Renamed) {
        container()->get<CanvasListPageProvider>().updateCanvasTitle(externalId, title);
        if (fromMenu)
            toast(QStringLiteral("Canvas renamed"));
    } else if (fromMenu) {
        toast(QStringLiteral("Failed to rename canvas"));
    }
}

void DesktopCanvasContentProvider::commitTitle(const QString &title)
{
    if (title.isEmpty() || title == this->title())
        return;
    renameTo(title, false);
}

void DesktopCanvasContentProvider::rename(const QString &title)
{
    renameTo(title, true);
}

void DesktopCanvasContentProvider::deleteCanvas()
{
    const QString id = canvasId();
    run(removeCanvas(), [this, id](std::optional<bool> removed) {
        if (!removed)
            return;
        if (*removed) {
            toast(QStringLiteral("Canvas deleted"), true);
            Q_EMIT deleted(id);
        } else {
            toast(QStringLiteral("Failed to delete canvas"));
        }
    });
}

QCoro::Task<void> DesktopCanvasContentProvider::downloadAs(QString format)
{
    const models::CanvasDetailData *detail = held();
    if (!detail || detail->externalCanvasIdText().isEmpty())
        co_return;
    const auto result = co_await guarded(exportAs(format));
    if (result)
        downloadEnded(*result);
}

void DesktopCanvasContentProvider::downloadEnded(const canvas_download::ExportResult &result)
{
    using Outcome = canvas_download::ExportResult::Outcome;
    switch (result.outcome) {
    case Outcome::Saved:
        toast(QStringLiteral("File saved"), true);
        break;
    case Outcome::Cancelled:
        break;
    case Outcome::ExportRefused:
        toast(result.message.isEmpty() ? QStringLiteral("Export failed") : result.message);
        break;
    case Outcome::Failed:
        toast(result.message.isEmpty() ? QStringLiteral("Failed to download file") : result.message);
        break;
    }
}

void DesktopCanvasContentProvider::download(const QString &format)
{
    run(downloadAs(format), [this] { Q_EMIT downloadFinished(); },
        [this](const QString &message) {
        toast(QStringLiteral("Export failed: %1").arg(message));
        Q_EMIT downloadFinished();
    });
}

void DesktopCanvasContentProvider::syncAIKnowledge()
{
    run(syncKnowledge(), [this](std::optional<SyncOutcome> outcome) {
        if (outcome && *outcome != SyncOutcome::NoDocument)
            toast(*outcome == SyncOutcome::Synced ? QStringLiteral("AI Knowledge sync started")
                                                  : QStringLiteral("Failed to sync AI Knowledge"));
    });
}

void DesktopCanvasContentProvider::share()
{
    const models::CanvasDetailData *detail = held();
    if (!detail || detail->externalCanvasIdText().isEmpty() || !container())
        return;
    m_sharing = detail->externalCanvasIdText();
    container()->get<ShareDialogController>().show(m_sharing, title());
}

void DesktopCanvasContentProvider::accessChanged(const QStringList &knowledgeIds)
{
    // A share made, a role changed or someone's access taken away.
    if (!m_sharing.isEmpty() && knowledgeIds.contains(m_sharing))
        run(reloadAfterSharing(), [] {});
}

void DesktopCanvasContentProvider::shareDialogChanged()
{
    if (m_sharing.isEmpty() || container()->get<ShareDialogController>().isOpen())
        return;
    m_sharing.clear();
    run(reloadAfterSharing(), [] {});
}

QCoro::Task<void> DesktopCanvasContentProvider::reloadAfterSharing()
{
    const QString id = canvasId();
    if (id.isEmpty())
        co_return;
    // Whoever may open or change the canvas now: the viewer check follows
    // the reloaded permissions. A canvas the person can no longer load stays
    // as it was shown.
    const bool loaded = co_await guarded(m_shareReload, page().fetchCanvasDetail(id));
    if (!loaded || canvasId() != id)
        co_return;
    co_await fetchSharedMembers();
}

void DesktopCanvasContentProvider::toggleChat()
{
    const bool open = !m_view.chatOpen;
    changeView(m_view, [&](DesktopCanvasContentView &view) { view.chatOpen = open; });
    if (open && editor())
        editor()->clearSelection();
}

void DesktopCanvasContentProvider::setCanvasConversationId(const QString &id)
{
    changeView(m_view, [&](DesktopCanvasContentView &view) { view.canvasConversationId = id; });
}

} // namespace kestrum
