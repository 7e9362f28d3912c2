#pragma once

#include "os/platform_service.h"

namespace kestrum::platform {

// Audio output set-up. PipeWire and PulseAudio need none on Linux.
class AudioSession : public PlatformService {
public:
    QString name() const override { return QStringLiteral("audio session"); }
    bool isAvailable() const override { return true; }
};

} // namespace kestrum::platform
