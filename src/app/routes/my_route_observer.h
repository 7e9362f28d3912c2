#pragma once

#include "app/routes/navigator_observer.h"

#include <QObject>

namespace kestrum {

class AppRoute;

// The first observer of the navigator. Screens connect to its signals to
// hear when their route is covered or shows again; a pop records the route
// that shows now as the current route.
class MyRouteObserver : public QObject, public NavigatorObserver {
    Q_OBJECT
public:
    explicit MyRouteObserver(AppRoute &route);

    void didPush(const RouteEntry &route, const RouteEntry *previous) override;
    void didPop(const RouteEntry &route, const RouteEntry *previous) override;
    void didReplace(const RouteEntry &newRoute, const RouteEntry *oldRoute) override;

Q_SIGNALS:
    // Names of the routes involved; "" for a route without a name or none.
    void routePushed(const QString &route, const QString &previous);
    void routePopped(const QString &route, const QString &previous);
    void routeReplaced(const QString &newRoute, const QString &oldRoute);

private:
    AppRoute &m_route;
};

} // namespace kestrum
