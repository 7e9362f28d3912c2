#pragma once

#include "core/notifier.h"
#include "models/remote/knowledge_request/knowledge_download_request.h"
#include "models/remote/knowledge_response/list_folder_knowledge_response.h"
#include "models/remote/knowledge_response/list_knowledge_response.h"
#include "models/remote/knowledge_response/tag_knowledge_response.h"
#include "pages/knowledge/delete_mode.h"
#include "pages/knowledge/drive_item_rules.h"
#include "platforms/desktop/pages/knowledge/drive_move_dialog_state.h"
#include "platforms/desktop/pages/knowledge/drive_tags_dialog_state.h"
#include "platforms/desktop/widgets/folder_name_dialog_state.h"

#include <QObject>
#include <QPointF>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <qqmlintegration.h>

#include <functional>
#include <optional>

namespace kestrum {

class DriveScreen;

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

struct DriveItemActionsUIModel {
    DriveItemMenu menu;
    // The counts of the mixed delete dialog's lines.
    int mixedOwnCount = 0;
    int mixedSharedCount = 0;

    static DriveItemActionsUIModel getDefault() { return {}; }
    bool operator==(const DriveItemActionsUIModel &) const = default;
};

// What the person does with items of the drive: the item menu and the
// selection menu, and the actions behind them (create a folder, rename,
// move, edit tags, delete with its confirmation and the limit notices,
// download, build AI knowledge). Each dialog has a state of its own
// (`nameDialog`, `moveDialog`, `tagsDialog`), which these actions open for
// the items and whose outcome they show on the drive. Made by the drive
// view next to its screen state, with its dialogs' states; it lives and
// dies with them.
#ifdef Q_MOC_RUN
class DriveItemActions : public kestrum::core::NotifierBase {
#else
class DriveItemActions : public core::Notifier<DriveItemActionsUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    // The drive screen (a DriveScreen) whose items the actions act on.
    Q_PROPERTY(QObject *screen READ screen WRITE setScreen NOTIFY stateChanged)
    Q_PROPERTY(kestrum::DesktopFolderNameDialogState *nameDialog READ nameDialog WRITE setNameDialog NOTIFY dialogsChanged)
    Q_PROPERTY(kestrum::DriveMoveDialogState *moveDialog READ moveDialog WRITE setMoveDialog NOTIFY dialogsChanged)
    Q_PROPERTY(kestrum::DriveTagsDialogState *tagsDialog READ tagsDialog WRITE setTagsDialog NOTIFY dialogsChanged)
    // Menu
    Q_PROPERTY(bool menuOpen READ menuOpen NOTIFY stateChanged)
    Q_PROPERTY(QVariantList menuEntries READ menuEntries NOTIFY stateChanged)
    Q_PROPERTY(QPointF menuPosition READ menuPosition NOTIFY stateChanged)
    Q_PROPERTY(QString menuHeader READ menuHeader NOTIFY stateChanged)
    Q_PROPERTY(int menuFocused READ menuFocused NOTIFY stateChanged)
    // The header's selection bar: maps of desktop_header::SelectionBarEntry.
    Q_PROPERTY(QVariantList selectionBarEntries READ selectionBarEntries NOTIFY selectionBarChanged)
public:
    static constexpr int kMaxDepth = 10;

    explicit DriveItemActions(QObject *parent = nullptr);
    // Made outside QML (tests): with dialog states of its own.
    explicit DriveItemActions(core::Container &container, QObject *parent = nullptr);
    ~DriveItemActions() override;

    QObject *screen() const;
    void setScreen(QObject *screen);
    DesktopFolderNameDialogState *nameDialog() const { return m_nameDialog; }
    void setNameDialog(DesktopFolderNameDialogState *dialog);
    DriveMoveDialogState *moveDialog() const { return m_moveDialog; }
    void setMoveDialog(DriveMoveDialogState *dialog);
    DriveTagsDialogState *tagsDialog() const { return m_tagsDialog; }
    void setTagsDialog(DriveTagsDialogState *dialog);

