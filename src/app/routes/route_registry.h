#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <vector>

namespace kestrum {

// One named route of a feature: its screen for each layout and how the
// route's arguments become the screen's inputs.
struct FeatureRoute {
    QString name;
    // QML documents of the module, named from src/ ("pages/home/HomeScreen.qml").
    const char *desktop = nullptr;
    const char *handheld = nullptr;
    // The screen's initial properties from the route's arguments; null: none.
    QVariantMap (*properties)(const QVariant &arguments) = nullptr;
};

using FeatureRoutes = std::vector<FeatureRoute> (*)();

// The routes of every feature. A feature adds its own from a file in its
// folder, so no central list grows with the features:
//
//     std::vector<FeatureRoute> trashRoutes() { return {{kTrash, "...Desktop.qml", "...Screen.qml"}}; }
//     KESTRUM_FEATURE_ROUTES(trash, trashRoutes)
//
// The App library is a shared library: every such file is loaded with it.
// The table is read in the order of the features' names, whatever the order
// their files load in; a name two features claim goes to the first of them
// by name and is reported.
class RouteRegistry {
public:
    // Adds a feature's routes; a second feature of the same name is refused.
    static bool add(const char *feature, FeatureRoutes routes);
    // The route of `name`, or null.
    static const FeatureRoute *find(const QString &name);
    // Every route name, sorted.
    static QStringList names();
    // Every feature that added routes, sorted.
    static QStringList features();
    // Route names claimed by more than one feature.
    static QStringList conflicts();
};

} // namespace kestrum

#define KESTRUM_FEATURE_ROUTES(feature, function) \
    static const bool kestrumFeatureRoutes_##feature = ::kestrum::RouteRegistry::add(#feature, &function);
