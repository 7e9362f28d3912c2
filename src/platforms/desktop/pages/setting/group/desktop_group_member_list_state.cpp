#include "platforms/desktop/pages/setting/group/desktop_group_member_list_state.h"

#include "app/utils/source_helpers.h"
#include "core/container.h"
#include "core/logging.h"
#include "pages/home/home_provider.h"
#include "pages/knowledge/group_list_notifier.h"
#include "pages/knowledge/knowledge_outcome.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/keyed_row_list_model.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace gk = models::group_knowledge;
using knowledge_outcome::outcomeOf;

namespace {

QByteArrayList memberRoles()
{
    return {"key", "memberId", "name", "initial", "avatar", "joinLabel", "selected"};
}

QString membersCounted(int count, const QString &single, const QString &plural)
{
    return (count == 1 ? single : plural).arg(count);
}

} // namespace

DesktopGroupMemberListState::DesktopGroupMemberListState(QObject *parent)
    : core::Notifier<DesktopGroupMemberListModel>(core::Scope::Workspace, DesktopGroupMemberListModel::getDefault(), parent)
    , m_rows(std::make_unique<KeyedRowListModel>(memberRoles()))
{
}

DesktopGroupMemberListState::DesktopGroupMemberListState(core::Container &container, const QString &groupId,
                                                         const QString &groupName)
    : core::Notifier<DesktopGroupMemberListModel>(container, core::Scope::Workspace)
    , m_groupId(groupId)
    , m_groupName(groupName)
    , m_rows(std::make_unique<KeyedRowListModel>(memberRoles()))
{
    started();
}

DesktopGroupMemberListState::~DesktopGroupMemberListState() = default;

QAbstractItemModel *DesktopGroupMemberListState::rows() const
{
    return m_rows.get();
}

void DesktopGroupMemberListState::setGroupId(const QString &id)
{
    if (m_groupId == id)
        return;
    m_groupId = id;
    Q_EMIT groupChanged();
}

void DesktopGroupMemberListState::setGroupName(const QString &name)
{
    if (m_groupName == name)
        return;
    m_groupName = name;
    Q_EMIT groupChanged();
}

void DesktopGroupMemberListState::started()
{
    if (!container())
        return;
    m_api = std::make_unique<api::KnowledgeApi>(*container());
    connect(this, &core::NotifierBase::stateChanged, this, &DesktopGroupMemberListState::refreshRows);
    update([&](DesktopGroupMemberListModel &next) { next.title = m_groupName; });
    load();
}

QString DesktopGroupMemberListState::selectionText() const
{
    return QStringLiteral("%1 selected").arg(state().selection.size());
}

bool DesktopGroupMemberListState::showsEmpty() const
{
    return state().loaded && filteredMembers().isEmpty();
}

QString DesktopGroupMemberListState::emptyText() const
{
    if (state().loadFailed)
        return QStringLiteral("Failed to load members");
    return state().searchText.isEmpty() ? QStringLiteral("No members in this group") : QStringLiteral("No members found");
}

QList<gk::MemberDetail> DesktopGroupMemberListState::filteredMembers() const
{
    const QString search = state().searchText.toLower();
    if (search.isEmpty())
        return state().members;
    QList<gk::MemberDetail> shown;
    for (const gk::MemberDetail &member : state().members) {
        if (member.name.toLower().contains(search))
            shown.append(member);
    }
    return shown;
}

void DesktopGroupMemberListState::refreshRows()
{
    const QDateTime now = container() ? container()->clock().now() : QDateTime::currentDateTime();
    QList<QVariantMap> rows;
    for (const gk::MemberDetail &member : filteredMembers()) {
        const QString initial = member.name.isEmpty() ? QStringLiteral("U") : member.name.left(1).toUpper();
        rows.append({{QStringLiteral("key"), member.id},
                     {QStringLiteral("memberId"), member.id},
                     {QStringLiteral("name"), member.name},
                     {QStringLiteral("initial"), initial},
                     {QStringLiteral("avatar"), member.avatar},
                     {QStringLiteral("joinLabel"), formatDateStringToShowTimeSection(member.joinDate, now)},
                     {QStringLiteral("selected"), state().selection.contains(member.id)}});
    }
    m_rows->show(std::move(rows));
}

void DesktopGroupMemberListState::load()
{
    if (m_api)
        run(fetch(true), [] {});
}

void DesktopGroupMemberListState::membersEdited()
{
    if (m_api)
        run(fetch(false), [] {});
}

