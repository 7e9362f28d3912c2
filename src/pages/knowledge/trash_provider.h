#pragma once

#include "core/notifier.h"
#include "models/remote/knowledge_response/trash_response.h"
#include "services/apis/organization/organization_api.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>

namespace kestrum {

struct TrashUIModel {
    std::optional<models::TrashListResponse> trashList; // the last page answered
    std::optional<models::TrashDeleteResponse> deleteResponse;
    std::optional<models::TrashRestoreResponse> restoreResponse;
    QStringList selectedItems; // trash entry ids, in selection order
    QList<models::TrashItem> accumulatedTrashItems; // every entry loaded, pages in order
    bool isSelectionMode = false;
    int currentPage = 1;
    bool isLoadingMore = false;
    bool isLoading = false;
    bool isDeleting = false;
    bool isRestoring = false;
    QString trashListError;
    QString deleteError;
    QString restoreError;

    static TrashUIModel getDefault() { return {}; }
};

// The filters of a trash page (every one optional).
struct TrashQuery {
    std::optional<QString> keyword;
    std::optional<QString> fileTypeGroup;
    std::optional<QString> sourceType;
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    std::optional<QString> tagIds; // ids joined by ","
    bool operator==(const TrashQuery &) const = default;
};

// What a trash screen's search and filters choose; each turns into the
// request as both layouts send it.
struct TrashFilter {
    QString searchText; // as typed: sent trimmed, and not at all when blank
    // A file-type filter value: "canvas" and "md" are markdown files of
    // that source ("canvas", "upload"), any other the file type itself.
    std::optional<QString> type;
    QStringList tagIds;
    std::optional<QString> startDate;
    std::optional<QString> endDate;
};

// What a confirmed trash action asks the service for.
enum class TrashAction { restoreOne, deleteOne, restoreSelection, deleteSelection, emptyTrash };

// How a trash action ended, for the screen to tell.
struct TrashOutcome {
    TrashAction action = TrashAction::restoreOne;
    bool succeeded = false;
    QStringList ids; // the entries it named (none to empty the trash)
    // The folders the named entries came from (none: the top level), as
    // loaded when it started.
    QList<std::optional<QString>> parents;
    // It named one entry, a folder as loaded when it started.
    bool folder = false;
    // A refused restore: the service's words (empty without any).
    QString reason;

    bool restores() const { return action == TrashAction::restoreOne || action == TrashAction::restoreSelection; }
    bool ofSelection() const
    {
        return action == TrashAction::restoreSelection || action == TrashAction::deleteSelection;
    }
};

// Who may restore or delete a trash entry for good: owners only.
namespace trash_permissions {
// False without a list; else whether any grant is "owner".
template <class Permission>
bool hasOwnerPermission(const QList<Permission> *permissions)
{
    if (!permissions)
        return false;
    for (const Permission &entry : *permissions) {
        if (entry.permissionType == u"owner")
            return true;
    }
    return false;
}
// An entry without a folder id, or with a document id, is a document and is
// judged by its document's grants; otherwise by its folder's.
bool canPerformActionsForItem(const models::TrashItem &item);
// Something is selected, every selected id is a loaded entry, and the user
// owns the first selected entry found in the list.
bool canPerformActionsOnSelected(const QList<models::TrashItem> &items, const QStringList &selectedIds);
} // namespace trash_permissions

namespace trash_items {
// The icon of an entry: a folder's (shared or not), else its file kind's; a
// canvas and an uploaded markdown file each have their own.
QString iconOf(const models::TrashItem &item);
} // namespace trash_items

// The user's trash, which both layouts' trash screens show: the deleted
// entries loaded page by page, the restore and delete-for-good operations
// and the actions the screens confirm, and the multi-selection. One for the
// app, emptied at a workspace switch and at sign-out. No operation throws: a
// failure is a false result and its text in the operation's error field.
// The page over it (TrashPageState) keeps the search and the filters (each
// opening starts without); its layouts keep their texts.
class TrashProvider : public core::Notifier<TrashUIModel> {
    Q_OBJECT
public:
    static constexpr int kDefaultPageSize = 20;

    explicit TrashProvider(core::Container &container);

    QCoro::Task<bool> fetchTrashList(int page, int pageSize, TrashQuery query, bool append);
    // Page 1 again, replacing the list.
    QCoro::Task<bool> refreshTrashWithReset(TrashQuery query, int pageSize);
    // The next page appended; false at once while one loads or when none is left.
    QCoro::Task<bool> loadMoreTrash(TrashQuery query, int pageSize);
    bool hasMoreData() const;

    // Emptying the trash: `deleteAll` with no ids. The service's success flag.
    QCoro::Task<bool> deleteTrash(bool deleteAll, QStringList ids);
    QCoro::Task<bool> restoreTrash(QStringList ids);

    // The request for `filter`.
    static TrashQuery queryOf(const TrashFilter &filter);

    // A confirmed action: the service asked, and on success the selection
    // it acted on ends. Restored files take their places in duplicate
    // groups again.
    QCoro::Task<TrashOutcome> perform(TrashAction action, QStringList ids);

    // The loaded entry `id`, its place in the list, and whether it is a folder.
    const models::TrashItem *itemOf(const QString &id) const;
    std::optional<int> indexOf(const QString &id) const;
    bool isFolderEntry(const QString &id) const;
    // The ids of the loaded entries that have one, in list order.
    QStringList loadedIds() const;
    // Something is selected and the person may restore or delete it.
    bool canActOnSelection() const;

    void enterSelectionMode(const QString &id);
    void exitSelectionMode();
    void toggleSelection(const QString &id);
    bool isSelected(const QString &id) const;
    void addToSelection(const QString &id);
    void selectAll(const QStringList &ids);

private:
    core::Container &m_container;
    api::OrganizationApi m_api;
    core::Lane m_listLane;
    int m_pageSize = kDefaultPageSize;
};

} // namespace kestrum
