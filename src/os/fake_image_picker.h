#pragma once

#include "os/image_picker.h"

#include <QList>
#include <QUrl>

#include <optional>

namespace kestrum::platform {

// Test double: answers every pick at once with what the test gave it and
// remembers the limits it was asked with.
class FakeImagePicker : public ImagePicker {
public:
    bool isAvailable() const override { return true; }

    QCoro::Task<QList<QUrl>> pickImages(ImagePickLimits limits) override;
    QCoro::Task<std::optional<QUrl>> pickImage(ImagePickLimits limits) override;

    // Local paths the next picks return (empty: nothing picked).
    void setPickedPaths(const QStringList &paths);
    QList<QUrl> pickedImages;
    // When set, every pick fails with this message.
    std::optional<QString> failure;

    QList<ImagePickLimits> requests;
};

} // namespace kestrum::platform
