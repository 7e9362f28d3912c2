#pragma once

// Whoever shows the create-folder dialog on behalf of another screen (the
// canvas's add-to-knowledge dialog): it collects the name, the location and
// the permission choice and hands them to the caller's `save`.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace kestrum {

class FolderNamePrompt {
public:
    // The location and the choice are none for the top level. An error
    // thrown by `save` keeps the dialog open.
    using FolderSave = std::function<QCoro::Task<void>(QString name, std::optional<QString> parentFolderId,
                                                       std::optional<bool> inheritParent)>;

    virtual ~FolderNamePrompt() = default;
    // Opens the dialog at `parentFolderId` (none: the top level); it awaits
    // `save` and then closes.
    virtual void createFolderFor(const std::optional<QString> &parentFolderId, FolderSave save) = 0;
};

} // namespace kestrum

Q_DECLARE_INTERFACE(kestrum::FolderNamePrompt, "kestrum.FolderNamePrompt")
