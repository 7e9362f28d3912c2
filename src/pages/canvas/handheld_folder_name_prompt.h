#pragma once

// The phone's create-folder dialog (AddFolderDialog) opened for another
// screen: the add-to-knowledge sheet's "Add new folder". It checks the name
// by the drive's rule, hands it to that screen's save with the level the
// sheet browses (and, inside a folder, the access choice), and closes once
// the save is over. Made by the view that shows the dialog.

#include "core/notifier.h"
#include "pages/knowledge/folder_name_prompt.h"

#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

struct HandheldFolderNamePromptModel {
    bool saving = false;
    static HandheldFolderNamePromptModel getDefault() { return {}; }
    bool operator==(const HandheldFolderNamePromptModel &) const = default;
};

#ifdef Q_MOC_RUN
class HandheldFolderNamePrompt : public kestrum::core::NotifierBase, public kestrum::FolderNamePrompt {
#else
class HandheldFolderNamePrompt : public core::Notifier<HandheldFolderNamePromptModel>, public FolderNamePrompt {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(kestrum::FolderNamePrompt)
    Q_PROPERTY(bool savingFolder READ savingFolder NOTIFY stateChanged)
public:
    explicit HandheldFolderNamePrompt(QObject *parent = nullptr);

    void createFolderFor(const std::optional<QString> &parentFolderId, FolderSave save) override;

    bool savingFolder() const { return state().saving; }
    // The drive's rule, in the interface language; "" when it may be sent.
    Q_INVOKABLE QString folderNameError(const QString &name) const;
    // Opened inside a folder: the dialog offers its access choice.
    Q_INVOKABLE bool inFolder() const { return m_parent.has_value(); }
    Q_INVOKABLE void saveFolder(const QString &name, bool inherit);

Q_SIGNALS:
    // The dialog is to open.
    void openRequested();
    void folderSaved();
    void folderSaveFailed(const QString &message);

protected:
    void onReset() override;

private:
    QCoro::Task<void> save(QString name, std::optional<bool> inherit);

    std::optional<QString> m_parent;
    FolderSave m_save;
};

} // namespace kestrum
