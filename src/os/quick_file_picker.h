/*
 * Serves file, folder and save requests from one dialog object held by value, so they share its
 * last accepted folder and its rule of one open dialog at a time.
 */
#pragma once

#include "os/file_picker.h"
#include "os/quick_file_dialog.h"

namespace kestrum::platform {

// Open-file and folder dialogs of QtQuick.Dialogs.
class QuickFilePicker : public FilePicker {
public:
    bool isAvailable() const override { return true; }

    QCoro::Task<QList<QUrl>> openFiles(OpenFilesRequest request) override;
    QCoro::Task<std::optional<QUrl>> openFolder(QString title) override;
    QCoro::Task<std::optional<QUrl>> saveFile(SaveFileRequest request) override;

    QuickFileDialog &dialog() { return m_dialog; }

private:
    QuickFileDialog m_dialog;
};

} // namespace kestrum::platform
