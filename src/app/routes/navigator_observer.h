#pragma once

#include "app/routes/route_settings.h"

namespace kestrum {

// Hears every change of the navigator's stack. `previous` is the route
// below (push, pop) or the one replaced; nullptr when there is none.
class NavigatorObserver {
public:
    virtual ~NavigatorObserver() = default;
    virtual void didPush(const RouteEntry &route, const RouteEntry *previous) = 0;
    // `route` left the stack; `previous` is the route that shows now.
    virtual void didPop(const RouteEntry &route, const RouteEntry *previous) = 0;
    virtual void didReplace(const RouteEntry &newRoute, const RouteEntry *oldRoute) = 0;
};

} // namespace kestrum
