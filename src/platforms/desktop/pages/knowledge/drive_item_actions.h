#pragma once

#include "core/notifier.h"
#include "models/remote/knowledge_request/knowledge_download_request.h"
#include "models/remote/knowledge_response/list_folder_knowledge_response.h"
#include "models/remote/knowledge_response/list_knowledge_response.h"
#include "models/remote/knowledge_response/tag_knowledge_response.h"
#include "pages/knowledge/delete_mode.h"
#include "pages/knowledge/drive_item_rules.h"
#include "pages/knowledge/folder_name_prompt.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <qqmlintegration.h>

#include <functional>
#include <optional>

namespace kestrum {

class DesktopKnowledgeScreenState;

// What the open menu acts on.
enum class DriveMenuTarget { item, selection, openFolder, treeFolder };

// The open item menu.
struct DriveItemMenu {
    bool open = false;
    QList<FileMenuEntry> entries;
    QPointF position;
    QString header; // "3 items selected" for a selection
    QString itemId; // the item it was opened for; empty for a selection
    DriveMenuTarget target = DriveMenuTarget::item;
    QString folderId; // the tree folder it was opened for
    QStringList inert; // entries whose choice only closes the menu
    int focused = -1; // the entry the keyboard is on
    bool operator==(const DriveItemMenu &) const = default;
};

// The create-folder or rename dialog.
struct FolderNameDialog {
    bool open = false;
    int dialogId = 0; // tells one opening from the next
    bool rename = false;
    bool forMove = false; // "Add new folder" of the move dialog
    QString itemId; // renamed item
    bool renamesOpenFolder = false;
    QString originalName;
    QString text;
    bool handedOver = false; // an item of another list (see DriveItemActions)
    bool forCaller = false; // another screen creates the folder (createFolderFor)
    bool fromTree = false; // a folder of the folder tree renamed
    QString treeFolderId;
    bool touched = false;
    QString error;
    bool saving = false;
    std::optional<QString> location; // none: the top level
    bool locationLocked = false;
    std::optional<QString> lockedName;
    bool inherit = false;
    bool dropdownOpen = false;
    bool operator==(const FolderNameDialog &) const = default;
};

struct MoveCrumb {
    QString id;
    QString name;
    bool operator==(const MoveCrumb &) const = default;
};

// The move dialog.
struct MoveDialog {
    bool open = false;
    int dialogId = 0;
    std::optional<QString> folderId; // where the items are now
    QString knowledgeId;
    QStringList documentIds;
    QStringList folderIds;
    QStringList itemIds; // the list's ids of the moved items
    bool leavesOpenFolder = false; // the open folder itself is moved
    bool fromTree = false; // a folder of the folder tree moved
    bool handedOver = false;
    QList<MoveCrumb> breadcrumbs;
    std::optional<QString> target;
    bool canMove = false;
    bool isLoading = false;
    bool moving = false;
    QList<models::FolderData> folders;
    bool operator==(const MoveDialog &) const;
};

// The edit-tags dialog.
struct TagsDialog {
    bool open = false;
    int dialogId = 0;
    bool bulk = false;
    bool handedOver = false;
    bool fromTree = false; // a folder of the folder tree
    bool forOpenFolder = false; // the open folder, listed at the top level
    QStringList itemIds;
    QList<models::TagData> current;
    QStringList initialIds;
    QList<models::TagData> available;
    bool loadRequested = false;
    bool changed = false;
    bool saving = false;
    bool dropdownOpen = false;
    QString searchText;
    bool operator==(const TagsDialog &) const;
};

struct DriveItemActionsUIModel {
    DriveItemMenu menu;
    FolderNameDialog nameDialog;
    MoveDialog moveDialog;
    TagsDialog tagsDialog;
    // The counts of the mixed delete dialog's lines.
    int mixedOwnCount = 0;
    int mixedSharedCount = 0;

