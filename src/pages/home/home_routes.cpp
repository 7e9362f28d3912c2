// The home screen's route. On the desktop it opens a fresh navigation shell on
// its first destination.

#include "app/routes/app_route.h"
#include "app/routes/route_registry.h"

namespace kestrum {

namespace {
std::vector<FeatureRoute> homeRoutes()
{
    return {{AppRoute::kHome, "platforms/desktop/navigation/DesktopNavigationShell.qml", "pages/home/HomeScreen.qml"}};
}
} // namespace

KESTRUM_FEATURE_ROUTES(home, homeRoutes)

} // namespace kestrum
