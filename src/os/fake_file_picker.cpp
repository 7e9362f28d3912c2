/*
 * Records each request, then throws the set failure or answers with preset results. Opening gives
 * the same answer each time, while each save uses up one path.
 */
#include "os/fake_file_picker.h"

namespace kestrum::platform {

void FakeFilePicker::setPickedPaths(const QStringList &paths)
{
    pickedFiles.clear();
    for (const QString &path : paths)
        pickedFiles << QUrl::fromLocalFile(path);
}

QCoro::Task<QList<QUrl>> FakeFilePicker::openFiles(OpenFilesRequest request)
{
    fileRequests << request;
    if (failure)
        throw FileDialogError(failure->toStdString());
    co_return pickedFiles;
}

QCoro::Task<std::optional<QUrl>> FakeFilePicker::openFolder(QString)
{
    ++folderRequests;
    if (failure)
        throw FileDialogError(failure->toStdString());
    co_return pickedFolder;
}

QCoro::Task<std::optional<QUrl>> FakeFilePicker::saveFile(SaveFileRequest request)
{
    saveRequests << request;
    if (failure)
        throw FileDialogError(failure->toStdString());
    if (savePaths.isEmpty())
        co_return std::nullopt;
    // With two paths queued, the third save gets nothing. A failed save throws earlier and leaves
    // the queue untouched.
    co_return savePaths.takeFirst();
}

} // namespace kestrum::platform