    static DriveItemActionsUIModel getDefault() { return {}; }
    bool operator==(const DriveItemActionsUIModel &) const = default;
};

// What the person does with items of the drive: the item menu and the
// selection menu, and the actions behind them with their dialogs (create a
// folder, rename, move, edit tags, delete with its confirmation and the
// limit notices, download, build AI knowledge). Made by the drive view next
// to its screen state; it lives and dies with it.
#ifdef Q_MOC_RUN
class DriveItemActions : public kestrum::core::NotifierBase, public kestrum::FolderNamePrompt {
#else
class DriveItemActions : public core::Notifier<DriveItemActionsUIModel>, public FolderNamePrompt {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(kestrum::FolderNamePrompt)
    Q_PROPERTY(kestrum::DesktopKnowledgeScreenState *screen READ screen WRITE setScreen NOTIFY stateChanged)
    // Menu
    Q_PROPERTY(bool menuOpen READ menuOpen NOTIFY stateChanged)
    Q_PROPERTY(QVariantList menuEntries READ menuEntries NOTIFY stateChanged)
    Q_PROPERTY(QPointF menuPosition READ menuPosition NOTIFY stateChanged)
    Q_PROPERTY(QString menuHeader READ menuHeader NOTIFY stateChanged)
    Q_PROPERTY(int menuFocused READ menuFocused NOTIFY stateChanged)
    // The header's selection bar: maps of desktop_header::SelectionBarEntry.
    Q_PROPERTY(QVariantList selectionBarEntries READ selectionBarEntries NOTIFY selectionBarChanged)
    // Create-folder and rename dialog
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
    // Move dialog
    Q_PROPERTY(bool moveDialogOpen READ moveDialogOpen NOTIFY stateChanged)
    Q_PROPERTY(QString moveTitle READ moveTitle NOTIFY stateChanged)
    Q_PROPERTY(QStringList moveCrumbs READ moveCrumbs NOTIFY stateChanged)
    Q_PROPERTY(QVariantList moveRows READ moveRows NOTIFY stateChanged)
    Q_PROPERTY(bool moveAtRoot READ moveAtRoot NOTIFY stateChanged)
    Q_PROPERTY(bool moveRootIsCurrent READ moveRootIsCurrent NOTIFY stateChanged)
    Q_PROPERTY(bool moveShowsEmpty READ moveShowsEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool moveLoading READ moveLoading NOTIFY stateChanged)
    Q_PROPERTY(bool moveCanMove READ moveCanMove NOTIFY stateChanged)
    // Edit-tags dialog
    Q_PROPERTY(bool tagsDialogOpen READ tagsDialogOpen NOTIFY stateChanged)
    Q_PROPERTY(QString tagsSubtitle READ tagsSubtitle NOTIFY stateChanged)
    Q_PROPERTY(QVariantList tagChips READ tagChips NOTIFY stateChanged)
    Q_PROPERTY(QVariantList tagOptions READ tagOptions NOTIFY stateChanged)
    Q_PROPERTY(QString tagMenuText READ tagMenuText NOTIFY stateChanged)
    Q_PROPERTY(bool tagMenuLoading READ tagMenuLoading NOTIFY stateChanged)
    Q_PROPERTY(bool tagDropdownOpen READ tagDropdownOpen NOTIFY stateChanged)
    Q_PROPERTY(bool tagsSaving READ tagsSaving NOTIFY stateChanged)
    Q_PROPERTY(QString nameDialogTitle READ nameDialogTitle NOTIFY stateChanged)
    Q_PROPERTY(QString nameSaveLabel READ nameSaveLabel NOTIFY stateChanged)
public:
    static constexpr int kMaxDepth = 10;
    static constexpr int kFolderPageSize = 100;
    static constexpr int kTagSearchDelayMs = 300;
    static constexpr int kDeleteSettleMs = 200;

    explicit DriveItemActions(QObject *parent = nullptr);
    explicit DriveItemActions(core::Container &container, QObject *parent = nullptr);
    ~DriveItemActions() override;

    DesktopKnowledgeScreenState *screen() const;
    void setScreen(DesktopKnowledgeScreenState *screen);

