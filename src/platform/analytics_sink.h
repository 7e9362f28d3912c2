#pragma once

#include "platform/platform_service.h"

namespace kestrum::platform {

// Where analytics events and crash reports go. Unavailable until a sink is registered; nothing ever leaves the machine.
class AnalyticsSink : public PlatformService {
public:
    QString name() const override { return QStringLiteral("analytics"); }
    bool isAvailable() const override { return false; }
};

} // namespace kestrum::platform
