#pragma once

// The desktop's create-folder and rename dialog: the name and its check,
// the location (a top-level folder, or the one it was opened in) and
// whether a new folder takes its parent's access. It creates or renames
// through the knowledge feature's item actions and tells the opener how it
// ended; or, opened for another screen (FolderNamePrompt), it hands the
// name to that screen's save. Made by the view that shows the dialog.

#include "core/notifier.h"
#include "pages/knowledge/folder_name_prompt.h"
#include "pages/knowledge/knowledge_item_actions.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

struct FolderNameDialog {
    bool open = false;
    int dialogId = 0; // tells one opening from the next
    bool rename = false;
    QString itemId; // renamed item
    bool keepsExtension = false; // a renamed file keeps the extension it is listed with
    QString originalName;
    QString text;
    bool forCaller = false; // another screen creates the folder (createFolderFor)
    bool touched = false;
    QString error;
    bool saving = false;
    std::optional<QString> location; // none: the top level
    bool locationLocked = false;
    std::optional<QString> lockedName;
    bool inherit = false;
    bool dropdownOpen = false;
    static FolderNameDialog getDefault() { return {}; }
    bool operator==(const FolderNameDialog &) const = default;
};

// How a create or a rename ended, for the opener.
struct FolderNameOutcome {
    int dialogId = 0;
    bool rename = false;
    QString itemId;
    QString originalName;
    QString name; // as sent (a renamed file with its extension)
    std::optional<QString> location; // where a folder was created; none: the top level
    // The dialog still showed this opening when the answer came.
    bool stillOpen = false;
    KnowledgeActionOutcome result;
};

#ifdef Q_MOC_RUN
class DesktopFolderNameDialogState : public kestrum::core::NotifierBase, public kestrum::FolderNamePrompt {
#else
class DesktopFolderNameDialogState : public core::Notifier<FolderNameDialog>, public FolderNamePrompt {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(kestrum::FolderNamePrompt)
    Q_PROPERTY(bool nameDialogOpen READ nameDialogOpen NOTIFY stateChanged)
    Q_PROPERTY(bool nameDialogIsRename READ nameDialogIsRename NOTIFY stateChanged)
    Q_PROPERTY(QString nameText READ nameText NOTIFY stateChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY stateChanged)
    Q_PROPERTY(bool nameSaving READ nameSaving NOTIFY stateChanged)
    Q_PROPERTY(bool nameCanSave READ nameCanSave NOTIFY stateChanged)
    Q_PROPERTY(QString locationText READ locationText NOTIFY stateChanged)
    Q_PROPERTY(bool locationAtTop READ locationAtTop NOTIFY stateChanged)
    Q_PROPERTY(bool locationLocked READ locationLocked NOTIFY stateChanged)
    Q_PROPERTY(bool locationDropdownOpen READ locationDropdownOpen NOTIFY stateChanged)
    Q_PROPERTY(QVariantList locationEntries READ locationEntries NOTIFY stateChanged)
    Q_PROPERTY(bool showsPermissions READ showsPermissions NOTIFY stateChanged)
    Q_PROPERTY(bool inheritParent READ inheritParent NOTIFY stateChanged)
    Q_PROPERTY(QString nameDialogTitle READ nameDialogTitle NOTIFY stateChanged)
    Q_PROPERTY(QString nameSaveLabel READ nameSaveLabel NOTIFY stateChanged)
public:
    explicit DesktopFolderNameDialogState(QObject *parent = nullptr);
    explicit DesktopFolderNameDialogState(core::Container &container, QObject *parent = nullptr);

    // The create-folder dialog at `location` (none: the top level), the
    // location fixed when `locked` (shown as `lockedName`); the opening's id.
    int openCreate(const std::optional<QString> &location, bool locked, const std::optional<QString> &lockedName,
                   bool inherit = false);
    // The rename dialog of the item `itemId`.
    int openRename(const QString &itemId, const QString &originalName, bool keepsExtension);
    using FolderSave = FolderNamePrompt::FolderSave;
    void createFolderFor(const std::optional<QString> &parentFolderId, FolderSave save) override;

    Q_INVOKABLE void setNameText(const QString &text);
    Q_INVOKABLE void nameFieldFocused();
    Q_INVOKABLE void toggleLocationDropdown();
    // "" chooses the top level.
    Q_INVOKABLE void chooseLocation(const QString &folderId);
    Q_INVOKABLE void setInheritParent(bool inherit);
    Q_INVOKABLE void saveName();
    Q_INVOKABLE void cancelName();
    // A click outside the dialog: closed at once, even while it saves.
    Q_INVOKABLE void dismissName();

    bool nameDialogOpen() const { return state().open; }
    bool nameDialogIsRename() const { return state().rename; }
    QString nameText() const { return state().text; }
    QString nameError() const { return state().error; }
    bool nameSaving() const { return state().saving; }
    bool nameCanSave() const;
    QString locationText() const;
    bool locationAtTop() const;
    bool locationLocked() const { return state().locationLocked; }
    bool locationDropdownOpen() const { return state().dropdownOpen; }
    QVariantList locationEntries() const;
    bool showsPermissions() const { return state().location.has_value(); }
    bool inheritParent() const { return state().inherit; }
    QString nameDialogTitle() const;
    QString nameSaveLabel() const;

Q_SIGNALS:
    // A create or a rename the dialog sent has its answer.
    void finished(const kestrum::FolderNameOutcome &outcome);

protected:
    void started() override;

private:
    int show(FolderNameDialog dialog);
    void send(const FolderNameDialog &dialog);
    QCoro::Task<void> saveForCaller(FolderNameDialog dialog);

    int m_lastDialogId = 0;
    FolderSave m_folderSave; // of the opening by createFolderFor
};

} // namespace kestrum
