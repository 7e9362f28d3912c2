/*
 * Tells analytics the name of the route that shows after a push, pop or replace, and takes itself
 * off the navigator when destroyed.
 */
#include "app/routes/screen_view_observer.h"

#include "app/routes/app_route.h"
#include "core/container.h"
#include "services/analytics/analytics_service.h"

namespace kestrum {

ScreenViewObserver::ScreenViewObserver(core::Container &container)
    : m_analytics(container.get<AnalyticsService>())
    , m_route(&container.get<AppRoute>())
{
}

ScreenViewObserver::~ScreenViewObserver()
{
    // The QPointer turns null when the navigator is destroyed first, and then there is no list
    // left to leave.
    if (m_route)
        m_route->removeObserver(this);
}

void ScreenViewObserver::didPush(const RouteEntry &route, const RouteEntry *)
{
    m_analytics.onScreenView(route.name);
}

void ScreenViewObserver::didPop(const RouteEntry &, const RouteEntry *previous)
{
    if (previous)
        m_analytics.onScreenView(previous->name);
}

void ScreenViewObserver::didReplace(const RouteEntry &newRoute, const RouteEntry *)
{
    m_analytics.onScreenView(newRoute.name);
}

} // namespace kestrum
