/*
 * Opens the platform's file, folder and picture pickers and turns the URLs they return into local
 * files or paths. The pickers are looked up in the container on each call. A missing file picker
 * surfaces as an exception from the awaited task, whereas the gallery path catches its failures,
 * logs them and gives nothing.
 */
#include "app/utils/file_picker_manager.h"

#include "core/container.h"
#include "core/logging.h"
#include "os/file_picker.h"
#include "os/platform_services.h"

namespace kestrum {

namespace {

// URLs that are not local files are dropped, so the result can be shorter than the input, or
// empty.
QList<QFileInfo> localFiles(const QList<QUrl> &urls)
{
    QList<QFileInfo> files;
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            files << QFileInfo(url.toLocalFile());
    }
    return files;
}

} // namespace

FilePickerManager::FilePickerManager(core::Container &container)
    : m_container(container)
{
}

QStringList FilePickerManager::singleFileExtensions()
{
    // "svg" is offered twice; the dialog filter keeps one.
    return {QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("svg"),  QStringLiteral("png"),
            QStringLiteral("gif"),  QStringLiteral("webp"), QStringLiteral("bmp"),  QStringLiteral("svg"),
            QStringLiteral("tiff"), QStringLiteral("tif"),  QStringLiteral("heic"), QStringLiteral("heif"),
            QStringLiteral("ico"),  QStringLiteral("pdf"),  QStringLiteral("doc"),  QStringLiteral("docx"),
            QStringLiteral("ppt"),  QStringLiteral("pptx"), QStringLiteral("xls"),  QStringLiteral("xlsx"),
            QStringLiteral("txt"),  QStringLiteral("csv"),  QStringLiteral("md"),   QStringLiteral("mp4"),
            QStringLiteral("mov"),  QStringLiteral("mp3"),  QStringLiteral("wav"),  QStringLiteral("m4a")};
}

platform::FilePicker &FilePickerManager::filePicker() const
{
    auto *picker = m_container.platform().find<platform::FilePicker>();
    // Throwing here lets the callers use the reference without a null test. They are coroutines,
    // so the error reaches whoever awaits them.
    if (!picker)
        throw platform::FileDialogError("no file dialogs are registered");
    return *picker;
}

QCoro::Task<std::optional<QList<QFileInfo>>> FilePickerManager::pickMultipleFiles(QStringList extensions)
{
    platform::OpenFilesRequest request;
    // The list was taken by value and belongs to this coroutine, so moving it leaves the caller's
    // list alone.
    request.extensions = std::move(extensions);
    request.multiple = true;
    const QList<QUrl> picked = co_await filePicker().openFiles(std::move(request));
    // This tests the dialog's own result, before filtering: a pick of only non-local URLs gives an
    // empty list, not nullopt.
    if (picked.isEmpty())
        co_return std::nullopt;
    co_return localFiles(picked);
}

QCoro::Task<std::optional<QFileInfo>> FilePickerManager::pickSingleFile()
{
    platform::OpenFilesRequest request;
    request.extensions = singleFileExtensions();
    const QList<QUrl> picked = co_await filePicker().openFiles(std::move(request));
    const QList<QFileInfo> files = localFiles(picked);
    // Filtering comes first, so a non-local URL ahead of a local one is skipped and the local one
    // is returned.
    if (files.isEmpty())
        co_return std::nullopt;
    co_return files.first();
}

QCoro::Task<std::optional<QList<QFileInfo>>> FilePickerManager::pickFromGallery(platform::ImagePickLimits limits)
{
    // The lookup sits inside the try block so that a missing picker ends like a failing one:
    // logged, then nullopt.
    try {
        auto *picker = m_container.platform().find<platform::ImagePicker>();
        if (!picker)
            throw platform::FileDialogError("no image picker is registered");
        const QList<QFileInfo> images = localFiles(co_await picker->pickImages(limits));
        if (images.isEmpty())
            co_return std::nullopt;
        co_return images;
    } catch (const std::exception &error) {
        qCDebug(lcApp).noquote() << "Gallery pick error: " + QString::fromUtf8(error.what());
    } catch (...) {
        // Catches what does not derive from std::exception, so that no exception of another type
        // leaves the task.
        qCDebug(lcApp).noquote() << "Gallery pick error: unknown error";
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> FilePickerManager::pickDirectory()
{
    const std::optional<QUrl> folder = co_await filePicker().openFolder(QString());
    // The optional is tested before it is dereferenced; a cancelled dialog and a non-local folder
    // both end as nullopt.
    if (!folder || !folder->isLocalFile())
        co_return std::nullopt;
    co_return folder->toLocalFile();
}

} // namespace kestrum
