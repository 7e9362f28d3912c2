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
#include "pages/knowledge/rag_progress_notifier.h"
#include "pages/knowledge/share_dialog_controller.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "platforms/desktop/pages/knowledge/anchored_menu.h"
#include "platforms/desktop/pages/knowledge/desktop_folder_panel_state.h"
#include "platforms/desktop/pages/knowledge/desktop_header_rules.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

#include <algorithm>
#include <memory>

namespace kestrum {

namespace {

enum ItemGate { gateMaxDepth, gateFolderLimit, gateTrashFull };

const QString kItemActionsTopLevel = QStringLiteral("All knowledges");

// Keeps the app-wide loading overlay on while a move runs, however it ends.
class MoveOverlay {
public:
    explicit MoveOverlay(HomeProvider *home)
        : m_home(home)
    {
        if (m_home)
            m_home->setGlobalLoading(true);
    }
    ~MoveOverlay()
    {
        if (m_home)
            m_home->setGlobalLoading(false);
    }
    MoveOverlay(const MoveOverlay &) = delete;
    MoveOverlay &operator=(const MoveOverlay &) = delete;

private:
    QPointer<HomeProvider> m_home;
};

// Whether the person may use the AI in the workspace (folder choices need it).
bool itemActionsMayUseAi(const models::UserResponse &user, const QString &workspaceId)
{
    if (user.aiAllowed && !*user.aiAllowed)
        return false;
    for (const auto &org : user.orgs) {
        if (org.id && *org.id == workspaceId)
            return std::any_of(org.userRoles.begin(), org.userRoles.end(),
                               [](const models::UserRoleData &role) { return role.usingAi.value_or(false); });
    }
    return true;
}

bool folderHasViewerEntry(const models::KnowledgeDataResponse &item)
{
    if (!item.folder)
        return false;
    return std::any_of(item.folder->folderPermissions.cbegin(), item.folder->folderPermissions.cend(),
                       [](const auto &permission) { return permission.permissionType == QLatin1String("viewer"); });
}

models::TagData tagDataOfTag(const models::Tag &tag)
{
    models::TagData data;
    data.id = tag.id;
    data.name = tag.name;
    data.colorCode = tag.colorCode;
    return data;
}

models::Tag tagOfTagData(const models::TagData &data)
{
    models::Tag tag;
    tag.id = data.id;
    tag.name = data.name;
    tag.colorCode = data.colorCode;
    return tag;
}

QStringList tagIdsOf(const QList<models::TagData> &tags)
{
    QStringList ids;
    for (const auto &tag : tags)
        ids.append(tag.id);
    return ids;
}

} // namespace

bool MoveDialog::operator==(const MoveDialog &other) const
{
    const auto sameFolders = [](const QList<models::FolderData> &a, const QList<models::FolderData> &b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a.at(i).id != b.at(i).id || a.at(i).name != b.at(i).name || a.at(i).canMove != b.at(i).canMove
                || a.at(i).isShared != b.at(i).isShared)
                return false;
        }
        return true;
    };
    return open == other.open && dialogId == other.dialogId && folderId == other.folderId
        && knowledgeId == other.knowledgeId && documentIds == other.documentIds && folderIds == other.folderIds
        && itemIds == other.itemIds && leavesOpenFolder == other.leavesOpenFolder && handedOver == other.handedOver
        && fromTree == other.fromTree
        && breadcrumbs == other.breadcrumbs
        && target == other.target && canMove == other.canMove && isLoading == other.isLoading && moving == other.moving
        && sameFolders(folders, other.folders);
}

bool TagsDialog::operator==(const TagsDialog &other) const
{
    const auto sameTags = [](const QList<models::TagData> &a, const QList<models::TagData> &b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a.at(i).id != b.at(i).id || a.at(i).name != b.at(i).name)
                return false;
        }
        return true;
    };
    return open == other.open && dialogId == other.dialogId && bulk == other.bulk && handedOver == other.handedOver
        && fromTree == other.fromTree && forOpenFolder == other.forOpenFolder
        && itemIds == other.itemIds
        && sameTags(current, other.current) && initialIds == other.initialIds && sameTags(available, other.available)
        && loadRequested == other.loadRequested && changed == other.changed && saving == other.saving
        && dropdownOpen == other.dropdownOpen && searchText == other.searchText;
}

DriveItemActions::DriveItemActions(QObject *parent)
    : core::Notifier<DriveItemActionsUIModel>(core::Scope::Workspace, DriveItemActionsUIModel::getDefault(), parent)
{
}

DriveItemActions::DriveItemActions(core::Container &container, QObject *parent)
    : core::Notifier<DriveItemActionsUIModel>(container, core::Scope::Workspace, DriveItemActionsUIModel::getDefault(),
                                              parent)
{
}

DriveItemActions::~DriveItemActions() = default;

void DriveItemActions::started()
{
    if (!container())
        return;
    // The location list follows the top-level folders; the tag menu the tags.
    connect(&KnowledgeProvider::fileList(*container()), &KnowledgeProvider::stateChanged, this,
            [this] {
                if (state().nameDialog.open)
                    Q_EMIT stateChanged();
            });
    connect(&container()->get<TagListNotifier>(), &TagListNotifier::stateChanged, this, [this] {
        if (state().tagsDialog.open)
            Q_EMIT stateChanged();
    });
}

void DriveItemActions::onReset()
{
    // Items handed over belong to the workspace left behind.
    m_handedOver.clear();
}

void DriveItemActions::setScreen(DesktopKnowledgeScreenState *screen)
{
    if (m_screen == screen)
        return;
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (m_screen) {
        connect(m_screen, &DesktopKnowledgeScreenState::itemMenuRequested, this, &DriveItemActions::openItemMenu);
        connect(m_screen, &DesktopKnowledgeScreenState::currentFolderMenuRequested, this,
                &DriveItemActions::openCurrentFolderMenu);
        connect(m_screen, &DesktopKnowledgeScreenState::treeFolderMenuRequested, this,
                &DriveItemActions::openTreeFolderMenu);
        // The selection, or the items it names, changed.
        connect(m_screen, &DesktopKnowledgeScreenState::stateChanged, this, &DriveItemActions::selectionBarChanged);
        connect(m_screen, &DesktopKnowledgeScreenState::listChanged, this, &DriveItemActions::selectionBarChanged);
        connect(m_screen, &DesktopKnowledgeScreenState::searchChanged, this, &DriveItemActions::selectionBarChanged);
    }
    Q_EMIT stateChanged();
    Q_EMIT selectionBarChanged();
}

QString DriveItemActions::mixedDeleteMessage() const
{
    QStringList lines;
    if (state().mixedOwnCount > 0)
        lines << mixedOwnLine() << QStringLiteral("Deleted for everyone and moved to Trash");
    if (state().mixedSharedCount > 0) {
        if (!lines.isEmpty())
            lines << QString();
        lines << mixedSharedLine() << QStringLiteral("Removed from your list (original remains)");
    }
    return lines.join(QStringLiteral("<br>"));
}

// --- Reading the screen

