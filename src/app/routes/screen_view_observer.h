#pragma once

#include "app/routes/navigator_observer.h"

#include <QObject>
#include <QPointer>

namespace kestrum {

namespace core {
class Container;
}

class AnalyticsService;
class AppRoute;

// Reports the route that comes into view as a screen view: the pushed
// route, the route that replaced another, and after a pop the route that
// shows again. The application attaches it to the navigator before the
// first route, so the splash screen counts too.
class ScreenViewObserver : public QObject, public NavigatorObserver {
    Q_OBJECT
public:
    explicit ScreenViewObserver(core::Container &container);
    ~ScreenViewObserver() override;

    void didPush(const RouteEntry &route, const RouteEntry *previous) override;
    void didPop(const RouteEntry &route, const RouteEntry *previous) override;
    void didReplace(const RouteEntry &newRoute, const RouteEntry *oldRoute) override;

private:
    AnalyticsService &m_analytics;
    // The navigator it may be attached to; it leaves the list when it goes.
    QPointer<AppRoute> m_route;
};

} // namespace kestrum
