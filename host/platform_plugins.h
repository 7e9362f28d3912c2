#pragma once

#include <memory>

namespace kestrum::platform {
class PlatformServices;
class SharedContentIntake;
}

// Registers the platform services the App library uses, in a fixed order.
// `sharedContent` is the intake that already settled which instance runs.
void registerPlatformPlugins(kestrum::platform::PlatformServices &services,
                             std::unique_ptr<kestrum::platform::SharedContentIntake> sharedContent);
