/*
 * Takes one still picture with the default camera inside a coroutine. Camera, session and capture
 * are locals that live across the wait, and their signals store a picture or an error text. A
 * single timer ends the wait, both for an answer and for the deadline.
 */
#include "media/qt_multimedia_camera.h"

#include <QCamera>
#include <QCameraDevice>
#include <QCoro/QCoroSignal>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QTimer>

#include <chrono>

namespace kestrum::media {

using platform::CameraError;

namespace {
// The two are added to one deadline of 20 seconds, so a slow start may use up part of the
// capture's share.
constexpr std::chrono::seconds kStartTimeout{10};
constexpr std::chrono::seconds kCaptureTimeout{10};
} // namespace

bool QtMultimediaCamera::isAvailable() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

QCoro::Task<std::optional<QImage>> QtMultimediaCamera::capturePhoto()
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        throw CameraError("no camera is attached");

    QMediaCaptureSession session;
    QCamera camera(device);
    QImageCapture capture;
    session.setCamera(&camera);
    session.setImageCapture(&capture);

    QString failure;
    std::optional<QImage> image;
    // Fires at the deadline, or at once when the camera has answered.
    QTimer done;
    done.setSingleShot(true);
    const auto finish = [&done] { done.start(0); };
    // With the timer as context, the connections end with it, and it is destroyed before the
    // texts, picture and camera objects declared above it.
    QObject::connect(&camera, &QCamera::errorOccurred, &done, [&](QCamera::Error, const QString &text) {
        failure = text;
        finish();
    });
    QObject::connect(&capture, &QImageCapture::errorOccurred, &done,
                     [&](int, QImageCapture::Error, const QString &text) {
                         failure = text;
                         finish();
                     });
    bool requested = false;
    const auto takePicture = [&] {
        // Readiness can be reported more than once; only the first report takes a picture.
        if (requested)
            return;
        requested = true;
        capture.capture();
    };
    QObject::connect(&capture, &QImageCapture::readyForCaptureChanged, &done, [&](bool ready) {
        if (ready)
            takePicture();
    });
    QObject::connect(&capture, &QImageCapture::imageCaptured, &done, [&](int, const QImage &picture) {
        image = picture;
        finish();
    });

    camera.start();
    // The signal tells of changes only, so readiness that is already there has to be asked for.
    if (capture.isReadyForCapture())
        takePicture();
    done.start(std::chrono::milliseconds(kStartTimeout + kCaptureTimeout));
    co_await qCoro(&done, &QTimer::timeout);
    camera.stop();

    // A picture wins over an error reported as well.
    if (image && !image->isNull())
        co_return image;
    throw CameraError(failure.isEmpty() ? std::string("the camera took no picture") : failure.toStdString());
}

} // namespace kestrum::media
