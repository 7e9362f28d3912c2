/*
 * Builds an image-filtered dialog request and awaits m_dialog with it; request(true) allows
 * several files, request(false) one. An empty result means cancelled, which pickImage() reports as
 * nullopt.
 */
#include "os/quick_image_picker.h"

#include <QStandardPaths>

namespace kestrum::platform {

QuickFileDialog::Request QuickImagePicker::request(bool multiple) const
{
    QuickFileDialog::Request request;
    request.mode = multiple ? QuickFileDialog::Mode::OpenFiles : QuickFileDialog::Mode::OpenFile;
    request.nameFilters = {FilePicker::nameFilter(imageExtensions())};
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Without a pictures folder the dialog starts in the home folder; a folder accepted earlier
    // goes before either.
    if (!pictures.isEmpty())
        request.startFolder = QUrl::fromLocalFile(pictures);
    return request;
}

QCoro::Task<QList<QUrl>> QuickImagePicker::pickImages(ImagePickLimits)
{
    co_return co_await m_dialog.exec(request(true));
}

QCoro::Task<std::optional<QUrl>> QuickImagePicker::pickImage(ImagePickLimits)
{
    const QList<QUrl> chosen = co_await m_dialog.exec(request(false));
    if (chosen.isEmpty())
        co_return std::nullopt;
    co_return chosen.first();
}

} // namespace kestrum::platform
