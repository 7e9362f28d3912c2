#pragma once

#include "os/platform_service.h"

namespace kestrum::platform {

// Embedded web views (file previews and the web page route) through QtWebEngine.
class WebContent : public PlatformService {
public:
    QString name() const override { return QStringLiteral("web views"); }
    bool isAvailable() const override { return true; }
};

} // namespace kestrum::platform