const models::KnowledgeDataResponse *DriveItemActions::itemById(const QString &id) const
{
    if (const models::KnowledgeDataResponse *own = m_screen ? m_screen->itemById(id) : nullptr)
        return own;
    for (const models::KnowledgeDataResponse &item : m_handedOver) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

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

DriveViewer DriveItemActions::viewer() const
{
    return container() ? drive_viewer::signedIn(*container()) : DriveViewer();
}

bool DriveItemActions::inFolder() const
{
    return m_screen && m_screen->currentFolderId().has_value();
}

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
    if (!anchored && selected.size() > 1 && selected.contains(id)) {
        openSelectionMenu(anchor.topLeft(), window);
        return;
    }
    const models::KnowledgeDataResponse *item = itemById(id);
    if (!item)
        return;
    const DriveViewer person = viewer();
    const bool isOwner = item->owner.id == person.userId;
    file_context_menu::ItemMenuInput input;
    input.permissions = drive_permissions::forItem(person, *item);
    input.deleteMode = delete_mode_helper::getDeleteMode(person, *item);
    input.isFolder = item->isFolder();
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
    const QPointF at = file_context_menu::place(anchor, anchored, window, int(entries.size()));
    update([&](DriveItemActionsUIModel &next) {
        next.menu = DriveItemMenu{true, entries, at, QString(), id, DriveMenuTarget::item, QString(), {}};
    });
}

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
    const DeleteMode mode = delete_mode_helper::getBulkDeleteMode(categories);
    file_context_menu::SelectionMenuInput input;
    input.canBuildKnowledge = canBulkBuildKnowledge();
    input.canDelete = canBulkDelete();
    input.canTag = permission.canTag;
    input.canMove = permission.canMove;
    input.deleteLabel = DeleteConfig::forMode(mode).menuLabel;
    const QList<FileMenuEntry> entries = file_context_menu::selectionEntries(input);
    const QPointF at = file_context_menu::place(QRectF(position, QSizeF()), false, window, int(entries.size()));
    const QString header = QString::number(m_screen->selectedIds().size()) + QStringLiteral(" items selected");
    update([&](DriveItemActionsUIModel &next) {
        next.menu = DriveItemMenu{true, entries, at, header, QString(), DriveMenuTarget::selection, QString(), {}};
    });
}

void DriveItemActions::hideMenu()
{
    update([](DriveItemActionsUIModel &next) { next.menu = DriveItemMenu(); });
}

void DriveItemActions::moveMenuFocus(int delta)
{
    const DriveItemMenu &menu = state().menu;
    const int count = int(menu.entries.size());
    if (!menu.open || count == 0 || delta == 0)
        return;
    const int step = delta > 0 ? 1 : -1;
    int at = menu.focused < 0 ? (step > 0 ? -1 : count) : menu.focused;
    for (int tried = 0; tried < count; ++tried) {
        at = (at + step + count) % count;
        if (menu.entries.at(at).enabled) {
            update([at](DriveItemActionsUIModel &next) { next.menu.focused = at; });
            return;
        }
    }
}

void DriveItemActions::chooseFocusedMenuEntry()
{
    const DriveItemMenu &menu = state().menu;
    if (menu.open && menu.focused >= 0 && menu.focused < menu.entries.size())
        chooseMenuEntry(menu.entries.at(menu.focused).action);
}

QVariantList DriveItemActions::menuEntries() const
{
    QVariantList out;
    for (const FileMenuEntry &entry : state().menu.entries)
        out.append(entry.toMap());
    return out;
}

void DriveItemActions::chooseMenuEntry(const QString &action)
{
    const DriveItemMenu menu = state().menu;
    const auto chosen = std::find_if(menu.entries.cbegin(), menu.entries.cend(),
                                     [&](const FileMenuEntry &entry) { return entry.action == action; });
    if (!menu.open || chosen == menu.entries.cend() || !chosen->enabled)
        return;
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
        const FolderBreadcrumbFolder &crumb = crumbs.constLast();
        const QString role = crumb.permissionType.value_or(QString()).toLower();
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
        if (!deletes)
            inert << QStringLiteral("delete");
        if (!fullRights)
            inert << QStringLiteral("move") << QStringLiteral("rename") << QStringLiteral("tag")
                  << QStringLiteral("createSubfolder");
    }
    const QPointF at = file_context_menu::place(anchor, true, window, int(entries.size()));
    update([&](DriveItemActionsUIModel &next) {
        next.menu = DriveItemMenu{true, entries, at, QString(), QString(), DriveMenuTarget::openFolder, QString(), inert};
    });
}

void DriveItemActions::openTreeFolderMenu(const QString &folderId, const QRectF &anchor, const QSizeF &window)
{
    if (!m_screen || !container() || !m_screen->folderPanel())
        return;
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
    input.canBuildKnowledge = !folderHasViewerEntry(*folder);
    input.showCreateSubfolder = true;
    const QList<FileMenuEntry> entries = file_context_menu::itemEntries(input);
    const QPointF at = file_context_menu::place(anchor, true, window, int(entries.size()));
    update([&](DriveItemActionsUIModel &next) {
        next.menu = DriveItemMenu{true, entries, at, QString(), folder->id, DriveMenuTarget::treeFolder, folderId, {}};
    });
}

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
    if (!folder || folder->id.isEmpty())
        return;
    openTagsDialog({*folder}, false);
    update([](DriveItemActionsUIModel &next) { next.tagsDialog.forOpenFolder = true; });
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
    const QString itemId = folder->id;
    shareItem(shareId, folder->originalFilename, [this, itemId](bool shared) {
        if (!m_screen)
            return;
        if (!itemId.isEmpty())
            KnowledgeProvider::fileList(*container()).updateFileInList(itemId, false, std::nullopt, std::nullopt, shared);
        const FolderBreadcrumb crumbs = m_screen->breadcrumb();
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
    if (folderId.isEmpty()) {
        container()->get<ToastHelper>().showSuccess(QStringLiteral("Download failed: Invalid folder data"));
        return;
    }
    models::DownloadItem download;
    download.type = QStringLiteral("folder");
    download.id = folderId;
    run(this->download({download}, false), [] {});
}

void DriveItemActions::shareItem(const QString &shareId, const QString &name, std::function<void(bool)> changed)
{
    ShareDialogController &dialog = container()->get<ShareDialogController>();
    disconnect(m_shareAdded);
    disconnect(m_shareRemoved);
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
    const auto found = m_screen->folderPanel()->folderItem(folderId);
    if (!found)
        return;
    const models::KnowledgeDataResponse folder = *found;
    if (action == QLatin1String("buildKnowledge")) {
        run(buildTreeFolder(folder.id), [] {});
    } else if (action == QLatin1String("createSubfolder")) {
        if (folderHasViewerEntry(folder))
            container()->get<ToastHelper>().showSuccess(QStringLiteral("You do not have permission to create subfolder"));
        else
            onAddSubfolder(folderId);
    } else if (action == QLatin1String("download")) {
        models::DownloadItem download;
        download.type = QStringLiteral("folder");
        download.id = folderId;
        run(this->download({download}, false), [] {});
    } else if (action == QLatin1String("delete")) {
        askToDeleteTreeFolder(folder);
    } else if (action == QLatin1String("tag")) {
        openTagsDialog({folder}, false);
        update([](DriveItemActionsUIModel &next) { next.tagsDialog.fromTree = true; });
    } else if (action == QLatin1String("share")) {
        shareItem(folderId, folder.originalFilename, [this](bool) {
            if (m_screen)
                m_screen->onPanelContentRefreshNeeded(std::nullopt);
        });
    } else if (action == QLatin1String("rename")) {
        FolderNameDialog dialog;
        dialog.rename = true;
        dialog.fromTree = true;
        dialog.treeFolderId = folderId;
        dialog.itemId = folder.id;
        dialog.originalName = folder.originalFilename;
        dialog.text = folder.originalFilename;
        openNameDialog(dialog);
    } else if (action == QLatin1String("move")) {
        MoveDialog dialog;
        dialog.folderIds = {folderId};
        dialog.itemIds = {folder.id};
        dialog.knowledgeId = folderId;
        dialog.folderId = folderId;
        dialog.fromTree = true;
        dialog.open = true;
        dialog.dialogId = ++m_lastDialogId;
        update([&](DriveItemActionsUIModel &next) { next.moveDialog = dialog; });
        run(loadMoveLevel(std::nullopt), [] {});
    }
}

QCoro::Task<void> DriveItemActions::buildTreeFolder(QString itemId)
{
    const QStringList ids{itemId};
    const auto outcome = co_await guarded(container()->get<KnowledgeItemActions>().build(ids));
    if (!outcome || !*outcome || !m_screen)
        co_return;
    if (!(*outcome)->succeeded) {
        container()->get<ToastHelper>().showError(S::current().toast_build_knowledge_failed());
        co_return;
    }
    container()->get<ToastHelper>().showSuccess(S::current().toast_build_knowledge_started());
    m_screen->onPanelContentRefreshNeeded(std::nullopt);
    container()->get<RagProgressNotifier>().startPolling();
}

void DriveItemActions::askToDeleteTreeFolder(const models::KnowledgeDataResponse &folder)
{
    const DeleteMode mode = delete_mode_helper::getDeleteMode(viewer(), folder);
    if (mode == DeleteMode::disabled)
        return;
    const DeleteConfig config = DeleteConfig::forMode(mode, 1);
    QString message = config.message;
    if (mode == DeleteMode::moveToTrash)
        message = QStringLiteral("\"%1\" %2").arg(folder.originalFilename, config.message);
    const QString itemId = folder.id;
    const QString folderId = folder.folderId.value_or(QString());
    auto confirm = whileAlive([this, itemId, folderId, config] {
        if (!folderId.isEmpty())
            run(deleteTreeFolder(itemId, folderId, config), [] {});
    });
    container()->get<DialogHost>().showDeleteConfirmation(config.title, message, config.confirmLabel, std::move(confirm),
                                                          {});
}

QCoro::Task<void> DriveItemActions::deleteTreeFolder(QString itemId, QString folderId, DeleteConfig config)
{
    const QStringList documents;
    const QStringList folders{folderId};
    const auto outcome = co_await guarded(container()->get<KnowledgeItemActions>().deleteItems(documents, folders));
    if (!outcome || !*outcome || !m_screen)
        co_return;
    if (!(*outcome)->succeeded) {
        qCDebug(lcState) << "Error deleting folder:" << (*outcome)->message;
        container()->get<ToastHelper>().showSuccess(QStringLiteral("Failed to delete folder"));
        Q_EMIT actionFinished(QStringLiteral("delete"), false);
        co_return;
    }
    const bool waited = co_await guarded(container()->clock().sleep(kDeleteSettleMs));
    if (!waited || !m_screen)
        co_return;
    container()->get<ToastHelper>().showSuccess(config.successMessage);
    KnowledgeProvider::fileList(*container()).removeFileFromList(itemId, false);
    refreshFolders(std::nullopt, {folderId}, false);
    m_screen->onPanelContentRefreshNeeded(folderId);
    Q_EMIT actionFinished(QStringLiteral("delete"), true);
}

// --- Selection

bool DriveItemActions::canBulkDelete() const
{
    const QList<models::KnowledgeDataResponse> items = selectedItems();
    return !items.isEmpty()
        && std::all_of(items.cbegin(), items.cend(), [](const auto &item) { return item.canDelete; });
}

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
    if (items.isEmpty())
        return true;
    const DriveViewer person = viewer();
    QList<DrivePermissionSet> sets;
    for (const auto &item : items)
        sets.append(drive_permissions::forItem(person, item));
    return drive_permissions::aggregate(sets).canMove;
}

