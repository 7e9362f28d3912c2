#include "pages/group/groups_content_state.h"

#include "app/utils/source_helpers.h"
#include "core/container.h"
#include "core/debouncer.h"
#include "generated/l10n.h"
#include "pages/home/home_provider.h"
#include "pages/group/group_rows.h"
#include "pages/knowledge/group_list_notifier.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/keyed_row_list_model.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace gk = models::group_knowledge;

namespace {

QByteArrayList groupRoles()
{
    return {"key", "groupId", "name", "description", "membersLabel", "updatedLabel", "animated", "position"};
}

} // namespace

GroupsContentState::GroupsContentState(QObject *parent)
    : core::Notifier<GroupsContentModel>(core::Scope::Workspace, GroupsContentModel::getDefault(), parent)
    , m_rows(std::make_unique<KeyedRowListModel>(groupRoles()))
{
}

GroupsContentState::GroupsContentState(core::Container &container)
    : core::Notifier<GroupsContentModel>(container, core::Scope::Workspace)
    , m_rows(std::make_unique<KeyedRowListModel>(groupRoles()))
{
    started();
}

GroupsContentState::~GroupsContentState() = default;

QAbstractItemModel *GroupsContentState::rows() const
{
    return m_rows.get();
}

GroupListNotifier *GroupsContentState::groups() const
{
    return container() ? &container()->get<GroupListNotifier>() : nullptr;
}

void GroupsContentState::started()
{
    GroupListNotifier *list = groups();
    if (!list)
        return;
    m_search = std::make_unique<core::Debouncer>(container()->clock(), kSearchDebounceMs, [this] {
        update([&](GroupsContentModel &next) {
            next.searchText = m_typed;
            next.animateRows = false;
        });
        run(load(true), [] {});
    });
    connect(list, &core::NotifierBase::stateChanged, this, &GroupsContentState::refreshRows);
    connect(list, &core::NotifierBase::stateChanged, this, &GroupsContentState::groupsChanged);
    connect(this, &core::NotifierBase::stateChanged, this, &GroupsContentState::refreshRows);
    refreshRows();
    run(load(true), [] {});
}

QString GroupsContentState::membersLabel(int count)
{
    const S &s = S::current();
    if (count == 0)
        return s.group_item_no_member();
    return count == 1 ? s.group_item_member_singular(count) : s.group_item_member_plural(count);
}

QString GroupsContentState::countText() const
{
    return S::current().group_page_count(groups() ? groups()->state().totalGroups : 0);
}

bool GroupsContentState::showsEmpty() const
{
    const GroupListNotifier *list = groups();
    return list && list->state().groups.isEmpty() && !list->state().isLoading;
}

QString GroupsContentState::emptyText() const
{
    const S &s = S::current();
    return state().searchText.isEmpty() ? s.group_page_empty_no_groups() : s.group_page_empty_no_results();
}

std::optional<QString> GroupsContentState::keyword() const
{
    return state().searchText.isEmpty() ? std::nullopt : std::optional<QString>(state().searchText);
}

void GroupsContentState::refreshRows()
{
    const GroupListNotifier *list = groups();
    if (!list)
        return;
    const QList<gk::GroupData> &shown = list->state().groups;
    const QDateTime today = container()->clock().now();
    const S &s = S::current();
    m_rows->show(group_rows::rowsOf(list->state(), state().animateRows, [&](QVariantMap &row, int position) {
        const gk::GroupData &group = shown[position];
        row.insert(QStringLiteral("membersLabel"), membersLabel(int(group.members.size())));
        row.insert(QStringLiteral("updatedLabel"), s.group_item_updated_by(formatDateStringToShowTimeSection(group.updatedAt, today)));
    }));
}

QVariantMap GroupsContentState::group(const QString &groupId) const
{
    if (const GroupListNotifier *list = groups()) {
        for (const gk::GroupData &group : list->state().groups) {
            if (group.id == groupId)
                return {{QStringLiteral("groupId"), group.id},
                        {QStringLiteral("name"), group.name},
                        {QStringLiteral("description"), group.description}};
        }
    }
    return {};
}

void GroupsContentState::tellLoadFailure()
{
    const std::optional<QString> error = groups()->state().error;
    if (error)
        container()->get<ToastHelper>().showError(error->isEmpty() ? S::current().error_group_load_failed() : *error);
}

QCoro::Task<void> GroupsContentState::load(bool firstPage)
{
    GroupListNotifier *list = groups();
    if (!list)
        co_return;
    HomeProvider &home = container()->get<HomeProvider>();
    home.setGlobalLoading(true);
    const std::optional<QString> word = keyword();
    // Empty only when the page is gone; after a reset the overlay still goes off.
    std::optional<bool> loaded;
    if (firstPage)
        loaded = co_await guarded(core::acrossResets, guarded(list->fetchGroupList(word)));
    else
        loaded = co_await guarded(core::acrossResets, guarded(list->refresh(word)));
    if (!loaded)
        co_return;
    home.setGlobalLoading(false);
    if (*loaded)
        tellLoadFailure();
}

void GroupsContentState::refresh()
{
    run(load(false), [] {});
}

void GroupsContentState::setSearchText(const QString &text)
{
    m_typed = text;
    if (m_search)
        m_search->call();
}

void GroupsContentState::listScrolled(qreal contentY, qreal contentHeight, qreal viewHeight)
{
    const GroupListNotifier *list = groups();
    if (!list || state().loadingMore || !list->state().hasMoreData || list->state().groups.isEmpty())
        return;
    if (contentY + viewHeight < contentHeight - kLoadMoreDistance)
        return;
    run(loadMore(), [] {});
}

QCoro::Task<void> GroupsContentState::loadMore()
{
    update([](GroupsContentModel &next) { next.loadingMore = true; });
    const bool loaded = co_await guarded(groups()->loadMore());
    if (!loaded)
        co_return;
    update([](GroupsContentModel &next) { next.loadingMore = false; });
    tellLoadFailure();
}

void GroupsContentState::deleteGroup(const QString &groupId)
{
    if (!container() || group(groupId).isEmpty())
        return;
    const S &s = S::current();
    container()->get<DialogHost>().showDeleteConfirmation(
        s.dialog_delete_group_title(), s.dialog_delete_group_warning(), s.btn_delete(),
        whileAlive([this, groupId] { run(remove(groupId), [] {}); }),
        whileAlive([this, groupId] { Q_EMIT deletionCancelled(groupId); }));
}

QCoro::Task<void> GroupsContentState::remove(QString groupId)
{
    const auto deleted = co_await guarded(groups()->deleteGroup(groupId));
    if (!deleted)
        co_return;
    Q_EMIT deletionEnded(groupId);
    ToastHelper &toasts = container()->get<ToastHelper>();
    if (!*deleted) {
        const QString error = groups()->state().deleteError.value_or(QString());
        toasts.showError(error.isEmpty() ? S::current().error_group_delete_failed() : error);
        co_return;
    }
    toasts.showSuccess(S::current().toast_group_deleted());
    co_await load(false);
}

} // namespace kestrum
