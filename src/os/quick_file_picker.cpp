/*
 * Turns each picker request into a dialog request and awaits the one shared m_dialog, whose exec()
 * does the showing. A cancelled dialog comes back as an empty list, which openFiles() passes on
 * and the single-choice calls turn into nullopt. A call made while another dialog is open fails
 * with the FileDialogError that exec() throws.
 */
#include "os/quick_file_picker.h"

namespace kestrum::platform {

QCoro::Task<QList<QUrl>> QuickFilePicker::openFiles(OpenFilesRequest request)
{
    QuickFileDialog::Request dialogRequest;
    dialogRequest.mode = request.multiple ? QuickFileDialog::Mode::OpenFiles : QuickFileDialog::Mode::OpenFile;
    dialogRequest.title = request.title;
    dialogRequest.nameFilters = nameFilters(request.extensions);
    co_return co_await m_dialog.exec(std::move(dialogRequest));
}

QCoro::Task<std::optional<QUrl>> QuickFilePicker::openFolder(QString title)
{
    QuickFileDialog::Request dialogRequest;
    dialogRequest.mode = QuickFileDialog::Mode::Folder;
    dialogRequest.title = title;
    const QList<QUrl> chosen = co_await m_dialog.exec(std::move(dialogRequest));
    if (chosen.isEmpty())
        co_return std::nullopt;
    co_return chosen.first();
}

QCoro::Task<std::optional<QUrl>> QuickFilePicker::saveFile(SaveFileRequest request)
{
    QuickFileDialog::Request dialogRequest;
    dialogRequest.mode = QuickFileDialog::Mode::SaveFile;
    dialogRequest.title = request.title;
    // With no filter text the list stays empty, so the dialog shows every file.
    if (const QString filter = nameFilter(request.extensions); !filter.isEmpty())
        dialogRequest.nameFilters = {filter};
    dialogRequest.suggestedName = request.suggestedName;
    const QList<QUrl> chosen = co_await m_dialog.exec(std::move(dialogRequest));
    if (chosen.isEmpty())
        co_return std::nullopt;
    co_return chosen.first();
}

} // namespace kestrum::platform
