#pragma once

#include <memory>

class QObject;

namespace kestrum::platform {

class Camera;
class VideoFrames;

// Qt Multimedia, and the audio and codec libraries it brings, load with the
// first clip or camera: they live in a module beside these libraries
// (src/media/) that nothing links, so a session that plays nothing never
// maps them. Each returns null when the module cannot be loaded (the reason
// goes to the log).
//
// When the last clip is gone (and no camera was asked for), what the stack
// leaves behind is given back: the heap it freed goes back to the system,
// and the pages of the libraries that came with it leave this process's
// resident memory (they load again from their files if a clip plays
// again). So the home after the sign-in screen's clip holds what it holds
// for a person who never saw it.
namespace media {
VideoFrames *videoFrames(QObject *parent);
std::unique_ptr<Camera> camera();
} // namespace media

} // namespace kestrum::platform