    // --- Menus
    // A row's menu button (`anchored`, `anchor` its rectangle in the window)
    // or a secondary click (`anchor` the pointer). A secondary click on a row
    // of a selection of several items opens the selection menu.
    Q_INVOKABLE void openItemMenu(const QString &id, const QRectF &anchor, bool anchored, const QSizeF &window);
    Q_INVOKABLE void openSelectionMenu(const QPointF &position, const QSizeF &window);
    // The open folder's menu at its chevron (`anchor` in the window): from
    // its list item when known, else from the rights its path entry gives.
    Q_INVOKABLE void openCurrentFolderMenu(const QRectF &anchor, const QSizeF &window);
    // A tree folder's menu at its button.
    Q_INVOKABLE void openTreeFolderMenu(const QString &folderId, const QRectF &anchor, const QSizeF &window);
    Q_INVOKABLE void chooseMenuEntry(const QString &action);
    Q_INVOKABLE void hideMenu();
    // The keyboard in the open menu: the next (`delta` 1) or previous (-1)
    // enabled entry, and the choice of the entry it is on.
    Q_INVOKABLE void moveMenuFocus(int delta);
    Q_INVOKABLE void chooseFocusedMenuEntry();
    int menuFocused() const { return state().menu.focused; }
    bool menuOpen() const { return state().menu.open; }
    QVariantList menuEntries() const;
    QPointF menuPosition() const { return state().menu.position; }
    QString menuHeader() const { return state().menu.header; }

    // --- Item actions
    Q_INVOKABLE void handleRenameFile(const QString &id);
    Q_INVOKABLE void handleCurrentFolderRename();
    // The open folder deleted or moved: the view goes back to the top level.
    Q_INVOKABLE void handleCurrentFolderDelete();
    Q_INVOKABLE void handleCurrentFolderMove();
    Q_INVOKABLE void handleCurrentFolderTag();
    Q_INVOKABLE void handleCurrentFolderShare();
    Q_INVOKABLE void handleCurrentFolderDownload();
    Q_INVOKABLE void handleDelete(const QString &id);
    Q_INVOKABLE void handleSingleItemMove(const QString &id);
    Q_INVOKABLE void handleTag(const QString &id);
    Q_INVOKABLE void handleSingleDownload(const QString &id);
    Q_INVOKABLE void handleBuildKnowledge(const QString &id);
    Q_INVOKABLE void onAddFolder(bool fromFolderPanel);
    Q_INVOKABLE void onAddSubfolder(const QString &parentFolderId);

    // --- Items of another list (the shared-with-me section), handed over
    // whole: the same dialogs act on them, within what the caller allows.
    // The drive's own lists are left alone; the outcome is told through
    // handedOverFinished.
    void renameHandedOver(const models::KnowledgeDataResponse &item);
    void moveHandedOver(const QList<models::KnowledgeDataResponse> &items);
    void tagHandedOver(const QList<models::KnowledgeDataResponse> &items, bool bulk);
    void createFolderInHandedOver(const QString &parentFolderId, const QString &parentName);
    // The create-folder dialog for another screen (the canvas's add-to-
    // knowledge dialog): it collects the name, the location (starting at
    // `parentFolderId`) and the permission choice and hands them to `save`
    // (the location and the choice are none for the top level), which it
    // awaits and then closes. The drive's lists are left alone. An error
    // thrown by `save` keeps the dialog open.
    using FolderSave = FolderNamePrompt::FolderSave;
    void createFolderFor(const std::optional<QString> &parentFolderId, FolderSave save) override;
    // "Download failed" when a chosen download fails; `itemIds` (those of a
    // selection the download ends) come back with the outcome.
    void downloadHandedOver(const QList<models::DownloadItem> &items, const QStringList &itemIds);

    // --- Selection actions
    Q_INVOKABLE void handleBulkDelete();
    Q_INVOKABLE void handleBulkMove();
    Q_INVOKABLE void handleBulkTag();
    Q_INVOKABLE void handleBulkDownload();
    Q_INVOKABLE void handleBulkBuildKnowledge();
    // A selection of one item: its rename dialog, or its share dialog.
    Q_INVOKABLE void handleBulkRename();
    Q_INVOKABLE void handleBulkShare();
    bool canBulkDelete() const;
    bool canBulkBuildKnowledge() const;
    // Moving and editing tags: allowed for an empty selection, else when
    // every selected item may be moved.
    bool canBulkViewerRestrictedAction() const;
    // A selection of one folder the person may add a folder to.
    bool canCreateSubfolder() const;
    QVariantList selectionBarEntries() const;
    // A button of the selection bar; nothing while the selection does not allow it.
    Q_INVOKABLE void chooseSelectionBarEntry(const QString &action);

