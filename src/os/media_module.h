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
namespace media {
VideoFrames *videoFrames(QObject *parent);
std::unique_ptr<Camera> camera();
} // namespace media

} // namespace kestrum::platform
