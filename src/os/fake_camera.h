#pragma once

#include "os/camera.h"

namespace kestrum::platform {

// Test double: a camera that hands back the picture a test gave it
// (nothing: the person cancelled).
class FakeCamera : public Camera {
public:
    bool isAvailable() const override { return true; }
    QCoro::Task<std::optional<QImage>> capturePhoto() override
    {
        ++captures;
        co_return picture;
    }

    std::optional<QImage> picture;
    int captures = 0;
};

} // namespace kestrum::platform
