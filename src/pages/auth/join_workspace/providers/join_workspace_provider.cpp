#include "pages/auth/join_workspace/providers/join_workspace_provider.h"

#include "app/storage/cache_auth.h"
#include "pages/auth/join_workspace/providers/workspace_list_model.h"
#include "pages/profile/providers/profile_provider.h"
#include "pages/setting/members/members_provider.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "services/analytics/analytics_service.h"
#include "services/apis/common_error_response.h"

#include <QCoro/QCoroTask>

#include <stdexcept>

namespace kestrum {

namespace {

// A service refusal becomes its own message for people (the service says
// why: "Workspace limit reached"); every other failure keeps its text.
template <class T>
QCoro::Task<T> withServiceMessage(QCoro::Task<T> task)
{
    try {
        co_return co_await std::move(task);
    } catch (const api::CommonErrorResponse &refusal) {
        if (refusal.messageText().isEmpty())
            throw;
        throw std::runtime_error(refusal.messageText().toStdString());
    }
}

} // namespace

JoinWorkspaceProvider::JoinWorkspaceProvider(core::Container &container)
    : core::Notifier<JoinWorkspaceUIModel>(core::Scope::Workspace)
    , m_container(container)
    , m_organizationApi(container)
    , m_membersApi(container)
{
}

void JoinWorkspaceProvider::setAppLoading(bool loading)
{
    update([loading](JoinWorkspaceUIModel &model) { model.appLoading = loading; });
}

void JoinWorkspaceProvider::showFailure(const QString &message)
{
    // The lists are not touched: they stay as they were.
    update([&message](JoinWorkspaceUIModel &model) {
        model.appLoading = false;
        model.errorTextFromServer = message;
    });
    Q_EMIT failed(message);
}

QCoro::Task<bool> JoinWorkspaceProvider::createWorkspace()
{
    setAppLoading(true);
    const auto answer = co_await guarded(m_create, withServiceMessage(m_organizationApi.createWorkspace()),
                                         [this](const QString &message) { showFailure(message); });
    if (!answer)
        co_return false;
    if (!answer->data) {
        setAppLoading(false);
        co_return false;
    }
    // A new identifier: the switch resets the workspace state, this one
    // included. The overlay stays until the new list is in.
    m_container.get<CacheAuth>().saveOriginalWorkspace(*answer->data);
    setAppLoading(true);
    const bool listed = co_await guarded(core::acrossResets, m_container.get<WorkspaceListModel>().getWorkspaces());
    if (listed)
        setAppLoading(false);
    co_return true;
}

QCoro::Task<bool> JoinWorkspaceProvider::joinWorkspace(QString workspaceId)
{
    setAppLoading(true);
    const auto answer = co_await guarded(m_join, withServiceMessage(m_organizationApi.joinWorkspace(workspaceId)),
                                         [this](const QString &message) { showFailure(message); });
    if (!answer)
        co_return false;
    setAppLoading(false);
    co_return answer->data.has_value();
}

QCoro::Task<void> JoinWorkspaceProvider::fetchMemberCount()
{
    // A failure is only logged: the count keeps its value.
    const auto answer = co_await guarded(m_count, m_membersApi.countMembers(), [](const QString &) {});
    if (!answer)
        co_return;
    const int count = int(answer->countOf(models::RoleName::allMembers));
    update([count](JoinWorkspaceUIModel &model) { model.totalMemberCount = count; });
}

QCoro::Task<bool> JoinWorkspaceProvider::create()
{
    if (!m_container.get<WorkspaceListModel>().canCreateWorkspace())
        co_return false;
    // The new workspace is a switch: this state is reset on the way.
    const auto created = co_await guarded(core::acrossResets, createWorkspace());
    if (!created || !*created)
        co_return false;
    if (!m_container.isDesktop()) {
        auto &analytics = m_container.get<AnalyticsService>();
        analytics.logSignUp();
        analytics.logEvent(QStringLiteral("auth_workspace_created"));
    }
    m_container.get<GeneralSettingProvider>().syncWorkspaceFromCache();
    Q_EMIT workspaceCreated();
    co_return true;
}

QCoro::Task<void> JoinWorkspaceProvider::enterWorkspace(models::OrgInviteResponse entry)
{
    // The same identifier as now: saved again, no switch.
    m_container.get<CacheAuth>().saveOriginalWorkspace(entry);
    m_container.get<GeneralSettingProvider>().updateWorkspace(entry);
    Q_EMIT workspaceEntered();
    co_await reloadCurrentWorkspace();
}

QCoro::Task<bool> JoinWorkspaceProvider::acceptInvitation(models::OrgInviteResponse entry)
{
    const auto answered = co_await guarded(core::acrossResets, joinWorkspace(entry.id.value_or(QString())));
    if (!answered)
        co_return false;
    const bool joined = *answered;
    if (joined) {
        // Only what the invitation showed: no member total, nothing else.
        models::OrgInviteResponse joinedWorkspace;
        joinedWorkspace.id = entry.id;
        joinedWorkspace.logo = entry.logo;
        joinedWorkspace.name = entry.name;
        joinedWorkspace.userRole = entry.userRole;
        m_container.get<CacheAuth>().saveOriginalWorkspace(joinedWorkspace);
        auto &settings = m_container.get<GeneralSettingProvider>();
        settings.updateWorkspace(joinedWorkspace);
        settings.syncWorkspaceFromCache();
        Q_EMIT invitationAccepted();
    }
    co_await reloadCurrentWorkspace();
    co_return joined;
}

QCoro::Task<void> JoinWorkspaceProvider::reloadCurrentWorkspace()
{
    // Both states belong to the workspace and outlive the row that chose
    // it, which is gone once home shows: the detail is reloaded whether or
    // not the row is still there, so home never shows the previous detail.
    // The choice itself may have switched the workspace (a reset of this
    // state); only the end of the run stops the reload.
    const models::PageRequest firstPage{1, MembersProvider::kFirstPageSize};
    MembersProvider &members = m_container.get<MembersProvider>();
    const bool reloaded = co_await guarded(core::acrossResets, members.getMembers(firstPage));
    if (!reloaded)
        co_return;
    co_await m_container.get<ProfileProvider>().fetchOrganizationDetail();
}

void JoinWorkspaceProvider::startCreate()
{
    run(core::acrossResets, create(), [](bool) {});
}

void JoinWorkspaceProvider::startEnter(const models::OrgInviteResponse &entry)
{
    run(core::acrossResets, enterWorkspace(entry), [] {});
}

void JoinWorkspaceProvider::startAccept(const models::OrgInviteResponse &entry)
{
    run(core::acrossResets, acceptInvitation(entry), [](bool) {});
}

void JoinWorkspaceProvider::choose(const models::OrgInviteResponse &entry, bool invited)
{
    if (invited)
        startAccept(entry);
    else
        startEnter(entry);
}

void JoinWorkspaceProvider::startMemberCount()
{
    run(fetchMemberCount(), [] {});
}

} // namespace kestrum
