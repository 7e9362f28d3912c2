/*
 * Drives the duplicate review screen: it holds the chosen status and kind, follows the list of
 * groups that belongs to that pair, and derives the texts and flags the screen shows. Each pair
 * has its own ReviewClustersNotifier in the container, and follow() attaches to the right one
 * after a selection changes. From then on that list's changes refill the rows and emit
 * listChanged. The derived getters read the attached list through listState(), which is null until
 * follow() has run with a container.
 */
#include "pages/knowledge/duplicate_review_state.h"

#include "app/utils/source_helpers.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "models/remote/analyze/cluster_kind_meta.h"
#include "pages/knowledge/duplicate_cluster_rows.h"
#include "pages/knowledge/open_clusters_count_notifier.h"
#include "pages/knowledge/review_clusters_notifier.h"
#include "widgets/commons/toast_helper.h"

#include <QGuiApplication>

namespace kestrum {

using models::ClusterKind;
using models::ClusterStatus;

namespace {

// The order is the tab order: selectStatus and statusIndex use positions in this array, so
// statusLabels must list its texts the same way.
constexpr std::array kStatuses{ClusterStatus::open, ClusterStatus::resolved, ClusterStatus::dismissed};
// Positions here are one less than the index in kindLabels, where "all types" comes first.
constexpr std::array kKinds{ClusterKind::exact, ClusterKind::format, ClusterKind::version};
constexpr qreal kLoadMoreDistance = 200;

QString countText(qint64 value)
{
    return QString::number(value);
}

} // namespace

// Does not call started(), and there may be no container yet; the actions that need one return
// early until it is there.
DuplicateReviewState::DuplicateReviewState(QObject *parent)
    : core::Notifier<DuplicateReviewUIModel>(core::Scope::Workspace, DuplicateReviewUIModel::getDefault(),
                                                    parent)
    , m_rows(new DuplicateClusterRows(this))
{
}

DuplicateReviewState::DuplicateReviewState(core::Container &container, QObject *parent)
    : core::Notifier<DuplicateReviewUIModel>(container, core::Scope::Workspace,
                                                    DuplicateReviewUIModel::getDefault(), parent)
    , m_rows(new DuplicateClusterRows(this))
{
    started();
}

DuplicateReviewState::~DuplicateReviewState()
{
    // The list comes from the container and is not owned here, so its polling is paused when this
    // screen's state goes away.
    if (m_list)
        m_list->pausePolling();
}

void DuplicateReviewState::started()
{
    // Has to be asked before follow(), which fetches the list from the container and would make
    // the answer true in any case.
    const bool existed = container()->has<ReviewClustersNotifier>(
        ReviewClustersNotifier::keyOf(state().status, state().kind));
    follow();
    // Coming back to the foreground refreshes the list only while m_refreshesInForeground is set.
    // Passing this as the context ends the connection together with the object.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState now) {
        if (m_refreshesInForeground && now == Qt::ApplicationActive)
            retry();
    });
    // A list made just now is loading its first page already.
    if (existed)
        run(list().ensureFresh(), [] {});
}

ReviewClustersNotifier &DuplicateReviewState::list()
{
    return container()->family<ReviewClustersNotifier>(ReviewClustersNotifier::keyOf(state().status, state().kind));
}

void DuplicateReviewState::follow()
{
    if (!container())
        return;
    ReviewClustersNotifier &current = list();
    // Changes the connection only when another list is shown. The old one is disconnected first,
    // so its later changes cannot put groups of another tab into the rows.
    if (m_list != &current) {
        disconnect(m_listConnection);
        // The list left keeps its groups; only the shown one polls.
        if (m_list)
            m_list->pausePolling();
        current.resumePolling();
        m_list = &current;
        m_listConnection = connect(&current, &ReviewClustersNotifier::stateChanged, this, [this] {
            m_rows->show(m_list->state().clusters);
            Q_EMIT listChanged();
        });
    }
    // Runs even when the list stayed the same, so the rows show what it already holds without
    // waiting for its next change.
    m_rows->show(current.state().clusters);
    Q_EMIT listChanged();
}

const ReviewClustersState *DuplicateReviewState::listState() const
{
    return m_list ? &m_list->state() : nullptr;
}

