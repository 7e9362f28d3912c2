#pragma once

#include "os/image_picker.h"

#include <QCoro/QCoroTask>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>

namespace kestrum {

namespace core {
class Container;
}

// The one place screens open the file, folder and picture pickers through.
// A cancelled dialog or an empty pick gives nothing, never an error; the
// file and folder dialogs' own failures (FileDialogError) reach the caller.
class FilePickerManager : public QObject {
    Q_OBJECT
public:
    explicit FilePickerManager(core::Container &container);

    // Several files of the given kinds (extensions without dots): the picked
    // files that are local, in the dialog's order.
    QCoro::Task<std::optional<QList<QFileInfo>>> pickMultipleFiles(QStringList extensions);
    // One file of the kinds in singleFileExtensions().
    QCoro::Task<std::optional<QFileInfo>> pickSingleFile();
    // Several pictures. A failing picker is logged and gives nothing.
    QCoro::Task<std::optional<QList<QFileInfo>>> pickFromGallery(platform::ImagePickLimits limits = {});
    // A folder's path.
    QCoro::Task<std::optional<QString>> pickDirectory();

    // The kinds a single-file pick offers (template files of the composers).
    static QStringList singleFileExtensions();

private:
    platform::FilePicker &filePicker() const;

    core::Container &m_container;
};

} // namespace kestrum
