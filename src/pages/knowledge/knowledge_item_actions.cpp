/*
 * Runs the operations on drive items as coroutines: each awaits the service through guarded() and
 * turns the answer into a KnowledgeActionOutcome. The listed operations (renameListed,
 * deleteListed, buildListed) await a plain one and, once it succeeded, bring the lists and the
 * selection in line; moveDropped does both parts itself. Screens can await an operation or launch
 * it through a start function, which passes the outcome on by number or by callback. The published
 * state stays empty, and only the operation counter changes between calls.
 */
#include "pages/knowledge/knowledge_item_actions.h"

#include "core/container.h"
#include "generated/l10n.h"
#include "core/clock.h"
#include "pages/knowledge/download_notifier.h"
#include "pages/knowledge/folder_list_notifier.h"
#include "pages/knowledge/knowledge_item_permissions.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/rag_progress_polling.h"
#include "pages/knowledge/search_result_provider.h"
#include "pages/knowledge/selection_mode.h"
#include "pages/knowledge/tag_list_notifier.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace {

// The limit a refused folder names in its code or text.
KnowledgeFolderLimit limitOf(const OpState &failure)
{
    // Code and message are joined and lowered so that one set of tests serves both; a missing one
    // counts as empty. A code of MAX_FOLDER_DEPTH without a message gives depth.
    const QString error = (failure.code.value_or(QString()) + u' ' + failure.message.value_or(QString())).toLower();
    if (error.contains(QLatin1String("max_folder_depth")) || error.contains(QLatin1String("depth")))
        return KnowledgeFolderLimit::depth;
    // Tested after depth, so a text that matches both reports depth. A message like "no more than
    // 200 folders" gives count.
    if (error.contains(QLatin1String("folder_limit")) || error.contains(QLatin1String("200")))
        return KnowledgeFolderLimit::count;
    return KnowledgeFolderLimit::none;
}

} // namespace

// Holds the container by reference and looks the other notifiers up at each call, so the container
// has to outlive this object.
KnowledgeItemActions::KnowledgeItemActions(core::Container &container)
    : core::Notifier<KnowledgeItemActionsState>(core::Scope::Workspace)
    , m_container(container)
{
}

// Parameters come by value because the coroutine suspends: a reference to a caller's string could
// dangle by the time the answer arrives. The same holds for the other operations below.
QCoro::Task<KnowledgeItemActions::Outcome> KnowledgeItemActions::createFolder(QString name,
                                                                            std::optional<QString> parentFolderId,
                                                                            std::optional<bool> inheritParent)
{
    KnowledgeProvider &knowledge = KnowledgeProvider::fileList(m_container);
    const auto answer = co_await guarded(knowledge.createFolderKnowledge(std::move(name), std::move(parentFolderId),
                                                                         inheritParent));
    // An empty outer value means the workspace went away, so no outcome is reported. An empty
    // inner value means the call gave no result, which ends as a failure below.
    if (!answer)
        co_return std::nullopt;
    if (answer->has_value() && (*answer)->status == true)
        co_return KnowledgeActionOutcome::success();
    KnowledgeActionOutcome out = KnowledgeActionOutcome::failure(QStringLiteral("Failed to create folder"));
    // The limit is read from the provider's createFolder state rather than from the answer, so
    // this has to come after the await.
    out.limit = limitOf(knowledge.state().createFolder);
    co_return out;
}

QCoro::Task<KnowledgeItemActions::Outcome> KnowledgeItemActions::rename(QString id, QString newName)
{
    KnowledgeProvider &knowledge = KnowledgeProvider::fileList(m_container);
    const auto answer = co_await guarded(knowledge.renameFolderKnowledge(id, newName));
    if (!answer)
        co_return std::nullopt;
    if (!answer->has_value() || (*answer)->status != true)
        co_return KnowledgeActionOutcome::failure(QStringLiteral("Failed to rename folder"));
    // Whichever list shows it, the item shows its new name at once.
    knowledge.updateFileInList(id, false, newName);
    knowledge.updateFileInList(id, true, newName);
    co_return KnowledgeActionOutcome::success();
}

QCoro::Task<KnowledgeItemActions::Outcome> KnowledgeItemActions::renameListed(QString id, QString newName,
                                                                            KnowledgeListed on)
{
    const auto outcome = co_await guarded(rename(std::move(id), std::move(newName)));
    // rename() returns an optional itself, so there are two layers: the first test catches a
    // switch during this wait, the second one that rename() met. Both must pass before the outcome
    // is read.
    if (!outcome || !*outcome)
        co_return std::nullopt;
    // A refusal skips this block and is handed back as it is, with the selection and the list left
    // alone.
    if ((*outcome)->succeeded) {
        m_container.get<SelectionModeNotifier>().exitSelectionMode();
        follow(on);
    }
    co_return *outcome;
}

