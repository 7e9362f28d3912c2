/*
 * Fetches named entry points from the separately loaded media module and wraps what they return in
 * owning pointers.
 */
#include "os/media_module.h"

#include "os/camera.h"
#include "os/library_folder.h"
#include "os/sound_output.h"

namespace kestrum::platform::media {

std::unique_ptr<Camera> camera()
{
    using Make = Camera *(*)();
    // Nothing checks this cast, so the entry must really have this signature; a null entry yields
    // an empty pointer.
    const auto make = reinterpret_cast<Make>(moduleEntry(QStringLiteral("KestrumMedia"), "kestrumMediaCamera"));
    return std::unique_ptr<Camera>(make ? make() : nullptr);
}

std::unique_ptr<SoundOutputs> soundOutputs()
{
    using Make = SoundOutputs *(*)();
    const auto make = reinterpret_cast<Make>(moduleEntry(QStringLiteral("KestrumMedia"), "kestrumMediaSoundOutputs"));
    return std::unique_ptr<SoundOutputs>(make ? make() : nullptr);
}

} // namespace kestrum::platform::media
