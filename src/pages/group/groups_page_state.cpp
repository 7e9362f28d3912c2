/*
 * Keeps a row model in step with the shared GroupListNotifier and drives its loads, searches and
 * deletions. A change in the notifier or in this page's own state rebuilds the rows through
 * refreshRows(), which asks the layout's describe() for the rest of each row. Loads and deletions
 * are coroutines started with run(), and their waits go through guarded(), whose result says
 * whether the page may go on. started() has to run with a container first, since it makes the
 * connections and the search debouncer.
 */
#include "pages/group/groups_page_state.h"

#include "core/container.h"
#include "core/debouncer.h"
#include "pages/home/home_provider.h"
#include "pages/knowledge/group_list_notifier.h"
#include "widgets/commons/keyed_row_list_model.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace gk = models::group_knowledge;

namespace group_rows {

QList<QVariantMap> rowsOf(const GroupListState &list, bool animate,
                          const std::function<void(QVariantMap &row, int position)> &more)
{
    // Only page 1 at rest can animate. With 10 groups, positions 0 to 7 get "animated_" keys and 8
    // and 9 get "static_" ones; when this turns false, all keys are "static_".
    const bool animates = animate && list.currentPage == 1 && !list.isLoadingMore;
    QList<QVariantMap> rows;
    rows.reserve(list.groups.size());
    int position = 0;
    for (const gk::GroupData &group : list.groups) {
        const QString groupKey = group.id.isEmpty() ? group.name : group.id;
        const bool animated = animates && position < kAnimatedRows;
        QVariantMap row{{QStringLiteral("key"), (animated ? QStringLiteral("animated_") : QStringLiteral("static_")) + groupKey},
                        {QStringLiteral("groupId"), group.id},
                        {QStringLiteral("name"), group.name},
                        {QStringLiteral("description"), group.description},
                        {QStringLiteral("animated"), animated},
                        {QStringLiteral("position"), position}};
        if (more)
            more(row, position);
        rows.append(std::move(row));
        ++position;
    }
    return rows;
}

} // namespace group_rows

namespace {

QByteArrayList rowRoles(QByteArrayList more)
{
    // These names must match the keys put in by rowsOf() and describe(); a layout's own roles
    // follow them.
    QByteArrayList roles{"key", "groupId", "name", "description", "membersLabel", "updatedLabel", "animated", "position"};
    roles.append(std::move(more));
    return roles;
}

} // namespace

GroupsPageState::GroupsPageState(QByteArrayList roles, QObject *parent)
    : core::Notifier<GroupsPageModel>(core::Scope::Workspace, GroupsPageModel::getDefault(), parent)
    , m_rows(std::make_unique<KeyedRowListModel>(rowRoles(std::move(roles))))
{
}

GroupsPageState::GroupsPageState(QByteArrayList roles, core::Container &container)
    : core::Notifier<GroupsPageModel>(container, core::Scope::Workspace)
    , m_rows(std::make_unique<KeyedRowListModel>(rowRoles(std::move(roles))))
{
}

GroupsPageState::~GroupsPageState() = default;

QAbstractItemModel *GroupsPageState::rows() const
{
    return m_rows.get();
}

GroupListNotifier *GroupsPageState::groups() const
{
    return container() ? &container()->get<GroupListNotifier>() : nullptr;
}

void GroupsPageState::started()
{
    GroupListNotifier *list = groups();
    if (!list)
        return;
    // The callback reads m_typed when it fires, so only the last text typed is applied. The state
    // is updated before reload(), which takes its keyword from there.
    m_search = std::make_unique<core::Debouncer>(container()->clock(), kSearchDebounceMs, [this] {
        update([&](GroupsPageModel &next) {
            next.searchText = m_typed;
            next.animateRows = false;
        });
        run(reload(), [] {});
    });
    // Connected before groupsChanged, so the rows are already rebuilt when a binding on that
    // signal is read again.
    connect(list, &core::NotifierBase::stateChanged, this, &GroupsPageState::refreshRows);
    connect(list, &core::NotifierBase::stateChanged, this, &GroupsPageState::groupsChanged);
    // This page's own state matters to the rows too: animateRows decides their keys.
    connect(this, &core::NotifierBase::stateChanged, this, &GroupsPageState::refreshRows);
    // The shared notifier may already hold groups, which are shown at once while the reload runs.
    refreshRows();
    run(reload(), [] {});
}

bool GroupsPageState::showsEmpty() const
{
    const GroupListNotifier *list = groups();
    return list && list->state().groups.isEmpty() && !list->state().isLoading;
}

std::optional<QString> GroupsPageState::keyword() const
{
    // No search is passed as nullopt, not as an empty string.
    return state().searchText.isEmpty() ? std::nullopt : std::optional<QString>(state().searchText);
}

// The pointer reaches into the notifier's state, so it is for use at once and must not be kept
// across a wait or a change of the list.
const gk::GroupData *GroupsPageState::groupById(const QString &id) const
{
    const GroupListNotifier *list = groups();
    if (!list)
        return nullptr;
    for (const gk::GroupData &group : list->state().groups) {
        if (group.id == id)
            return &group;
    }
    return nullptr;
}

