#include "app/state/organization_provider.h"

namespace kestrum {

OrganizationProvider::OrganizationProvider(core::Container &container)
    : m_api(container)
{
}

QCoro::Task<void> OrganizationProvider::leaveWorkspace(QString email, QString workspaceId)
{
    co_await m_api.leaveWorkspace(std::move(email), std::move(workspaceId));
}

QCoro::Task<void> OrganizationProvider::changeOwner(QString workspaceId, QString userId)
{
    co_await m_api.changeOwner(std::move(workspaceId), std::move(userId));
}

} // namespace kestrum
