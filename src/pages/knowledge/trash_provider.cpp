/*
 * Holds the loaded trash entries, their selection and the busy flags, and sends the list, delete
 * and restore requests. Pages go through fetchTrashList, where m_listLane lets the newest request
 * win; refreshTrashWithReset replaces the entries and loadMoreTrash appends to them. perform wraps
 * restore and delete, gathers what a caller needs to know into a TrashOutcome and ends the
 * selection after a successful action on it. Reloading the list after an action is left to the
 * caller. The helpers at the top choose icons, read failure texts and check permissions.
 */
#include "pages/knowledge/trash_provider.h"

#include "app/assets/app_assets.h"
#include "app/assets/file_type_knowledge.h"
#include "core/container.h"
#include "core/logging.h"
#include "pages/knowledge/knowledge_outcome.h"
#include "pages/knowledge/needs_review_doc_ids_notifier.h"
#include "pages/knowledge/selection_mode.h"

namespace kestrum {

// Folders are told apart by whether they are shared. Files go by the type in their name, except md
// files, where the source type decides between two icons; an md file from any other source falls
// through to the general icon of its type.
QString trash_items::iconOf(const models::TrashItem &item)
{
    const AppAssets &assets = AppAssets::init();
    if (item.isFolder())
        return item.knowledgeShared() ? assets.shareFolderIcon().path : assets.folderFilterIcon().path;
    const FileTypeKnowledge kind = FileTypeKnowledgeX::fromFileName(item.originalFilenameText());
    if (kind == FileTypeKnowledge::md) {
        if (item.sourceType == u"canvas")
            return assets.fileIcon().path;
        if (item.sourceType == u"upload")
            return assets.markdownIcon().path;
    }
    return FileTypeKnowledgeX::getIconWidget(kind).path();
}

namespace knowledge_outcome {

// The pointer must hold an exception, since rethrowing a null one is undefined. Callers here check
// the failure first.
QString failureText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
    }
    return QStringLiteral("Unknown error");
}

} // namespace knowledge_outcome

namespace trash_permissions {

// An entry counts as a folder only when it has a folderId and no documentId, the same rule as in
// isFolderEntry; everything else is judged as a document. An entry without its document or folder
// details gets no permission.
bool canPerformActionsForItem(const models::TrashItem &item)
{
    if (!item.folderId || item.documentId)
        return item.document && hasOwnerPermission(&item.document->documentPermissions);
    return item.folder && hasOwnerPermission(&item.folder->folderPermissions);
}

// Every selected id must be among the loaded entries: with a and b selected and only a loaded, the
// answer is false. The permission itself is read from the first selected entry.
bool canPerformActionsOnSelected(const QList<models::TrashItem> &items, const QStringList &selectedIds)
{
    if (selectedIds.isEmpty())
        return false;
    const models::TrashItem *first = nullptr;
    for (const QString &id : selectedIds) {
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const models::TrashItem &item) { return item.id.value_or(QString()) == id; });
        if (found == items.end())
            return false;
        if (!first)
            first = &*found;
    }
    return canPerformActionsForItem(*first);
}

} // namespace trash_permissions

using knowledge_outcome::outcomeOf;

TrashProvider::TrashProvider(core::Container &container)
    : core::Notifier<TrashUIModel>(core::Scope::Workspace)
    , m_container(container)
    , m_api(container)
{
}

// Returns true only when this very request delivered a page. A failure keeps the entries and
// stores the text, while a superseded request returns false and leaves isLoading to the newer one,
// which still needs it.
QCoro::Task<bool> TrashProvider::fetchTrashList(int page, int pageSize, TrashQuery query, bool append)
{
    // Kept for hasMoreData, which compares the last page with it when the service reports no
    // total.
    m_pageSize = pageSize;
    update([](TrashUIModel &next) {
        next.isLoading = true;
        next.trashListError.clear();
    });
    models::TrashListRequest request;
    request.take = pageSize;
    request.page = page;
    request.keyword = query.keyword;
    request.fileTypeGroup = query.fileTypeGroup;
    request.startDate = query.startDate;
    request.endDate = query.endDate;
    request.sourceType = query.sourceType;
    request.tagIds = query.tagIds;
    // A newer load (a reload with other filters) wins: an older page that
    // answers later is dropped, not mixed into the new list.
    const auto answer = co_await guarded(m_listLane, outcomeOf(m_api.getListMyTrash(std::move(request))));
    if (!answer)
        co_return false;
    if (answer->failure) {
        const QString text = knowledge_outcome::failureText(answer->failure);
        qCWarning(lcState).noquote() << "TrashProvider - the list failed:" << text;
        update([&](TrashUIModel &next) {
            next.trashListError = text;
            next.isLoading = false;
        });
        co_return false;
    }
    const models::TrashListResponse &list = *answer->value;
    update([&](TrashUIModel &next) {
        if (append)
            next.accumulatedTrashItems.append(list.data);
        else
            next.accumulatedTrashItems = list.data;
        // This is the latest answer alone, not the whole list; hasMoreData takes the total and the
        // size of the last page from it.
        next.trashList = list;
        next.isLoading = false;
    });
    co_return true;
}

