#pragma once

#include "os/camera.h"

#include <memory>

namespace kestrum::platform {

// The default camera of the machine through Qt Multimedia, which loads with
// the first question (os/media_module.h). Available only while a camera is
// attached; a capture starts the camera, takes one still picture and stops
// it again.
class MultimediaCamera : public Camera {
public:
    MultimediaCamera();
    ~MultimediaCamera() override;

    bool isAvailable() const override;
    QCoro::Task<std::optional<QImage>> capturePhoto() override;

private:
    Camera *device() const;

    mutable std::unique_ptr<Camera> m_device;
    mutable bool m_loaded = false;
};

} // namespace kestrum::platform
