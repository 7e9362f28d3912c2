#pragma once

#include <memory>

namespace kestrum::platform {

class Camera;
class SoundOutputs;

// Qt Multimedia, and the audio and codec libraries it brings, load with the
// first camera: they live in a module beside these libraries (src/media/)
// that nothing links, so a session that takes no picture never maps them.
// Null when the module cannot be loaded (the reason goes to the log). A
// camera, once asked for, keeps the stack for the session. (The sign-in
// clip plays from its packaged frames without it: os/packaged_clip.h.)
// The sound outputs of a media player load the module too (os/sound_output.h).
namespace media {
std::unique_ptr<Camera> camera();
std::unique_ptr<SoundOutputs> soundOutputs();
} // namespace media

} // namespace kestrum::platform
