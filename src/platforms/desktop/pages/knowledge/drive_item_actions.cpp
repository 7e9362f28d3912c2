/*
 * Carries out what a person does to drive items from the row, path and tree menus and the
 * selection bar: rename, move, tag, share, download, delete, build knowledge and add folders. A
 * menu is built from the person's rights and kept in the notifier's state; choosing an entry
 * checks it against that state and sends it to a handler. Handlers open a dialog or start an
 * operation and file a note under the returned number; when the end is reported, the note is taken
 * out and tells how to refresh the lists, the tree and the selection. The screen is reached
 * through an interface and may be absent, so late answers test for it again. Items handed over by
 * another list work without a screen and report through handedOverFinished.
 */
#include "platforms/desktop/pages/knowledge/drive_item_actions.h"

#include "app/assets/app_assets.h"
#include "app/storage/cache_auth.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "pages/knowledge/knowledge_item_permissions.h"
#include "pages/home/home_provider.h"
#include "pages/knowledge/download_notifier.h"
#include "pages/knowledge/drive_permissions.h"
#include "pages/knowledge/folder_list_notifier.h"
#include "pages/knowledge/knowledge_item_actions.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/rag_eligibility.h"
#include "pages/knowledge/rag_progress_polling.h"
#include "pages/knowledge/share_dialog_controller.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "platforms/desktop/pages/knowledge/anchored_menu.h"
#include "platforms/desktop/pages/knowledge/desktop_folder_panel_state.h"
#include "platforms/desktop/pages/knowledge/desktop_header_rules.h"
#include "platforms/desktop/pages/knowledge/drive_screen.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

#include <algorithm>
#include <memory>

