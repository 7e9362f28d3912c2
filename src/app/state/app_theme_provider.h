#pragma once

#include "core/container.h"

#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

// Tells the views that the theme changed; it holds no state of its own.
class AppThemeProvider : public QObject {
    Q_OBJECT
    KESTRUM_CONTAINER_SINGLETON(AppThemeProvider)
public:
    explicit AppThemeProvider(core::Container &) {}

    Q_INVOKABLE void notifyThemeChanged() { Q_EMIT themeChanged(); }

Q_SIGNALS:
    void themeChanged();
};

} // namespace kestrum
