#pragma once

namespace kestrum::platform {
class PlatformServices;
}

// Registers the platform services the App library uses, in a fixed order.
void registerPlatformPlugins(kestrum::platform::PlatformServices &services);
