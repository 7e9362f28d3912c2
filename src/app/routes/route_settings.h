#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

namespace kestrum {

// A request for a route by name, with its argument (an e-mail map for
// "/sign-in-otp", a WebViewDataModel for "/webview", nothing otherwise).
struct RouteSettings {
    QString name;
    QVariant arguments;
};

// The screen a route shows: its QML document and the values of its inputs.
struct RoutePage {
    QUrl source;
    QVariantMap properties;
};

// One route on the navigator's stack. `name` is empty for a route the
// generator made without a name (the empty page).
struct RouteEntry {
    int id = 0;
    QString name;
    QVariant arguments;
    RoutePage page;
    // Handheld layout: whether the tab bar stays visible over this route.
    bool withNavBar = true;
};

} // namespace kestrum
