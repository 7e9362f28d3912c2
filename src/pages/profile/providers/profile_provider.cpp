#include "pages/profile/providers/profile_provider.h"

#include "app/storage/cache_auth.h"
#include "services/analytics/analytics_service.h"

#include <QCoro/QCoroTask>

namespace kestrum {

ProfileProvider::ProfileProvider(core::Container &container)
    : core::Notifier<ProfileUIModel>(core::Scope::Workspace)
    , m_container(container)
    , m_organizationApi(container)
{
    setState(initialState());
}

ProfileUIModel ProfileProvider::initialState() const
{
    ProfileUIModel model = ProfileUIModel::getDefault();
    if (const auto user = m_container.get<CacheAuth>().user()) {
        model.userName = user->name.value_or(QString());
        model.userAvatar = user->avatar.value_or(QString());
    }
    return model;
}

void ProfileProvider::resetState()
{
    setState(initialState());
}

QVariant ProfileProvider::storageUsed() const
{
    const auto &detail = state().organizationDetail;
    return detail ? detail->storageUsedValue() : QVariant();
}

QCoro::Task<bool> ProfileProvider::fetchOrganizationDetail()
{
    update([](ProfileUIModel &model) {
        model.isLoadingOrganization = true;
        model.organizationError.clear();
    });
    // The detail already held stays while the request runs and after a failure.
    const auto answer = co_await guarded(m_organization, m_organizationApi.getOrganizationDetail(),
                                         [this](const QString &message) {
        update([&message](ProfileUIModel &model) {
            model.isLoadingOrganization = false;
            model.organizationError = message;
        });
    });
    if (!answer)
        co_return false;
    update([&answer](ProfileUIModel &model) {
        if (answer->data)
            model.organizationDetail = answer->data;
        model.isLoadingOrganization = false;
    });
    co_return true;
}

void ProfileProvider::startFetchOrganizationDetail()
{
    run(fetchOrganizationDetail(), [](bool) {});
}

void ProfileProvider::handleLogout()
{
    auto &analytics = m_container.get<AnalyticsService>();
    analytics.logEvent(QStringLiteral("auth_sign_out"));
    analytics.setUserId(std::nullopt);
    // Resets every piece of the person's state, this one included.
    m_container.get<CacheAuth>().logout();
    setState(initialState());
}

} // namespace kestrum
