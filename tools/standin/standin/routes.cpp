/*
 * Collects the route families in a map sorted by name, then runs each against a server on request.
 * The macro in the header fills the map during static initialization, before registerAllRoutes()
 * reads it.
 */
#include "standin/routes.h"

#include "standin/server.h"

#include <map>
#include <string>

namespace kestrum::standin {

namespace {
std::map<std::string, RouteFamily> &families()
{
    // Built on the first call, so a family can register whatever order the files initialize in.
    static std::map<std::string, RouteFamily> registered;
    return registered;
}
} // namespace

bool addRouteFamily(const char *name, RouteFamily family)
{
    if (!families().emplace(name, family).second) {
        qCritical("Stand-in route family %s is registered twice; the second is left out", name);
        return false;
    }
    return true;
}

QStringList routeFamilies()
{
    QStringList names;
    for (const auto &entry : families())
        names << QString::fromStdString(entry.first);
    return names;
}

void registerAllRoutes(Server &server)
{
    for (const auto &entry : families())
        entry.second(server);
}

} // namespace kestrum::standin
