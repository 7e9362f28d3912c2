#include "platforms/desktop/pages/setting/desktop_members_content_state.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/setting/members/add_members_notifier.h"
#include "pages/setting/members/members_provider.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum {

DesktopMembersContentState::DesktopMembersContentState(QObject *parent)
    : core::Notifier<DesktopMembersContentModel>(core::Scope::Workspace, DesktopMembersContentModel::getDefault(), parent)
{
}

DesktopMembersContentState::DesktopMembersContentState(core::Container &container)
    : core::Notifier<DesktopMembersContentModel>(container, core::Scope::Workspace)
{
    started();
}

DesktopMembersContentState::~DesktopMembersContentState() = default;

MembersProvider *DesktopMembersContentState::members() const
{
    return container() ? &container()->get<MembersProvider>() : nullptr;
}

void DesktopMembersContentState::started()
{
    MembersProvider *provider = members();
    if (!provider)
        return;
    m_search = std::make_unique<core::Debouncer>(container()->clock(), kSearchDebounceMs, [this] {
        if (MembersProvider *list = members())
            run(list->getMembers(models::PageRequest{1, MembersProvider::kFirstPageSize}, keyword()), [] {});
    });
    connect(provider, &core::NotifierBase::stateChanged, this, &DesktopMembersContentState::refreshRows);
    connect(this, &core::NotifierBase::stateChanged, this, &DesktopMembersContentState::refreshRows);
    connect(&container()->get<CacheAuth>(), &CacheAuth::originalWorkspaceChanged, this, &DesktopMembersContentState::refreshRows);
    refreshRows();
    run(provider->getMembers(models::PageRequest{1, MembersProvider::kFirstPageSize}), [] {});
    run(provider->countMembers(), [] {});
    run(provider->getRoles(), [] {});
}

QString DesktopMembersContentState::selfId() const
{
    if (!container())
        return QString();
    const auto user = container()->get<CacheAuth>().user();
    return user ? user->id.value_or(QString()) : QString();
}

QString DesktopMembersContentState::workspaceRole() const
{
    return container() ? container()->get<CacheAuth>().originalWorkspace().userRole.value_or(QString()) : QString();
}

int DesktopMembersContentState::allCount() const
{
    return members() ? members()->state().allCount : 0;
}

int DesktopMembersContentState::adminCount() const
{
    return members() ? members()->state().adminCount : 0;
}

int DesktopMembersContentState::memberCount() const
{
    return members() ? members()->state().memberCount : 0;
}

bool DesktopMembersContentState::canManage() const
{
    return UserRoleX::managesMembers(workspaceRole());
}

bool DesktopMembersContentState::showsHeader() const
{
    return members() && !members()->state().members.isEmpty();
}

bool DesktopMembersContentState::showsSkeleton() const
{
    return members() && members()->state().isLoading && state().busy.isEmpty();
}

bool DesktopMembersContentState::showsEmpty() const
{
    return members() && !members()->state().isLoading && members()->state().members.isEmpty();
}

