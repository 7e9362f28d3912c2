#include "platforms/desktop/navigation/desktop_workspace_popup_state.h"

#include "app/routes/app_route.h"
#include "app/state/in_app_provider.h"
#include "app/storage/cache_auth.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "pages/auth/join_workspace/providers/join_workspace_provider.h"
#include "pages/auth/join_workspace/providers/workspace_list_model.h"
#include "pages/auth/join_workspace/providers/workspace_switch_state_impl.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "platforms/desktop/navigation/desktop_sidebar_state.h"
#include "widgets/commons/avatars.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace {

enum class TagKind { Owner, Admin, Member, Remove };

TagKind tagKindOf(const QString &role)
{
    const QString key = role.trimmed().toLower();
    if (key == QLatin1String("owner"))
        return TagKind::Owner;
    if (key == QLatin1String("admin"))
        return TagKind::Admin;
    if (key == QLatin1String("remove"))
        return TagKind::Remove;
    return TagKind::Member;
}

} // namespace

DesktopWorkspacePopupState::DesktopWorkspacePopupState(QObject *parent)
    : WorkspaceSwitchState<DesktopWorkspacePopupUIModel>(core::Scope::App, DesktopWorkspacePopupUIModel::getDefault(), parent)
{
}

DesktopWorkspacePopupState::DesktopWorkspacePopupState(core::Container &container)
    : WorkspaceSwitchState<DesktopWorkspacePopupUIModel>(container, core::Scope::App)
{
    watch();
}

void DesktopWorkspacePopupState::started()
{
    watch();
    Q_EMIT containerFound();
    Q_EMIT listsChanged();
    refresh();
}

void DesktopWorkspacePopupState::watch()
{
    if (!container())
        return;
    const auto changed = [this] { Q_EMIT listsChanged(); };
    auto &list = container()->get<WorkspaceListModel>();
    connect(&list, &core::ListModelBase::stateChanged, this, changed);
    connect(&list, &core::ListModelBase::countChanged, this, changed);
    connect(&list, &QAbstractItemModel::modelReset, this, changed);
    auto &auth = container()->get<CacheAuth>();
    connect(&auth, &CacheAuth::originalWorkspaceChanged, this, changed);
    connect(&auth, &CacheAuth::authChanged, this, changed);
    auto &joining = container()->get<JoinWorkspaceProvider>();
    connect(&joining, &core::NotifierBase::stateChanged, this, changed);
    // A failed join or creation is told, with the service's reason.
    connect(&joining, &core::NotifierBase::failed, this,
            [this](const QString &message) { container()->get<ToastHelper>().showError(message); });
}

QAbstractItemModel *DesktopWorkspacePopupState::workspaces() const
{
    return container() ? &container()->get<WorkspaceListModel>() : nullptr;
}

QString DesktopWorkspacePopupState::currentName() const
{
    return container() ? container()->get<CacheAuth>().originalWorkspace().name.value_or(QString()) : QString();
}

QString DesktopWorkspacePopupState::currentLogo() const
{
    return container() ? container()->get<CacheAuth>().originalWorkspace().logo.value_or(QString()).trimmed()
                       : QString();
}

QString DesktopWorkspacePopupState::currentInitial() const
{
    return DesktopSidebarState::initialOf(currentName(), DesktopSidebarState::kWorkspaceMark);
}

int DesktopWorkspacePopupState::currentLogoContent() const
{
    return currentLogo().isEmpty() ? Avatars::Initial : Avatars::Picture;
}

QString DesktopWorkspacePopupState::membersLabelFor(qint64 count)
{
    const S &s = S::current();
    return QStringLiteral("%1 %2").arg(QString::number(count), count == 1 ? s.workspace_bottom_sheet_member_singular()
                                                                          : s.workspace_bottom_sheet_member_plural());
}

QString DesktopWorkspacePopupState::membersLabel() const
{
    if (!container())
        return membersLabelFor(0);
    const std::optional<int> counted = container()->get<JoinWorkspaceProvider>().state().totalMemberCount;
    if (counted)
        return membersLabelFor(*counted);
    return membersLabelFor(container()->get<CacheAuth>().originalWorkspace().totalMember.value_or(0));
}

QString DesktopWorkspacePopupState::email() const
{
    return container() ? container()->get<CacheAuth>().getEmail() : QString();
}

bool DesktopWorkspacePopupState::showsSkeleton() const
{
    if (!container())
        return false;
    const auto &list = container()->get<WorkspaceListModel>();
    return list.isLoading() && list.ownWorkspaces().isEmpty();
}

bool DesktopWorkspacePopupState::canCreateWorkspace() const
{
    return !container() || container()->get<WorkspaceListModel>().canCreateWorkspace();
}

bool DesktopWorkspacePopupState::isCurrent(const QString &orgId) const
{
    if (!container() || orgId.isEmpty())
        return false;
    return container()->get<CacheAuth>().xOrgId() == orgId;
}

bool DesktopWorkspacePopupState::showsRoleTag(const QString &role, bool invited)
{
    return !invited && !role.isEmpty();
}

QString DesktopWorkspacePopupState::roleTagText(const QString &role)
{
    switch (tagKindOf(role)) {
    case TagKind::Owner:
        return QStringLiteral("Owner");
    case TagKind::Admin:
        return QStringLiteral("Admin");
    case TagKind::Remove:
        return QStringLiteral("Remove");
    case TagKind::Member:
        break;
    }
    return QStringLiteral("Member");
}

QColor DesktopWorkspacePopupState::roleTagBackground(const QString &role)
{
    switch (tagKindOf(role)) {
    case TagKind::Owner:
        return QColor(0xF4, 0xF3, 0xFF); // violet
    case TagKind::Admin:
        return QColor(0xFF, 0xFA, 0xEB); // amber
    case TagKind::Remove:
        return QColor(0xFE, 0xF3, 0xF2); // red
    case TagKind::Member:
        break;
    }
    return QColor(0xEC, 0xFD, 0xF3); // green
}

QColor DesktopWorkspacePopupState::roleTagForeground(const QString &role)
{
    switch (tagKindOf(role)) {
    case TagKind::Owner:
        return QColor(0x59, 0x25, 0xDC);
    case TagKind::Admin:
        return QColor(0xB5, 0x47, 0x08);
    case TagKind::Remove:
        return QColor(0xB4, 0x23, 0x18);
    case TagKind::Member:
        break;
    }
    return QColor(0x06, 0x76, 0x47);
}

void DesktopWorkspacePopupState::refresh()
{
    // Nothing is asked for a person who has signed out.
    if (!container() || !container()->get<CacheAuth>().isLogged())
        return;
    container()->get<WorkspaceListModel>().load();
    container()->get<JoinWorkspaceProvider>().startMemberCount();
}

void DesktopWorkspacePopupState::choose(int row)
{
    run(chooseWorkspace(row), [] {});
}

void DesktopWorkspacePopupState::afterFailedJoin()
{
    core::Container &c = *container();
    // Closing may delete this state: nothing of it is touched after.
    requestClose();
    c.get<AppRoute>().navigateWithFade(AppRoute::kHome);
}

void DesktopWorkspacePopupState::createWorkspace()
{
    if (!canCreateWorkspace()) {
        if (container())
            container()->get<ToastHelper>().showSuccess(S::current().workspace_bottom_sheet_max_limit_message());
        return;
    }
    run(create(), [] {});
}

} // namespace kestrum
