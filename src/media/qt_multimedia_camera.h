#pragma once

#include "os/camera.h"

namespace kestrum::media {

// The default camera of the machine. Available only while a camera is
// attached; a capture starts the camera, takes one still picture and stops
// it again.
class QtMultimediaCamera : public platform::Camera {
public:
    bool isAvailable() const override;
    QCoro::Task<std::optional<QImage>> capturePhoto() override;
};

} // namespace kestrum::media
