// The splash screen's route: the same screen on both layouts.

#include "app/routes/app_route.h"
#include "app/routes/route_registry.h"

namespace kestrum {

namespace {
std::vector<FeatureRoute> splashRoutes()
{
    return {{AppRoute::kSplashScreen, "app/splash/SplashScreen.qml", "app/splash/SplashScreen.qml"}};
}
} // namespace

KESTRUM_FEATURE_ROUTES(splash, splashRoutes)

} // namespace kestrum
