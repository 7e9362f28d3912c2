#pragma once

#include "platform/platform_service.h"

namespace kestrum::platform {

// Speech-to-text for voice input. No engine exists on this machine, so the base reports unavailable; an engine overrides it.
class SpeechRecognizer : public PlatformService {
public:
    QString name() const override { return QStringLiteral("speech recognition"); }
    bool isAvailable() const override { return false; }
};

} // namespace kestrum::platform