QAbstractItemModel *DuplicateReviewState::rows() const
{
    return m_rows;
}

int DuplicateReviewState::statusIndex() const
{
    return int(std::find(kStatuses.begin(), kStatuses.end(), state().status) - kStatuses.begin());
}

int DuplicateReviewState::kindIndex() const
{
    if (!state().kind)
        return 0;
    // Index 0 stands for no kind filter, so the kinds start at 1: exact is 1, format 2, version 3.
    return 1 + int(std::find(kKinds.begin(), kKinds.end(), *state().kind) - kKinds.begin());
}

QStringList DuplicateReviewState::statusLabels() const
{
    return {S::current().analyze_review_tab_needs_review(), S::current().analyze_review_tab_resolved(),
            S::current().analyze_review_tab_dismissed()};
}

QStringList DuplicateReviewState::kindLabels() const
{
    const auto meta = models::kindMeta();
    return {S::current().analyze_review_all_types(), meta.at(ClusterKind::exact).label,
            meta.at(ClusterKind::format).label, meta.at(ClusterKind::version).label};
}

bool DuplicateReviewState::isFirstLoading() const
{
    // Having no list yet counts as loading. showsList and showsEmpty rely on this: they test it
    // first and then use listState() without a null check.
    return !listState() || listState()->isFirstLoading;
}

bool DuplicateReviewState::isRefreshing() const
{
    return listState() && listState()->isRefreshing;
}

bool DuplicateReviewState::isLoadingMore() const
{
    return listState() && listState()->isLoadingMore;
}

// An error takes over the screen only when there is neither a summary nor a group to show. First
// loading, error, list and empty exclude one another, and one of them holds at any time.
bool DuplicateReviewState::showsError() const
{
    const ReviewClustersState *list = listState();
    return list && !list->isFirstLoading && list->error && !list->summary && list->clusters.isEmpty();
}

bool DuplicateReviewState::showsList() const
{
    return !isFirstLoading() && !showsError() && !listState()->clusters.isEmpty();
}

bool DuplicateReviewState::showsEmpty() const
{
    return !isFirstLoading() && !showsError() && listState()->clusters.isEmpty();
}

// True when a kind is chosen under the open tab while the summary still counts open groups. With
// an empty list for the chosen kind, the screen can then point to the other types.
bool DuplicateReviewState::showsViewAllTypes() const
{
    const ReviewClustersState *list = listState();
    const qint64 open = list && list->summary ? list->summary->openClusters : 0;
    return state().status == ClusterStatus::open && state().kind && open > 0;
}

QString DuplicateReviewState::emptyTitle() const
{
    if (showsViewAllTypes())
        return S::current().analyze_review_empty_type_title();
    if (state().status == ClusterStatus::open)
        return S::current().analyze_review_empty_open_title();
    return S::current().analyze_review_empty_other_title();
}

QString DuplicateReviewState::emptyBody() const
{
    // The summary can be read here without a check, because showsViewAllTypes is false when there
    // is none.
    if (showsViewAllTypes())
        return S::current().analyze_review_empty_type_body(listState()->summary->openClusters);
    if (state().status == ClusterStatus::open)
        return S::current().analyze_review_empty_open_body();
    return S::current().analyze_review_empty_other_body();
}

bool DuplicateReviewState::showsApproveAll() const
{
    return openClusterCount() > 0;
}

// Needs the analysis id from the summary, and waits out loading and refreshing.
bool DuplicateReviewState::canApproveAll() const
{
    return !isFirstLoading() && !isRefreshing() && !analysisId().isEmpty();
}

QString DuplicateReviewState::analysisId() const
{
    return listState() && listState()->summary ? listState()->summary->analysisId : QString();
}

QString DuplicateReviewState::openLine() const
{
    return S::current().analyze_review_summary_open_line(groupsValue());
}

QString DuplicateReviewState::detailLine() const
{
    return S::current().analyze_review_summary_detail(redundantValue(), wastedValue(), resolvedValue());
}

QString DuplicateReviewState::groupsValue() const
{
    // A dash means the count is not known yet, unlike a real 0. openClusterCount gives 0 in that
    // case, so the danger mark and the approve-all action stay off.
    return listState() && listState()->summary ? countText(listState()->summary->openClusters) : QStringLiteral("—");
}