void KnowledgeItemActions::reloadFolders()
{
    // Started without being awaited: callers go on at once and the list arrives later. It asks for
    // a page of 100 folders.
    run(FolderListNotifier::shared(m_container).fetchFolderList(std::nullopt, std::nullopt, kFolderPageSize), [] {});
}

void KnowledgeItemActions::follow(const KnowledgeListed &on)
{
    if (!on.reload)
        return;
    // Not awaited either, so an operation's outcome can reach the screen before the refreshed list
    // does.
    run(KnowledgeProvider::fileList(m_container).refreshCurrentView(on.folderId), [] {});
}

QCoro::Task<KnowledgeItemActions::Outcome> KnowledgeItemActions::deleteItems(QStringList documentIds,
                                                                           QStringList folderIds)
{
    KnowledgeProvider &knowledge = KnowledgeProvider::fileList(m_container);
    // Reads the provider's state when called, not when defined, so it must be called only after
    // the request that was refused.
    const auto refused = [&knowledge] {
        KnowledgeActionOutcome out = KnowledgeActionOutcome::failure(QStringLiteral("Failed to delete"));
        out.trashFull = knowledge.state().deleteFile.isTrashFull();
        return out;
    };
    // Each kind goes in its own request, and an empty list sends none. With both lists empty the
    // result is success without a call.
    if (!folderIds.isEmpty()) {
        const auto answer = co_await guarded(knowledge.deleteFileKnowledge({}, folderIds));
        if (!answer)
            co_return std::nullopt;
        if (!answer->has_value() || (*answer)->status == false)
            co_return refused();
    }
    KnowledgeActionOutcome out = KnowledgeActionOutcome::success();
    if (!documentIds.isEmpty()) {
        const auto answer = co_await guarded(knowledge.deleteFileKnowledge(documentIds, {}));
        if (!answer)
            co_return std::nullopt;
        if (!answer->has_value() || (*answer)->status == false)
            co_return refused();
        // Success can be partial: `succeeded` stays true while documents the service kept are
        // listed here, so callers must look at both.
        out.failedDocumentIds = (*answer)->data.documentFailedIds;
    }
    co_return out;
}

QCoro::Task<KnowledgeItemActions::Outcome> KnowledgeItemActions::deleteListed(KnowledgeDeletion deletion)
{
    const auto outcome = co_await guarded(
        deleteItems(deletion.categories.documentIds, deletion.categories.folderIds));
    if (!outcome || !*outcome)
        co_return std::nullopt;
    KnowledgeActionOutcome out = **outcome;
    if (!out.succeeded)
        co_return out;
    // Documents the service did not delete stay listed.
    out.removedIds = delete_outcome::removedItems(deletion.listed, deletion.itemIds, out.failedDocumentIds);
    // Still a success, for example when the one document chosen is also the one that was kept. No
    // row goes, so the selection and the lists stay as they are.
    if (out.removedIds.isEmpty())
        co_return out;
    if (deletion.settle) {
        // The wait is guarded too, since a workspace switch can fall into these 200 ms. The rows
        // are then left alone and no outcome is reported, although the delete was already
        // accepted.
        const bool waited = co_await guarded(m_container.clock().sleep(kDeleteSettleMs));
        if (!waited)
            co_return std::nullopt;
    }
    KnowledgeProvider::fileList(m_container).removeFilesFromList(out.removedIds, deletion.on.inFolder);
    if (deletion.endsSelection)
        m_container.get<SelectionModeNotifier>().exitSelectionMode();
    // The folder list the move dialog and the folder tree read loses them too.
    if (!deletion.categories.folderIds.isEmpty())
        reloadFolders();
    // With `reload` the list is asked for again after the rows were taken out locally; without it
    // the local removal is the whole change.
    follow(deletion.on);
    co_return out;
}

// Changes no rows here and leaves the follow-up to the caller, unlike moveDropped. A refusal gets
// a fixed translated text, not the service's reason.
QCoro::Task<KnowledgeItemActions::Outcome> KnowledgeItemActions::move(QStringList documentIds, QStringList folderIds,
                                                                    std::optional<QString> targetFolderId)
{
    FolderListNotifier &folders = FolderListNotifier::shared(m_container);
    const auto answer = co_await guarded(
        folders.moveFileKnowledge(std::move(documentIds), std::move(folderIds), std::move(targetFolderId)));
    if (!answer)
        co_return std::nullopt;
    if (answer->has_value() && (*answer)->status == true)
        co_return KnowledgeActionOutcome::success();
    co_return KnowledgeActionOutcome::failure(S::current().toastFailedToMoveItems());
}