QVariantMap GroupsPageState::group(const QString &groupId) const
{
    const gk::GroupData *group = groupById(groupId);
    if (!group)
        return {};
    return {{QStringLiteral("groupId"), group->id},
            {QStringLiteral("name"), group->name},
            {QStringLiteral("description"), group->description}};
}

void GroupsPageState::refreshRows()
{
    const GroupListNotifier *list = groups();
    if (!list)
        return;
    const QList<gk::GroupData> &shown = list->state().groups;
    // rowsOf() walks this same list in order, so `position` is a valid index into `shown`.
    m_rows->show(group_rows::rowsOf(list->state(), state().animateRows,
                                    [&](QVariantMap &row, int position) { describe(row, shown[position]); }));
}

void GroupsPageState::animateRowsAgain()
{
    update([](GroupsPageModel &next) { next.animateRows = true; });
}

void GroupsPageState::tellLoadFailure()
{
    // Called after every load that went through, failed or not; it stays silent when the notifier
    // holds no error.
    if (const std::optional<QString> error = groups()->state().error)
        Q_EMIT loadFailed(*error);
}

QCoro::Task<void> GroupsPageState::reload()
{
    GroupListNotifier *list = groups();
    if (!list)
        co_return;
    HomeProvider &home = container()->get<HomeProvider>();
    home.setGlobalLoading(true);
    const std::optional<QString> word = keyword();
    // Empty only when the page is gone; after a reset the overlay still
    // goes off.
    const std::optional<bool> loaded = co_await guarded(core::acrossResets, guarded(list->refresh(word)));
    if (!loaded)
        co_return;
    home.setGlobalLoading(false);
    // False means the inner wait was cut off by a reset: the overlay has gone off, but there is no
    // result to report.
    if (*loaded)
        tellLoadFailure();
}

void GroupsPageState::refresh()
{
    run(reload(), [] {});
}

void GroupsPageState::setSearchText(const QString &text)
{
    // Stored even before started() has made the debouncer; the text takes effect only when the
    // debouncer fires.
    m_typed = text;
    if (m_search)
        m_search->call();
}

void GroupsPageState::listScrolled(qreal contentY, qreal contentHeight, qreal viewHeight)
{
    const GroupListNotifier *list = groups();
    if (!list || state().loadingMore || !list->state().hasMoreData || list->state().groups.isEmpty())
        return;
    // With a content height of 1000 and a view of 600, a contentY of 199 returns here (799 < 800)
    // and 200 loads the next page.
    if (contentY + viewHeight < contentHeight - kLoadMoreDistance)
        return;
    run(loadMore(), [] {});
}

QCoro::Task<void> GroupsPageState::loadMore()
{
    // Raised before the first wait, so further scroll events during the load are turned away in
    // listScrolled().
    update([](GroupsPageModel &next) { next.loadingMore = true; });
    const bool loaded = co_await guarded(groups()->loadMore());
    if (!loaded)
        co_return;
    update([](GroupsPageModel &next) { next.loadingMore = false; });
    tellLoadFailure();
}

void GroupsPageState::deleteGroup(const QString &groupId)
{
    const gk::GroupData *group = groupById(groupId);
    if (!group)
        return;
    // The callbacks capture the id and not `group`, since the list may change while the question
    // is open. Both use `this`, hence whileAlive().
    confirmDeletion(*group, whileAlive([this, groupId] { run(remove(groupId), [] {}); }),
                    whileAlive([this, groupId] { Q_EMIT deletionCancelled(groupId); }));
}

// The id is taken by value: the coroutine outlives the call that started it, and a reference could
// dangle after the wait.
QCoro::Task<void> GroupsPageState::remove(QString groupId)
{
    const auto deleted = co_await guarded(groups()->deleteGroup(groupId));
    if (!deleted)
        co_return;
    // Told before the reload, so the message does not wait for it. A refused deletion is told as
    // well but leaves the list as it is.
    Q_EMIT deletionEnded(groupId, *deleted);
    if (*deleted)
        co_await reload();
}

void GroupsPageState::deleteGroupsUnderCover(QStringList ids)
{
    run(coveredDeletion(std::move(ids)), [] {});
}

QCoro::Task<void> GroupsPageState::coveredDeletion(QStringList ids)
{
    HomeProvider &home = container()->get<HomeProvider>();
    home.setGlobalLoading(true);
    // Across a reset, so that the loading overlay goes however it ends.
    if (co_await guarded(core::acrossResets, deleteGroups(std::move(ids))))
        home.setGlobalLoading(false);
}

// One refusal does not stop the rest: of three ids with the second refused, the result is 2,
// groupsDeleted(2) is called and the list is loaded once. If none went, the result is 0 and
// nothing is reloaded.
QCoro::Task<std::optional<int>> GroupsPageState::deleteGroups(QStringList ids)
{
    int deleted = 0;
    for (const QString &id : ids) {
        // A wait that is cut off ends the whole run without a count, even if earlier groups are
        // already gone.
        const auto done = co_await guarded(groups()->deleteGroup(id));
        if (!done)
            co_return std::nullopt;
        if (*done)
            ++deleted;
    }
    if (deleted > 0) {
        groupsDeleted(deleted);
        // The keyword is read after the deletions, so a search applied meanwhile is respected.
        if (!co_await guarded(groups()->refresh(keyword())))
            co_return std::nullopt;
    }
    co_return deleted;
}

} // namespace kestrum