std::optional<QString> DesktopMembersContentState::keyword() const
{
    const QString text = state().searchText.trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

const models::MembersResponse *DesktopMembersContentState::memberById(const QString &id) const
{
    return members() ? members()->state().memberById(id) : nullptr;
}

void DesktopMembersContentState::refreshRows()
{
    MembersProvider *provider = members();
    if (!provider)
        return;
    m_rows.show(member_row::rowsFor(provider->state().members, selfId(), canManage(), state().busy, true));
    Q_EMIT membersChanged();
}

void DesktopMembersContentState::setSearchText(const QString &text)
{
    if (text == state().searchText)
        return;
    update([&text](DesktopMembersContentModel &next) { next.searchText = text; });
    if (m_search)
        m_search->call();
}

void DesktopMembersContentState::clearSearch()
{
    setSearchText(QString());
}

void DesktopMembersContentState::scrolled(qreal contentY, qreal contentHeight, qreal viewHeight)
{
    MembersProvider *provider = members();
    if (!provider || contentY < contentHeight - viewHeight - kLoadMoreDistance)
        return;
    if (!provider->state().wantsMorePages())
        return;
    run(provider->loadMoreMembers(), [] {});
}

void DesktopMembersContentState::setBusy(const QString &id, bool busy)
{
    update([&](DesktopMembersContentModel &next) {
        if (busy)
            next.busy.insert(id);
        else
            next.busy.remove(id);
    });
}

QCoro::Task<void> DesktopMembersContentState::reload()
{
    MembersProvider *provider = members();
    if (!provider)
        co_return;
    const models::PageRequest first{1, MembersProvider::kFirstPageSize};
    const bool loaded = co_await guarded(provider->getMembers(first, keyword()));
    if (!loaded)
        co_return;
    const bool counted = co_await guarded(provider->countMembers());
    if (!counted)
        co_return;
    const bool rolesLoaded = co_await guarded(provider->getRoles());
    Q_UNUSED(rolesLoaded)
}

void DesktopMembersContentState::toggleAi(const QString &id, bool usingAi)
{
    if (id.isEmpty() || !members())
        return;
    setBusy(id, true);
    run(members()->updateMemberUsingAI(id, usingAi), [this, id](bool) { setBusy(id, false); });
}

QString DesktopMembersContentState::roleIdOfLabel(const QString &label) const
{
    return members() ? MembersProvider::roleIdOfLabel(members()->state().roles, label) : QString();
}

void DesktopMembersContentState::chooseRole(const QString &id, const QString &label)
{
    const models::MembersResponse *member = memberById(id);
    if (!member || !container())
        return;
    const S &s = S::current();
    if (member->isInvitee() && label == s.member_row_cancel_invite()) {
        cancelInvite(id, member->emailText());
        return;
    }
    if (label == s.member_row_remove()) {
        askRemove(id);
        return;
    }
    const QString roleId = roleIdOfLabel(label);
    if (roleId.isEmpty()) {
        // No role of this workspace answers to the label: nothing is sent.
        container()->get<ToastHelper>().showError(AddMembersNotifier::unknownRoleMessage(label.trimmed()));
        return;
    }
    const UserRole current = UserRoleX::fromValue(member->userRoleText());
    const bool downgradesSelf = current == UserRole::admin && roleIdOfLabel(UserRoleX::getLabel(UserRole::member)) == roleId
                                && id == selfId();
    if (!downgradesSelf) {
        changeRole(id, roleId);
        return;
    }
    container()->get<DialogHost>().showDeleteConfirmation(
        QStringLiteral("Are you sure you want to change your \nrole to %1?").arg(UserRoleX::getLabel(UserRole::member)),
        QStringLiteral("To become an Admin again, another \nAdmin will need to update your role"), QStringLiteral("Downgrade"),
        whileAlive([this, id, roleId] { changeRole(id, roleId); }), {});
}

void DesktopMembersContentState::changeRole(QString id, QString roleId)
{
    setBusy(id, true);
    run(members()->updateMemberRole(roleId, id), [this, id](bool changed) {
        if (!changed) {
            setBusy(id, false);
            return;
        }
        container()->get<ToastHelper>().showSuccess(QStringLiteral("Role has been updated"));
        run(reload(), [this, id] { setBusy(id, false); });
    });
}

void DesktopMembersContentState::askRemove(const QString &id)
{
    const models::MembersResponse *member = memberById(id);
    const QString name = member && member->name ? *member->name : QStringLiteral("this user");
    container()->get<DialogHost>().showDeleteConfirmation(
        QStringLiteral("Remove member"),
        QStringLiteral("Are you sure you want to remove %1 from the workspace? If this member owns any files, their "
                       "ownership will be transferred to the workspace owner.")
            .arg(name),
        QStringLiteral("Remove"), whileAlive([this, id] { remove(id); }), {});
}

void DesktopMembersContentState::remove(QString id)
{
    if (id.isEmpty() || !members())
        return;
    setBusy(id, true);
    run(members()->removeMember({id}), [this, id](bool removed) {
        if (!removed) {
            setBusy(id, false);
            return;
        }
        container()->get<ToastHelper>().showSuccess(QStringLiteral("The member has been removed"));
        run(members()->countMembers(), [this, id] {
            run(members()->getWaitingCount(), [this, id] { setBusy(id, false); });
        });
    });
}

void DesktopMembersContentState::cancelInvite(QString id, QString email)
{
    if (email.isEmpty() || !members())
        return;
    setBusy(id, true);
    run(members()->cancelInvite(email), [this, id](bool cancelled) {
        if (cancelled)
            container()->get<ToastHelper>().showSuccess(QStringLiteral("Invitation has been canceled"));
        setBusy(id, false);
    });
}

void DesktopMembersContentState::invited(const QStringList &emails)
{
    if (emails.isEmpty() || !container())
        return;
    container()->get<ToastHelper>().showSuccess(QStringLiteral("Send a workspace invitation link by email"));
    run(reload(), [] {});
}

} // namespace kestrum
