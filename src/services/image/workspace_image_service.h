#pragma once

#include "os/image_picker.h"

#include <QCoro/QCoroTask>
#include <QFileInfo>
#include <QImage>
#include <QObject>
#include <QSize>

#include <optional>

namespace kestrum {

namespace core {
class Container;
}

// One photo for a workspace logo, an avatar or a photo upload, from the
// camera or the person's pictures, already reduced: at most 512 pixels wide
// and high (the aspect ratio kept) and compressed at quality 60 (pictures
// with transparency stay lossless PNG so logos keep it). The result is a new
// private file in the per-user cache folder "workspace_images"; the picked
// original is never changed. The folder is emptied when the service is made
// (copies left by an earlier run) and at sign-out. Cancelling, a missing
// camera or picker, and an unreadable picture all give nothing.
class WorkspaceImageService : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxDimension = 512;
    static constexpr int kQuality = 60;
    static inline const QString kFolderName = QStringLiteral("workspace_images");

    explicit WorkspaceImageService(core::Container &container);

    QCoro::Task<std::optional<QFileInfo>> captureWithCamera();
    QCoro::Task<std::optional<QFileInfo>> pickFromGallery();

    // What the pickers are asked for.
    static platform::ImagePickLimits limits();
    // `size` shrunk to fit `max` × `max` with its aspect ratio kept (never
    // below 1 pixel); a size that fits is kept.
    static QSize boundedSize(QSize size, int max = kMaxDimension);

    // `image` reduced and written to a new file in the folder.
    std::optional<QFileInfo> store(const QImage &image) const;
    QString imageFolder() const;
    // Deletes every copy in the folder.
    void clearImages() const;

private:
    core::Container &m_container;
};

} // namespace kestrum