    // --- Menus (opened at the screen's request)
    Q_INVOKABLE void chooseMenuEntry(const QString &action);
    Q_INVOKABLE void hideMenu();
    // The keyboard in the open menu: the next (`delta` 1) or previous (-1)
    // enabled entry, and the choice of the entry it is on.
    Q_INVOKABLE void moveMenuFocus(int delta);
    // The entry Tab reached (an enabled one) becomes the one the arrows go on from.
    Q_INVOKABLE void focusMenuEntry(int index);
    Q_INVOKABLE void chooseFocusedMenuEntry();
    int menuFocused() const { return state().menu.focused; }
    bool menuOpen() const { return state().menu.open; }
    QVariantList menuEntries() const;
    QPointF menuPosition() const { return state().menu.position; }
    QString menuHeader() const { return state().menu.header; }

    // "New folder": in the open folder, else in the one folder selected,
    // else at the top level (`fromFolderPanel`: never in the open folder).
    Q_INVOKABLE void onAddFolder(bool fromFolderPanel);

    // --- Items of another list (the shared-with-me section), handed over
    // whole: the same dialogs act on them, within what the caller allows.
    // The drive's own lists are left alone; the outcome is told through
    // handedOverFinished.
    void renameHandedOver(const models::KnowledgeDataResponse &item);
    void moveHandedOver(const QList<models::KnowledgeDataResponse> &items);
    void tagHandedOver(const QList<models::KnowledgeDataResponse> &items, bool bulk);
    void createFolderInHandedOver(const QString &parentFolderId, const QString &parentName);
    // "Download failed" when a chosen download fails; `itemIds` (those of a
    // selection the download ends) come back with the outcome.
    void downloadHandedOver(const QList<models::DownloadItem> &items, const QStringList &itemIds);

    // --- Selection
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

Q_SIGNALS:
    // What the selection allows may have changed.
    void selectionBarChanged();
    void dialogsChanged();
    // A dialog opened for handed-over items ended: the action ("rename",
    // "move", "tag", "createFolder"), the items' ids and, for a rename, the
    // name the item now has.
    void handedOverFinished(const QString &action, bool succeeded, const QStringList &itemIds, const QString &name);

protected:
    void onReset() override;

private Q_SLOTS:
    // A row's menu button (`anchored`, `anchor` its rectangle in the window)
    // or a secondary click (`anchor` the pointer). A secondary click on a row
    // of a selection of several items opens the selection menu.
    void openItemMenu(const QString &id, const QRectF &anchor, bool anchored, const QSizeF &window);
    // The open folder's menu at its chevron (`anchor` in the window): from
    // its list item when known, else from the rights its path entry gives.
    void openCurrentFolderMenu(const QRectF &anchor, const QSizeF &window);
    // A tree folder's menu at its button.
    void openTreeFolderMenu(const QString &folderId, const QRectF &anchor, const QSizeF &window);

private:
    void openSelectionMenu(const QPointF &position, const QSizeF &window);

    // --- What the menus' entries and the selection bar's buttons run
    void handleRenameFile(const QString &id);
    void handleCurrentFolderRename();
    // The open folder deleted or moved: the view goes back to the top level.
    void handleCurrentFolderDelete();
    void handleCurrentFolderMove();
    void handleCurrentFolderTag();
    void handleCurrentFolderShare();
    void handleCurrentFolderDownload();
    void handleDelete(const QString &id);
    void handleSingleItemMove(const QString &id);
    void handleTag(const QString &id);
    void handleSingleDownload(const QString &id);
    void handleBuildKnowledge(const QString &id);
    void onAddSubfolder(const QString &parentFolderId);
    void handleBulkDelete();
    void handleBulkMove();
    void handleBulkTag();
    void handleBulkDownload();
    void handleBulkBuildKnowledge();
    // A selection of one item: its rename dialog, or its share dialog.
    void handleBulkRename();
    void handleBulkShare();
    void performBulkDelete(BulkDeleteCategories categories, DeleteConfig config, QStringList itemIds);