    // --- Create-folder and rename dialog
    Q_INVOKABLE void setNameText(const QString &text);
    Q_INVOKABLE void nameFieldFocused();
    Q_INVOKABLE void toggleLocationDropdown();
    Q_INVOKABLE void closeLocationDropdown();
    // "" chooses the top level.
    Q_INVOKABLE void chooseLocation(const QString &folderId);
    Q_INVOKABLE void setInheritParent(bool inherit);
    Q_INVOKABLE void saveName();
    Q_INVOKABLE void cancelName();
    // A click outside the dialog: closed at once, even while it saves.
    Q_INVOKABLE void dismissName();
    bool nameDialogOpen() const { return state().nameDialog.open; }
    bool nameDialogIsRename() const { return state().nameDialog.rename; }
    QString nameText() const { return state().nameDialog.text; }
    QString nameError() const { return state().nameDialog.error; }
    bool nameSaving() const { return state().nameDialog.saving; }
    bool nameCanSave() const;
    QString locationText() const;
    bool locationAtTop() const;
    bool locationLocked() const { return state().nameDialog.locationLocked; }
    bool locationDropdownOpen() const { return state().nameDialog.dropdownOpen; }
    QVariantList locationEntries() const;
    bool showsPermissions() const { return state().nameDialog.location.has_value(); }
    bool inheritParent() const { return state().nameDialog.inherit; }

    // --- Move dialog
    Q_INVOKABLE void moveOpenFolder(const QString &folderId);
    // -1: the top ("Knowledge").
    Q_INVOKABLE void moveToCrumb(int index);
    Q_INVOKABLE void confirmMove();
    Q_INVOKABLE void cancelMove();
    Q_INVOKABLE void dismissMove();
    Q_INVOKABLE void moveAddFolder();
    bool moveDialogOpen() const { return state().moveDialog.open; }
    QString moveTitle() const;
    QStringList moveCrumbs() const;
    QVariantList moveRows() const;
    bool moveAtRoot() const { return state().moveDialog.breadcrumbs.isEmpty(); }
    bool moveRootIsCurrent() const { return !state().moveDialog.folderId; }
    bool moveShowsEmpty() const;
    bool moveLoading() const { return state().moveDialog.isLoading; }
    bool moveCanMove() const { return state().moveDialog.canMove && !state().moveDialog.moving; }

    // --- Edit-tags dialog
    Q_INVOKABLE void toggleTagDropdown();
    Q_INVOKABLE void closeTagDropdown();
    Q_INVOKABLE void setTagSearch(const QString &text);
    Q_INVOKABLE void addTag(const QString &tagId);
    Q_INVOKABLE void removeTag(const QString &tagId);
    Q_INVOKABLE void saveTags();
    Q_INVOKABLE void cancelTags();
    bool tagsDialogOpen() const { return state().tagsDialog.open; }
    QString tagsSubtitle() const;
    QVariantList tagChips() const;
    QVariantList tagOptions() const;
    QString tagMenuText() const;
    bool tagMenuLoading() const;
    bool tagDropdownOpen() const { return state().tagsDialog.dropdownOpen; }
    bool tagsSaving() const { return state().tagsDialog.saving; }

    int mixedOwnCount() const { return state().mixedOwnCount; }
    int mixedSharedCount() const { return state().mixedSharedCount; }
    QString mixedOwnLine() const
    {
        return QStringLiteral("My files <b>%1 item(s)</b>").arg(state().mixedOwnCount);
    }
    QString mixedSharedLine() const
    {
        return QStringLiteral("Shared files <b>%1 item(s)</b>").arg(state().mixedSharedCount);
    }
    // The mixed delete confirmation's text: the own items' line and the
    // shared items' line, each with what happens to them.
    QString mixedDeleteMessage() const;
    QString nameDialogTitle() const
    {
        return state().nameDialog.rename ? QStringLiteral("Change name") : QStringLiteral("Create new folder");
    }
    QString nameSaveLabel() const
    {
        return state().nameDialog.saving ? QString()
               : state().nameDialog.rename ? QStringLiteral("Save")
                                           : QStringLiteral("Create folder");
    }

