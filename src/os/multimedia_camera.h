#pragma once

#include "os/camera.h"

namespace kestrum::platform {

// The default camera of the machine through QtMultimedia. Available only
// while a camera is attached; a capture starts the camera, takes one still
// picture and stops it again.
class MultimediaCamera : public Camera {
public:
    bool isAvailable() const override;
    QCoro::Task<std::optional<QImage>> capturePhoto() override;
};

} // namespace kestrum::platform