    // What an opening of a dialog is for, kept until its outcome.
    struct NameOpening {
        bool forMove = false; // "Add new folder" of the move dialog
        bool handedOver = false; // an item of another list (see above)
        bool fromTree = false; // a folder of the folder tree renamed
        QString treeFolderId;
        bool renamesOpenFolder = false;
        bool renamesFolder = false; // a listed folder renamed
    };
    struct MoveOpening {
        bool leavesOpenFolder = false; // the open folder itself is moved
        bool fromTree = false; // a folder of the folder tree moved
        bool handedOver = false;
    };
    struct TagsOpening {
        bool handedOver = false;
        bool fromTree = false; // a folder of the folder tree
        bool forOpenFolder = false; // the open folder, listed at the top level
    };

    void ownDialogs(core::Container &container);
    const models::KnowledgeDataResponse *itemById(const QString &id) const;
    QList<models::KnowledgeDataResponse> selectedItems() const;
    DriveViewer viewer() const;
    bool inFolder() const;
    void openRename(const models::KnowledgeDataResponse &item, NameOpening opening);
    void showCreateFolderModal(const std::optional<QString> &parentFolderId, bool locked,
                               const std::optional<QString> &lockedName, NameOpening opening);
    void askToDelete(const QList<models::KnowledgeDataResponse> &items);
    void nameFinished(const FolderNameOutcome &outcome);
    QCoro::Task<void> afterCreate(FolderNameOutcome outcome, NameOpening opening);
    void afterRename(const FolderNameOutcome &outcome, const NameOpening &opening);
    QCoro::Task<void> deleteFailed(DeleteConfig config, bool trashFull);
    void openMoveDialog(const QList<models::KnowledgeDataResponse> &items, MoveOpening opening);
    void moveFinished(const MoveOutcome &outcome);
    void afterMove(const MoveOutcome &outcome, const MoveOpening &opening);
    void openTagsDialog(const QList<models::KnowledgeDataResponse> &items, bool bulk, TagsOpening opening);
    void tagsFinished(const TagsOutcome &outcome);
    void download(QList<models::DownloadItem> items, bool leaveSelection, bool handedOver = false,
                  QStringList handedIds = {});
    void buildKnowledge(QStringList ids, bool leaveSelection);
    QCoro::Task<std::optional<bool>> showGating(int which);
    void refreshFolders(const std::optional<QString> &refreshChildrenOf, const QStringList &removedIds, bool silent);

    // The open folder: its list item, or one made from its path entry (no
    // item id then) when the lists do not hold it.
    std::optional<models::KnowledgeDataResponse> openFolderItem() const;
    void chooseOpenFolderEntry(const QString &action);
    void chooseTreeFolderEntry(const QString &action, const QString &folderId);
    void buildTreeFolder(QString itemId);
    void askToDeleteTreeFolder(const models::KnowledgeDataResponse &folder);
    void deleteTreeFolder(models::KnowledgeDataResponse folder, DeleteConfig config);
    // The item operations this drive started, each heard back by its number.
    KnowledgeItemActions &itemActions();
    void whenEnded(int operation, std::function<void(const KnowledgeActionOutcome &)> then);
    // The share dialog; `changed` hears whether the item is still shared
    // after each change made in it.
    void shareItem(const QString &shareId, const QString &name, std::function<void(bool)> changed);

    QPointer<QObject> m_screenObject;
    DriveScreen *m_screen = nullptr; // the same object, while it lives
    QPointer<DesktopFolderNameDialogState> m_nameDialog;
    QPointer<DriveMoveDialogState> m_moveDialog;
    QPointer<DriveTagsDialogState> m_tagsDialog;
    QHash<int, NameOpening> m_nameOpenings;
    QHash<int, MoveOpening> m_moveOpenings;
    QHash<int, TagsOpening> m_tagsOpenings;
    QMetaObject::Connection m_shareAdded;
    QHash<int, std::function<void(const KnowledgeActionOutcome &)>> m_awaitedEnds;
    bool m_endsHeard = false;
    QMetaObject::Connection m_shareRemoved;
    QList<models::KnowledgeDataResponse> m_handedOver; // the items of the last hand-over
};

} // namespace kestrum
