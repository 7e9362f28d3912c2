/*
 * Computes what the sheet shows on demand from the shared WorkspaceListModel and CacheAuth, and
 * starts the sheet's actions. It keeps no copy of those values: watch() turns the change signals
 * of both sources into listsChanged, on which the properties are read again. An object made
 * without a container connects later, in started(), and its getters give neutral values until
 * then. Choosing and creating are tasks inherited from WorkspaceSwitchState and handed to run(),
 * while signing out is carried out here step by step.
 */
#include "pages/auth/join_workspace/providers/workspace_sheet_state.h"

#include "app/routes/app_route.h"
#include "app/state/app_root_state.h"
#include "app/state/in_app_provider.h"
#include "app/storage/cache_auth.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "pages/auth/join_workspace/providers/join_workspace_provider.h"
#include "pages/auth/join_workspace/providers/workspace_item_data.h"
#include "pages/auth/join_workspace/providers/workspace_list_model.h"
#include "pages/auth/join_workspace/providers/workspace_switch_state_impl.h"
#include "pages/home/chat/chat_provider.h"
#include "pages/profile/providers/profile_provider.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum {

WorkspaceSheetState::WorkspaceSheetState(QObject *parent)
    : WorkspaceSwitchState<WorkspaceSheetUIModel>(core::Scope::App, WorkspaceSheetUIModel::getDefault(), parent)
{
}

WorkspaceSheetState::WorkspaceSheetState(core::Container &container)
    : WorkspaceSwitchState<WorkspaceSheetUIModel>(container, core::Scope::App)
{
    watch();
}

void WorkspaceSheetState::started()
{
    // The default constructor has no container to connect to, so the connections are made here.
    // Bindings read before this hold the neutral values: containerFound renews the model pointer,
    // listsChanged the texts, counts and limit.
    watch();
    Q_EMIT containerFound();
    Q_EMIT listsChanged();
}

void WorkspaceSheetState::watch()
{
    if (!container())
        return;
    // One signal serves both sources because a value can depend on both, as membersLabel does on
    // the rows and the stored workspace. A single answer may emit it several times, which costs
    // only another read.
    const auto changed = [this] { Q_EMIT listsChanged(); };
    auto &list = container()->get<WorkspaceListModel>();
    connect(&list, &core::ListModelBase::stateChanged, this, changed);
    connect(&list, &core::ListModelBase::countChanged, this, changed);
    connect(&list, &QAbstractItemModel::modelReset, this, changed);
    connect(&list, &QAbstractItemModel::dataChanged, this, changed);
    auto &auth = container()->get<CacheAuth>();
    connect(&auth, &CacheAuth::originalWorkspaceChanged, this, changed);
    connect(&auth, &CacheAuth::authChanged, this, changed);
    // A refused invitation or a failed creation is told, with the
    // service's reason; the sheet stays for another try.
    connect(&container()->get<JoinWorkspaceProvider>(), &core::NotifierBase::failed, this,
            [this](const QString &message) { container()->get<ToastHelper>().showError(message); });
}

QAbstractItemModel *WorkspaceSheetState::workspaces() const
{
    return container() ? &container()->get<WorkspaceListModel>() : nullptr;
}

QString WorkspaceSheetState::currentName() const
{
    return container() ? container()->get<CacheAuth>().originalWorkspace().name.value_or(QString()) : QString();
}

QString WorkspaceSheetState::currentOrgId() const
{
    return container() ? container()->get<CacheAuth>().originalWorkspace().id.value_or(QString()) : QString();
}

QString WorkspaceSheetState::membersLabelFor(qint64 count)
{
    const S &s = S::current();
    // Only exactly 1 takes the singular, so 0 reads as a plural. Both texts go in through one
    // arg() call, so a percent mark in the translated word isn't taken for a placeholder.
    return QStringLiteral("%1 %2").arg(QString::number(count), count == 1 ? s.workspace_bottom_sheet_member_singular()
                                                                          : s.workspace_bottom_sheet_member_plural());
}

