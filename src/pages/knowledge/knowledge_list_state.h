#pragma once

// What both knowledge screens load: the drive's list (the top level or the
// open folder) and the filter applied to it, the search results (entered,
// filtered and left), the items shared with the person, the workspace's
// tags for the filters, the processing of a file started again, the open
// folder's path, the address of a file opened and an item's sharing; and
// what a selected item allows the person. Each screen calls these for what
// a person did; the requests go out from here, and what follows them is
// done here, whichever screen asked. Failures reach the screen's `failed`
// through `failed`.

#include "core/notifier.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "pages/knowledge/knowledge_filter_provider.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/selection_mode.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace kestrum {

namespace api {
class DesktopKnowledgeApi;
}

class KnowledgeListState : public core::NotifierBase {
    Q_OBJECT
public:
    // Which list a screen shows: the drive's, the search results, or the
    // items shared with the person.
    enum class Shown { list, results, shared };

    static constexpr int kResultsPageSize = 30;

    // The order and page size a screen loads the drive's list in (the
    // desktop's header columns).
    struct ListOrder {
        QString sort;
        QString order;
        int take = 0;
    };

    KnowledgeListState(core::Container &container, QObject *parent);
    ~KnowledgeListState() override;

    // --- The drive's list
    // The shown folder's first page again, with its sort and filters.
    void reloadShown();
    // The shown folder, newest first, after a step into or out of a folder:
    // the dropdown results and the stored query go.
    void openShownFolderNewestFirst();
    // The shown folder's first page, with the filters the screen shows
    // (`KnowledgeFilterProvider`'s list filters) and the sort given.
    void loadFiltered(const QString &sort, const QString &order, int take, bool silent);
    // The page after the last shown, once no page is on its way and the
    // service said there is one.
    void loadNextFiltered(const QString &sort, const QString &order, int take);
    // The shown folder sorted anew, its filters kept.
    void resortList(const QString &sort, const QString &order);
    // Every filter of the drive's list taken off; `inShownFolder`: the shown
    // folder reloads, else the top level.
    void clearListFilters(bool inShownFolder);

    // --- Filters, over the list shown
    // `filter` applied to the list shown: the search results load their
    // first page again with its source, type, period and tags; the drive's
    // list takes it whole (its statuses too) and loads the shown folder's
    // first page with it, in `order` when one is given, else in the list's
    // own order and page size.
    void applyFilter(Shown shown, const KnowledgeFilter &filter, const std::optional<ListOrder> &order = std::nullopt);
    // Every filter of the list shown taken off: the results load again with
    // their keyword, the shown folder reloads.
    void clearFilters(Shown shown);

    // --- Search
    // The search box's text as typed, in the shown folder: the phone's
    // dropdown loads with the list's source and type filters and its sort;
    // the search is counted.
    void searchAsTyped(const QString &query);
    // The quick search of the desktop's box: `take` items of the shown
    // folder by name, without filters or sort.
    void searchByName(const QString &query, int take);
    // All results for `keyword` across the drive, first page.
    void searchAll(const QString &keyword);
    // Every item carrying the tag, as search results.
    void searchTagged(const QString &tagId);
    // The results sorted anew, their filters kept.
    void resortResults(const QString &sort, const QString &order);
    // "See all results": the selection ends and the results for `keyword`
    // across the drive show, first page.
    void showResults(const QString &keyword);
    // The search results left: what is still on its way for them is
    // dropped and their filters go, with the quick results and the query
    // typed. The screen reloads the list it shows then.
    void leaveResults();
    // The quick results of the desktop's search box: the first `take`
    // items by name under `parentId` (the whole drive when none).
    void searchQuick(const QString &query, const std::optional<QString> &parentId, int take);

    // --- Sharing
    // The sharing of the items `ids` (joined by commas): their general
    // access, then who each is shared with; `then` hears whether that list
    // came.
    void loadSharing(const QString &ids, std::function<void(bool)> then);

    // --- The selection
    // `item` as the selection holds it: with its document or folder and
    // whether the signed-in person may only view it (their own entries
    // decide, an entry naming someone else does not).
    SelectionItem selectionItemOf(const models::KnowledgeDataResponse &item) const;

    // --- Any list shown
    // Pull to refresh, the refresh button: the list shown reloads its first
    // page with its filters and sort; `refreshEnded` follows either way.
    void refresh(Shown shown);
    // The list shown came near its end.
    void loadMore(Shown shown);

    // --- Other loads
    // The workspace's tags, as the tag filters offer them.
    void loadFilterTags();
    // A file was opened: the service counts it.
    void trackOpened(const QString &documentId);
    // A failed file processed again, then the shown folder newest first
    // (the phone's "Try Again").
    void retryProcessing(const QString &documentId);
    // A failed file processed again: its row shows it queued at once and
    // the list stays as it is (the desktop's retry button).
    void retryProcessingInPlace(const QString &itemId, const QString &documentId);

    // --- The open folder and files
    // The path of the shown folder `folderId` as the service gives it: come
    // back while the folder is still shown, it becomes the path shown (each
    // folder keeping the item the path held of it). A failure leaves the
    // path as it is.
    void loadFolderPath(const QString &folderId);
    // A listed file opened (the desktop's rows and search results): its
    // address is asked for, and once it came (for the file opened last),
    // the file preview opens with it and `fileOpened` tells it.
    void openFile(const models::KnowledgeDataResponse &item);
    // A listed file opened on the phone, from the list `source` names: the
    // file preview loads it.
    void previewFile(const models::KnowledgeDataResponse &item, preview::FilePreviewLauncher::PreviewSource source);

Q_SIGNALS:
    // The shown folder's first page came back after `reloadShown` (the
    // latest asked for).
    void reloadLoaded();
    // The reload of `refresh` came back, or failed.
    void refreshEnded();
    // The preview of `item` was asked for with the address of its content.
    void fileOpened(const kestrum::models::KnowledgeDataResponse &item, const QString &fileUrl);

protected:
    void resetState() override {}

private:
    KnowledgeProvider &knowledge() const;
    std::optional<QString> shownFolderId() const;
    KnowledgeListLoad filteredLoad(int page, const QString &sort, const QString &order, int take) const;
    QCoro::Task<void> reloadOf(Shown shown);
    QCoro::Task<void> folderPathOf(QString folderId);
    QCoro::Task<void> openFileTask(models::KnowledgeDataResponse item);
    QCoro::Task<void> sharingOf(QString ids, std::function<void(bool)> then);

    core::Container &m_container;
    core::Lane m_searchLane;
    core::Lane m_refreshLane;
    // Asks for the folder paths; kept, as a request the lane dropped may still be answered.
    std::unique_ptr<api::DesktopKnowledgeApi> m_folderApi;
    core::Lane m_pathLane;
    core::Lane m_fileLane;
};

} // namespace kestrum