    // The service calls behind the dialogs, for tests that await them.
    QCoro::Task<void> performBulkDelete(BulkDeleteCategories categories, DeleteConfig config, QStringList itemIds);
    QCoro::Task<void> loadMoveLevel(std::optional<QString> parent);

Q_SIGNALS:
    // What the selection allows may have changed.
    void selectionBarChanged();
    // An action reached its end (the list shows its outcome).
    void actionFinished(const QString &action, bool succeeded);
    // A dialog opened for handed-over items ended: the action ("rename",
    // "move", "tag", "createFolder"), the items' ids and, for a rename, the
    // name the item now has.
    void handedOverFinished(const QString &action, bool succeeded, const QStringList &itemIds, const QString &name);

protected:
    void started() override;
    void onReset() override;

private:
    const models::KnowledgeDataResponse *itemById(const QString &id) const;
    QList<models::KnowledgeDataResponse> selectedItems() const;
    DriveViewer viewer() const;
    bool inFolder() const;
    void openNameDialog(FolderNameDialog dialog);
    void showCreateFolderModal(const std::optional<QString> &parentFolderId, bool locked,
                               const std::optional<QString> &lockedName);
    void askToDelete(const QList<models::KnowledgeDataResponse> &items);
    QCoro::Task<void> rename(int dialogId);
    QCoro::Task<void> createFolder(int dialogId);
    QCoro::Task<void> saveForCaller(int dialogId);
    QCoro::Task<void> deleteFailed(DeleteConfig config, bool trashFull);
    void openMoveDialog(const QList<models::KnowledgeDataResponse> &items, bool leavesOpenFolder,
                        bool handedOver = false);
    QCoro::Task<void> move(int dialogId);
    void afterMove(const MoveDialog &dialog);
    void openTagsDialog(const QList<models::KnowledgeDataResponse> &items, bool bulk, bool handedOver = false);
    QCoro::Task<void> loadTags(int dialogId);
    QCoro::Task<void> searchTagsLater(int dialogId, QString text);
    QCoro::Task<void> saveTagChanges(int dialogId);
    QCoro::Task<void> download(QList<models::DownloadItem> items, bool leaveSelection, bool handedOver = false,
                               QStringList handedIds = {});
    QCoro::Task<void> buildKnowledge(QStringList ids, bool leaveSelection);
    QCoro::Task<std::optional<bool>> showGating(int which);
    void refreshFolders(const std::optional<QString> &refreshChildrenOf, const QStringList &removedIds, bool silent);

    // The open folder: its list item, or one made from its path entry (no
    // item id then) when the lists do not hold it.
    std::optional<models::KnowledgeDataResponse> openFolderItem() const;
    void chooseOpenFolderEntry(const QString &action);
    void chooseTreeFolderEntry(const QString &action, const QString &folderId);
    QCoro::Task<void> buildTreeFolder(QString itemId);
    void askToDeleteTreeFolder(const models::KnowledgeDataResponse &folder);
    QCoro::Task<void> deleteTreeFolder(QString itemId, QString folderId, DeleteConfig config);
    // The share dialog; `changed` hears whether the item is still shared
    // after each change made in it.
    void shareItem(const QString &shareId, const QString &name, std::function<void(bool)> changed);

    QPointer<DesktopKnowledgeScreenState> m_screen;
    QMetaObject::Connection m_shareAdded;
    QMetaObject::Connection m_shareRemoved;
    QList<models::KnowledgeDataResponse> m_handedOver; // the items of the last hand-over
    int m_lastDialogId = 0;
    FolderSave m_folderSave; // of the dialog opened by createFolderFor
    core::Lane m_moveLevelLane;
    core::Lane m_tagLoadLane;
};

} // namespace kestrum
