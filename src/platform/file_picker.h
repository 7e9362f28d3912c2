#pragma once

#include "platform/platform_service.h"

namespace kestrum::platform {

// Native open, save and folder dialogs. Unavailable until a picker is registered.
class FilePicker : public PlatformService {
public:
    QString name() const override { return QStringLiteral("file dialogs"); }
    bool isAvailable() const override { return false; }
};

} // namespace kestrum::platform