QCoro::Task<KnowledgeItemActions::Outcome> KnowledgeItemActions::moveDropped(KnowledgeDrop drop)
{
    FolderListNotifier &folders = FolderListNotifier::shared(m_container);
    const auto answer = co_await guarded(folders.moveFileKnowledge(drop.documentIds, drop.folderIds, drop.target));
    if (!answer)
        co_return std::nullopt;
    // No row has been removed at this point, so a refused drop leaves the items where they were.
    if (!answer->has_value() || (*answer)->status != true)
        co_return KnowledgeActionOutcome::failure(folders.state().moveFileError.value_or(QString()));
    KnowledgeProvider &knowledge = KnowledgeProvider::fileList(m_container);
    // Looked up after the await, so `fromResults` tells the mode at the time of the answer, not at
    // the drop.
    SearchResultProvider &search = m_container.get<SearchResultProvider>();
    // Rows dragged out of the search results leave the results too.
    const bool fromResults = search.state().isSearchResultMode;
    // `everyList` takes the items out of all drive lists and, in result mode, out of the results.
    // Otherwise result mode touches the results alone, and outside it only the list named by
    // `inFolder` loses them.
    if (drop.everyList) {
        for (const QString &id : std::as_const(drop.itemIds))
            knowledge.removeFileFromAllLists(id);
        if (fromResults)
            search.removeFilesFromList(drop.itemIds);
    } else if (fromResults) {
        search.removeFilesFromList(drop.itemIds);
    } else {
        knowledge.removeFilesFromList(drop.itemIds, drop.inFolder);
    }
    m_container.get<SelectionModeNotifier>().exitSelectionMode();
    // The folder list the move dialog and the folder tree read has them where they went.
    reloadFolders();
    co_return KnowledgeActionOutcome::success();
}

QCoro::Task<KnowledgeItemActions::Outcome> KnowledgeItemActions::tag(QStringList addedTagIds, QStringList itemIds,
                                                                   QStringList removedTagIds)
{
    TagListNotifier &tags = m_container.get<TagListNotifier>();
    const auto saved = co_await guarded(
        tags.addTagsToFile(std::move(addedTagIds), std::move(itemIds), std::move(removedTagIds)));
    // The outer value must be tested before the inner yes or no: an empty `saved` is a workspace
    // switch, a false one is a refusal.
    if (!saved)
        co_return std::nullopt;
    if (*saved)
        co_return KnowledgeActionOutcome::success();
    co_return KnowledgeActionOutcome::failure(QStringLiteral("Failed to update tags"));
}

QCoro::Task<KnowledgeItemActions::Outcome> KnowledgeItemActions::download(
    QList<models::DownloadItem> items, std::function<void(const QString &)> onSavePathSelected)
{
    DownloadNotifier &downloads = m_container.get<DownloadNotifier>();
    // The callback may be called while this coroutine is suspended, so what it captures must still
    // be valid then.
    const auto answer = co_await guarded(downloads.downloadKnowledge(std::move(items), std::move(onSavePathSelected)));
    if (!answer)
        co_return std::nullopt;
    if (answer->has_value())
        co_return KnowledgeActionOutcome::success();
    co_return KnowledgeActionOutcome::failure(QStringLiteral("Download failed"));
}

QCoro::Task<KnowledgeItemActions::Outcome> KnowledgeItemActions::build(QStringList itemIds)
{
    const auto started = co_await guarded(KnowledgeProvider::fileList(m_container).triggerRagBulk(std::move(itemIds)));
    if (!started)
        co_return std::nullopt;
    if (*started)
        co_return KnowledgeActionOutcome::success();
    co_return KnowledgeActionOutcome::failure(S::current().toast_build_knowledge_failed());
}

