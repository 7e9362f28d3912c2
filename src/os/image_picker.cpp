/*
 * Gives the base image picker, whose picks fail, and the list of image extensions.
 */
#include "os/image_picker.h"

namespace kestrum::platform {

QCoro::Task<QList<QUrl>> ImagePicker::pickImages(ImagePickLimits)
{
    throw FileDialogError("the image picker is not available on this machine");
    // Never reached, but without a co_return this would be no coroutine, and the error would leave
    // the call itself instead of the awaited task.
    co_return {};
}

QCoro::Task<std::optional<QUrl>> ImagePicker::pickImage(ImagePickLimits)
{
    throw FileDialogError("the image picker is not available on this machine");
    co_return std::nullopt;
}

QStringList ImagePicker::imageExtensions()
{
    return {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("gif"),
            QStringLiteral("webp"), QStringLiteral("bmp"), QStringLiteral("heic"), QStringLiteral("heif"),
            QStringLiteral("tiff"), QStringLiteral("tif")};
}

} // namespace kestrum::platform
