/*
 * Answers image picks from a preset list: both calls record their limits first, then throw if a
 * failure is set, and otherwise return the preset images or the first of them.
 */
#include "os/fake_image_picker.h"

namespace kestrum::platform {

void FakeImagePicker::setPickedPaths(const QStringList &paths)
{
    // Replaces the earlier list, so a second call does not add to it.
    pickedImages.clear();
    for (const QString &path : paths)
        pickedImages << QUrl::fromLocalFile(path);
}

QCoro::Task<QList<QUrl>> FakeImagePicker::pickImages(ImagePickLimits limits)
{
    requests << limits;
    if (failure)
        throw FileDialogError(failure->toStdString());
    co_return pickedImages;
}

QCoro::Task<std::optional<QUrl>> FakeImagePicker::pickImage(ImagePickLimits limits)
{
    requests << limits;
    if (failure)
        throw FileDialogError(failure->toStdString());
    if (pickedImages.isEmpty())
        co_return std::nullopt;
    co_return pickedImages.first();
}

} // namespace kestrum::platform
