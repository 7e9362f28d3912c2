/*
 * Turns one picture from the camera or the gallery into a small private copy on disk. Both
 * coroutines end in the same storing step, which bounds the size, picks the format and writes the
 * file, so a failure there or earlier gives nullopt. They use this object again after their
 * co_await, so the service must outlive a pending pick. The copies share one folder, which is
 * cleared as a whole.
 */
#include "services/image/workspace_image_service.h"

#include "core/container.h"
#include "core/logging.h"
#include "os/camera.h"
#include "os/platform_services.h"
#include "os/private_files.h"
#include "os/standard_dirs.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace kestrum {

WorkspaceImageService::WorkspaceImageService(core::Container &container)
    : m_container(container)
{
    // Copies are made for one upload each. None is in use before the first
    // pick of this run, and none of them may outlive the signed-in person.
    clearImages();
    // With this object as the context, the connection ends with the service. Resets of other
    // scopes leave the copies in place.
    connect(&container, &core::Container::scopeReset, this, [this](core::Scope scope) {
        if (scope == core::Scope::User)
            clearImages();
    });
}

void WorkspaceImageService::clearImages() const
{
    // The folder itself goes too; store() creates it again before each write.
    QDir folder(imageFolder());
    if (folder.exists() && !folder.removeRecursively())
        qCWarning(lcApp) << "the picked-image folder could not be cleared";
}

platform::ImagePickLimits WorkspaceImageService::limits()
{
    return platform::ImagePickLimits{kMaxDimension, kMaxDimension, kQuality};
}

QSize WorkspaceImageService::boundedSize(QSize size, int max)
{
    // An empty size returns here as well, which keeps a zero width or height out of the divisions
    // below.
    if (size.isEmpty() || (size.width() <= max && size.height() <= max))
        return size;
    // The smaller ratio makes both sides fit: 4000 × 3000 at 512 gives 0.128, so 512 × 384. For
    // 10000 × 5 the height rounds to 0 and the clamp lifts it to 1.
    const double scale = std::min(double(max) / size.width(), double(max) / size.height());
    return QSize(std::clamp(int(std::lround(size.width() * scale)), 1, max),
                 std::clamp(int(std::lround(size.height() * scale)), 1, max));
}

QString WorkspaceImageService::imageFolder() const
{
    const auto *dirs = m_container.platform().find<platform::StandardDirs>();
    const QString root = dirs ? dirs->cache() : platform::StandardDirs().cache();
    return root + QLatin1Char('/') + kFolderName;
}

std::optional<QFileInfo> WorkspaceImageService::store(const QImage &image) const
{
    if (image.isNull())
        return std::nullopt;
    const QSize size = boundedSize(image.size());
    // The target size already carries the aspect ratio, so scaling hits it exactly.
    const QImage reduced =
        size == image.size() ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const QString folder = imageFolder();
    if (!platform::private_files::ensureFolder(folder)) {
        qCWarning(lcApp) << "the picked-image folder cannot be created";
        return std::nullopt;
    }
    const bool lossless = reduced.hasAlphaChannel();
    // A fresh UUID for each copy keeps a new pick from overwriting an earlier one.
    const QString path = folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces)
        + (lossless ? QStringLiteral(".png") : QStringLiteral(".jpg"));
    QFile file(path);
    // The permissions are given at creation, so the file does not first appear with the default
    // ones.
    if (!file.open(QIODevice::WriteOnly, platform::private_files::kFilePermissions)) {
        qCWarning(lcApp) << "a picked image cannot be written:" << file.errorString();
        return std::nullopt;
    }
    // Re-encoding also drops the original's metadata (place, device).
    const bool saved = lossless ? reduced.save(&file, "PNG")
                                : reduced.convertToFormat(QImage::Format_RGB32).save(&file, "JPG", kQuality);
    file.close();
    if (!saved) {
        // Removes the partly written file, which nobody would get a path to.
        QFile::remove(path);
        qCWarning(lcApp) << "a picked image cannot be encoded";
        return std::nullopt;
    }
    return QFileInfo(path);
}

QCoro::Task<std::optional<QFileInfo>> WorkspaceImageService::captureWithCamera()
{
    std::optional<QImage> photo;
    try {
        auto *camera = m_container.platform().find<platform::Camera>();
        // Throwing here sends a missing camera through the same log line and empty result as a
        // failed capture.
        if (!camera || !camera->isAvailable())
            throw platform::CameraError("no camera is available");
        photo = co_await camera->capturePhoto();
    } catch (const std::exception &error) {
        qCWarning(lcApp) << "camera capture failed:" << error.what();
        co_return std::nullopt;
    }
    if (!photo)
        co_return std::nullopt;
    co_return store(*photo);
}

QCoro::Task<std::optional<QFileInfo>> WorkspaceImageService::pickFromGallery()
{
    std::optional<QUrl> picked;
    try {
        auto *picker = m_container.platform().find<platform::ImagePicker>();
        if (!picker)
            throw platform::FileDialogError("no image picker is registered");
        picked = co_await picker->pickImage(limits());
    } catch (const std::exception &error) {
        qCWarning(lcApp) << "image pick failed:" << error.what();
        co_return std::nullopt;
    }
    if (!picked || !picked->isLocalFile())
        co_return std::nullopt;
    QImageReader reader(picked->toLocalFile());
    // Applies the stored orientation to the pixels, since the copy does not keep that metadata.
    // The bound is square, so a quarter turn after scaling still fits.
    reader.setAutoTransform(true);
    // Large photos are decoded straight at the reduced size.
    const QSize original = reader.size();
    // Some formats give no size before decoding; those are read in full and reduced in store().
    if (original.isValid())
        reader.setScaledSize(boundedSize(original));
    const QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(lcApp) << "the picked image cannot be read:" << reader.errorString();
        co_return std::nullopt;
    }
    co_return store(image);
}

} // namespace kestrum
