#pragma once

#include "os/file_picker.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QUrl>

#include <optional>

namespace kestrum::platform {

// Limits a caller puts on picked images: the longest width and height in
// pixels and the compression quality (0 to 100). Absent means no limit.
struct ImagePickLimits {
    std::optional<int> maxWidth;
    std::optional<int> maxHeight;
    std::optional<int> imageQuality;
};

// Picking images from the user's pictures. The base reports unavailable and
// every pick fails with FileDialogError.
class ImagePicker : public PlatformService {
public:
    QString name() const override { return QStringLiteral("image picker"); }
    bool isAvailable() const override { return false; }

    // The images picked, in the picker's order; empty when none is picked.
    virtual QCoro::Task<QList<QUrl>> pickImages(ImagePickLimits limits);
    // One image, or nothing when none is picked.
    virtual QCoro::Task<std::optional<QUrl>> pickImage(ImagePickLimits limits);

    // The image kinds offered, as extensions.
    static QStringList imageExtensions();
};

} // namespace kestrum::platform
