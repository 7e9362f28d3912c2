#include "os/media_module.h"

#include "os/camera.h"
#include "os/library_folder.h"

namespace kestrum::platform::media {

std::unique_ptr<Camera> camera()
{
    using Make = Camera *(*)();
    const auto make = reinterpret_cast<Make>(moduleEntry(QStringLiteral("KestrumMedia"), "kestrumMediaCamera"));
    return std::unique_ptr<Camera>(make ? make() : nullptr);
}

} // namespace kestrum::platform::media
