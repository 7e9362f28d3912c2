// The canvas list's route. On the desktop it opens a fresh navigation shell on
// its first destination.

#include "app/routes/app_route.h"
#include "app/routes/route_registry.h"

namespace kestrum {

namespace {
std::vector<FeatureRoute> canvasRoutes()
{
    return {{AppRoute::kCanvasList, "platforms/desktop/navigation/DesktopNavigationShell.qml", "pages/canvas/CanvasListPage.qml"}};
}
} // namespace

KESTRUM_FEATURE_ROUTES(canvas, canvasRoutes)

} // namespace kestrum
