#include "pages/setting/providers/general_setting_provider.h"

#include "app/storage/cache_auth.h"

namespace kestrum {

GeneralSettingProvider::GeneralSettingProvider(core::Container &container)
    : core::Notifier<GeneralSettingUIModel>(core::Scope::Workspace)
    , m_container(container)
{
    setState(fromCache());
}

void GeneralSettingProvider::syncWorkspaceFromCache()
{
    GeneralSettingUIModel next = state();
    next.workspace = m_container.get<CacheAuth>().originalWorkspace();
    publish(std::move(next));
}

void GeneralSettingProvider::updateWorkspace(const models::OrgInviteResponse &workspace)
{
    GeneralSettingUIModel next = state();
    next.workspace = workspace;
    publish(std::move(next));
}

void GeneralSettingProvider::resetState()
{
    // A switch has stored the new workspace before the reset comes; a
    // sign-out has cleared it.
    publish(fromCache());
}

GeneralSettingUIModel GeneralSettingProvider::fromCache() const
{
    GeneralSettingUIModel model = GeneralSettingUIModel::getDefault();
    model.workspace = m_container.get<CacheAuth>().originalWorkspace();
    return model;
}

void GeneralSettingProvider::publish(GeneralSettingUIModel next)
{
    // Watchers hear of every call, an unchanged workspace included.
    const bool same = next == state();
    setState(std::move(next));
    if (same)
        Q_EMIT stateChanged();
}

} // namespace kestrum
