#pragma once

#include "os/platform_service.h"

namespace kestrum::platform {

// SQLite for the index of the network-image disk cache.
class ImageCacheDatabase : public PlatformService {
public:
    QString name() const override { return QStringLiteral("SQLite database"); }
    bool isAvailable() const override;
};

} // namespace kestrum::platform
