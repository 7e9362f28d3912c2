// The splash screen's route: the same screen on both layouts, a view of
// the start module (start/start_module.h).

#include "app/routes/app_route.h"
#include "app/routes/route_registry.h"

namespace kestrum {

namespace {
std::vector<FeatureRoute> splashRoutes()
{
    return {{AppRoute::kSplashScreen, "Start/SplashScreen.qml", "Start/SplashScreen.qml"}};
}
} // namespace

KESTRUM_FEATURE_ROUTES(splash, splashRoutes)

} // namespace kestrum
