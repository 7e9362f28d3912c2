/*
 * Passes camera calls on to a device that the media module supplies on first use and that is then
 * kept.
 */
#include "os/multimedia_camera.h"

#include "os/media_module.h"

namespace kestrum::platform {

MultimediaCamera::MultimediaCamera() = default;
MultimediaCamera::~MultimediaCamera() = default;

Camera *MultimediaCamera::device() const
{
    if (!m_loaded) {
        // Set before the load, so a failed load counts too and later calls do not try again.
        m_loaded = true;
        m_device = media::camera();
    }
    return m_device.get();
}

bool MultimediaCamera::isAvailable() const
{
    Camera *camera = device();
    return camera && camera->isAvailable();
}

QCoro::Task<std::optional<QImage>> MultimediaCamera::capturePhoto()
{
    Camera *camera = device();
    if (!camera)
        throw CameraError("the camera could not be reached");
    co_return co_await camera->capturePhoto();
}

} // namespace kestrum::platform
