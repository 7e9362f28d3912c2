#pragma once

#include "core/container.h"
#include "core/debouncer.h"
#include "core/notifier.h"
#include "pages/audit_log/audit_log_ui_model.h"
#include "services/apis/organization/organization_api.h"

#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

// The query of an audit-log page: texts passed through unchanged, none for
// no filter.
struct AuditLogQuery {
    std::optional<QString> resourceType;
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    std::optional<QString> keyword;
    bool operator==(const AuditLogQuery &) const = default;
};

// The audit log of the current workspace for both layouts: pages of entries
// for a query, shown one page at a time or accumulated for an endless list,
// and the distribution of actions per resource type. No operation throws:
// a failure is kept as the error text of its kind and the data loaded
// before stays.
//
// It also holds the activity log's choices (search, resource type, date
// range) and asks for its pages as the layout's page does: each layout's
// page sets its rules (`setRules`) and adds its texts over what is here.
//
// Workspace state: a switch or a sign-out empties it, and answers for the
// previous workspace are dropped. Of overlapping page requests only the
// newest is applied; a refresh drops a load-more still on its way, and no
// load-more starts while a first page loads.
#ifdef Q_MOC_RUN
class AuditLogProvider : public kestrum::core::NotifierBase {
#else
class AuditLogProvider : public core::Notifier<AuditLogUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(AuditLogProvider)
    Q_PROPERTY(kestrum::AuditLogUIModel state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool hasMoreData READ hasMoreData NOTIFY stateChanged)
public:
    // Entries per page of the endless list.
    static constexpr qint64 kPageSize = 20;
    // Numbered pages stop at this one.
    static constexpr int kMaxPages = 9999;

    // How a layout's page reads the log.
    struct Rules {
        // Page after page appended as the list scrolls (`kPageSize` a
        // page), or one numbered page at a time of `pageSize`.
        bool endless = true;
        qint64 pageSize = kPageSize;
        // The log is asked for again this long after the search text's last
        // change.
        int searchDelayMs = 1000;
        // The loads the page waits for show the app's loading overlay.
        bool underOverlay = true;
    };

    explicit AuditLogProvider(core::Container &container);
    ~AuditLogProvider() override;

    // One page for the query: appended to the accumulated entries with
    // `isLoadMore`, in their place otherwise. True when it arrived.
    QCoro::Task<bool> fetchAuditLogs(AuditLogQuery query, qint64 page, qint64 take, bool isLoadMore = false);
    // Page 1 (20 entries) in place of the list; the page count starts over.
    QCoro::Task<bool> refreshAuditLogsWithReset(AuditLogQuery query);
    // The page after the last one appended; false without a request when
    // one is on its way, a first page loads or no further page exists.
    QCoro::Task<bool> loadMoreAuditLogs(AuditLogQuery query);
    // The last page answer names a next page.
    bool hasMoreData() const;
    QCoro::Task<bool> fetchDistribution();

    // The activity log, by the page's rules.
    void setRules(const Rules &rules);
    // Its choices start empty; nothing is asked for yet.
    void openActivity();
    // The query of the choices: no resource type for every type, no keyword
    // for an empty search (blanks are a keyword too), the range's ends in
    // the service's form.
    AuditLogQuery query() const;
    void setSearchText(const QString &text);
    // "" or "all": every type.
    void setResourceType(const QString &type);
    void setDateRange(std::optional<DateTimeRange> range, const QString &preset = QString());
    // Page 1 for the choices (a search still to come is asked for with it).
    void reloadActivity();
    // Numbered pages: one of them (with the search as typed so far), and
    // their count for `totalEntries`.
    void showPage(int page);
    static int pageCount(qint64 totalEntries, qint64 pageSize);
    qint64 totalEntries() const;
    // The endless list scrolled near its end: the next page, unless one is
    // on its way, none is left, or the last one failed (`retryMore` then).
    void loadMore();
    void retryMore();
    // The entries shown: the accumulated ones of the endless list, or the
    // page's.
    const QList<models::AuditLogItem> &shownEntries() const;
    // The distribution (under the overlay when the rules say so).
    void loadOverview();
    // Actions over all resource types, and one type's distribution.
    qint64 totalActions() const;
    const models::ResourceDistribution *resource(const QString &type) const;

protected:
    void onReset() override;

private:
    // Runs `task`, under the app's loading overlay when the rules ask for it.
    void runShown(QCoro::Task<bool> task);
    void fetchMore();

    QCoro::Task<bool> fetchPage(core::Lane &lane, AuditLogQuery query, qint64 page, qint64 take, bool isLoadMore,
                                bool *failed);

    api::OrganizationApi m_api;
    Rules m_rules;
    std::unique_ptr<core::Debouncer> m_search;
    core::Lane m_pages;
    core::Lane m_more;
    core::Lane m_distribution;
};

} // namespace kestrum
