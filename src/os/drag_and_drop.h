#pragma once

#include "os/platform_service.h"

namespace kestrum::platform {

// Drag and drop with other applications and the plain-text clipboard; Qt provides both.
class DragAndDrop : public PlatformService {
public:
    QString name() const override { return QStringLiteral("drag and drop and clipboard"); }
    bool isAvailable() const override { return true; }
};

} // namespace kestrum::platform
