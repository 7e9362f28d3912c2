// The knowledge screen's route. On the desktop it opens a fresh navigation shell on
// its first destination.

#include "app/routes/app_route.h"
#include "app/routes/route_registry.h"

namespace kestrum {

namespace {
std::vector<FeatureRoute> knowledgeRoutes()
{
    return {{AppRoute::kKnowledge, "platforms/desktop/navigation/DesktopNavigationShell.qml", "pages/knowledge/KnowledgeScreen.qml"}};
}
} // namespace

KESTRUM_FEATURE_ROUTES(knowledge, knowledgeRoutes)

} // namespace kestrum