QString WorkspaceSheetState::membersLabel() const
{
    if (!container())
        return membersLabelFor(0);
    const models::OrgInviteResponse &current = container()->get<CacheAuth>().originalWorkspace();
    const QString currentId = current.id.value_or(QString());
    if (!currentId.isEmpty()) {
        // The list's own text for the current workspace, when it has one.
        for (const WorkspaceRow &row : container()->get<WorkspaceListModel>().rows()) {
            if (row.entry.id.value_or(QString()) != currentId)
                continue;
            const QString text = WorkspaceItemData::fromOrgInvite(row.entry).memberCount;
            if (!text.isEmpty())
                return text;
        }
    }
    // Reached when the current workspace has no identifier, no row, or a row without a count text.
    // A stored total of 3 gives the plural label with 3, an absent total the one with 0.
    return membersLabelFor(current.totalMember.value_or(0));
}

QString WorkspaceSheetState::email() const
{
    return container() ? container()->get<CacheAuth>().getEmail() : QString();
}

int WorkspaceSheetState::skeletonRows() const
{
    if (!container())
        return 0;
    const auto &list = container()->get<WorkspaceListModel>();
    // A reload over workspaces already listed shows no placeholders, so they appear only while the
    // own section is empty, even if invitations are there.
    return list.isLoading() && list.ownWorkspaces().isEmpty() ? kSkeletonRows : 0;
}

bool WorkspaceSheetState::limitReached() const
{
    // Four owned workspaces still allow another, since 4 > 4 is false; the fifth reaches the
    // limit. Without a container the limit counts as not reached.
    return container() && container()->get<WorkspaceListModel>().ownedCount() > kOwnedLimit;
}

bool WorkspaceSheetState::isCurrent(const QString &orgId, bool invited) const
{
    // Absent identifiers read as empty texts on both sides, so without the empty check a row
    // lacking one would pass for the current workspace when none is stored.
    return !invited && !orgId.isEmpty() && orgId == currentOrgId();
}

QString WorkspaceSheetState::roleLabel(const QString &role, bool invited)
{
    if (invited || role.isEmpty())
        return QString();
    // For example "ADMIN" and "admin" both become "Admin"; a single letter works too, as mid(1) is
    // then empty.
    return role.left(1).toUpper() + role.mid(1).toLower();
}

void WorkspaceSheetState::refresh()
{
    if (!container())
        return;
    container()->get<WorkspaceListModel>().load();
    // The result is ignored: the sheet redraws through the signals connected in watch(), not
    // through this call's end.
    run(container()->get<ProfileProvider>().fetchOrganizationDetail(), [](bool) {});
}

void WorkspaceSheetState::choose(int row)
{
    run(chooseWorkspace(row), [] {});
}

void WorkspaceSheetState::createWorkspace()
{
    if (!container())
        return;
    // The limit is worked out from the rows at the moment of the tap, and returning here means
    // create() isn't started.
    if (limitReached()) {
        container()->get<ToastHelper>().showSuccess(S::current().workspace_bottom_sheet_max_limit_message());
        return;
    }
    run(create(), [] {});
}

void WorkspaceSheetState::answerSignOut(const QVariant &answer)
{
    // The type is checked before the value because QVariant converts other types too: the text
    // "yes" would give true from toBool(). A dismissed question brings an invalid variant, which
    // fails the same check.
    if (!container() || answer.typeId() != QMetaType::Bool || !answer.toBool())
        return;
    endSession(*container());
}

void WorkspaceSheetState::endSession(core::Container &c)
{
    // Logs the sign-out and clears the stored sign-in and current
    // workspace: every piece of the person's state starts again.
    c.get<ProfileProvider>().handleLogout();
    CacheAuth &auth = c.get<CacheAuth>();
    if (auth.hasWorkspaceHook())
        c.get<AppRootState>().onWorkspaceChanged();
    c.get<ChatProvider>().clearMessages();
    c.get<InAppProvider>().setIsFirstTimeOpenApp(true);
    qCInfo(lcApp) << "signed out from the workspace sheet";
    // The sheet is asked to close before the route changes. After this signal only the container
    // passed in is used, none of the sheet's own state.
    Q_EMIT closeRequested();
    c.get<AppRoute>().navigateWithFade(AppRoute::kSignIn);
}

} // namespace kestrum