// Only the page counter is reset before the request. The old entries stay visible until the new
// first page replaces them.
QCoro::Task<bool> TrashProvider::refreshTrashWithReset(TrashQuery query, int pageSize)
{
    update([](TrashUIModel &next) { next.currentPage = 1; });
    return fetchTrashList(1, pageSize, std::move(query), false);
}

QCoro::Task<bool> TrashProvider::loadMoreTrash(TrashQuery query, int pageSize)
{
    if (state().isLoadingMore || !hasMoreData())
        co_return false;
    // The counter moves on only after success. If page 3 fails while currentPage is 2, the next
    // call asks for page 3 again and no page is skipped.
    const int nextPage = state().currentPage + 1;
    update([](TrashUIModel &next) { next.isLoadingMore = true; });
    const auto loaded = co_await guarded(fetchTrashList(nextPage, pageSize, std::move(query), true));
    if (!loaded)
        co_return false;
    // A page dropped in favour of a reload arrives here as false, so it clears isLoadingMore but
    // cannot raise the currentPage that the reload set back to 1.
    update([&](TrashUIModel &next) {
        if (*loaded)
            next.currentPage = nextPage;
        next.isLoadingMore = false;
    });
    co_return *loaded;
}

// A reported total above 0 decides: with 45 in all and 30 loaded there is more, with 45 loaded
// there is not. Otherwise a full last page hints at another, so with a page size of 20, 20 entries
// give true and 7 give false. Before the first answer the last page counts as 0 entries.
bool TrashProvider::hasMoreData() const
{
    const TrashUIModel &now = state();
    if (now.trashList && now.trashList->meta && now.trashList->meta->total.value_or(0) > 0)
        return now.accumulatedTrashItems.size() < *now.trashList->meta->total;
    const qsizetype lastPage = now.trashList ? now.trashList->data.size() : 0;
    return lastPage >= m_pageSize;
}

// There are two ways to get false: a failed call, which fills deleteError, and an answer that does
// not report success, which is kept in deleteResponse with deleteError empty. Either way
// isDeleting is cleared.
QCoro::Task<bool> TrashProvider::deleteTrash(bool deleteAll, QStringList ids)
{
    update([](TrashUIModel &next) {
        next.isDeleting = true;
        next.deleteError.clear();
    });
    models::TrashActionRequest request;
    request.knowledgeIds = std::move(ids);
    request.isDeleteAll = deleteAll;
    const auto answer = co_await guarded(outcomeOf(m_api.deleteMyTrash(std::move(request))));
    if (!answer)
        co_return false;
    if (answer->failure) {
        const QString text = knowledge_outcome::failureText(answer->failure);
        qCWarning(lcState).noquote() << "TrashProvider - a delete failed:" << text;
        update([&](TrashUIModel &next) {
            next.deleteError = text;
            next.isDeleting = false;
        });
        co_return false;
    }
    update([&](TrashUIModel &next) {
        next.deleteResponse = *answer->value;
        next.isDeleting = false;
    });
    co_return answer->value->succeeded();
}

// Ends like deleteTrash, with its own flag and error text. The analysis caches are dropped only
// when the answer reports success, because otherwise no file has come back.
QCoro::Task<bool> TrashProvider::restoreTrash(QStringList ids)
{
    update([](TrashUIModel &next) {
        next.isRestoring = true;
        next.restoreError.clear();
    });
    models::TrashActionRequest request;
    request.knowledgeIds = std::move(ids);
    const auto answer = co_await guarded(outcomeOf(m_api.restoreMyTrash(std::move(request))));
    if (!answer)
        co_return false;
    if (answer->failure) {
        const QString text = knowledge_outcome::failureText(answer->failure);
        qCWarning(lcState).noquote() << "TrashProvider - a restore failed:" << text;
        update([&](TrashUIModel &next) {
            next.restoreError = text;
            next.isRestoring = false;
        });
        co_return false;
    }
    update([&](TrashUIModel &next) {
        next.restoreResponse = *answer->value;
        next.isRestoring = false;
    });
    // Restored files take their places in duplicate groups again.
    if (answer->value->succeeded())
        invalidateAnalyzeCachesAfterExternalTrash(m_container);
    co_return answer->value->succeeded();
}

