#pragma once

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// The state of the splash screen's start routing.
struct SplashScreenUIModel {
    Q_GADGET
    Q_PROPERTY(QString route MEMBER route)
public:
    QString route; // where the splash went; empty while it decides

    static SplashScreenUIModel getDefault() { return {}; }
    bool operator==(const SplashScreenUIModel &) const = default;
};

} // namespace kestrum