QCoro::Task<void> DesktopGroupMemberListState::fetch(bool withOverlay)
{
    if (withOverlay) {
        update([](DesktopGroupMemberListModel &next) { next.loadFailed = false; });
        container()->get<HomeProvider>().setGlobalLoading(true);
    }
    // Empty only when the list is gone; after a reset the overlay still goes off.
    const auto settled = co_await guarded(core::acrossResets, guarded(m_loads, outcomeOf(m_api->getListGroupMembers(m_groupId))));
    if (!settled)
        co_return;
    if (withOverlay)
        container()->get<HomeProvider>().setGlobalLoading(false);
    const auto &answer = *settled;
    if (!answer)
        co_return;
    if (answer->failure) {
        qCWarning(lcState).noquote() << "Error fetching group members:"
                                            << knowledge_outcome::failureText(answer->failure);
        // A quiet reload after the add-members dialog keeps what is shown.
        if (withOverlay) {
            update([](DesktopGroupMemberListModel &next) {
                next.loaded = true;
                next.loadFailed = true;
            });
        }
        co_return;
    }
    const QList<gk::MemberDetail> members = answer->value->data;
    update([&](DesktopGroupMemberListModel &next) {
        next.members = members;
        next.loaded = true;
        next.loadFailed = false;
    });
}

void DesktopGroupMemberListState::setSearchText(const QString &text)
{
    update([&](DesktopGroupMemberListModel &next) { next.searchText = text; });
}

void DesktopGroupMemberListState::toggleSelection(const QString &memberId)
{
    update([&](DesktopGroupMemberListModel &next) {
        if (!next.selection.removeOne(memberId))
            next.selection.append(memberId);
    });
}

void DesktopGroupMemberListState::clearSelection()
{
    update([](DesktopGroupMemberListModel &next) { next.selection.clear(); });
}

void DesktopGroupMemberListState::removeSelection()
{
    if (!state().selection.isEmpty())
        run(askAndRemove(state().selection, QStringLiteral("Remove these members?")), [] {});
}

void DesktopGroupMemberListState::removeMember(const QString &memberId)
{
    run(askAndRemove(QStringList{memberId}, QStringLiteral("Remove this member?")), [] {});
}

QCoro::Task<void> DesktopGroupMemberListState::askAndRemove(QStringList ids, QString title)
{
    // Only members held for this group are named to the service.
    QStringList held;
    for (const QString &id : ids) {
        for (const gk::MemberDetail &member : state().members) {
            if (member.id == id && !id.isEmpty() && !held.contains(id))
                held.append(id);
        }
    }
    if (held.isEmpty())
        co_return;
    const int count = int(held.size());
    DialogHost::Notice notice{std::move(title), QStringLiteral("Once removed, it can't be restored later."),
                              membersCounted(count, QStringLiteral("Remove %1 member"), QStringLiteral("Remove %1 members")),
                              QStringLiteral("Cancel"), true, QString()};
    const auto answer = co_await guarded(container()->get<DialogHost>().showNotice(std::move(notice)));
    if (!answer || !answer->toBool())
        co_return;
    co_await remove(std::move(held));
}

QCoro::Task<void> DesktopGroupMemberListState::remove(QStringList ids)
{
    QList<gk::MemberDetail> aside;
    update([&](DesktopGroupMemberListModel &next) {
        for (const gk::MemberDetail &member : std::as_const(next.members)) {
            if (ids.contains(member.id))
                aside.append(member);
        }
        next.members.removeIf([&](const gk::MemberDetail &member) { return ids.contains(member.id); });
        next.selection.removeIf([&](const QString &id) { return ids.contains(id); });
    });
    const int count = int(ids.size());
    auto putBack = [this, aside] {
        update([&](DesktopGroupMemberListModel &next) { next.members.append(aside); });
    };
    const std::optional<QStringList> toRemove = ids;
    // Named before the await: a temporary that owns data must not be built
    // inside a co_await expression.
    const core::FailureHandler onFailure = [putBack](const QString &message) {
        qCWarning(lcState).noquote() << "Error removing members:" << message;
        putBack();
    };
    GroupListNotifier &groups = container()->get<GroupListNotifier>();
    const auto removed = co_await guarded(groups.updateGroupMembers(m_groupId, toRemove), onFailure);
    if (!removed)
        co_return;
    if (!*removed) {
        qCWarning(lcState) << "The service kept the members of the group";
        putBack();
        co_return;
    }
    container()->get<ToastHelper>().showSuccess(membersCounted(count, QStringLiteral("%1 member removed successfully"),
                                                               QStringLiteral("%1 members removed successfully")));
}

void DesktopGroupMemberListState::renamed(const QString &name)
{
    update([&](DesktopGroupMemberListModel &next) { next.title = name; });
}

} // namespace kestrum