// The types canvas and md share the file group md and differ in sourceType: canvas gives md with
// canvas, md gives md with upload. Any other type passes through as the group with no source.
TrashQuery TrashProvider::queryOf(const TrashFilter &filter)
{
    TrashQuery out;
    if (filter.type) {
        if (*filter.type == u"canvas") {
            out.fileTypeGroup = QStringLiteral("md");
            out.sourceType = QStringLiteral("canvas");
        } else if (*filter.type == u"md") {
            out.fileTypeGroup = QStringLiteral("md");
            out.sourceType = QStringLiteral("upload");
        } else {
            out.fileTypeGroup = filter.type;
        }
    }
    // Tags travel as one string, so the ids a and b become "a,b".
    if (!filter.tagIds.isEmpty())
        out.tagIds = filter.tagIds.join(u',');
    out.startDate = filter.startDate;
    out.endDate = filter.endDate;
    // Text of spaces alone sets no keyword, so such a query still equals a default TrashQuery,
    // which is how TrashPageState recognises an unfiltered list.
    if (const QString keyword = filter.searchText.trimmed(); !keyword.isEmpty())
        out.keyword = keyword;
    return out;
}

// Never reports failure by itself: the caller reads succeeded and, for a failed restore, reason.
// When the call is cut short, the outcome comes back with only what was filled in before the
// request.
QCoro::Task<TrashOutcome> TrashProvider::perform(TrashAction action, QStringList ids)
{
    TrashOutcome outcome;
    outcome.action = action;
    outcome.ids = ids;
    // Parents are noted before the request, because the list may be replaced while it runs and the
    // entries could then no longer be looked up. They keep the order of ids, with an empty parent
    // for an entry that is not loaded.
    for (const QString &id : ids) {
        const models::TrashItem *item = itemOf(id);
        outcome.parents.append(item ? item->parentId : std::nullopt);
    }
    // The size is tested first because constFirst must not be called on an empty list, and
    // emptying the trash passes one.
    outcome.folder = ids.size() == 1 && isFolderEntry(ids.constFirst());
    // Delete-all is set for emptyTrash alone; every other delete is limited to the ids given.
    QCoro::Task<bool> call = outcome.restores() ? restoreTrash(ids) : deleteTrash(action == TrashAction::emptyTrash, ids);
    const auto done = co_await guarded(std::move(call));
    if (!done)
        co_return outcome;
    outcome.succeeded = *done;
    // The restore clears restoreError when it starts, so an answer that merely reports no success
    // leaves the reason empty instead of repeating an older text.
    if (!outcome.succeeded && outcome.restores())
        outcome.reason = state().restoreError;
    // After a failure the selection stays, so the user can try again with the same entries.
    if (outcome.succeeded && outcome.ofSelection())
        exitSelectionMode();
    co_return outcome;
}

// The pointer leads into the list held by the state and is good only until that list changes; do
// not keep it across an update or a co_await.
const models::TrashItem *TrashProvider::itemOf(const QString &id) const
{
    for (const models::TrashItem &item : state().accumulatedTrashItems) {
        if (item.idText() == id)
            return &item;
    }
    return nullptr;
}

// Gives the position in the loaded entries, which may change with any reload, or nullopt for an id
// that is not loaded.
std::optional<int> TrashProvider::indexOf(const QString &id) const
{
    const QList<models::TrashItem> &items = state().accumulatedTrashItems;
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).idText() == id)
            return i;
    }
    return std::nullopt;
}

bool TrashProvider::isFolderEntry(const QString &id) const
{
    const models::TrashItem *item = itemOf(id);
    return item && item->folderId && !item->documentId;
}

// Entries without an id are left out, so the result can be shorter than the list.
QStringList TrashProvider::loadedIds() const
{
    QStringList ids;
    for (const models::TrashItem &item : state().accumulatedTrashItems) {
        if (item.id)
            ids.append(*item.id);
    }
    return ids;
}

bool TrashProvider::canActOnSelection() const
{
    return trash_permissions::canPerformActionsOnSelected(state().accumulatedTrashItems, state().selectedItems);
}

void TrashProvider::enterSelectionMode(const QString &id)
{
    selection_mixin::enterSelectionMode(*this, id);
}

void TrashProvider::exitSelectionMode()
{
    selection_mixin::exitSelectionMode(*this);
}

void TrashProvider::toggleSelection(const QString &id)
{
    selection_mixin::toggleSelection(*this, id);
}

bool TrashProvider::isSelected(const QString &id) const
{
    return selection_mixin::isSelected(*this, id);
}

void TrashProvider::addToSelection(const QString &id)
{
    selection_mixin::addToSelection(*this, id);
}

// Empty ids are dropped before the selection is set, since an empty string names no entry and a
// request built from the selection would carry it along.
void TrashProvider::selectAll(const QStringList &ids)
{
    QStringList kept;
    for (const QString &id : ids) {
        if (!id.isEmpty())
            kept.append(id);
    }
    selection_mixin::selectAll(*this, kept);
}

} // namespace kestrum
