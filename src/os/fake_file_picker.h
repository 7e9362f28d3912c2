#pragma once

#include "os/file_picker.h"

#include <QList>
#include <QUrl>

#include <optional>

namespace kestrum::platform {

// Test double: answers every dialog at once with what the test gave it and
// remembers what was asked.
class FakeFilePicker : public FilePicker {
public:
    bool isAvailable() const override { return true; }

    QCoro::Task<QList<QUrl>> openFiles(OpenFilesRequest request) override;
    QCoro::Task<std::optional<QUrl>> openFolder(QString title) override;
    QCoro::Task<std::optional<QUrl>> saveFile(SaveFileRequest request) override;

    // Local paths the next file dialogs return (empty: cancelled).
    void setPickedPaths(const QStringList &paths);
    QList<QUrl> pickedFiles;
    std::optional<QUrl> pickedFolder;
    // When set, every dialog fails with this message.
    std::optional<QString> failure;

    // What the next save dialogs answer, in turn (none left: cancelled).
    QList<std::optional<QUrl>> savePaths;
    QList<SaveFileRequest> saveRequests;

    QList<OpenFilesRequest> fileRequests;
    int folderRequests = 0;
};

} // namespace kestrum::platform
