#include "pages/setting/members/members_tab_state.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/setting/members/members_provider.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>

namespace kestrum {

MembersTabState::MembersTabState(QObject *parent)
    : core::Notifier<MembersTabModel>(core::Scope::Workspace, MembersTabModel::getDefault(), parent)
{
}

MembersTabState::MembersTabState(core::Container &container)
    : core::Notifier<MembersTabModel>(container, core::Scope::Workspace)
{
    started();
}

MembersTabState::~MembersTabState() = default;

MembersProvider *MembersTabState::members() const
{
    return container() ? &container()->get<MembersProvider>() : nullptr;
}

void MembersTabState::started()
{
    MembersProvider *provider = members();
    if (!provider)
        return;
    m_search = std::make_unique<core::Debouncer>(container()->clock(), kSearchDebounceMs, [this] {
        if (MembersProvider *list = members())
            run(list->getMembers(models::PageRequest{1, MembersProvider::kFirstPageSize}, keyword()), [] {});
    });
    connect(provider, &core::NotifierBase::stateChanged, this, &MembersTabState::refreshRows);
    connect(this, &core::NotifierBase::stateChanged, this, &MembersTabState::refreshRows);
    connect(&container()->get<CacheAuth>(), &CacheAuth::originalWorkspaceChanged, this, &MembersTabState::refreshRows);
    refreshRows();
}

QString MembersTabState::selfId() const
{
    if (!container())
        return QString();
    const auto user = container()->get<CacheAuth>().user();
    return user ? user->id.value_or(QString()) : QString();
}

bool MembersTabState::canManage() const
{
    return container() && UserRoleX::managesMembers(container()->get<CacheAuth>().originalWorkspace().userRole.value_or(QString()));
}

int MembersTabState::selectedTab() const
{
    return members() ? int(members()->state().selectedTab) : int(MemberTab::All);
}

QString MembersTabState::waitingLabel() const
{
    const int waiting = members() ? members()->state().waitingCount : 0;
    const S &s = S::current();
    return waiting == 0 ? s.tab_awaiting_access() : s.tab_awaiting_access_with_count(waiting);
}

QVariantList MembersTabState::tabEntries() const
{
    const S &s = S::current();
    const auto entry = [](MemberTabType tab, const QString &label) {
        return QVariantMap{{QStringLiteral("tab"), int(tab)}, {QStringLiteral("label"), label}};
    };
    return {entry(MemberTab::All, s.tab_all_members()), entry(MemberTab::Active, s.tab_active_members()),
            entry(MemberTab::Waiting, waitingLabel())};
}

bool MembersTabState::showsHeader() const
{
    return members() && !members()->state().members.isEmpty();
}

bool MembersTabState::showsSkeleton() const
{
    return members() && members()->state().isLoading && state().busy.isEmpty();
}

bool MembersTabState::showsEmpty() const
{
    return members() && !showsSkeleton() && !members()->state().firstPageFailed && members()->state().members.isEmpty();
}

bool MembersTabState::showsError() const
{
    return members() && !members()->state().isLoading && members()->state().firstPageFailed;
}

std::optional<QString> MembersTabState::keyword() const
{
    const QString text = state().searchText.trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

const models::MembersResponse *MembersTabState::memberById(const QString &id) const
{
    return members() ? members()->state().memberById(id) : nullptr;
}

void MembersTabState::refreshRows()
{
    MembersProvider *provider = members();
    if (!provider)
        return;
    m_rows.show(member_row::rowsFor(provider->state().members, selfId(), canManage(), state().busy, false));
    Q_EMIT membersChanged();
}

void MembersTabState::setSearchText(const QString &text)
{
    if (text == state().searchText)
        return;
    update([&text](MembersTabModel &next) { next.searchText = text; });
    if (m_search)
        m_search->call();
}

void MembersTabState::scrolled(qreal contentY, qreal contentHeight, qreal viewHeight)
{
    MembersProvider *provider = members();
    if (!provider || contentY < contentHeight - viewHeight - kLoadMoreDistance)
        return;
    if (!provider->state().wantsMorePages())
        return;
    run(provider->loadMoreMembers(), [] {});
}

void MembersTabState::selectTab(int tab)
{
    MembersProvider *provider = members();
    if (!provider || tab == selectedTab() || tab < MemberTab::All || tab > MemberTab::Waiting)
        return;
    run(provider->setTabAndFetch(MemberTabType(tab), keyword()), [] {});
}

void MembersTabState::retry()
{
    if (MembersProvider *provider = members())
        run(provider->reloadFirstPage(), [] {});
}

void MembersTabState::setBusy(const QString &id, bool busy)
{
    update([&](MembersTabModel &next) {
        if (busy)
            next.busy.insert(id);
        else
            next.busy.remove(id);
    });
}

void MembersTabState::toast(bool succeeded, const QString &success)
{
    if (!container())
        return;
    if (succeeded)
        container()->get<ToastHelper>().showSuccess(success);
    else
        container()->get<ToastHelper>().showError(S::current().setting_members_toast_change_failed());
}

void MembersTabState::toggleAi(const QString &id, bool usingAi)
{
    if (id.isEmpty() || !members() || !canManage())
        return;
    setBusy(id, true);
    run(members()->updateMemberUsingAI(id, usingAi), [this, id, usingAi](bool changed) {
        const S &s = S::current();
        toast(changed, usingAi ? s.setting_members_toast_ai_access_enabled() : s.setting_members_toast_ai_access_disabled());
        setBusy(id, false);
    });
}

QString MembersTabState::roleIdOfLabel(const QString &label) const
{
    return members() ? MembersProvider::roleIdOfLabel(members()->state().roles, label) : QString();
}

void MembersTabState::chooseRole(const QString &id, const QString &label)
{
    const models::MembersResponse *member = memberById(id);
    if (!member || !container())
        return;
    const QString roleId = roleIdOfLabel(label);
    // The label's own role, whatever the language it is shown in.
    QString roleText = label.trimmed();
    for (const UserRole role : {UserRole::owner, UserRole::admin, UserRole::member}) {
        if (roleText == UserRoleX::getLabel(role)) {
            roleText = UserRoleX::roleText(role);
            break;
        }
    }
    const UserRole current = UserRoleX::fromValue(member->userRoleText());
    const UserRole wanted = UserRoleX::fromValue(roleText);
    const bool downgradesSelf = current == UserRole::admin && wanted == UserRole::member && id == selfId();
    if (!downgradesSelf) {
        changeRole(id, roleId, roleText);
        return;
    }
    const S &s = S::current();
    container()->get<DialogHost>().showDeleteConfirmation(
        s.dialog_change_role_title(UserRoleX::getLabel(wanted)), s.setting_members_popup_change_role_message(),
        s.button_downgrade(), whileAlive([this, id, roleId, roleText] { changeRole(id, roleId, roleText); }), {});
}

void MembersTabState::changeRole(QString id, QString roleId, QString roleText)
{
    setBusy(id, true);
    run(members()->updateMemberRole(roleId, id), [this, id, roleText](bool changed) {
        if (changed && id == selfId()) {
            // One's own new role holds at once: the page's actions follow it.
            CacheAuth &auth = container()->get<CacheAuth>();
            models::OrgInviteResponse workspace = auth.originalWorkspace();
            workspace.userRole = roleText.toLower();
            auth.saveOriginalWorkspace(workspace);
        }
        toast(changed, S::current().setting_members_toast_role_updated());
        run(members()->getMembers(models::PageRequest{1, MembersProvider::kFirstPageSize}, keyword()),
            [this, id] { setBusy(id, false); });
    });
}

void MembersTabState::remove(const QString &id)
{
    const models::MembersResponse *member = memberById(id);
    const MemberRowView *row = m_rows.find(id);
    if (!member || !row || !row->removable || !canManage())
        return;
    if (member->isInvitee())
        askCancelInvite(id, member->emailText());
    else
        askRemove(id);
}

void MembersTabState::askRemove(const QString &id)
{
    const S &s = S::current();
    const QString message = s.setting_members_dialog_remove_member_message() + QStringLiteral("\n\n")
                            + s.setting_members_dialog_remove_files_1() + s.setting_members_dialog_remove_files_2()
                            + s.setting_members_dialog_remove_files_3();
    container()->get<DialogHost>().showDeleteConfirmation(s.dialog_remove_member_title(), message, s.button_remove(),
                                                           whileAlive([this, id] { removeMember(id); }), {});
}

void MembersTabState::removeMember(QString id)
{
    if (id.isEmpty() || !members())
        return;
    setBusy(id, true);
    run(members()->removeMember({id}), [this, id](bool removed) {
        toast(removed, S::current().setting_members_toast_member_removed());
        setBusy(id, false);
    });
}

void MembersTabState::askCancelInvite(const QString &id, const QString &email)
{
    if (email.isEmpty())
        return;
    const S &s = S::current();
    container()->get<DialogHost>().showDeleteConfirmation(s.dialog_cancel_invitation_title(),
                                                           s.dialog_cancel_invitation_message(), s.button_remove(),
                                                           whileAlive([this, id, email] { cancelInvite(id, email); }), {});
}

void MembersTabState::cancelInvite(QString id, QString email)
{
    if (!members())
        return;
    setBusy(id, true);
    run(members()->cancelInvite(email), [this, id](bool cancelled) {
        toast(cancelled, S::current().setting_members_toast_invitation_canceled());
        setBusy(id, false);
    });
}

void MembersTabState::invited(const QStringList &emails)
{
    if (emails.isEmpty() || !members() || !container())
        return;
    container()->get<ToastHelper>().showSuccess(S::current().setting_members_toast_invitation_sent());
    run(members()->getMembers(models::PageRequest{1, MembersProvider::kFirstPageSize}, keyword()), [] {});
}

} // namespace kestrum
