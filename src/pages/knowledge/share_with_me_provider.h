#pragma once

#include "core/notifier.h"
#include "models/remote/knowledge_response/share_with_me_response.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QObject>
#include <QStringList>

#include <optional>

namespace kestrum {

// The filters of one first-page load of the shared-with-me list, as sent.
struct ShareWithMeQuery {
    std::optional<QString> keyword;
    std::optional<QString> fileExtension;
    std::optional<QString> tagsIds; // joined with ","
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    bool operator==(const ShareWithMeQuery &) const = default;
};

struct ShareWithMeUIModel {
    QList<models::ShareWithMeItem> sharedItems; // pages appended in order
    std::optional<QString> selectedType; // a file-type filter value
    std::optional<QString> selectedUpdated; // an update-period key
    QStringList selectedTags;
    std::optional<QString> searchQuery;
    bool isLoading = false;
    bool isLoadingMore = false;
    bool hasMoreData = true;
    int currentPage = 1;
    QString sort = QStringLiteral("sharedAt"); // "sharedAt", "name" or "updatedAt"
    QString order = QStringLiteral("desc");
    std::optional<QString> error;
    bool isSelectionMode = false;
    QStringList selectedItems; // knowledge identifiers, in selection order
    // The filters the listed pages were loaded with; further pages repeat them.
    ShareWithMeQuery query;

    static ShareWithMeUIModel getDefault() { return {}; }
    bool hasActiveFilters() const { return selectedType || selectedUpdated || !selectedTags.isEmpty(); }
};

// What other members shared with the signed-in person: the list, paged by
// 30, with its filters, search text, sort and selection. Workspace state:
// both layouts' shared-with-me views read it. No operation throws.
//
// Every further page is asked for with the very filters and search of the
// first page the list holds, so a list never mixes pages of two queries.
// Overlapping first-page loads apply only the newest answer.
class ShareWithMeProvider : public core::Notifier<ShareWithMeUIModel> {
    Q_OBJECT
public:
    static constexpr int kPageSize = 30;

    explicit ShareWithMeProvider(core::Container &container);

    // One page; page 1 replaces the list, a further page is appended.
    QCoro::Task<void> fetchShareWithMeList(int page, ShareWithMeQuery query = {}, std::optional<QString> sort = std::nullopt,
                                           std::optional<QString> order = std::nullopt, bool isLoadingMore = false);
    // The next page with the listed pages' filters; nothing while a page
    // loads or when none is left.
    QCoro::Task<void> loadMore();
    // Page 1 without keyword and filters, with the state's sort and order.
    QCoro::Task<void> refresh();
    // Fetches page 1 again and puts the entry with this id in place; nothing
    // changes when it is not there.
    QCoro::Task<void> reloadItem(QString id);
    void updateItem(const models::ShareWithMeItem &item);
    void updateItemName(const QString &id, const QString &name);

    void setSelectedType(const std::optional<QString> &type);
    void setSelectedUpdated(const std::optional<QString> &period);
    void setSelectedTags(const QStringList &tagIds);
    void setSearchQuery(const QString &text);

private:
    api::KnowledgeApi m_api;
    core::Lane m_listLane;
};

} // namespace kestrum