namespace kestrum {

namespace {

// Unscoped, so the values convert to the int that showGating takes.
enum ItemGate { gateMaxDepth, gateFolderLimit, gateTrashFull };

} // namespace

// Makes no dialogs: with this constructor they have to come through the three setters, and until
// then the handlers that need one do nothing.
DriveItemActions::DriveItemActions(QObject *parent)
    : core::Notifier<DriveItemActionsUIModel>(core::Scope::Workspace, DriveItemActionsUIModel::getDefault(), parent)
{
}

DriveItemActions::DriveItemActions(core::Container &container, QObject *parent)
    : core::Notifier<DriveItemActionsUIModel>(container, core::Scope::Workspace, DriveItemActionsUIModel::getDefault(),
                                              parent)
{
    ownDialogs(container);
}

DriveItemActions::~DriveItemActions() = default;

// The dialogs are children of this object. They go through the setters so that their signals are
// connected in one place, whether made here or given from outside.
void DriveItemActions::ownDialogs(core::Container &container)
{
    setNameDialog(new DesktopFolderNameDialogState(container, this));
    setMoveDialog(new DriveMoveDialogState(container, this));
    setTagsDialog(new DriveTagsDialogState(container, this));
}

// Setting the dialog already held changes nothing, which keeps finished from being connected twice
// and handled twice. Null is allowed and leaves no dialog.
void DriveItemActions::setNameDialog(DesktopFolderNameDialogState *dialog)
{
    if (m_nameDialog == dialog)
        return;
    // The former dialog is let go but not deleted; without this its late outcome would still
    // arrive here.
    if (m_nameDialog)
        disconnect(m_nameDialog, nullptr, this, nullptr);
    m_nameDialog = dialog;
    if (m_nameDialog)
        connect(m_nameDialog, &DesktopFolderNameDialogState::finished, this, &DriveItemActions::nameFinished);
    Q_EMIT dialogsChanged();
}

void DriveItemActions::setMoveDialog(DriveMoveDialogState *dialog)
{
    if (m_moveDialog == dialog)
        return;
    if (m_moveDialog)
        disconnect(m_moveDialog, nullptr, this, nullptr);
    m_moveDialog = dialog;
    if (m_moveDialog) {
        connect(m_moveDialog, &DriveMoveDialogState::finished, this, &DriveItemActions::moveFinished);
        // "Add new folder" of the move dialog: the new folder joins the level shown.
        connect(m_moveDialog, &DriveMoveDialogState::newFolderRequested, this,
                [this](const std::optional<QString> &target, const std::optional<QString> &name) {
                    if (!m_nameDialog)
                        return;
                    // Note the opening under the dialog's number, so that afterCreate knows to
                    // reload the move dialog's level instead of refreshing the screen.
                    const int id = m_nameDialog->openCreate(target, true, name, target.has_value());
                    m_nameOpenings.insert(id, NameOpening{.forMove = true});
                });
    }
    Q_EMIT dialogsChanged();
}

void DriveItemActions::setTagsDialog(DriveTagsDialogState *dialog)
{
    // Same order as for the other dialogs: let go of the old one, take the new one, connect, then
    // announce the change.
    if (m_tagsDialog == dialog)
        return;
    if (m_tagsDialog)
        disconnect(m_tagsDialog, nullptr, this, nullptr);
    m_tagsDialog = dialog;
    if (m_tagsDialog)
        connect(m_tagsDialog, &DriveTagsDialogState::finished, this, &DriveItemActions::tagsFinished);
    Q_EMIT dialogsChanged();
}

void DriveItemActions::onReset()
{
    // Items handed over, and what the dialogs were opened for, belong to
    // the workspace left behind.
    m_handedOver.clear();
    // An outcome that arrives after this finds no note and gets a default one, and an operation
    // that ends finds no callback and is passed over.
    m_nameOpenings.clear();
    m_moveOpenings.clear();
    m_tagsOpenings.clear();
    m_awaitedEnds.clear();
}

// Takes the screen as a QObject for its signals and as a DriveScreen for its calls. An object that
// isn't a DriveScreen is kept and logged, but m_screen stays null and the actions that need a
// screen do nothing.
void DriveItemActions::setScreen(QObject *screen)
{
    if (m_screenObject == screen)
        return;
    // Drops every connection from the former screen, so its menus and selection no longer reach
    // this object.
    if (m_screenObject)
        disconnect(m_screenObject, nullptr, this, nullptr);
    m_screenObject = screen;
    m_screen = qobject_cast<DriveScreen *>(screen);
    if (screen && !m_screen)
        qCWarning(lcState) << "Drive item actions: the screen given is no drive screen";
    if (m_screen) {
        // Clears the interface pointer when the screen goes, so the tests of m_screen made after a
        // wait hold.
        connect(screen, &QObject::destroyed, this, [this] { m_screen = nullptr; });
        // The menus the screen's rows, path and tree ask for.
        connect(screen, SIGNAL(itemMenuRequested(QString, QRectF, bool, QSizeF)), this,
                SLOT(openItemMenu(QString, QRectF, bool, QSizeF)));
        connect(screen, SIGNAL(currentFolderMenuRequested(QRectF, QSizeF)), this,
                SLOT(openCurrentFolderMenu(QRectF, QSizeF)));
        connect(screen, SIGNAL(treeFolderMenuRequested(QString, QRectF, QSizeF)), this,
                SLOT(openTreeFolderMenu(QString, QRectF, QSizeF)));
        // The selection, or the items it names, changed.
        for (const char *changed : {SIGNAL(stateChanged()), SIGNAL(listChanged()), SIGNAL(searchChanged())})
            connect(screen, changed, this, SIGNAL(selectionBarChanged()));
    }
    // Both are announced even for a null screen, so views drop what they showed of the old one.
    Q_EMIT stateChanged();
    Q_EMIT selectionBarChanged();
}

// Reads its counts from the state, so askToDelete has to store them first. With two own and one
// shared item it gives the own line and its text, an empty line, then the shared line and its
// text, joined by HTML breaks.
QString DriveItemActions::mixedDeleteMessage() const
{
    QStringList lines;
    if (state().mixedOwnCount > 0)
        lines << mixedOwnLine() << QStringLiteral("Deleted for everyone and moved to Trash");
    if (state().mixedSharedCount > 0) {
        // The empty entry becomes a blank line between the two parts, and is left out when the
        // shared part stands alone.
        if (!lines.isEmpty())
            lines << QString();
        lines << mixedSharedLine() << QStringLiteral("Removed from your list (original remains)");
    }
    return lines.join(QStringLiteral("<br>"));
}

// --- Reading the screen

const models::KnowledgeDataResponse *DriveItemActions::itemById(const QString &id) const
{
    // The screen's item comes first and the handed-over ones are the fallback. The pointer leads
    // into a list held elsewhere, so use it at once and copy the item before anything that may
    // reload or replace that list.
    if (const models::KnowledgeDataResponse *own = m_screen ? m_screen->itemById(id) : nullptr)
        return own;
    for (const models::KnowledgeDataResponse &item : m_handedOver) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

// Follows the order of the list, not the order of selecting. A selected id that the current list
// doesn't hold is left out, so this can be shorter than selectedIds.
QList<models::KnowledgeDataResponse> DriveItemActions::selectedItems() const
{
    QList<models::KnowledgeDataResponse> out;
    if (!m_screen)
        return out;
    const QStringList selected = m_screen->selectedIds();
    for (const auto &item : m_screen->currentList()) {
        if (selected.contains(item.id))
            out.append(item);
    }
    return out;
}

// Without a container the viewer is a default one.
DriveViewer DriveItemActions::viewer() const
{
    return container() ? drive_viewer::signedIn(*container()) : DriveViewer();
}

bool DriveItemActions::inFolder() const
{
    return m_screen && m_screen->currentFolderId().has_value();
}

// The optional id names the folder whose children load again, and removedIds the folders that are
// gone. Without a screen nothing happens.
void DriveItemActions::refreshFolders(const std::optional<QString> &refreshChildrenOf, const QStringList &removedIds,
                                      bool silent)
{
    if (m_screen)
        m_screen->refreshFolderPanel(refreshChildrenOf, std::nullopt, removedIds, silent);
}

// --- Menus

void DriveItemActions::openItemMenu(const QString &id, const QRectF &anchor, bool anchored, const QSizeF &window)
{
    if (!m_screen || !container())
        return;
    const QStringList selected = m_screen->selectedIds();
    // A menu opened at the pointer on one of several selected items acts on the whole selection.
    // An anchored menu, or one on an item outside the selection, acts on that item alone.
    if (!anchored && selected.size() > 1 && selected.contains(id)) {
        openSelectionMenu(anchor.topLeft(), window);
        return;
    }
    const models::KnowledgeDataResponse *item = itemById(id);
    if (!item)
        return;
    const DriveViewer person = viewer();
    // Ownership is compared by user id and passed on, since it counts for whether knowledge can be
    // built and for the reason given when it can't.
    const bool isOwner = item->owner.id == person.userId;
    file_context_menu::ItemMenuInput input;
    input.permissions = drive_permissions::forItem(person, *item);
    input.deleteMode = delete_mode_helper::getDeleteMode(person, *item);
    input.isFolder = item->isFolder();
    // The role is compared without regard to case; a missing role becomes an empty text and so
    // doesn't count as member.
    input.isWorkspaceMember = container()->get<CacheAuth>()
                                  .originalWorkspace()
                                  .userRole.value_or(QString())
                                  .compare(QLatin1String("member"), Qt::CaseInsensitive)
        == 0;
    input.showBuildKnowledge = true;
    input.showAnalyze = true;
    input.canBuildKnowledge = rag_eligibility::canBuildKnowledge(*item, isOwner);
    input.buildKnowledgeReason = rag_eligibility::buildKnowledgeReason(*item, isOwner);
    const QList<FileMenuEntry> entries = file_context_menu::itemEntries(input);
    // The place depends on the number of entries, so the entries have to be built first.
    const QPointF at = file_context_menu::place(anchor, anchored, window, int(entries.size()));
    update([&](DriveItemActionsUIModel &next) {
        // Only the id is kept, not the item: the list may reload while the menu is open, and the
        // item is looked up again when an entry is chosen.
        next.menu = DriveItemMenu{true, entries, at, QString(), id, DriveMenuTarget::item, QString(), {}};
    });
}

// Combines the rights of all selected items for tag and move. Building needs just one eligible
// item, while deleting needs every item to allow it.
void DriveItemActions::openSelectionMenu(const QPointF &position, const QSizeF &window)
{
    const QList<models::KnowledgeDataResponse> items = selectedItems();
    if (items.isEmpty())
        return;
    const DriveViewer person = viewer();
    QList<DrivePermissionSet> sets;
    for (const auto &item : items)
        sets.append(drive_permissions::forItem(person, item));
    const DrivePermissionSet permission = drive_permissions::aggregate(sets);
    const BulkDeleteCategories categories = delete_mode_helper::categorizeFiles(person, items);
    // The bulk mode decides the wording of the delete entry, so the label fits what deleting this
    // mix of items would do.
    const DeleteMode mode = delete_mode_helper::getBulkDeleteMode(categories);
    file_context_menu::SelectionMenuInput input;
    input.canBuildKnowledge = canBulkBuildKnowledge();
    input.canDelete = canBulkDelete();
    input.canTag = permission.canTag;
    input.canMove = permission.canMove;
    input.deleteLabel = DeleteConfig::forMode(mode).menuLabel;
    const QList<FileMenuEntry> entries = file_context_menu::selectionEntries(input);
    const QPointF at = file_context_menu::place(QRectF(position, QSizeF()), false, window, int(entries.size()));
    // Counts the selected ids, not the items found in the current list.
    const QString header = QString::number(m_screen->selectedIds().size()) + QStringLiteral(" items selected");
    update([&](DriveItemActionsUIModel &next) {
        next.menu = DriveItemMenu{true, entries, at, header, QString(), DriveMenuTarget::selection, QString(), {}};
    });
}

// Puts in a fresh menu instead of only closing the old one, so no target, id or inert entry is
// carried into the next.
void DriveItemActions::hideMenu()
{
    update([](DriveItemActionsUIModel &next) { next.menu = DriveItemMenu(); });
}

// Moves the keyboard focus to the next enabled entry and wraps at both ends. Only the sign of
// delta counts: any positive value is one step down, any negative one step up.
void DriveItemActions::moveMenuFocus(int delta)
{
    const DriveItemMenu &menu = state().menu;
    const int count = int(menu.entries.size());
    if (!menu.open || count == 0 || delta == 0)
        return;
    const int step = delta > 0 ? 1 : -1;
    // With nothing focused it starts just outside the list: of four entries, down goes from -1 to
    // 0 and up from 4 to 3.
    int at = menu.focused < 0 ? (step > 0 ? -1 : count) : menu.focused;
    // At most one full round, so a menu with only disabled entries ends the loop and leaves the
    // focus alone.
    for (int tried = 0; tried < count; ++tried) {
        // Adding count keeps the left side from going negative: up from 0 in a menu of four is (0
        // - 1 + 4) % 4 = 3.
        at = (at + step + count) % count;
        if (menu.entries.at(at).enabled) {
            update([at](DriveItemActionsUIModel &next) { next.menu.focused = at; });
            return;
        }
    }
}

// Ignores an index out of range, a disabled entry and the entry already focused, so repeated calls
// for the same entry don't update the state.
void DriveItemActions::focusMenuEntry(int index)
{
    const DriveItemMenu &menu = state().menu;
    if (menu.open && index >= 0 && index < menu.entries.size() && index != menu.focused && menu.entries.at(index).enabled)
        update([index](DriveItemActionsUIModel &next) { next.menu.focused = index; });
}

// Goes through chooseMenuEntry, so the keyboard and the pointer meet the same checks.
void DriveItemActions::chooseFocusedMenuEntry()
{
    const DriveItemMenu &menu = state().menu;
    if (menu.open && menu.focused >= 0 && menu.focused < menu.entries.size())
        chooseMenuEntry(menu.entries.at(menu.focused).action);
}

// Turns the entries into maps for the view, in the same order, so a row's index there fits
// focusMenuEntry.
QVariantList DriveItemActions::menuEntries() const
{
    QVariantList out;
    for (const FileMenuEntry &entry : state().menu.entries)
        out.append(entry.toMap());
    return out;
}

void DriveItemActions::chooseMenuEntry(const QString &action)
{
    // A copy, because hideMenu below clears the menu in the state while its target, ids and inert
    // list are still needed. It also keeps the entry list alive when action refers into it, as it
    // does when called by chooseFocusedMenuEntry.
    const DriveItemMenu menu = state().menu;
    const auto chosen = std::find_if(menu.entries.cbegin(), menu.entries.cend(),
                                     [&](const FileMenuEntry &entry) { return entry.action == action; });
    // An action that the open menu doesn't offer, or offers disabled, is dropped.
    if (!menu.open || chosen == menu.entries.cend() || !chosen->enabled)
        return;
    // Closed before the handler runs, so a dialog opened by it doesn't share the screen with the
    // menu. An inert entry stops right after this.
    hideMenu();
    if (menu.inert.contains(action))
        return;
    if (menu.target == DriveMenuTarget::openFolder) {
        chooseOpenFolderEntry(action);
        return;
    }
    if (menu.target == DriveMenuTarget::treeFolder) {
        chooseTreeFolderEntry(action, menu.folderId);
        return;
    }
    // Rename, analyze, share and createSubfolder need a single item, so for a selection they fall
    // through without effect; the others have a form for each case.
    const bool selection = menu.target == DriveMenuTarget::selection;
    if (action == QLatin1String("rename") && !selection)
        handleRenameFile(menu.itemId);
    else if (action == QLatin1String("move"))
        selection ? handleBulkMove() : handleSingleItemMove(menu.itemId);
    else if (action == QLatin1String("tag"))
        selection ? handleBulkTag() : handleTag(menu.itemId);
    else if (action == QLatin1String("delete"))
        selection ? handleBulkDelete() : handleDelete(menu.itemId);
    else if (action == QLatin1String("analyze") && !selection && m_screen) {
        // The report is asked for by the folder's own id, not by the id of its list item, so an
        // item without a folderId opens none.
        if (const auto *item = itemById(menu.itemId); item && item->folderId)
            m_screen->openAnalyzeReport(QStringLiteral("folder"), *item->folderId);
    } else if (action == QLatin1String("share") && !selection && m_screen)
        m_screen->openShareDialog(menu.itemId);
    else if (action == QLatin1String("download"))
        selection ? handleBulkDownload() : handleSingleDownload(menu.itemId);
    else if (action == QLatin1String("buildKnowledge"))
        selection ? handleBulkBuildKnowledge() : handleBuildKnowledge(menu.itemId);
    else if (action == QLatin1String("createSubfolder") && !selection) {
        if (const auto *item = itemById(menu.itemId); item && item->folderId)
            onAddSubfolder(*item->folderId);
    }
}

// Builds the menu of the open folder from its full item when the screen has it, and otherwise from
// the last entry of the path, which knows only a role and a few flags.
void DriveItemActions::openCurrentFolderMenu(const QRectF &anchor, const QSizeF &window)
{
    if (!m_screen || !container() || !m_screen->currentFolderId())
        return;
    const DriveViewer person = viewer();
    const bool isMember = container()->get<CacheAuth>()
                              .originalWorkspace()
                              .userRole.value_or(QString())
                              .compare(QLatin1String("member"), Qt::CaseInsensitive)
        == 0;
    QList<FileMenuEntry> entries;
    QStringList inert;
    if (const auto folder = m_screen->getCurrentFolderFile()) {
        file_context_menu::ItemMenuInput input;
        input.permissions = drive_permissions::forItem(person, *folder);
        input.deleteMode = delete_mode_helper::getDeleteMode(person, *folder);
        input.isFolder = true;
        input.isWorkspaceMember = isMember;
        input.showCreateSubfolder = true;
        entries = file_context_menu::itemEntries(input);
    } else {
        const FolderBreadcrumb crumbs = m_screen->breadcrumb();
        if (crumbs.isEmpty())
            return;
        // The last entry of the path is the open folder itself.
        const FolderBreadcrumbFolder &crumb = crumbs.constLast();
        const QString role = crumb.permissionType.value_or(QString()).toLower();
        // No role at all counts as full rights but not as editor standing: a missing type gives
        // true and false, "Editor" gives true and true, "viewer" gives false and false.
        // Lower-casing the role first makes the case irrelevant.
        const bool fullRights = !crumb.permissionType || role == u"owner" || role == u"editor";
        const bool editorStanding = role == u"owner" || role == u"editor";
        file_context_menu::DefaultMenuInput input;
        input.isPermissionUpdate = fullRights;
        input.isFolderEditor = editorStanding;
        input.isShareFile = true;
        input.isShareFolder = crumb.isShared.value_or(false);
        input.isWorkspaceMember = isMember;
        input.showCreateSubfolder = fullRights;
        entries = file_context_menu::defaultEntries(input);
        // Only what the path's rights allow does something.
        const bool deletes = crumb.canDelete ? *crumb.canDelete : fullRights;
        // An inert entry stays in the menu, but choosing it only closes the menu. An explicit
        // canDelete wins over the role, so a viewer with canDelete set can delete while move,
        // rename, tag and createSubfolder stay inert.
        if (!deletes)
            inert << QStringLiteral("delete");
        if (!fullRights)
            inert << QStringLiteral("move") << QStringLiteral("rename") << QStringLiteral("tag")
                  << QStringLiteral("createSubfolder");
    }
    const QPointF at = file_context_menu::place(anchor, true, window, int(entries.size()));
    update([&](DriveItemActionsUIModel &next) {
        // No id is stored: the open folder is looked up when an entry is chosen.
        next.menu = DriveItemMenu{true, entries, at, QString(), QString(), DriveMenuTarget::openFolder, QString(), inert};
    });
}

void DriveItemActions::openTreeFolderMenu(const QString &folderId, const QRectF &anchor, const QSizeF &window)
{
    if (!m_screen || !container() || !m_screen->folderPanel())
        return;
    // The tree's panel is asked for the folder, as it may be one that no list of the screen holds.
    const auto folder = m_screen->folderPanel()->folderItem(folderId);
    if (!folder)
        return;
    const DriveViewer person = viewer();
    file_context_menu::ItemMenuInput input;
    input.permissions = drive_permissions::forItem(person, *folder);
    input.deleteMode = delete_mode_helper::getDeleteMode(person, *folder);
    input.isFolder = true;
    input.isWorkspaceMember = container()->get<CacheAuth>()
                                  .originalWorkspace()
                                  .userRole.value_or(QString())
                                  .compare(QLatin1String("member"), Qt::CaseInsensitive)
        == 0;
    input.showBuildKnowledge = true;
    // For a tree folder a viewer entry alone rules out building; the list's rows ask
    // rag_eligibility instead.
    input.canBuildKnowledge = !drive_permissions::folderHasViewerEntry(*folder);
    input.showCreateSubfolder = true;
    const QList<FileMenuEntry> entries = file_context_menu::itemEntries(input);
    const QPointF at = file_context_menu::place(anchor, true, window, int(entries.size()));
    update([&](DriveItemActionsUIModel &next) {
        // Two ids are kept: the item's id and the tree's folder id. chooseTreeFolderEntry uses the
        // second to find the folder again.
        next.menu = DriveItemMenu{true, entries, at, QString(), folder->id, DriveMenuTarget::treeFolder, folderId, {}};
    });
}

// Called with an action that chooseMenuEntry has already matched with an enabled entry. An action
// not named here has no effect.
void DriveItemActions::chooseOpenFolderEntry(const QString &action)
{
    if (action == QLatin1String("rename"))
        handleCurrentFolderRename();
    else if (action == QLatin1String("move"))
        handleCurrentFolderMove();
    else if (action == QLatin1String("tag"))
        handleCurrentFolderTag();
    else if (action == QLatin1String("share"))
        handleCurrentFolderShare();
    else if (action == QLatin1String("download"))
        handleCurrentFolderDownload();
    else if (action == QLatin1String("delete"))
        handleCurrentFolderDelete();
    else if (action == QLatin1String("createSubfolder"))
        onAddFolder(false);
}

// Gives the open folder as an item: the screen's own when there is one, else one put together from
// the path, or nothing at the top level.
std::optional<models::KnowledgeDataResponse> DriveItemActions::openFolderItem() const
{
    if (!m_screen || !m_screen->currentFolderId())
        return std::nullopt;
    if (auto folder = m_screen->getCurrentFolderFile())
        return folder;
    const FolderBreadcrumb crumbs = m_screen->breadcrumb();
    if (crumbs.isEmpty())
        return std::nullopt;
    models::KnowledgeDataResponse folder;
    folder.folderId = crumbs.constLast().id;
    folder.originalFilename = crumbs.constLast().folderName;
    folder.mimeType = QStringLiteral("folder");
    folder.isKnowledgeShared = crumbs.constLast().isShared.value_or(false);
    return folder;
}

void DriveItemActions::handleCurrentFolderTag()
{
    const auto folder = openFolderItem();
    // Tags are stored by item id, so a folder known only from the path opens no dialog.
    if (!folder || folder->id.isEmpty())
        return;
    openTagsDialog({*folder}, false, TagsOpening{.forOpenFolder = true});
}

void DriveItemActions::handleCurrentFolderShare()
{
    const auto folder = openFolderItem();
    if (!folder || !container())
        return;
    const QString shareId = folder->folderId.value_or(QString());
    if (shareId.isEmpty()) {
        qCWarning(lcState) << "Null folderId for folder file in handleCurrentFolderShare";
        return;
    }
    // Copied out of the local folder, since the callback runs later, when the share dialog reports
    // a change.
    const QString itemId = folder->id;
    shareItem(shareId, folder->originalFilename, [this, itemId, shareId](bool shared) {
        if (!m_screen)
            return;
        // The list is updated only if the item id is known; the path's entry goes by folder id and
        // is updated either way.
        if (!itemId.isEmpty())
            KnowledgeProvider::fileList(*container()).updateFileInList(itemId, false, std::nullopt, std::nullopt, shared);
        m_screen->setPathFolderShared(shareId, shared);
        const FolderBreadcrumb crumbs = m_screen->breadcrumb();
        // The children of the parent load again: with the path A, B, C and C open, index 3 - 2 = 1
        // gives B. With a single entry there is no parent folder and nullopt is passed.
        refreshFolders(crumbs.size() >= 2 ? std::optional<QString>(crumbs.at(crumbs.size() - 2).id) : std::nullopt, {},
                       true);
    });
}

void DriveItemActions::handleCurrentFolderDownload()
{
    const auto folder = openFolderItem();
    if (!folder || !container())
        return;
    const QString folderId = folder->folderId.value_or(QString());
    // A folder is downloaded by its folderId; without one the person gets a message and no
    // operation starts.
    if (folderId.isEmpty()) {
        container()->get<ToastHelper>().showSuccess(QStringLiteral("Download failed: Invalid folder data"));
        return;
    }
    models::DownloadItem entry;
    entry.type = QStringLiteral("folder");
    entry.id = folderId;
    download({entry}, false);
}

// Opens the share dialog and calls changed with true when the item was shared and with false when
// a permission was removed. Needs a container.
void DriveItemActions::shareItem(const QString &shareId, const QString &name, std::function<void(bool)> changed)
{
    ShareDialogController &dialog = container()->get<ShareDialogController>();
    // Only the latest share is followed. Without dropping the former connections, one change would
    // also call the callbacks of dialogs opened earlier.
    disconnect(m_shareAdded);
    disconnect(m_shareRemoved);
    // The controller is shared, so its signal may name other items; the id is compared before the
    // callback runs. Both connections are in place before show.
    m_shareAdded = connect(&dialog, &ShareDialogController::shared, this, [shareId, changed](const QStringList &ids) {
        if (ids.contains(shareId))
            changed(true);
    });
    m_shareRemoved = connect(&dialog, &ShareDialogController::permissionRemoved, this,
                             [shareId, changed](const QStringList &ids) {
                                 if (ids.contains(shareId))
                                     changed(false);
                             });
    dialog.show(shareId, name);
}

// --- A folder of the folder tree

void DriveItemActions::chooseTreeFolderEntry(const QString &action, const QString &folderId)
{
    if (!m_screen || !m_screen->folderPanel() || !container())
        return;
    // Looked up again, as the tree may have changed while the menu was open; a folder that is gone
    // ends the action.
    const auto found = m_screen->folderPanel()->folderItem(folderId);
    if (!found)
        return;
    const models::KnowledgeDataResponse folder = *found;
    if (action == QLatin1String("buildKnowledge")) {
        buildTreeFolder(folder.id);
    } else if (action == QLatin1String("createSubfolder")) {
        // The right is tested on choosing, so a folder with a viewer entry answers with a message
        // instead of the dialog.
        if (drive_permissions::folderHasViewerEntry(folder))
            container()->get<ToastHelper>().showSuccess(QStringLiteral("You do not have permission to create subfolder"));
        else
            onAddSubfolder(folderId);
    } else if (action == QLatin1String("download")) {
        models::DownloadItem entry;
        entry.type = QStringLiteral("folder");
        entry.id = folderId;
        download({entry}, false);
    } else if (action == QLatin1String("delete")) {
        askToDeleteTreeFolder(folder);
    } else if (action == QLatin1String("tag")) {
        openTagsDialog({folder}, false, TagsOpening{.fromTree = true});
    } else if (action == QLatin1String("share")) {
        // The dialog is opened by folder id. After a change the path's entry is set first, then
        // the panel is told to refresh its content, with no removed folder named.
        shareItem(folderId, folder.originalFilename, [this, folderId](bool shared) {
            if (!m_screen)
                return;
            m_screen->setPathFolderShared(folderId, shared);
            m_screen->onPanelContentRefreshNeeded(std::nullopt);
        });
    } else if (action == QLatin1String("rename")) {
        // Rename works by the item's id while the tree finds its entries by folder id, so the note
        // carries the latter.
        openRename(folder, NameOpening{.fromTree = true, .treeFolderId = folderId});
    } else if (action == QLatin1String("move") && m_moveDialog) {
        // A folder move names the folder by folder id and its list entry by item id; the note
        // sends the end of the move into the tree branch of afterMove.
        const int id = m_moveDialog->openFor({}, {folderId}, {folder.id}, folderId, folderId);
        m_moveOpenings.insert(id, MoveOpening{.fromTree = true});
    }
}

// Starts a build for one item and leaves the rest to the callback. On success the content is
// refreshed before progress polling starts, and on failure neither happens.
void DriveItemActions::buildTreeFolder(QString itemId)
{
    const int started = itemActions().startBuild({itemId});
    whenEnded(started, [this](const KnowledgeActionOutcome &outcome) {
        if (!m_screen)
            return;
        if (!outcome.succeeded) {
            container()->get<ToastHelper>().showError(S::current().toast_build_knowledge_failed());
            return;
        }
        container()->get<ToastHelper>().showSuccess(S::current().toast_build_knowledge_started());
        m_screen->onPanelContentRefreshNeeded(std::nullopt);
        container()->get<RagProgressPolling>().startPolling();
    });
}

// Asks before deleting one tree folder; in the disabled mode it returns without a question.
void DriveItemActions::askToDeleteTreeFolder(const models::KnowledgeDataResponse &folder)
{
    const DeleteMode mode = delete_mode_helper::getDeleteMode(viewer(), folder);
    if (mode == DeleteMode::disabled)
        return;
    const DeleteConfig config = DeleteConfig::forMode(mode, 1);
    QString message = config.message;
    // Only the trash question names the folder. Both texts go into one arg call, so a folder name
    // that itself contains "%2" isn't taken for a placeholder.
    if (mode == DeleteMode::moveToTrash)
        message = QStringLiteral("\"%1\" %2").arg(folder.originalFilename, config.message);
    // Runs when the person confirms, long after this method returned, so the folder and the
    // wording are copied in. A folder without an id starts no deletion.
    auto confirm = whileAlive([this, folder, config] {
        if (folder.folderId && !folder.folderId->isEmpty())
            deleteTreeFolder(folder, config);
    });
    container()->get<DialogHost>().showDeleteConfirmation(config.title, message, config.confirmLabel, std::move(confirm),
                                                          {});
}

void DriveItemActions::deleteTreeFolder(models::KnowledgeDataResponse folder, DeleteConfig config)
{
    const QString folderId = folder.folderId.value_or(QString());
    // The request carries the folder id for the deletion itself and the item with its id for the
    // lists.
    KnowledgeDeletion deletion{{.folderIds = {folderId}}, {folder.id}, {folder}, {}, true, false};
    const int started = itemActions().startDeleteListed(deletion);
    whenEnded(started, [this, folderId, config](const KnowledgeActionOutcome &outcome) {
        if (!m_screen)
            return;
        if (!outcome.succeeded) {
            qCDebug(lcState) << "Error deleting folder:" << outcome.message;
            container()->get<ToastHelper>().showSuccess(QStringLiteral("Failed to delete folder"));
            return;
        }
        container()->get<ToastHelper>().showSuccess(config.successMessage);
        // First the tree drops the folder, then the panel content is refreshed with the removed
        // id. Neither is done after a failure, so the folder stays in view.
        refreshFolders(std::nullopt, {folderId}, false);
        m_screen->onPanelContentRefreshNeeded(folderId);
    });
}

// --- Selection

bool DriveItemActions::canBulkDelete() const
{
    const QList<models::KnowledgeDataResponse> items = selectedItems();
    // The empty case needs its own test, since all_of is true for no items.
    return !items.isEmpty()
        && std::all_of(items.cbegin(), items.cend(), [](const auto &item) { return item.canDelete; });
}

// One eligible item is enough to offer the action; handleBulkBuildKnowledge leaves the others out
// when it runs.
bool DriveItemActions::canBulkBuildKnowledge() const
{
    const QString userId = viewer().userId;
    const QList<models::KnowledgeDataResponse> items = selectedItems();
    return std::any_of(items.cbegin(), items.cend(), [&](const auto &item) {
        return rag_eligibility::canBuildKnowledge(item, item.owner.id == userId);
    });
}

bool DriveItemActions::canBulkViewerRestrictedAction() const
{
    const QList<models::KnowledgeDataResponse> items = selectedItems();
    // With no items there is nothing that restricts, so the answer is true, unlike canBulkDelete.
    if (items.isEmpty())
        return true;
    const DriveViewer person = viewer();
    QList<DrivePermissionSet> sets;
    for (const auto &item : items)
        sets.append(drive_permissions::forItem(person, item));
    // The combined canMove stands for both moving and editing tags in the selection bar.
    return drive_permissions::aggregate(sets).canMove;
}

// Needs exactly one selected item; the size is tested first, so constFirst isn't reached on an
// empty list.
bool DriveItemActions::canCreateSubfolder() const
{
    const QList<models::KnowledgeDataResponse> items = selectedItems();
    return items.size() == 1 && drive_permissions::forItem(viewer(), items.constFirst()).canCreateSubfolder;
}

// Works out the bar's entries anew on each call from the current selection. Outside selection
// mode, or without a screen, there are none.
QVariantList DriveItemActions::selectionBarEntries() const
{
    QVariantList out;
    if (!m_screen || !m_screen->isSelectionMode())
        return out;
    desktop_header::SelectionBarInput input;
    input.selectedCount = m_screen->selectedCount();
    input.canBuildKnowledge = canBulkBuildKnowledge();
    input.canMove = canBulkViewerRestrictedAction();
    input.canEditTags = input.canMove;
    input.canDelete = canBulkDelete();
    input.canCreateSubfolder = canCreateSubfolder();
    input.folderId = m_screen->selectedFolderId();
    for (const auto &entry : desktop_header::selectionBarEntries(input))
        out.append(entry.toMap());
    return out;
}

void DriveItemActions::chooseSelectionBarEntry(const QString &action)
{
    // The entries are worked out again at the moment of choosing, so a selection that has changed
    // since the bar was drawn can't start an action it no longer allows. A match also means that
    // the screen is there, which the branches below rely on.
    const QVariantList entries = selectionBarEntries();
    const auto chosen = std::find_if(entries.cbegin(), entries.cend(), [&](const QVariant &entry) {
        return entry.toMap().value(QStringLiteral("action")).toString() == action;
    });
    if (chosen == entries.cend() || !chosen->toMap().value(QStringLiteral("enabled")).toBool())
        return;
    hideMenu();
    if (action == QLatin1String("buildKnowledge"))
        handleBulkBuildKnowledge();
    else if (action == QLatin1String("move"))
        handleBulkMove();
    else if (action == QLatin1String("share"))
        handleBulkShare();
    else if (action == QLatin1String("analyze"))
        m_screen->openAnalyzeReport(QStringLiteral("folder"), chosen->toMap().value(QStringLiteral("analyzeFolderId")).toString());
    else if (action == QLatin1String("tag"))
        handleBulkTag();
    else if (action == QLatin1String("download"))
        handleBulkDownload();
    else if (action == QLatin1String("createSubfolder")) {
        // The selection holds ids, so the one item is fetched from the list to get the folder id
        // that the new folder goes under.
        const QList<models::KnowledgeDataResponse> items = selectedItems();
        if (items.size() == 1 && items.constFirst().folderId)
            onAddSubfolder(*items.constFirst().folderId);
    } else if (action == QLatin1String("rename"))
        handleBulkRename();
    else if (action == QLatin1String("delete"))
        handleBulkDelete();
}

void DriveItemActions::handleBulkRename()
{
    // Exactly one has to be selected, which also makes constFirst valid; the id may still belong
    // to no known item, so that is tested too.
    if (!m_screen || m_screen->selectedCount() != 1)
        return;
    const QString id = m_screen->selectedIds().constFirst();
    if (itemById(id))
        handleRenameFile(id);
}

void DriveItemActions::handleBulkShare()
{
    // Sharing opens for a single item only: with two or more selected nothing happens.
    if (!m_screen || m_screen->selectedCount() != 1)
        return;
    const QString id = m_screen->selectedIds().constFirst();
    if (itemById(id))
        m_screen->openShareDialog(id);
}

// --- Items handed over by another list

void DriveItemActions::renameHandedOver(const models::KnowledgeDataResponse &item)
{
    // Replaces what was handed over before, so itemById knows this item even when no screen lists
    // it.
    m_handedOver = {item};
    openRename(item, NameOpening{.handedOver = true});
}

void DriveItemActions::moveHandedOver(const QList<models::KnowledgeDataResponse> &items)
{
    // The items stay here after the dialog opens, until the next hand-over or a workspace change
    // replaces or clears them.
    m_handedOver = items;
    openMoveDialog(items, MoveOpening{.handedOver = true});
}

void DriveItemActions::tagHandedOver(const QList<models::KnowledgeDataResponse> &items, bool bulk)
{
    // With handedOver noted, every item given is tagged, whatever the screen has selected.
    m_handedOver = items;
    openTagsDialog(items, bulk, TagsOpening{.handedOver = true});
}

void DriveItemActions::createFolderInHandedOver(const QString &parentFolderId, const QString &parentName)
{
    if (parentFolderId.isEmpty() || !m_nameDialog)
        return;
    // No item takes part in creating a folder, so those of an earlier hand-over are dropped.
    m_handedOver.clear();
    // The parent is fixed and shown by the name given. The end goes back through
    // handedOverFinished, not to the screen.
    const int id = m_nameDialog->openCreate(parentFolderId, true, parentName);
    m_nameOpenings.insert(id, NameOpening{.handedOver = true});
}

// --- Create folder and rename

void DriveItemActions::openRename(const models::KnowledgeDataResponse &item, NameOpening opening)
{
    if (!m_nameDialog)
        return;
    // A file keeps its extension; a listed folder's tree follows its new name.
    const bool listed = !opening.fromTree && !opening.renamesOpenFolder;
    // Set here for items of a list only. Tree folders and the open folder have their own branches
    // in afterRename, and a file has no tree entry to follow.
    opening.renamesFolder = listed && item.isFolder() && item.folderId;
    // The last argument keeps the extension and is true just for a listed file: "report.pdf" gets
    // it, a folder named "v1.2" doesn't.
    const int id = m_nameDialog->openRename(item.id, item.originalFilename, listed && !item.isFolder());
    m_nameOpenings.insert(id, opening);
}

void DriveItemActions::handleRenameFile(const QString &id)
{
    if (const models::KnowledgeDataResponse *item = itemById(id))
        openRename(*item, {});
}

void DriveItemActions::handleCurrentFolderRename()
{
    const auto folder = openFolderItem();
    // Renaming goes by item id, which a folder known only from the path lacks.
    if (!folder || folder->id.isEmpty())
        return;
    openRename(*folder, NameOpening{.renamesOpenFolder = true});
}

// Picks the parent of a new folder in three steps: the open folder, unless asked from the folder
// panel; else the one selected folder; else the top level, where the parent isn't locked.
void DriveItemActions::onAddFolder(bool fromFolderPanel)
{
    if (!m_screen)
        return;
    const std::optional<QString> openFolder = m_screen->currentFolderId();
    if (!fromFolderPanel && openFolder) {
        const FolderBreadcrumb path = m_screen->breadcrumb();
        const QString name = path.isEmpty() ? QString() : path.constLast().folderName;
        showCreateFolderModal(openFolder, true,
                              name.isEmpty() ? std::nullopt : std::optional<QString>(name), {});
        return;
    }
    const QList<models::KnowledgeDataResponse> selected = selectedItems();
    // A selected folder becomes the parent only when it is the sole selected item and has a folder
    // id.
    if (selected.size() == 1 && selected.constFirst().isFolder() && selected.constFirst().folderId) {
        onAddSubfolder(*selected.constFirst().folderId);
        return;
    }
    showCreateFolderModal(std::nullopt, false, std::nullopt, {});
}

// Finds a name to show for the parent and opens the dialog under it. Without a name it still
// opens, as the name is only for display and the id decides the place.
void DriveItemActions::onAddSubfolder(const QString &parentFolderId)
{
    std::optional<QString> lockedName;
    if (container()) {
        const FileListScreenUIModel &lists = KnowledgeProvider::fileList(*container()).state();
        for (const auto *list : {&lists.fileData, &lists.fileDataInFolder}) {
            for (const auto &item : *list) {
                // The first match wins, top-level list before open folder. An item without a
                // folderId doesn't equal any id, so it isn't matched.
                if (!lockedName && item.isFolder() && item.folderId == parentFolderId)
                    lockedName = item.originalFilename;
            }
        }
    }
    // A folder of the tree that no list holds is named by the tree.
    if (!lockedName && m_screen && m_screen->folderPanel()) {
        if (const auto folder = m_screen->folderPanel()->folderItem(parentFolderId))
            lockedName = folder->originalFilename;
    }
    if (!lockedName)
        qCDebug(lcState) << "Drive: no name found for the parent folder of a new subfolder";
    // An empty id stands for the top level: it is passed as nullopt and leaves the parent
    // unlocked.
    showCreateFolderModal(parentFolderId.isEmpty() ? std::nullopt : std::optional<QString>(parentFolderId),
                          !parentFolderId.isEmpty(), lockedName, {});
}

void DriveItemActions::showCreateFolderModal(const std::optional<QString> &parentFolderId, bool locked,
                                             const std::optional<QString> &lockedName, NameOpening opening)
{
    // The path's length tells the depth of the open folder only, so this early test applies just
    // when that folder is the parent. For another parent the depth limit shows in the reply, which
    // afterCreate handles.
    if (m_screen && parentFolderId && parentFolderId == m_screen->currentFolderId()
        && m_screen->breadcrumb().size() >= kMaxDepth) {
        run(showGating(gateMaxDepth), [](std::optional<bool>) {});
        return;
    }
    if (!m_nameDialog)
        return;
    // The dialog returns its number on opening, and the note is filed under it for nameFinished to
    // find.
    const int id = m_nameDialog->openCreate(parentFolderId, locked, lockedName);
    m_nameOpenings.insert(id, opening);
}

void DriveItemActions::nameFinished(const FolderNameOutcome &outcome)
{
    // Taking removes the note, so it serves one outcome. A number without a note, such as after a
    // workspace change, gives a default note.
    const NameOpening opening = m_nameOpenings.take(outcome.dialogId);
    // Creating runs as a coroutine because it may have to wait for a limit notice; renaming has
    // nothing to wait for.
    if (outcome.rename)
        afterRename(outcome, opening);
    else
        run(afterCreate(outcome, opening), [] {});
}

void DriveItemActions::afterRename(const FolderNameOutcome &outcome, const NameOpening &opening)
{
    ToastHelper &toasts = container()->get<ToastHelper>();
    // The message is shown if there is a screen or another list to show it for. The other list
    // gets the former name back, as nothing was renamed.
    if (!outcome.result.succeeded) {
        if (m_screen || opening.handedOver)
            toasts.showSuccess(outcome.result.message);
        if (opening.handedOver)
            Q_EMIT handedOverFinished(QStringLiteral("rename"), false, {outcome.itemId}, outcome.originalName);
        return;
    }
    // The success message is shown only if the name dialog was still open at the end; the
    // refreshing below doesn't depend on it.
    const auto renamed = [&] {
        if (outcome.stillOpen)
            toasts.showSuccess(S::current().toastRenameCompleted(), AppAssets::init().checkIcon().path);
    };
    // Comes before the test of the screen, since another list can be served without one.
    if (opening.handedOver) {
        renamed();
        Q_EMIT handedOverFinished(QStringLiteral("rename"), true, {outcome.itemId}, outcome.name);
        return;
    }
    if (!m_screen)
        return;
    // The lists that hold the item show the new name already.
    if (opening.fromTree) {
        // The tree's folder: every entry of it and the path take the new name.
        renamed();
        // The tree's entries are found by folder id and the item by item id, so both are passed.
        if (m_screen->folderPanel())
            m_screen->folderPanel()->renameFolder(outcome.itemId, opening.treeFolderId, outcome.name);
        m_screen->onPanelContentRefreshNeeded(std::nullopt, opening.treeFolderId, outcome.name);
        return;
    }
    if (opening.renamesOpenFolder) {
        // The path changes at once. Then the shared folder lists load again, and last the children
        // of the parent: with two or more entries in the path that is the one before the last,
        // else nullopt.
        m_screen->renameOpenFolder(outcome.name);
        container()->get<KnowledgeItemActions>().reloadFolders();
        const FolderBreadcrumb crumbs = m_screen->breadcrumb();
        refreshFolders(crumbs.size() >= 2 ? std::optional<QString>(crumbs.at(crumbs.size() - 2).id) : std::nullopt, {},
                       true);
    } else if (opening.renamesFolder) {
        // A listed folder is a child of the open folder, so that folder's children load again.
        refreshFolders(m_screen->currentFolderId(), {}, true);
    }
    renamed();
}

// Outcome and note are taken by value: the caller's note is a local, gone once nameFinished
// returns, while this may still be waiting for a notice.
QCoro::Task<void> DriveItemActions::afterCreate(FolderNameOutcome outcome, NameOpening opening)
{
    const bool created = outcome.result.succeeded;
    ToastHelper &toasts = container()->get<ToastHelper>();
    if (opening.forMove) {
        // "Add new folder" of the move dialog: the new folder joins its level.
        if (!m_moveDialog || !m_moveDialog->moveDialogOpen())
            co_return;
        if (created)
            m_moveDialog->reloadLevel();
        else
            toasts.showSuccess(S::current().toastAnErrorOccurred());
        co_return;
    }
    if (!m_screen && !opening.handedOver)
        co_return;
    if (created) {
        toasts.showSuccess(QStringLiteral("Folder Added"), AppAssets::init().checkIcon().path);
        // Both the list and the tree's panel load again: the list to show the new folder, the
        // panel for the folder it was made in.
        if (m_screen && !opening.handedOver) {
            m_screen->fetchData(true);
            refreshFolders(outcome.location, {}, outcome.location.has_value());
        }
        // Also done for another list, since the shared folder lists now lack the new folder either
        // way.
        container()->get<KnowledgeItemActions>().reloadFolders();
        if (opening.handedOver)
            Q_EMIT handedOverFinished(QStringLiteral("createFolder"), true, {}, outcome.name);
        co_return;
    }
    // Sent before the notices, so the other list hears of the failure without waiting for the
    // person to close a dialog.
    if (opening.handedOver)
        Q_EMIT handedOverFinished(QStringLiteral("createFolder"), false, {}, outcome.name);
    // A limit that was reached gets its own notice, which is waited for; any other failure shows
    // the message of the reply.
    switch (outcome.result.limit) {
    case KnowledgeFolderLimit::depth:
        co_await showGating(gateMaxDepth);
        break;
    case KnowledgeFolderLimit::count:
        co_await showGating(gateFolderLimit);
        break;
    case KnowledgeFolderLimit::none:
        toasts.showError(outcome.result.message);
        break;
    }
}

// --- Limit notices

QCoro::Task<std::optional<bool>> DriveItemActions::showGating(int which)
{
    // Gives true or false for the button pressed, and nullopt when the notice ended without an
    // answer. Needs a container.
    DialogHost &dialogs = container()->get<DialogHost>();
    DialogHost::Notice notice;
    switch (which) {
    case gateMaxDepth:
        notice = {QStringLiteral("Maximum folder depth reached"), QStringLiteral("You can nest folders up to 10 levels deep."),
                  QStringLiteral("Confirm"), std::nullopt, false, AppAssets::init().alertTriangleIcon().path};
        break;
    case gateFolderLimit:
        notice = {QStringLiteral("Folder limit reached"),
                  QStringLiteral("You can create up to 200 folders in this workspace."), QStringLiteral("Got it"),
                  std::nullopt, false, AppAssets::init().alertTriangleIcon().path};
        break;
    // Reached for gateTrashFull. It is the one notice with a second button, so its answer matters
    // to the caller.
    default:
        notice = {QStringLiteral("Trash is full"), QStringLiteral("Please empty your trash before deleting more items."),
                  QStringLiteral("Go to Trash"), QStringLiteral("Cancel"), true, QString()};
        break;
    }
    const auto result = co_await guarded(core::acrossResets, dialogs.showNotice(notice));
    // The outer test covers a wait that gave nothing, the second a notice closed without a value;
    // only then is the value read as a bool.
    if (!result || !result->isValid())
        co_return std::nullopt;
    co_return result->toBool();
}

// --- Delete

void DriveItemActions::handleDelete(const QString &id)
{
    const models::KnowledgeDataResponse *item = itemById(id);
    // The item is copied into the list, so what follows no longer depends on the pointer from
    // itemById.
    if (item)
        askToDelete({*item});
}

void DriveItemActions::handleCurrentFolderDelete()
{
    const auto folder = m_screen ? m_screen->getCurrentFolderFile() : std::nullopt;
    if (folder)
        askToDelete({*folder});
}

void DriveItemActions::handleBulkDelete()
{
    askToDelete(selectedItems());
}

// The one question for deleting from the list, the selection or the open folder. It settles the
// mode and the wording, and starts nothing until the person confirms.
void DriveItemActions::askToDelete(const QList<models::KnowledgeDataResponse> &items)
{
    if (items.isEmpty() || !container())
        return;
    const DriveViewer person = viewer();
    const BulkDeleteCategories categories = delete_mode_helper::categorizeFiles(person, items);
    // One item is judged by itself, several by the categories they fall into; the categories are
    // worked out in both cases because the deletion is sent with them.
    const DeleteMode mode = items.size() == 1 ? delete_mode_helper::getDeleteMode(person, items.constFirst())
                                              : delete_mode_helper::getBulkDeleteMode(categories);
    if (mode == DeleteMode::disabled)
        return;
    const DeleteConfig config = DeleteConfig::forMode(mode, int(items.size()));
    QStringList itemIds;
    for (const auto &item : items)
        itemIds.append(item.id);
    // Runs after the answer, so the categories, wording and ids are copied: what is deleted is
    // what was asked about, even if the selection has changed since.
    auto confirm = whileAlive(
        [this, categories, config, itemIds] { performBulkDelete(categories, config, itemIds); });
    DialogHost &dialogs = container()->get<DialogHost>();
    if (mode == DeleteMode::mixed) {
        // Stored before mixedDeleteMessage is called, which reads them. Two items for the trash,
        // one shared to delete and three to take off the list give 3 own and 3 shared.
        update([&](DriveItemActionsUIModel &next) {
            next.mixedOwnCount = categories.moveToTrashCount + categories.deleteSharedCount;
            next.mixedSharedCount = categories.removeFromListCount;
        });
        dialogs.showDeleteConfirmation(config.title, mixedDeleteMessage(), config.confirmLabel, std::move(confirm), {});
        return;
    }
    QString message = config.message;
    // The name appears only for a single item that goes to the trash; other questions use the
    // general text.
    if (items.size() == 1 && mode == DeleteMode::moveToTrash)
        message = QStringLiteral("\"%1\" %2").arg(items.constFirst().originalFilename, config.message);
    dialogs.showDeleteConfirmation(config.title, message, config.confirmLabel, std::move(confirm), {});
}

void DriveItemActions::performBulkDelete(BulkDeleteCategories categories, DeleteConfig config, QStringList itemIds)
{
    if (!m_screen)
        return;
    // Where the person is, the open folder and the list are read before the start, because the end
    // comes later and the screen may show another place by then.
    const bool wasInFolder = inFolder();
    const auto openFolder = m_screen->getCurrentFolderFile();
    const QString openFolderItem = openFolder ? openFolder->id : QString();
    KnowledgeDeletion deletion{categories, itemIds, m_screen->currentList(), {.inFolder = wasInFolder}, false, true};
    const int started = itemActions().startDeleteListed(deletion);
    whenEnded(started, [this, categories, config, wasInFolder, openFolderItem](const KnowledgeActionOutcome &outcome) {
        // A reply that succeeded but removed nothing is treated as a failure too, so no success
        // message appears for it.
        if (!outcome.succeeded || outcome.removedIds.isEmpty()) {
            run(deleteFailed(config, outcome.trashFull), [] {});
            return;
        }
        if (!m_screen)
            return;
        if (!categories.folderIds.isEmpty())
            refreshFolders(std::nullopt, categories.folderIds, false);
        // When the open folder itself was deleted there is nothing left to show in it, so the
        // screen goes back to the top of the path.
        if (wasInFolder && outcome.removedIds.contains(openFolderItem))
            m_screen->onBreadcrumbTap(-1);
        m_screen->exitSelectionMode();
        ToastHelper &toasts = container()->get<ToastHelper>();
        // Part of a batch may fail while the rest is gone: of five items with two failed, the
        // lists refresh and the message says "2 item(s) could not be deleted".
        const QStringList &failedItems = outcome.failedDocumentIds;
        if (failedItems.isEmpty())
            toasts.showSuccess(config.successMessage);
        else
            toasts.showError(QStringLiteral("%1 item(s) could not be deleted").arg(failedItems.size()));
    });
}

// Takes the wording by value, as it may be waiting for the trash notice after its caller has
// returned.
QCoro::Task<void> DriveItemActions::deleteFailed(DeleteConfig config, bool trashFull)
{
    if (!m_screen)
        co_return;
    if (trashFull) {
        const auto answer = co_await showGating(gateTrashFull);
        // The screen is tested again because it may have gone while the notice was open. Comparing
        // with true leaves out both Cancel and no answer.
        if (answer == true && m_screen)
            m_screen->onSectionSelected(QStringLiteral("trash"));
        co_return;
    }
    container()->get<ToastHelper>().showError(config.failureMessage);
}

// --- Move

void DriveItemActions::handleSingleItemMove(const QString &id)
{
    const models::KnowledgeDataResponse *item = itemById(id);
    if (item)
        openMoveDialog({*item}, {});
}

void DriveItemActions::handleCurrentFolderMove()
{
    const auto folder = openFolderItem();
    // The note makes afterMove leave the folder once it has moved, as the path shown is then no
    // longer right.
    if (folder)
        openMoveDialog({*folder}, MoveOpening{.leavesOpenFolder = true});
}

void DriveItemActions::handleBulkMove()
{
    openMoveDialog(selectedItems(), {});
}

void DriveItemActions::openMoveDialog(const QList<models::KnowledgeDataResponse> &items, MoveOpening opening)
{
    // Without a screen only handed-over items can be moved; the line that reads the screen's
    // current folder relies on this test.
    if ((!m_screen && !opening.handedOver) || !container() || !m_moveDialog)
        return;
    QStringList documentIds;
    QStringList folderIds;
    QStringList itemIds;
    for (const auto &item : items) {
        // Folders are moved by folderId and files by documentId. An item that lacks its id is
        // skipped in all three lists, so itemIds names just what is really sent.
        if (item.isFolder() && item.folderId)
            folderIds.append(*item.folderId);
        else if (!item.isFolder() && !item.documentId.isEmpty())
            documentIds.append(item.documentId);
        else
            continue;
        itemIds.append(item.id);
    }
    // The first folder speaks for the batch, else the first document. If both lists are empty
    // nothing can be moved and no dialog opens.
    const QString knowledgeId = !folderIds.isEmpty() ? folderIds.constFirst()
                                : !documentIds.isEmpty() ? documentIds.constFirst()
                                                         : QString();
    if (knowledgeId.isEmpty())
        return;
    // Handed-over items: a file's holding folder is where it is now.
    const std::optional<QString> now =
        opening.handedOver ? (items.size() == 1 && !items.constFirst().isFolder() ? items.constFirst().folderId : std::nullopt)
                           : m_screen->currentFolderId();
    const int id = m_moveDialog->openFor(documentIds, folderIds, itemIds, knowledgeId, now);
    m_moveOpenings.insert(id, opening);
}

void DriveItemActions::moveFinished(const MoveOutcome &outcome)
{
    const MoveOpening opening = m_moveOpenings.take(outcome.opening);
    if (!outcome.result.succeeded) {
        // A failure message is shown only while the dialog is open, but another list is told in
        // either case, so it isn't left waiting.
        if (outcome.stillOpen)
            container()->get<ToastHelper>().showSuccess(outcome.result.message);
        if (opening.handedOver)
            Q_EMIT handedOverFinished(QStringLiteral("move"), false, outcome.itemIds, QString());
        return;
    }
    if (outcome.stillOpen)
        afterMove(outcome, opening);
}

void DriveItemActions::afterMove(const MoveOutcome &dialog, const MoveOpening &opening)
{
    // The items belong to another list, so that list is left to update itself; here only the
    // shared folder lists load again.
    if (opening.handedOver) {
        container()->get<ToastHelper>().showSuccess(QStringLiteral("Move completed"), AppAssets::init().checkIcon().path);
        container()->get<KnowledgeItemActions>().reloadFolders();
        Q_EMIT handedOverFinished(QStringLiteral("move"), true, dialog.itemIds, QString());
        return;
    }
    if (!m_screen)
        return;
    container()->get<ToastHelper>().showSuccess(QStringLiteral("Move completed"), AppAssets::init().checkIcon().path);
    if (opening.fromTree) {
        // Moved from the tree: the item is taken out of the top-level list, as the false flag
        // says, then the tree drops the folder and the content refreshes.
        KnowledgeProvider::fileList(*container()).removeFilesFromList(dialog.itemIds, false);
        refreshFolders(std::nullopt, dialog.folderIds, false);
        // value(0) gives an empty text if there is no folder id, where an index access would fail.
        m_screen->onPanelContentRefreshNeeded(dialog.folderIds.value(0));
        return;
    }
    const bool bulk = dialog.itemIds.size() > 1;
    // Read before selection mode ends and the screen moves, and used both for the list to take the
    // items from and for where to go afterwards.
    const bool wasInFolder = inFolder();
    // The items leave the list at once, without waiting for it to load again.
    KnowledgeProvider::fileList(*container()).removeFilesFromList(dialog.itemIds, wasInFolder);
    if (!dialog.folderIds.isEmpty())
        refreshFolders(std::nullopt, dialog.folderIds, false);
    m_screen->exitSelectionMode();
    // Three ends: a moved open folder is left, several items moved out of a folder lead to the top
    // level, and a single item leaves the person where they are.
    if (opening.leavesOpenFolder) {
        m_screen->onBreadcrumbTap(-1);
    } else if (bulk && wasInFolder) {
        // The root list as last loaded: no request.
        m_screen->showTopLevelAsLoaded();
    }
    container()->get<KnowledgeItemActions>().reloadFolders();
}

// --- Tags

void DriveItemActions::handleTag(const QString &id)
{
    const models::KnowledgeDataResponse *item = itemById(id);
    if (item)
        openTagsDialog({*item}, false, {});
}

void DriveItemActions::handleBulkTag()
{
    openTagsDialog(selectedItems(), true, {});
}

void DriveItemActions::openTagsDialog(const QList<models::KnowledgeDataResponse> &items, bool bulk, TagsOpening opening)
{
    if (items.isEmpty() || !container() || !m_tagsDialog)
        return;
    // The tags of all items are joined as they come, so a tag on two items is in the list twice
    // when the dialog gets it.
    QList<models::Tag> tags;
    for (const auto &item : items)
        tags += item.tags;
    QStringList itemIds;
    // Which ids are tagged depends on the source: every item handed over, the screen's whole
    // selection for bulk, or the first item alone. Bulk takes the selected ids themselves, so it
    // includes those the current list doesn't hold.
    if (opening.handedOver) {
        for (const auto &item : items)
            itemIds.append(item.id);
    } else if (bulk) {
        itemIds = m_screen ? m_screen->selectedIds() : QStringList();
    } else {
        itemIds = QStringList{items.constFirst().id};
    }
    const int id = m_tagsDialog->openFor(tags, itemIds, bulk);
    m_tagsOpenings.insert(id, opening);
}

void DriveItemActions::tagsFinished(const TagsOutcome &outcome)
{
    const TagsOpening opening = m_tagsOpenings.take(outcome.dialogId);
    // A failure is only logged here, and passed on when the items came from another list.
    if (!outcome.result.succeeded) {
        qCDebug(lcState) << outcome.result.message;
        if (opening.handedOver)
            Q_EMIT handedOverFinished(QStringLiteral("tag"), false, outcome.itemIds, QString());
        return;
    }
    // The bulk text counts the ids that were sent: three give "Tags updated for 3 files".
    container()->get<ToastHelper>().showSuccess(
        outcome.bulk ? QStringLiteral("Tags updated for %1 files").arg(outcome.itemIds.size())
                     : QStringLiteral("Tags updated successfully"),
        AppAssets::init().checkIcon().path);
    if (opening.handedOver) {
        Q_EMIT handedOverFinished(QStringLiteral("tag"), true, outcome.itemIds, QString());
    } else if (m_screen && opening.fromTree) {
        // A tree folder's tags are shown through the panel content, so that is refreshed instead
        // of changing an item in a list.
        m_screen->onPanelContentRefreshNeeded(std::nullopt);
    } else if (m_screen && opening.forOpenFolder) {
        // The open folder is an item of the level above and not of its own content, so the flag
        // for the open folder's list is false.
        KnowledgeProvider::fileList(*container()).updateFileInList(outcome.itemIds.constFirst(), false, std::nullopt,
                                                                   outcome.tags);
    } else if (m_screen) {
        KnowledgeProvider &knowledge = KnowledgeProvider::fileList(*container());
        if (outcome.bulk) {
            // The lists take the new tags without loading again. Ending selection mode comes last,
            // when the ids are no longer needed.
            knowledge.updateTagsForFiles(outcome.itemIds, outcome.tags, inFolder());
            m_screen->exitSelectionMode();
        } else {
            knowledge.updateFileInList(outcome.itemIds.constFirst(), inFolder(), std::nullopt, outcome.tags);
        }
    }
}

// --- Download and AI knowledge

void DriveItemActions::handleSingleDownload(const QString &id)
{
    const models::KnowledgeDataResponse *item = itemById(id);
    if (!item)
        return;
    // The id to download depends on the kind: folderId for a folder, documentId for a file. The
    // list item's own id isn't used.
    const QString downloadId = item->isFolder() ? item->folderId.value_or(QString()) : item->documentId;
    if (downloadId.isEmpty()) {
        container()->get<ToastHelper>().showSuccess(QStringLiteral("Download failed: Invalid file data"));
        return;
    }
    models::DownloadItem entry;
    entry.type = item->isFolder() ? QStringLiteral("folder") : QStringLiteral("document");
    entry.id = downloadId;
    download({entry}, false);
}

void DriveItemActions::handleBulkDownload()
{
    QList<models::DownloadItem> items;
    for (const auto &item : selectedItems()) {
        models::DownloadItem entry;
        entry.type = item.isFolder() ? QStringLiteral("folder") : QStringLiteral("document");
        entry.id = item.isFolder() ? item.folderId.value_or(QString()) : item.documentId;
        // Items without an id for their kind are left out and the rest still go; if none remain no
        // download starts.
        if (!entry.id.isEmpty())
            items.append(entry);
    }
    if (!items.isEmpty())
        download(items, true);
}

void DriveItemActions::downloadHandedOver(const QList<models::DownloadItem> &items, const QStringList &itemIds)
{
    // The item ids travel along only to be given back in handedOverFinished; the download itself
    // goes by the entries.
    if (!items.isEmpty() && container())
        download(items, false, true, itemIds);
}

void DriveItemActions::download(QList<models::DownloadItem> items, bool leaveSelection, bool handedOver,
                                QStringList handedIds)
{
    DownloadNotifier &downloads = container()->get<DownloadNotifier>();
    struct SavePath {
        bool chosen = false;
    };
    // Shared by the two callbacks below: the first notes that a place to save was chosen, the
    // second reads it at the end. It has to live on the heap, as this method returns before either
    // runs.
    auto savePath = std::make_shared<SavePath>();
    auto onPath = whileAlive([savePath, &downloads](const QString &) {
        savePath->chosen = true;
        // The overlay appears only once a place is chosen, and isn't opened again when it is
        // already up.
        if (!downloads.overlayShown())
            downloads.showOverlay();
    });
    const int started = itemActions().startDownload(items, onPath);
    whenEnded(started, [this, savePath, leaveSelection, handedOver, handedIds](const KnowledgeActionOutcome &outcome) {
        if (!outcome.succeeded) {
            // A failure before any place was chosen, such as a save dialog that was cancelled,
            // shows no message. Another list is told of it all the same.
            if (savePath->chosen && (m_screen || handedOver))
                container()->get<ToastHelper>().showSuccess(outcome.message);
            if (handedOver)
                Q_EMIT handedOverFinished(QStringLiteral("download"), false, handedIds, QString());
            return;
        }
        if (handedOver)
            Q_EMIT handedOverFinished(QStringLiteral("download"), true, handedIds, QString());
        // Selection mode ends only after a successful bulk download, so a failed one can be tried
        // again with the same selection.
        if (leaveSelection && m_screen)
            m_screen->exitSelectionMode();
    });
}

void DriveItemActions::handleBuildKnowledge(const QString &id)
{
    const models::KnowledgeDataResponse *item = itemById(id);
    if (item)
        buildKnowledge({item->id}, false);
}

// Keeps only the eligible items of the selection, as the action is offered when just one of them
// is: of four selected with three eligible, three are sent.
void DriveItemActions::handleBulkBuildKnowledge()
{
    const QString userId = viewer().userId;
    QStringList ids;
    for (const auto &item : selectedItems()) {
        if (rag_eligibility::canBuildKnowledge(item, item.owner.id == userId))
            ids.append(item.id);
    }
    if (!ids.isEmpty())
        buildKnowledge(ids, true);
}

void DriveItemActions::buildKnowledge(QStringList ids, bool leaveSelection)
{
    // Whether a folder is open is noted at the start, so the list that holds the items is known
    // even if the person moves on.
    const KnowledgeListed on{.inFolder = inFolder()};
    const int started = itemActions().startBuildListed(ids, on, leaveSelection);
    whenEnded(started, [this, leaveSelection](const KnowledgeActionOutcome &outcome) {
        if (!m_screen)
            return;
        // After a failure selection mode stays on, so the same items can be tried again.
        if (!outcome.succeeded) {
            container()->get<ToastHelper>().showError(outcome.message);
            return;
        }
        container()->get<ToastHelper>().showSuccess(S::current().toast_build_knowledge_started());
        if (leaveSelection)
            m_screen->exitSelectionMode();
    });
}

// Gives the shared actions object and connects to its ended signal on first use. That one
// connection serves every operation, so start operations through this method, or their ends may go
// unheard. Needs a container.
KnowledgeItemActions &DriveItemActions::itemActions()
{
    KnowledgeItemActions &actions = container()->get<KnowledgeItemActions>();
    if (!m_endsHeard) {
        m_endsHeard = true;
        connect(&actions, &KnowledgeItemActions::ended, this, [this](int operation, const KnowledgeActionOutcome &outcome) {
            // The callback is taken out before it runs, so it is called once and may itself start
            // another operation. A number that nobody here awaits gives an empty function and is
            // passed over.
            const auto then = m_awaitedEnds.take(operation);
            if (then)
                then(outcome);
        });
    }
    return actions;
}

// Files the callback under the number that the start call returned. It has to follow that call
// directly, as an end reported before the callback is filed would find nothing to run.
void DriveItemActions::whenEnded(int operation, std::function<void(const KnowledgeActionOutcome &)> then)
{
    m_awaitedEnds.insert(operation, std::move(then));
}

// Gives back the object passed to setScreen, even when it turned out not to be a drive screen.
QObject *DriveItemActions::screen() const
{
    return m_screenObject;
}

} // namespace kestrum