bool DuplicateReviewState::groupsDanger() const
{
    return openClusterCount() >= 1;
}

QString DuplicateReviewState::redundantValue() const
{
    return listState() && listState()->summary ? countText(listState()->summary->redundantCount) : QStringLiteral("—");
}

QString DuplicateReviewState::wastedValue() const
{
    return listState() && listState()->summary ? formatFileSize(listState()->summary->wastedBytes)
                                               : QStringLiteral("—");
}

QString DuplicateReviewState::resolvedValue() const
{
    return listState() && listState()->summary ? countText(listState()->summary->resolvedClusters)
                                               : QStringLiteral("—");
}

int DuplicateReviewState::exactOpenCount() const
{
    if (!listState() || !listState()->summary)
        return 0;
    const auto &byKind = listState()->summary->openByKind;
    const auto found = byKind.find(ClusterKind::exact);
    // A kind missing from the map has no open groups.
    return found == byKind.end() ? 0 : int(found->second);
}

int DuplicateReviewState::openClusterCount() const
{
    return listState() && listState()->summary ? int(listState()->summary->openClusters) : 0;
}

void DuplicateReviewState::selectStatus(int index)
{
    // The range test comes first, as the index is used on the array right after; choosing the
    // current tab again does nothing.
    if (index < 0 || index >= int(kStatuses.size()) || kStatuses[size_t(index)] == state().status)
        return;
    update([&](DuplicateReviewUIModel &next) { next.status = kStatuses[size_t(index)]; });
    follow();
}

void DuplicateReviewState::selectKind(int index)
{
    // The upper bound is inclusive because "all types" takes index 0: with three kinds, 0 to 3 are
    // valid, and 2 picks kKinds[1], format.
    if (index < 0 || index > int(kKinds.size()))
        return;
    const std::optional<ClusterKind> kind
        = index == 0 ? std::nullopt : std::optional<ClusterKind>(kKinds[size_t(index - 1)]);
    if (kind == state().kind)
        return;
    update([&](DuplicateReviewUIModel &next) { next.kind = kind; });
    follow();
}

void DuplicateReviewState::manualRefresh()
{
    if (!container())
        return;
    // The count of open groups is a separate notifier, so it is refreshed beside the list;
    // reloadList leaves it alone.
    container()->get<OpenClustersCountNotifier>().refresh();
    run(list().refresh(), [] {});
}

void DuplicateReviewState::retry()
{
    if (container())
        run(list().ensureFresh(), [] {});
}

void DuplicateReviewState::reloadList()
{
    if (container())
        run(list().refresh(), [] {});
}

void DuplicateReviewState::blockingRefresh()
{
    // A second call while one is running is dropped.
    if (!container() || state().isBlocking)
        return;
    run(refreshBlocking(), [] {});
}

QCoro::Task<void> DuplicateReviewState::refreshBlocking()
{
    // Set before the first wait, so the check in blockingRefresh sees it at once.
    update([](DuplicateReviewUIModel &next) { next.isBlocking = true; });
    container()->get<OpenClustersCountNotifier>().refresh();
    ReviewClustersNotifier &shown = list();
    // A list never loaded (or emptied) loads its first page; one loaded before reloads it.
    const bool loaded = co_await guarded(shown.ensureFresh());
    if (!loaded)
        co_return;
    update([](DuplicateReviewUIModel &next) { next.isBlocking = false; });
    // Read again after the wait, since another tab may have been chosen meanwhile. Groups still on
    // screen keep the error page away, so a toast reports the failure.
    const ReviewClustersState *now = listState();
    if (now && now->error && !now->clusters.isEmpty())
        container()->get<ToastHelper>().showError(S::current().analyze_review_refresh_failed());
}

void DuplicateReviewState::scrolled(qreal position, qreal maxPosition)
{
    const ReviewClustersState *list = listState();
    // Loads the next page within 200 of the end: with maxPosition 1000, from position 800 on. With
    // maxPosition below 200 the limit is negative, so position 0 is enough. The isLoadingMore test
    // keeps repeated scroll events from asking for another page meanwhile.
    if (!list || !list->hasMore || list->isLoadingMore || position < maxPosition - kLoadMoreDistance)
        return;
    run(m_list->loadMore(), [] {});
}

} // namespace kestrum
