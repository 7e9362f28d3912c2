#pragma once

#include <QString>

namespace kestrum::platform {
class PlatformServices;
}

namespace kestrum::storage {

// The per-user folder of the network pictures' disk cache.
QString networkImageFolder(const platform::PlatformServices &services);
// The per-user folder of the packaged fonts the web views draw with.
QString webFontFolder(const platform::PlatformServices &services);

} // namespace kestrum::storage