bool DriveItemActions::canCreateSubfolder() const
{
    const QList<models::KnowledgeDataResponse> items = selectedItems();
    return items.size() == 1 && drive_permissions::forItem(viewer(), items.constFirst()).canCreateSubfolder;
}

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
    if (!m_screen || m_screen->selectedCount() != 1)
        return;
    const QString id = m_screen->selectedIds().constFirst();
    if (itemById(id))
        handleRenameFile(id);
}

void DriveItemActions::handleBulkShare()
{
    if (!m_screen || m_screen->selectedCount() != 1)
        return;
    const QString id = m_screen->selectedIds().constFirst();
    if (itemById(id))
        m_screen->openShareDialog(id);
}

// --- Items handed over by another list

void DriveItemActions::renameHandedOver(const models::KnowledgeDataResponse &item)
{
    m_handedOver = {item};
    FolderNameDialog dialog;
    dialog.rename = true;
    dialog.handedOver = true;
    dialog.itemId = item.id;
    dialog.originalName = item.originalFilename;
    dialog.text = item.originalFilename;
    openNameDialog(dialog);
}

void DriveItemActions::moveHandedOver(const QList<models::KnowledgeDataResponse> &items)
{
    m_handedOver = items;
    openMoveDialog(items, false, true);
}

void DriveItemActions::tagHandedOver(const QList<models::KnowledgeDataResponse> &items, bool bulk)
{
    m_handedOver = items;
    openTagsDialog(items, bulk, true);
}

void DriveItemActions::createFolderInHandedOver(const QString &parentFolderId, const QString &parentName)
{
    if (parentFolderId.isEmpty())
        return;
    m_handedOver.clear();
    FolderNameDialog dialog;
    dialog.handedOver = true;
    dialog.location = parentFolderId;
    dialog.locationLocked = true;
    dialog.lockedName = parentName;
    openNameDialog(dialog);
}

void DriveItemActions::createFolderFor(const std::optional<QString> &parentFolderId, FolderSave save)
{
    m_folderSave = std::move(save);
    FolderNameDialog dialog;
    dialog.forCaller = true;
    dialog.location = parentFolderId;
    openNameDialog(dialog);
}

// --- Create folder and rename

void DriveItemActions::openNameDialog(FolderNameDialog dialog)
{
    dialog.open = true;
    dialog.dialogId = ++m_lastDialogId;
    update([&](DriveItemActionsUIModel &next) { next.nameDialog = dialog; });
}

void DriveItemActions::handleRenameFile(const QString &id)
{
    const models::KnowledgeDataResponse *item = itemById(id);
    if (!item)
        return;
    FolderNameDialog dialog;
    dialog.rename = true;
    dialog.itemId = id;
    dialog.originalName = item->originalFilename;
    dialog.text = item->originalFilename;
    openNameDialog(dialog);
}

void DriveItemActions::handleCurrentFolderRename()
{
    const auto folder = openFolderItem();
    if (!folder || folder->id.isEmpty())
        return;
    FolderNameDialog dialog;
    dialog.rename = true;
    dialog.renamesOpenFolder = true;
    dialog.itemId = folder->id;
    dialog.originalName = folder->originalFilename;
    dialog.text = folder->originalFilename;
    openNameDialog(dialog);
}

void DriveItemActions::onAddFolder(bool fromFolderPanel)
{
    if (!m_screen)
        return;
    const std::optional<QString> openFolder = m_screen->currentFolderId();
    if (!fromFolderPanel && openFolder) {
        const FolderBreadcrumb path = m_screen->breadcrumb();
        const QString name = path.isEmpty() ? QString() : path.constLast().folderName;
        showCreateFolderModal(openFolder, true,
                              name.isEmpty() ? std::nullopt : std::optional<QString>(name));
        return;
    }
    const QList<models::KnowledgeDataResponse> selected = selectedItems();
    if (selected.size() == 1 && selected.constFirst().isFolder() && selected.constFirst().folderId) {
        onAddSubfolder(*selected.constFirst().folderId);
        return;
    }
    showCreateFolderModal(std::nullopt, false, std::nullopt);
}

