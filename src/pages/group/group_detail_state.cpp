#include "pages/group/group_detail_state.h"

#include "app/utils/source_helpers.h"
#include "core/container.h"
#include "core/debouncer.h"
#include "generated/l10n.h"
#include "pages/group/group_member_search.h"
#include "pages/group/provider/group_member_notifier.h"
#include "pages/knowledge/group_list_notifier.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/keyed_row_list_model.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace gk = models::group_knowledge;

namespace {

QByteArrayList memberRoles()
{
    return {"key", "memberId", "name", "email", "initial", "avatar", "joinText"};
}

} // namespace

GroupDetailState::GroupDetailState(QObject *parent)
    : core::Notifier<GroupDetailModel>(core::Scope::Workspace, GroupDetailModel::getDefault(), parent)
    , m_rows(std::make_unique<KeyedRowListModel>(memberRoles()))
{
}

GroupDetailState::GroupDetailState(core::Container &container, const QString &groupId)
    : core::Notifier<GroupDetailModel>(container, core::Scope::Workspace)
    , m_groupId(groupId)
    , m_rows(std::make_unique<KeyedRowListModel>(memberRoles()))
{
    started();
}

GroupDetailState::~GroupDetailState() = default;

void GroupDetailState::setGroupId(const QString &id)
{
    if (m_groupId == id)
        return;
    m_groupId = id;
    Q_EMIT groupIdChanged();
}

QAbstractItemModel *GroupDetailState::rows() const
{
    return m_rows.get();
}

GroupMemberNotifier *GroupDetailState::members() const
{
    return container() ? &container()->get<GroupMemberNotifier>() : nullptr;
}

bool GroupDetailState::holdsThisGroup() const
{
    const GroupMemberNotifier *list = members();
    return list && list->state().groupId == m_groupId;
}

void GroupDetailState::started()
{
    GroupMemberNotifier *list = members();
    if (!list)
        return;
    m_search = std::make_unique<core::Debouncer>(container()->clock(), kSearchDebounceMs, [this] { load(); });
    connect(list, &core::NotifierBase::stateChanged, this, &GroupDetailState::refreshRows);
    connect(list, &core::NotifierBase::stateChanged, this, &GroupDetailState::membersChanged);
    load();
}

void GroupDetailState::load()
{
    const QString text = state().searchText.trimmed();
    const std::optional<QString> search = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    run(members()->fetchMembers(m_groupId, search), [] {});
}

QString GroupDetailState::countText() const
{
    return S::current().group_detail_member_count(holdsThisGroup() ? members()->state().members.size() : 0);
}

bool GroupDetailState::loading() const
{
    return !holdsThisGroup() || members()->state().isLoading;
}

bool GroupDetailState::showsError() const
{
    return holdsThisGroup() && !loading() && members()->state().error && members()->state().members.isEmpty();
}

bool GroupDetailState::showsEmpty() const
{
    return holdsThisGroup() && !loading() && !showsError() && members()->state().members.isEmpty();
}

QString GroupDetailState::emptyText() const
{
    const S &s = S::current();
    return state().searchText.isEmpty() ? s.group_detail_empty_no_members() : s.group_detail_empty_no_results();
}

void GroupDetailState::refreshRows()
{
    QList<QVariantMap> rows;
    if (holdsThisGroup()) {
        const QDateTime now = container()->clock().now();
        const S &s = S::current();
        for (const gk::MemberDetail &member : members()->state().members) {
            const QString joined = formatDateStringToShowTimeSection(member.joinDate, now);
            rows.append({{QStringLiteral("key"), member.id},
                         {QStringLiteral("memberId"), member.id},
                         {QStringLiteral("name"), member.name},
                         {QStringLiteral("email"), member.email},
                         {QStringLiteral("initial"), group_member_search::initialOf(member.name)},
                         {QStringLiteral("avatar"), member.avatar},
                         {QStringLiteral("joinText"), joined.isEmpty() ? QString() : s.group_detail_join_date(joined)}});
        }
    }
    m_rows->show(std::move(rows));
}

void GroupDetailState::setSearchText(const QString &text)
{
    update([&](GroupDetailModel &next) { next.searchText = text; });
    if (m_search)
        m_search->call();
}

void GroupDetailState::clearSearch()
{
    update([](GroupDetailModel &next) { next.searchText.clear(); });
    if (m_search)
        m_search->cancel();
    if (members())
        load();
}

void GroupDetailState::listScrolled(qreal contentY, qreal contentHeight, qreal viewHeight)
{
    if (!holdsThisGroup() || state().loadingMore || !members()->state().hasMoreData || members()->state().members.isEmpty())
        return;
    if (contentY + viewHeight < contentHeight - kLoadMoreDistance)
        return;
    run(loadMore(), [] {});
}

QCoro::Task<void> GroupDetailState::loadMore()
{
    update([](GroupDetailModel &next) { next.loadingMore = true; });
    const bool loaded = co_await guarded(members()->loadMore());
    if (!loaded)
        co_return;
    update([](GroupDetailModel &next) { next.loadingMore = false; });
}

void GroupDetailState::removeMember(const QString &memberId)
{
    if (!container() || memberId.isEmpty())
        return;
    const S &s = S::current();
    container()->get<DialogHost>().showDeleteConfirmation(
        s.dialog_remove_member_confirmation(), s.dialog_remove_member_warning(), s.button_remove(),
        whileAlive([this, memberId] { run(remove(memberId), [] {}); }), {});
}

QCoro::Task<void> GroupDetailState::remove(QString memberId)
{
    const auto removed = co_await guarded(members()->removeMember(m_groupId, memberId));
    if (!removed)
        co_return;
    ToastHelper &toasts = container()->get<ToastHelper>();
    if (*removed) {
        toasts.showSuccess(S::current().toast_member_removed());
        co_return;
    }
    const QString error = container()->get<GroupListNotifier>().state().updateMembersError.value_or(QString());
    toasts.showError(error.isEmpty() ? S::current().error_group_members_update_failed() : error);
}

} // namespace kestrum
