#pragma once

#include "os/platform_service.h"

namespace kestrum::platform {

// Showing a downloaded file in the desktop's file manager. Unavailable until registered.
class FileManagerReveal : public PlatformService {
public:
    QString name() const override { return QStringLiteral("file manager"); }
    bool isAvailable() const override { return false; }
};

} // namespace kestrum::platform
