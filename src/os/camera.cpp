/*
 * The unreachable co_return makes this a coroutine, so the error surfaces when the task is
 * awaited.
 */
#include "os/camera.h"

namespace kestrum::platform {

QCoro::Task<std::optional<QImage>> Camera::capturePhoto()
{
    throw CameraError("no camera is available on this machine");
    co_return std::nullopt;
}

} // namespace kestrum::platform
