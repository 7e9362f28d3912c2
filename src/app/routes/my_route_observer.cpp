/*
 * Turns the navigator's callbacks into Qt signals that carry only route names, so listeners never
 * hold a RouteEntry.
 */
#include "app/routes/my_route_observer.h"

#include "app/routes/app_route.h"

namespace kestrum {

namespace {
QString nameOf(const RouteEntry *entry)
{
    return entry ? entry->name : QString();
}
} // namespace

MyRouteObserver::MyRouteObserver(AppRoute &route)
    : m_route(route)
{
}

void MyRouteObserver::didPush(const RouteEntry &route, const RouteEntry *previous)
{
    Q_EMIT routePushed(route.name, nameOf(previous));
}

void MyRouteObserver::didPop(const RouteEntry &route, const RouteEntry *previous)
{
    Q_EMIT routePopped(route.name, nameOf(previous));
    // When the last route goes there is nothing below it, and the current route keeps its old
    // name.
    if (previous)
        m_route.setCurrentRoute(previous->name);
}

void MyRouteObserver::didReplace(const RouteEntry &newRoute, const RouteEntry *oldRoute)
{
    Q_EMIT routeReplaced(newRoute.name, nameOf(oldRoute));
}

} // namespace kestrum
