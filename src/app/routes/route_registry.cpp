/*
 * Collects one route function per feature and merges their routes, on the first lookup, into a
 * table keyed by route name. Adding a feature stores only its function and drops any built table,
 * so the next lookup calls every stored function again.
 */
#include "app/routes/route_registry.h"

#include "core/logging.h"

#include <map>
#include <optional>
#include <string>

namespace kestrum {

namespace {

struct RouteTable {
    std::map<QString, FeatureRoute> routes;
    QStringList conflicts;
};

// A static inside a function exists from its first call, so add works while the static objects of
// other files are still being initialised, in whatever order that happens.
std::map<std::string, FeatureRoutes> &featureList()
{
    static std::map<std::string, FeatureRoutes> features;
    return features;
}

// Built on first use, after every feature file has loaded.
std::optional<RouteTable> &cachedTable()
{
    static std::optional<RouteTable> table;
    return table;
}

const RouteTable &table()
{
    std::optional<RouteTable> &cached = cachedTable();
    if (!cached) {
        RouteTable built;
        for (const auto &[feature, routes] : featureList()) {
            for (FeatureRoute &route : routes()) {
                // emplace keeps the entry that is already there: when features a and b both claim
                // /x, a is walked first and stays, and /x is noted as a conflict.
                if (!built.routes.emplace(route.name, route).second) {
                    qCCritical(lcApp, "Route %s of feature %s is already taken; it is left out", qPrintable(route.name),
                              feature.c_str());
                    built.conflicts << route.name;
                }
            }
        }
        cached = std::move(built);
    }
    return *cached;
}

} // namespace

bool RouteRegistry::add(const char *feature, FeatureRoutes routes)
{
    if (!featureList().emplace(feature, routes).second) {
        qCritical("Routes of feature %s are added twice; the second is left out", feature);
        return false;
    }
    // This ends the life of every pointer that find returned before, because they point into the
    // dropped table.
    cachedTable().reset();
    return true;
}

const FeatureRoute *RouteRegistry::find(const QString &name)
{
    const auto &routes = table().routes;
    const auto it = routes.find(name);
    return it == routes.end() ? nullptr : &it->second;
}

QStringList RouteRegistry::names()
{
    QStringList names;
    for (const auto &entry : table().routes)
        names << entry.first;
    return names;
}

QStringList RouteRegistry::features()
{
    QStringList names;
    for (const auto &entry : featureList())
        names << QString::fromStdString(entry.first);
    return names;
}

QStringList RouteRegistry::conflicts()
{
    return table().conflicts;
}

} // namespace kestrum