void DriveItemActions::onAddSubfolder(const QString &parentFolderId)
{
    std::optional<QString> lockedName;
    if (container()) {
        const FileListScreenUIModel &lists = KnowledgeProvider::fileList(*container()).state();
        for (const auto *list : {&lists.fileData, &lists.fileDataInFolder}) {
            for (const auto &item : *list) {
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
    showCreateFolderModal(parentFolderId.isEmpty() ? std::nullopt : std::optional<QString>(parentFolderId),
                          !parentFolderId.isEmpty(), lockedName);
}

void DriveItemActions::showCreateFolderModal(const std::optional<QString> &parentFolderId, bool locked,
                                             const std::optional<QString> &lockedName)
{
    if (m_screen && parentFolderId && parentFolderId == m_screen->currentFolderId()
        && m_screen->breadcrumb().size() >= kMaxDepth) {
        run(showGating(gateMaxDepth), [](std::optional<bool>) {});
        return;
    }
    FolderNameDialog dialog;
    dialog.location = parentFolderId;
    dialog.locationLocked = locked;
    dialog.lockedName = lockedName;
    openNameDialog(dialog);
}

void DriveItemActions::setNameText(const QString &text)
{
    update([&](DriveItemActionsUIModel &next) {
        if (next.nameDialog.saving)
            return;
        next.nameDialog.text = text;
        if (next.nameDialog.touched)
            next.nameDialog.error = folder_name::validate(text);
    });
}

void DriveItemActions::nameFieldFocused()
{
    update([](DriveItemActionsUIModel &next) { next.nameDialog.touched = true; });
}

bool DriveItemActions::nameCanSave() const
{
    const FolderNameDialog &dialog = state().nameDialog;
    if (dialog.saving || !folder_name::validate(dialog.text).isEmpty())
        return false;
    return !dialog.rename || dialog.text != dialog.originalName;
}

QString DriveItemActions::locationText() const
{
    const FolderNameDialog &dialog = state().nameDialog;
    if (dialog.locationLocked && dialog.lockedName)
        return *dialog.lockedName;
    if (!dialog.location)
        return kItemActionsTopLevel;
    if (container()) {
        for (const auto &item : KnowledgeProvider::fileList(*container()).state().fileData) {
            if (item.isFolder() && item.folderId == dialog.location)
                return item.originalFilename;
        }
    }
    return QStringLiteral("Unknown");
}

bool DriveItemActions::locationAtTop() const
{
    const FolderNameDialog &dialog = state().nameDialog;
    return !(dialog.locationLocked && dialog.lockedName) && !dialog.location;
}

QVariantList DriveItemActions::locationEntries() const
{
    const FolderNameDialog &dialog = state().nameDialog;
    QVariantList out;
    out.append(QVariantMap{{QStringLiteral("folderId"), QString()},
                           {QStringLiteral("name"), QStringLiteral("All Files")},
                           {QStringLiteral("enabled"), true},
                           {QStringLiteral("isTop"), true},
                           {QStringLiteral("selected"), !dialog.location}});
    if (!container())
        return out;
    const CacheAuth &auth = container()->get<CacheAuth>();
    const bool aiAllowed = itemActionsMayUseAi(auth.userInfo(), auth.xOrgId());
    for (const auto &item : KnowledgeProvider::fileList(*container()).state().fileData) {
        if (!item.isFolder() || !item.folderId)
            continue;
        out.append(QVariantMap{{QStringLiteral("folderId"), *item.folderId},
                               {QStringLiteral("name"), item.originalFilename},
                               {QStringLiteral("enabled"), aiAllowed && !folderHasViewerEntry(item)},
                               {QStringLiteral("isTop"), false},
                               {QStringLiteral("selected"), dialog.location == item.folderId}});
    }
    return out;
}

void DriveItemActions::toggleLocationDropdown()
{
    update([](DriveItemActionsUIModel &next) {
        if (!next.nameDialog.locationLocked && !next.nameDialog.saving)
            next.nameDialog.dropdownOpen = !next.nameDialog.dropdownOpen;
    });
}

void DriveItemActions::closeLocationDropdown()
{
    update([](DriveItemActionsUIModel &next) { next.nameDialog.dropdownOpen = false; });
}

void DriveItemActions::chooseLocation(const QString &folderId)
{
    if (!folderId.isEmpty()) {
        const QVariantList entries = locationEntries();
        const bool allowed = std::any_of(entries.cbegin(), entries.cend(), [&](const QVariant &entry) {
            const QVariantMap map = entry.toMap();
            return map.value(QStringLiteral("folderId")).toString() == folderId
                && map.value(QStringLiteral("enabled")).toBool();
        });
        if (!allowed)
            return;
    }
    update([&](DriveItemActionsUIModel &next) {
        next.nameDialog.location = folderId.isEmpty() ? std::nullopt : std::optional<QString>(folderId);
        next.nameDialog.inherit = !folderId.isEmpty();
        next.nameDialog.dropdownOpen = false;
    });
}

void DriveItemActions::setInheritParent(bool inherit)
{
    update([&](DriveItemActionsUIModel &next) {
        if (!next.nameDialog.saving)
            next.nameDialog.inherit = inherit;
    });
}

void DriveItemActions::saveName()
{
    if (!state().nameDialog.open || !nameCanSave())
        return;
    const int id = state().nameDialog.dialogId;
    const bool renaming = state().nameDialog.rename;
    update([](DriveItemActionsUIModel &next) {
        next.nameDialog.saving = true;
        next.nameDialog.dropdownOpen = false;
    });
    const bool forCaller = state().nameDialog.forCaller;
    run(renaming ? rename(id) : forCaller ? saveForCaller(id) : createFolder(id), [] {});
}

void DriveItemActions::cancelName()
{
    if (state().nameDialog.saving)
        return;
    update([](DriveItemActionsUIModel &next) { next.nameDialog = FolderNameDialog(); });
}

void DriveItemActions::dismissName()
{
    update([](DriveItemActionsUIModel &next) { next.nameDialog = FolderNameDialog(); });
}

QCoro::Task<void> DriveItemActions::rename(int dialogId)
{
    const FolderNameDialog dialog = state().nameDialog;
    const models::KnowledgeDataResponse *found =
        dialog.renamesOpenFolder || dialog.fromTree ? nullptr : itemById(dialog.itemId);
    const bool isFile = found && !found->isFolder();
    // A file keeps the extension the list shows: the service gets the very
    // name the row will carry.
    const QString newName = isFile ? folder_name::withOriginalExtension(dialog.text, dialog.originalName) : dialog.text;
    const std::optional<QString> renamedFolderId = found ? found->folderId : std::nullopt;
    const bool renamedIsFolder = found && found->isFolder();
    KnowledgeProvider &knowledge = KnowledgeProvider::fileList(*container());
    const auto outcome = co_await guarded(container()->get<KnowledgeItemActions>().rename(dialog.itemId, newName));
    if (!outcome || !*outcome)
        co_return;
    const bool stillOpen = state().nameDialog.open && state().nameDialog.dialogId == dialogId;
    if (stillOpen)
        update([](DriveItemActionsUIModel &next) { next.nameDialog = FolderNameDialog(); });
    if (!(*outcome)->succeeded) {
        if (m_screen || dialog.handedOver)
            container()->get<ToastHelper>().showSuccess((*outcome)->message);
        if (dialog.handedOver)
            Q_EMIT handedOverFinished(QStringLiteral("rename"), false, {dialog.itemId}, dialog.originalName);
        Q_EMIT actionFinished(QStringLiteral("rename"), false);
        co_return;
    }
    if (dialog.handedOver) {
        if (stillOpen)
            container()->get<ToastHelper>().showSuccess(S::current().toastRenameCompleted(),
                                                        AppAssets::init().checkIcon().path);
        Q_EMIT handedOverFinished(QStringLiteral("rename"), true, {dialog.itemId}, newName);
        Q_EMIT actionFinished(QStringLiteral("rename"), true);
        co_return;
    }
    if (m_screen && dialog.fromTree) {
        // The tree's folder: every entry of it and the path take the new name.
        if (stillOpen)
            container()->get<ToastHelper>().showSuccess(S::current().toastRenameCompleted(),
                                                        AppAssets::init().checkIcon().path);
        knowledge.updateFileInList(dialog.itemId, false, newName);
        if (m_screen->folderPanel())
            m_screen->folderPanel()->renameFolder(dialog.itemId, dialog.treeFolderId, newName);
        m_screen->onPanelContentRefreshNeeded(std::nullopt, dialog.treeFolderId, newName);
    } else if (m_screen) {
        if (dialog.renamesOpenFolder) {
            knowledge.updateFileInList(dialog.itemId, false, newName);
            m_screen->renameOpenFolder(newName);
            run(FolderListNotifier::shared(*container()).fetchFolderList(std::nullopt, std::nullopt, kFolderPageSize),
                [] {});
            const FolderBreadcrumb crumbs = m_screen->breadcrumb();
            refreshFolders(crumbs.size() >= 2 ? std::optional<QString>(crumbs.at(crumbs.size() - 2).id) : std::nullopt,
                           {}, true);
        } else {
            knowledge.updateFileInList(dialog.itemId, inFolder(), newName);
            if (renamedIsFolder && renamedFolderId)
                refreshFolders(m_screen->currentFolderId(), {}, true);
        }
        if (stillOpen)
            container()->get<ToastHelper>().showSuccess(S::current().toastRenameCompleted(),
                                                        AppAssets::init().checkIcon().path);
    }
    Q_EMIT actionFinished(QStringLiteral("rename"), true);
}

QCoro::Task<void> DriveItemActions::createFolder(int dialogId)
{
    const FolderNameDialog dialog = state().nameDialog;
    const std::optional<bool> inherit = dialog.location ? std::optional<bool>(dialog.inherit) : std::nullopt;
    const auto outcome = co_await guarded(
        container()->get<KnowledgeItemActions>().createFolder(dialog.text, dialog.location, inherit));
    if (!outcome || !*outcome)
        co_return;
    if (state().nameDialog.open && state().nameDialog.dialogId == dialogId)
        update([](DriveItemActionsUIModel &next) { next.nameDialog = FolderNameDialog(); });
    const bool created = (*outcome)->succeeded;
    if (dialog.forMove) {
        // "Add new folder" of the move dialog: the new folder joins its level.
        if (!state().moveDialog.open)
            co_return;
        if (!created) {
            container()->get<ToastHelper>().showSuccess(S::current().toastAnErrorOccurred());
            co_return;
        }
        co_await loadMoveLevel(state().moveDialog.target);
        co_return;
    }
    if (!m_screen && !dialog.handedOver)
        co_return;
    if (created) {
        container()->get<ToastHelper>().showSuccess(QStringLiteral("Folder Added"), AppAssets::init().checkIcon().path);
        if (m_screen && !dialog.handedOver) {
            m_screen->fetchData(true);
            refreshFolders(dialog.location, {}, dialog.location.has_value());
        }
        run(FolderListNotifier::shared(*container()).fetchFolderList(std::nullopt, std::nullopt, kFolderPageSize), [] {});
        if (dialog.handedOver)
            Q_EMIT handedOverFinished(QStringLiteral("createFolder"), true, {}, dialog.text);
        Q_EMIT actionFinished(QStringLiteral("createFolder"), true);
        co_return;
    }
    if (dialog.handedOver)
        Q_EMIT handedOverFinished(QStringLiteral("createFolder"), false, {}, dialog.text);
    switch ((*outcome)->limit) {
    case KnowledgeFolderLimit::depth:
        co_await showGating(gateMaxDepth);
        break;
    case KnowledgeFolderLimit::count:
        co_await showGating(gateFolderLimit);
        break;
    case KnowledgeFolderLimit::none:
        container()->get<ToastHelper>().showError((*outcome)->message);
        break;
    }
    Q_EMIT actionFinished(QStringLiteral("createFolder"), false);
}

namespace {

// True once `save` completed; an error it throws is logged.
QCoro::Task<bool> savedBy(DriveItemActions::FolderSave save, QString name, std::optional<QString> parentFolderId,
                          std::optional<bool> inheritParent)
{
    try {
        co_await save(std::move(name), std::move(parentFolderId), inheritParent);
        co_return true;
    } catch (const std::exception &error) {
        qCDebug(lcState) << "Error saving folder:" << error.what();
    }
    co_return false;
}

} // namespace

QCoro::Task<void> DriveItemActions::saveForCaller(int dialogId)
{
    const FolderNameDialog dialog = state().nameDialog;
    const std::optional<bool> inherit = dialog.location ? std::optional<bool>(dialog.inherit) : std::nullopt;
    if (!m_folderSave)
        co_return;
    const auto saved = co_await guarded(savedBy(m_folderSave, dialog.text, dialog.location, inherit));
    if (!saved || !state().nameDialog.open || state().nameDialog.dialogId != dialogId)
        co_return;
    update([&](DriveItemActionsUIModel &next) {
        if (*saved)
            next.nameDialog = FolderNameDialog();
        else
            next.nameDialog.saving = false;
    });
}

// --- Limit notices

QCoro::Task<std::optional<bool>> DriveItemActions::showGating(int which)
{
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
    default:
        notice = {QStringLiteral("Trash is full"), QStringLiteral("Please empty your trash before deleting more items."),
                  QStringLiteral("Go to Trash"), QStringLiteral("Cancel"), true, QString()};
        break;
    }
    const auto result = co_await guarded(core::acrossResets, dialogs.showNotice(notice));
    if (!result || !result->isValid())
        co_return std::nullopt;
    co_return result->toBool();
}

// --- Delete

void DriveItemActions::handleDelete(const QString &id)
{
    const models::KnowledgeDataResponse *item = itemById(id);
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

void DriveItemActions::askToDelete(const QList<models::KnowledgeDataResponse> &items)
{
    if (items.isEmpty() || !container())
        return;
    const DriveViewer person = viewer();
    const BulkDeleteCategories categories = delete_mode_helper::categorizeFiles(person, items);
    const DeleteMode mode = items.size() == 1 ? delete_mode_helper::getDeleteMode(person, items.constFirst())
                                              : delete_mode_helper::getBulkDeleteMode(categories);
    if (mode == DeleteMode::disabled)
        return;
    const DeleteConfig config = DeleteConfig::forMode(mode, int(items.size()));
    QStringList itemIds;
    for (const auto &item : items)
        itemIds.append(item.id);
    auto confirm = whileAlive(
        [this, categories, config, itemIds] { run(performBulkDelete(categories, config, itemIds), [] {}); });
    DialogHost &dialogs = container()->get<DialogHost>();
    if (mode == DeleteMode::mixed) {
        update([&](DriveItemActionsUIModel &next) {
            next.mixedOwnCount = categories.moveToTrashCount + categories.deleteSharedCount;
            next.mixedSharedCount = categories.removeFromListCount;
        });
        dialogs.showDeleteConfirmation(config.title, mixedDeleteMessage(), config.confirmLabel, std::move(confirm), {});
        return;
    }
    QString message = config.message;
    if (items.size() == 1 && mode == DeleteMode::moveToTrash)
        message = QStringLiteral("\"%1\" %2").arg(items.constFirst().originalFilename, config.message);
    dialogs.showDeleteConfirmation(config.title, message, config.confirmLabel, std::move(confirm), {});
}

QCoro::Task<void> DriveItemActions::performBulkDelete(BulkDeleteCategories categories, DeleteConfig config,
                                                      QStringList itemIds)
{
    KnowledgeProvider &knowledge = KnowledgeProvider::fileList(*container());
    // The items as listed before the request, to tell which ones the service left behind.
    const QList<models::KnowledgeDataResponse> listed = m_screen ? m_screen->currentList()
                                                                 : QList<models::KnowledgeDataResponse>();
    const auto outcome = co_await guarded(
        container()->get<KnowledgeItemActions>().deleteItems(categories.documentIds, categories.folderIds));
    if (!outcome || !*outcome)
        co_return;
    if (!(*outcome)->succeeded) {
        co_await deleteFailed(config, (*outcome)->trashFull);
        co_return;
    }
    // Documents the service did not delete stay listed.
    const QStringList &failedItems = (*outcome)->failedDocumentIds;
    const QStringList removed = delete_outcome::removedItems(listed, itemIds, failedItems);
    if (removed.isEmpty()) {
        co_await deleteFailed(config, false);
        co_return;
    }
    if (!m_screen)
        co_return;
    const bool wasInFolder = inFolder();
    const QString openFolderItem = m_screen->getCurrentFolderFile() ? m_screen->getCurrentFolderFile()->id : QString();
    knowledge.removeFilesFromList(removed, wasInFolder);
    if (!categories.folderIds.isEmpty()) {
        refreshFolders(std::nullopt, categories.folderIds, false);
        run(FolderListNotifier::shared(*container()).fetchFolderList(std::nullopt, std::nullopt, kFolderPageSize), [] {});
    }
    if (wasInFolder && removed.contains(openFolderItem))
        m_screen->onBreadcrumbTap(-1);
    m_screen->exitSelectionMode();
    ToastHelper &toasts = container()->get<ToastHelper>();
    if (failedItems.isEmpty()) {
        toasts.showSuccess(config.successMessage);
    } else {
        toasts.showError(QStringLiteral("%1 item(s) could not be deleted").arg(failedItems.size()));
    }
    Q_EMIT actionFinished(QStringLiteral("delete"), failedItems.isEmpty());
}

QCoro::Task<void> DriveItemActions::deleteFailed(DeleteConfig config, bool trashFull)
{
    Q_EMIT actionFinished(QStringLiteral("delete"), false);
    if (!m_screen)
        co_return;
    if (trashFull) {
        const auto answer = co_await showGating(gateTrashFull);
        if (answer == true && m_screen)
            m_screen->onSectionSelected(QStringLiteral("trash"));
        co_return;
    }
    container()->get<ToastHelper>().showError(QStringLiteral("Failed to ") + config.confirmLabel.toLower());
}

// --- Move

void DriveItemActions::handleSingleItemMove(const QString &id)
{
    const models::KnowledgeDataResponse *item = itemById(id);
    if (item)
        openMoveDialog({*item}, false);
}

void DriveItemActions::handleCurrentFolderMove()
{
    const auto folder = openFolderItem();
    if (folder)
        openMoveDialog({*folder}, true);
}

void DriveItemActions::handleBulkMove()
{
    openMoveDialog(selectedItems(), false);
}

void DriveItemActions::openMoveDialog(const QList<models::KnowledgeDataResponse> &items, bool leavesOpenFolder,
                                      bool handedOver)
{
    if ((!m_screen && !handedOver) || !container())
        return;
    MoveDialog dialog;
    for (const auto &item : items) {
        if (item.isFolder() && item.folderId)
            dialog.folderIds.append(*item.folderId);
        else if (!item.isFolder() && !item.documentId.isEmpty())
            dialog.documentIds.append(item.documentId);
        else
            continue;
        dialog.itemIds.append(item.id);
    }
    dialog.knowledgeId = !dialog.folderIds.isEmpty() ? dialog.folderIds.constFirst()
                         : !dialog.documentIds.isEmpty() ? dialog.documentIds.constFirst()
                                                         : QString();
    if (dialog.knowledgeId.isEmpty())
        return;
    dialog.open = true;
    dialog.dialogId = ++m_lastDialogId;
    // Handed-over items: a file's holding folder is where it is now.
    dialog.folderId = handedOver ? (items.size() == 1 && !items.constFirst().isFolder() ? items.constFirst().folderId
                                                                                         : std::nullopt)
                                 : m_screen->currentFolderId();
    dialog.leavesOpenFolder = leavesOpenFolder;
    dialog.handedOver = handedOver;
    update([&](DriveItemActionsUIModel &next) { next.moveDialog = dialog; });
    run(loadMoveLevel(std::nullopt), [] {});
}

QCoro::Task<void> DriveItemActions::loadMoveLevel(std::optional<QString> parent)
{
    if (!state().moveDialog.open)
        co_return;
    const int dialogId = state().moveDialog.dialogId;
    const QString knowledgeId = state().moveDialog.knowledgeId;
    update([](DriveItemActionsUIModel &next) { next.moveDialog.isLoading = true; });
    FolderListNotifier &folders = FolderListNotifier::moveModal(*container());
    // One lane for every level: the answer of a level the person has left
    // behind is dropped, the newest level's answer is shown.
    const bool loaded = co_await guarded(m_moveLevelLane, folders.fetchFolderList(knowledgeId, parent, kFolderPageSize));
    if (!loaded)
        co_return;
    if (!state().moveDialog.open || state().moveDialog.dialogId != dialogId)
        co_return;
    const QList<models::FolderData> level = folders.state().folders;
    update([&](DriveItemActionsUIModel &next) {
        next.moveDialog.folders = level;
        next.moveDialog.isLoading = false;
    });
}

void DriveItemActions::moveOpenFolder(const QString &folderId)
{
    const MoveDialog &dialog = state().moveDialog;
    if (!dialog.open || dialog.moving)
        return;
    const auto found = std::find_if(dialog.folders.cbegin(), dialog.folders.cend(),
                                    [&](const models::FolderData &folder) { return folder.id == folderId; });
    if (found == dialog.folders.cend() || !found->canMove || found->id == dialog.folderId
        || dialog.folderIds.contains(found->id))
        return;
    const MoveCrumb crumb{found->id, found->name};
    update([&](DriveItemActionsUIModel &next) {
        next.moveDialog.breadcrumbs.append(crumb);
        next.moveDialog.target = crumb.id;
        next.moveDialog.canMove = true;
    });
    run(loadMoveLevel(crumb.id), [] {});
}

void DriveItemActions::moveToCrumb(int index)
{
    const MoveDialog &dialog = state().moveDialog;
    if (!dialog.open || dialog.moving || index >= dialog.breadcrumbs.size())
        return;
    std::optional<QString> target;
    update([&](DriveItemActionsUIModel &next) {
        if (index < 0) {
            next.moveDialog.breadcrumbs.clear();
            next.moveDialog.target.reset();
            next.moveDialog.canMove = false;
        } else {
            next.moveDialog.breadcrumbs.resize(index + 1);
            next.moveDialog.target = next.moveDialog.breadcrumbs.constLast().id;
            next.moveDialog.canMove = true;
        }
        target = next.moveDialog.target;
    });
    run(loadMoveLevel(target), [] {});
}

void DriveItemActions::confirmMove()
{
    if (!state().moveDialog.open || !moveCanMove())
        return;
    const int id = state().moveDialog.dialogId;
    update([](DriveItemActionsUIModel &next) { next.moveDialog.moving = true; });
    run(move(id), [] {});
}

void DriveItemActions::cancelMove()
{
    if (state().moveDialog.moving)
        return;
    dismissMove();
}

void DriveItemActions::dismissMove()
{
    m_moveLevelLane.take();
    update([](DriveItemActionsUIModel &next) { next.moveDialog = MoveDialog(); });
}

void DriveItemActions::moveAddFolder()
{
    const MoveDialog &dialog = state().moveDialog;
    if (!dialog.open || dialog.moving)
        return;
    FolderNameDialog create;
    create.forMove = true;
    create.location = dialog.target;
    create.locationLocked = true;
    if (!dialog.breadcrumbs.isEmpty())
        create.lockedName = dialog.breadcrumbs.constLast().name;
    create.inherit = dialog.target.has_value();
    openNameDialog(create);
}

QCoro::Task<void> DriveItemActions::move(int dialogId)
{
    const MoveDialog dialog = state().moveDialog;
    const MoveOverlay overlay(&container()->get<HomeProvider>());
    const auto outcome = co_await guarded(
        container()->get<KnowledgeItemActions>().move(dialog.documentIds, dialog.folderIds, dialog.target));
    if (!outcome || !*outcome)
        co_return;
    const bool stillOpen = state().moveDialog.open && state().moveDialog.dialogId == dialogId;
    if (!(*outcome)->succeeded) {
        if (stillOpen) {
            update([](DriveItemActionsUIModel &next) { next.moveDialog.moving = false; });
            container()->get<ToastHelper>().showSuccess((*outcome)->message);
        }
        if (dialog.handedOver)
            Q_EMIT handedOverFinished(QStringLiteral("move"), false, dialog.itemIds, QString());
        Q_EMIT actionFinished(QStringLiteral("move"), false);
        co_return;
    }
    if (!stillOpen)
        co_return;
    update([](DriveItemActionsUIModel &next) { next.moveDialog = MoveDialog(); });
    afterMove(dialog);
    Q_EMIT actionFinished(QStringLiteral("move"), true);
}

void DriveItemActions::afterMove(const MoveDialog &dialog)
{
    if (dialog.handedOver) {
        container()->get<ToastHelper>().showSuccess(QStringLiteral("Move completed"), AppAssets::init().checkIcon().path);
        run(FolderListNotifier::shared(*container()).fetchFolderList(std::nullopt, std::nullopt, kFolderPageSize), [] {});
        Q_EMIT handedOverFinished(QStringLiteral("move"), true, dialog.itemIds, QString());
        return;
    }
    if (!m_screen)
        return;
    container()->get<ToastHelper>().showSuccess(QStringLiteral("Move completed"), AppAssets::init().checkIcon().path);
    if (dialog.fromTree) {
        KnowledgeProvider::fileList(*container()).removeFilesFromList(dialog.itemIds, false);
        refreshFolders(std::nullopt, dialog.folderIds, false);
        m_screen->onPanelContentRefreshNeeded(dialog.folderIds.value(0));
        return;
    }
    const bool bulk = dialog.itemIds.size() > 1;
    const bool wasInFolder = inFolder();
    KnowledgeProvider::fileList(*container()).removeFilesFromList(dialog.itemIds, wasInFolder);
    if (!dialog.folderIds.isEmpty())
        refreshFolders(std::nullopt, dialog.folderIds, false);
    m_screen->exitSelectionMode();
    if (dialog.leavesOpenFolder) {
        m_screen->onBreadcrumbTap(-1);
    } else if (bulk && wasInFolder) {
        // The root list as last loaded: no request.
        m_screen->showTopLevelAsLoaded();
    }
    run(FolderListNotifier::shared(*container()).fetchFolderList(std::nullopt, std::nullopt, kFolderPageSize), [] {});
}

QString DriveItemActions::moveTitle() const
{
    const MoveDialog &dialog = state().moveDialog;
    return S::current().titleMoveItemsTo(dialog.documentIds.size() + dialog.folderIds.size());
}

QStringList DriveItemActions::moveCrumbs() const
{
    QStringList names;
    for (const MoveCrumb &crumb : state().moveDialog.breadcrumbs)
        names.append(crumb.name);
    return names;
}

QVariantList DriveItemActions::moveRows() const
{
    const MoveDialog &dialog = state().moveDialog;
    const AppAssets &assets = AppAssets::init();
    QVariantList rows;
    for (const models::FolderData &folder : dialog.folders) {
        const bool current = folder.id == dialog.folderId;
        const bool disabled = !folder.canMove || current || dialog.folderIds.contains(folder.id);
        rows.append(QVariantMap{{QStringLiteral("folderId"), folder.id},
                                {QStringLiteral("name"), folder.name},
                                {QStringLiteral("icon"), folder.isShared ? assets.shareFolderIcon().path
                                                                         : assets.folderFilterIcon().path},
                                {QStringLiteral("iconSize"), folder.isShared ? 20 : 18},
                                {QStringLiteral("isCurrent"), current},
                                {QStringLiteral("isDisabled"), disabled}});
    }
    return rows;
}

bool DriveItemActions::moveShowsEmpty() const
{
    const MoveDialog &dialog = state().moveDialog;
    return dialog.folders.isEmpty() && !dialog.breadcrumbs.isEmpty() && !dialog.isLoading;
}

// --- Tags

void DriveItemActions::handleTag(const QString &id)
{
    const models::KnowledgeDataResponse *item = itemById(id);
    if (item)
        openTagsDialog({*item}, false);
}

void DriveItemActions::handleBulkTag()
{
    openTagsDialog(selectedItems(), true);
}

void DriveItemActions::openTagsDialog(const QList<models::KnowledgeDataResponse> &items, bool bulk, bool handedOver)
{
    if (items.isEmpty() || !container())
        return;
    TagsDialog dialog;
    for (const auto &item : items) {
        for (const models::Tag &tag : item.tags) {
            if (!tagIdsOf(dialog.current).contains(tag.id))
                dialog.current.append(tagDataOfTag(tag));
        }
    }
    dialog.initialIds = tagIdsOf(dialog.current);
    if (handedOver) {
        for (const auto &item : items)
            dialog.itemIds.append(item.id);
    } else if (bulk) {
        dialog.itemIds = m_screen ? m_screen->selectedIds() : QStringList();
    } else {
        dialog.itemIds = QStringList{items.constFirst().id};
    }
    dialog.bulk = bulk;
    dialog.handedOver = handedOver;
    dialog.open = true;
    dialog.dialogId = ++m_lastDialogId;
    update([&](DriveItemActionsUIModel &next) { next.tagsDialog = dialog; });
    run(loadTags(dialog.dialogId), [] {});
}

QCoro::Task<void> DriveItemActions::loadTags(int dialogId)
{
    if (!state().tagsDialog.open || state().tagsDialog.dialogId != dialogId)
        co_return;
    const QString search = state().tagsDialog.searchText;
    update([](DriveItemActionsUIModel &next) { next.tagsDialog.loadRequested = true; });
    TagListNotifier &tags = container()->get<TagListNotifier>();
    const std::optional<QString> keyword = search.isEmpty() ? std::nullopt : std::optional<QString>(search);
    const bool loaded = co_await guarded(m_tagLoadLane, tags.fetchTagList(keyword, 1, TagListNotifier::kWideTake));
    if (!loaded || !state().tagsDialog.open || state().tagsDialog.dialogId != dialogId)
        co_return;
    const QList<models::TagData> available = tags.state().tags;
    update([&](DriveItemActionsUIModel &next) { next.tagsDialog.available = available; });
}

void DriveItemActions::setTagSearch(const QString &text)
{
    if (!state().tagsDialog.open || state().tagsDialog.searchText == text)
        return;
    update([&](DriveItemActionsUIModel &next) { next.tagsDialog.searchText = text; });
    run(searchTagsLater(state().tagsDialog.dialogId, text), [] {});
}

QCoro::Task<void> DriveItemActions::searchTagsLater(int dialogId, QString text)
{
    const bool waited = co_await guarded(container()->clock().sleep(kTagSearchDelayMs));
    if (!waited || !state().tagsDialog.open || state().tagsDialog.dialogId != dialogId
        || state().tagsDialog.searchText != text)
        co_return;
    co_await loadTags(dialogId);
}

void DriveItemActions::toggleTagDropdown()
{
    if (state().tagsDialog.dropdownOpen) {
        closeTagDropdown();
        return;
    }
    update([](DriveItemActionsUIModel &next) { next.tagsDialog.dropdownOpen = true; });
}

void DriveItemActions::closeTagDropdown()
{
    if (!state().tagsDialog.open)
        return;
    update([](DriveItemActionsUIModel &next) {
        next.tagsDialog.dropdownOpen = false;
        next.tagsDialog.searchText.clear();
    });
    run(loadTags(state().tagsDialog.dialogId), [] {});
}

void DriveItemActions::addTag(const QString &tagId)
{
    const TagsDialog &dialog = state().tagsDialog;
    if (!dialog.open || dialog.saving || tagIdsOf(dialog.current).contains(tagId))
        return;
    const auto found = std::find_if(dialog.available.cbegin(), dialog.available.cend(),
                                    [&](const models::TagData &tag) { return tag.id == tagId; });
    if (found == dialog.available.cend())
        return;
    const models::TagData tag = *found;
    update([&](DriveItemActionsUIModel &next) {
        next.tagsDialog.current.append(tag);
        next.tagsDialog.changed = true;
    });
    closeTagDropdown();
}

void DriveItemActions::removeTag(const QString &tagId)
{
    if (!state().tagsDialog.open || state().tagsDialog.saving)
        return;
    update([&](DriveItemActionsUIModel &next) {
        next.tagsDialog.current.removeIf([&](const models::TagData &tag) { return tag.id == tagId; });
        next.tagsDialog.changed = true;
    });
}

void DriveItemActions::saveTags()
{
    const TagsDialog &dialog = state().tagsDialog;
    if (!dialog.open || dialog.saving)
        return;
    const tag_changes::Difference difference = tag_changes::between(dialog.initialIds, tagIdsOf(dialog.current));
    if (!dialog.changed || difference.isEmpty()) {
        cancelTags();
        return;
    }
    update([](DriveItemActionsUIModel &next) {
        next.tagsDialog.saving = true;
        next.tagsDialog.dropdownOpen = false;
    });
    run(saveTagChanges(dialog.dialogId), [] {});
}

void DriveItemActions::cancelTags()
{
    m_tagLoadLane.take();
    update([](DriveItemActionsUIModel &next) { next.tagsDialog = TagsDialog(); });
}

QCoro::Task<void> DriveItemActions::saveTagChanges(int dialogId)
{
    const TagsDialog dialog = state().tagsDialog;
    const tag_changes::Difference difference = tag_changes::between(dialog.initialIds, tagIdsOf(dialog.current));
    const auto outcome = co_await guarded(
        container()->get<KnowledgeItemActions>().tag(difference.added, dialog.itemIds, difference.removed));
    if (!outcome || !*outcome || !state().tagsDialog.open || state().tagsDialog.dialogId != dialogId)
        co_return;
    update([](DriveItemActionsUIModel &next) { next.tagsDialog = TagsDialog(); });
    if (!(*outcome)->succeeded) {
        qCDebug(lcState) << (*outcome)->message;
        if (dialog.handedOver)
            Q_EMIT handedOverFinished(QStringLiteral("tag"), false, dialog.itemIds, QString());
        Q_EMIT actionFinished(QStringLiteral("tag"), false);
        co_return;
    }
    container()->get<ToastHelper>().showSuccess(
        dialog.bulk ? QStringLiteral("Tags updated for %1 files").arg(dialog.itemIds.size())
                    : QStringLiteral("Tags updated successfully"),
        AppAssets::init().checkIcon().path);
    if (dialog.handedOver) {
        Q_EMIT handedOverFinished(QStringLiteral("tag"), true, dialog.itemIds, QString());
    } else if (m_screen && dialog.fromTree) {
        m_screen->onPanelContentRefreshNeeded(std::nullopt);
    } else if (m_screen && dialog.forOpenFolder) {
        QList<models::Tag> tags;
        for (const auto &tag : dialog.current)
            tags.append(tagOfTagData(tag));
        KnowledgeProvider::fileList(*container()).updateFileInList(dialog.itemIds.constFirst(), false, std::nullopt, tags);
    } else if (m_screen) {
        QList<models::Tag> tags;
        for (const auto &tag : dialog.current)
            tags.append(tagOfTagData(tag));
        KnowledgeProvider &knowledge = KnowledgeProvider::fileList(*container());
        if (dialog.bulk) {
            knowledge.updateTagsForFiles(dialog.itemIds, tags, inFolder());
            m_screen->exitSelectionMode();
        } else {
            knowledge.updateFileInList(dialog.itemIds.constFirst(), inFolder(), std::nullopt, tags);
        }
    }
    Q_EMIT actionFinished(QStringLiteral("tag"), true);
}

QString DriveItemActions::tagsSubtitle() const
{
    const TagsDialog &dialog = state().tagsDialog;
    return dialog.bulk ? QStringLiteral("Add or remove tags for %1 files").arg(dialog.itemIds.size())
                       : QStringLiteral("Add or remove tags for this file");
}

QVariantList DriveItemActions::tagChips() const
{
    QVariantList out;
    for (const auto &tag : state().tagsDialog.current)
        out.append(QVariantMap{{QStringLiteral("tagId"), tag.id}, {QStringLiteral("name"), tag.name}});
    return out;
}

QVariantList DriveItemActions::tagOptions() const
{
    const TagsDialog &dialog = state().tagsDialog;
    const QStringList chosen = tagIdsOf(dialog.current);
    QVariantList out;
    for (const auto &tag : dialog.available)
        out.append(QVariantMap{{QStringLiteral("tagId"), tag.id},
                               {QStringLiteral("name"), tag.name},
                               {QStringLiteral("selected"), chosen.contains(tag.id)}});
    return out;
}

bool DriveItemActions::tagMenuLoading() const
{
    return container() && container()->get<TagListNotifier>().state().isLoading && !state().tagsDialog.loadRequested;
}

QString DriveItemActions::tagMenuText() const
{
    const TagsDialog &dialog = state().tagsDialog;
    if (tagMenuLoading() || !dialog.available.isEmpty())
        return QString();
    return dialog.searchText.isEmpty() ? QStringLiteral("No tags available") : QStringLiteral("No tags found");
}

// --- Download and AI knowledge

void DriveItemActions::handleSingleDownload(const QString &id)
{
    const models::KnowledgeDataResponse *item = itemById(id);
    if (!item)
        return;
    const QString downloadId = item->isFolder() ? item->folderId.value_or(QString()) : item->documentId;
    if (downloadId.isEmpty()) {
        container()->get<ToastHelper>().showSuccess(QStringLiteral("Download failed: Invalid file data"));
        return;
    }
    models::DownloadItem download;
    download.type = item->isFolder() ? QStringLiteral("folder") : QStringLiteral("document");
    download.id = downloadId;
    run(this->download({download}, false), [] {});
}

void DriveItemActions::handleBulkDownload()
{
    QList<models::DownloadItem> items;
    for (const auto &item : selectedItems()) {
        models::DownloadItem download;
        download.type = item.isFolder() ? QStringLiteral("folder") : QStringLiteral("document");
        download.id = item.isFolder() ? item.folderId.value_or(QString()) : item.documentId;
        if (!download.id.isEmpty())
            items.append(download);
    }
    if (!items.isEmpty())
        run(download(items, true), [] {});
}

void DriveItemActions::downloadHandedOver(const QList<models::DownloadItem> &items, const QStringList &itemIds)
{
    if (!items.isEmpty() && container())
        run(download(items, false, true, itemIds), [] {});
}

QCoro::Task<void> DriveItemActions::download(QList<models::DownloadItem> items, bool leaveSelection, bool handedOver,
                                             QStringList handedIds)
{
    DownloadNotifier &downloads = container()->get<DownloadNotifier>();
    struct SavePath {
        bool chosen = false;
    };
    auto savePath = std::make_shared<SavePath>();
    auto onPath = whileAlive([savePath, &downloads](const QString &) {
        savePath->chosen = true;
        if (!downloads.overlayShown())
            downloads.showOverlay();
    });
    const auto outcome = co_await guarded(container()->get<KnowledgeItemActions>().download(items, onPath));
    if (!outcome || !*outcome)
        co_return;
    if (!(*outcome)->succeeded) {
        if (savePath->chosen && (m_screen || handedOver))
            container()->get<ToastHelper>().showSuccess((*outcome)->message);
        if (handedOver)
            Q_EMIT handedOverFinished(QStringLiteral("download"), false, handedIds, QString());
        co_return;
    }
    if (handedOver)
        Q_EMIT handedOverFinished(QStringLiteral("download"), true, handedIds, QString());
    if (leaveSelection && m_screen)
        m_screen->exitSelectionMode();
}

void DriveItemActions::handleBuildKnowledge(const QString &id)
{
    const models::KnowledgeDataResponse *item = itemById(id);
    if (item)
        run(buildKnowledge({item->id}, false), [] {});
}

void DriveItemActions::handleBulkBuildKnowledge()
{
    const QString userId = viewer().userId;
    QStringList ids;
    for (const auto &item : selectedItems()) {
        if (rag_eligibility::canBuildKnowledge(item, item.owner.id == userId))
            ids.append(item.id);
    }
    if (!ids.isEmpty())
        run(buildKnowledge(ids, true), [] {});
}

QCoro::Task<void> DriveItemActions::buildKnowledge(QStringList ids, bool leaveSelection)
{
    const auto outcome = co_await guarded(container()->get<KnowledgeItemActions>().build(ids));
    if (!outcome || !*outcome || !m_screen)
        co_return;
    const S &texts = S::current();
    if (!(*outcome)->succeeded) {
        container()->get<ToastHelper>().showError((*outcome)->message);
        co_return;
    }
    container()->get<ToastHelper>().showSuccess(texts.toast_build_knowledge_started());
    KnowledgeProvider::fileList(*container()).updateFilesStatus(ids, inFolder());
    container()->get<RagProgressNotifier>().bumpQueued(int(ids.size()));
    if (leaveSelection)
        m_screen->exitSelectionMode();
}

DesktopKnowledgeScreenState *DriveItemActions::screen() const
{
    return m_screen;
}

} // namespace kestrum
