#pragma once

#include "os/platform_service.h"

#include <QCoro/QCoroTask>
#include <QImage>

#include <optional>
#include <stdexcept>

namespace kestrum::platform {

// The camera cannot take a picture (none attached, busy, or refused).
class CameraError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Taking a picture with a camera. The base has no camera: it reports
// unavailable and every capture fails with CameraError.
class Camera : public PlatformService {
public:
    QString name() const override { return QStringLiteral("camera"); }
    bool isAvailable() const override { return false; }

    // One picture, or nothing when the person cancels.
    virtual QCoro::Task<std::optional<QImage>> capturePhoto();
};

} // namespace kestrum::platform