QCoro::Task<KnowledgeItemActions::Outcome> KnowledgeItemActions::buildListed(QStringList itemIds, KnowledgeListed on,
                                                                           bool endsSelection)
{
    const auto outcome = co_await guarded(build(itemIds));
    if (!outcome || !*outcome)
        co_return std::nullopt;
    if (!(*outcome)->succeeded)
        co_return *outcome;
    if (endsSelection)
        m_container.get<SelectionModeNotifier>().exitSelectionMode();
    // Either the list is read again or the rows change in place, never both. On the reload path
    // the polling is not told of the queued items here.
    if (on.reload) {
        follow(on);
        co_return *outcome;
    }
    KnowledgeProvider::fileList(m_container).updateFilesStatus(itemIds, on.inFolder);
    m_container.get<RagProgressPolling>().bumpQueued(int(itemIds.size()));
    co_return *outcome;
}

QCoro::Task<KnowledgeItemActions::Outcome> KnowledgeItemActions::share(QString knowledgeId, QString accessLevel,
                                                                     QString permissionType)
{
    KnowledgeProvider &knowledge = KnowledgeProvider::fileList(m_container);
    const auto answer = co_await guarded(
        knowledge.shareKnowledge(std::move(accessLevel), std::move(knowledgeId), std::move(permissionType)));
    if (!answer)
        co_return std::nullopt;
    if (answer->has_value() && (*answer)->succeeded())
        co_return KnowledgeActionOutcome::success();
    // Prefers the reason the provider left in its state; the fixed text stands in when there is
    // none.
    co_return KnowledgeActionOutcome::failure(
        knowledge.state().shareKnowledgeError.value_or(QStringLiteral("Failed to share")));
}

int KnowledgeItemActions::started(QCoro::Task<Outcome> operation)
{
    // The first operation gets 1. The lambda holds its own copy of the number, so when 1 and 2
    // overlap and 2 ends first, each `ended` still carries the right one.
    const int number = ++m_lastOperation;
    run(std::move(operation), [this, number](Outcome outcome) {
        if (outcome)
            Q_EMIT ended(number, *outcome);
    });
    return number;
}

int KnowledgeItemActions::startBuild(QStringList itemIds)
{
    // A QCoro task runs up to its first suspension as soon as it is called, so the operation may
    // be under way before started() gives it a number.
    return started(build(std::move(itemIds)));
}

int KnowledgeItemActions::startBuildListed(QStringList itemIds, KnowledgeListed on, bool endsSelection)
{
    return started(buildListed(std::move(itemIds), std::move(on), endsSelection));
}

int KnowledgeItemActions::startDeleteListed(KnowledgeDeletion deletion)
{
    return started(deleteListed(std::move(deletion)));
}

int KnowledgeItemActions::startDownload(QList<models::DownloadItem> items,
                                        std::function<void(const QString &)> onSavePathSelected)
{
    return started(download(std::move(items), std::move(onSavePathSelected)));
}

void KnowledgeItemActions::startedThen(QCoro::Task<Outcome> operation, Then then)
{
    // `then` is kept in the closure and can be called long after the start returned. An empty
    // `then` is allowed and drops the outcome. No number is taken and `ended` is not emitted on
    // this route.
    run(std::move(operation), [then = std::move(then)](Outcome outcome) {
        if (outcome && then)
            then(*outcome);
    });
}

void KnowledgeItemActions::startCreateFolder(QString name, std::optional<QString> parentFolderId,
                                             std::optional<bool> inheritParent, Then then)
{
    startedThen(createFolder(std::move(name), std::move(parentFolderId), inheritParent), std::move(then));
}

void KnowledgeItemActions::startRename(QString id, QString newName, Then then)
{
    startedThen(rename(std::move(id), std::move(newName)), std::move(then));
}

void KnowledgeItemActions::startRenameListed(QString id, QString newName, KnowledgeListed on, Then then)
{
    startedThen(renameListed(std::move(id), std::move(newName), std::move(on)), std::move(then));
}

void KnowledgeItemActions::startBuildListed(QStringList itemIds, KnowledgeListed on, bool endsSelection, Then then)
{
    startedThen(buildListed(std::move(itemIds), std::move(on), endsSelection), std::move(then));
}

void KnowledgeItemActions::startDeleteListed(KnowledgeDeletion deletion, Then then)
{
    startedThen(deleteListed(std::move(deletion)), std::move(then));
}

void KnowledgeItemActions::startDownload(QList<models::DownloadItem> items,
                                         std::function<void(const QString &)> onSavePathSelected, Then then)
{
    startedThen(download(std::move(items), std::move(onSavePathSelected)), std::move(then));
}

// A dropped move has no numbered start, so its outcome reaches the screen through `then` alone.
void KnowledgeItemActions::startMoveDropped(KnowledgeDrop drop, Then then)
{
    startedThen(moveDropped(std::move(drop)), std::move(then));
}

} // namespace kestrum
