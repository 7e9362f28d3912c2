/*
 * Presents the list of items shared with the user as table rows and carries out the desktop's
 * selection, menu, filter and item actions on it. Each list change reaches the handler set up in
 * follow(), which rebuilds the rows and has the filter bar read again. Actions look the item up by
 * id, check what the user may do with it, and hand the work to the attached DriveItemActions or,
 * for downloads without one, to the base class. Outcomes of handed-over work come back through
 * handedOverFinished. Shift state and the anchor row live in m_view and are read by tapRow.
 */
#include "platforms/desktop/pages/knowledge/desktop_shared_with_me_state.h"

#include "app/assets/app_assets.h"
#include "app/assets/file_type_knowledge.h"
#include "app/utils/source_helpers.h"
#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "models/domain/document_status.h"
#include "pages/knowledge/knowledge_filters.h"
#include "pages/knowledge/rag_eligibility.h"
#include "pages/knowledge/selection_mode.h"
#include "pages/knowledge/share_dialog_controller.h"
#include "pages/knowledge/share_roles.h"
#include "pages/knowledge/share_row_model.h"
#include "pages/knowledge/share_with_me_provider.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "platforms/desktop/pages/knowledge/anchored_menu.h"
#include "platforms/desktop/pages/knowledge/drive_item_actions.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <algorithm>

namespace kestrum {

namespace {

// These names are the keys that refreshRows fills in for each row; a change in one place needs the
// same change in the other.
const QList<QByteArray> kRowRoles{"key", "itemId", "name", "iconPath", "isFolder", "isShared", "shareId",
                                  "ownerName", "ownerAvatar", "hasOwnerAvatar", "ownerInitial", "updated", "size",
                                  "isSelected", "tags"};

// The shared flag matters for folders only; a file's icon follows from its name.
QString iconOf(const models::KnowledgeDataResponse &item, bool shared)
{
    const AppAssets &assets = AppAssets::init();
    if (item.isFolder())
        return shared ? assets.shareFolderIcon().path : assets.folderFilterIcon().path;
    return FileTypeKnowledgeX::getIconWidget(FileTypeKnowledgeX::fromFileName(item.originalFilename)).path();
}

// The id the share and download calls name: a folder's folder id, a file's
// document id.
QString shareIdOf(const models::KnowledgeDataResponse &item)
{
    return item.isFolder() ? item.folderIdText() : item.documentId;
}

// A folder that carries a viewer entry takes no subfolder.
bool sharedFolderHasViewerEntry(const models::KnowledgeDataResponse &item)
{
    // Without a folder record there are no entries to look at, and the answer is no. An empty
    // permission list gives the same, as any_of over nothing is false.
    if (!item.folder)
        return false;
    return std::any_of(item.folder->folderPermissions.cbegin(), item.folder->folderPermissions.cend(),
                       [](const auto &permission) { return share_roles::roleOf(permission.permissionType) == SharePermissionType::viewer; });
}

} // namespace

// There is no container yet, so the connections wait until started() calls follow().
DesktopSharedWithMeState::DesktopSharedWithMeState(QObject *parent)
    : SharedWithMeState(Look{.sortsByColumn = true, .loadsOnOpen = true}, parent)
    , m_rows(std::make_unique<ShareRowModel>(kRowRoles))
{
}

DesktopSharedWithMeState::DesktopSharedWithMeState(core::Container &container)
    : SharedWithMeState(Look{.sortsByColumn = true, .loadsOnOpen = true}, container)
    , m_rows(std::make_unique<ShareRowModel>(kRowRoles))
{
    // With a container at hand the rows are connected and filled at once, before started(). m_rows
    // already exists here, since members are initialised before the body runs.
    follow();
}

DesktopSharedWithMeState::~DesktopSharedWithMeState() = default;

void DesktopSharedWithMeState::follow()
{
    // Both the constructor and started() may call this. The flag lets only the first call with a
    // container connect; a second would run each handler twice per change.
    if (m_followed || !container())
        return;
    m_followed = true;
    // The selection is part of the list state, so a change of selection arrives here too. The
    // anchor is dropped first, then the rows and the filter labels are renewed.
    connect(this, &SharedWithMeState::listChanged, this, [this] {
        // A selection that ended leaves no anchor.
        if (!isSelectionMode())
            changeView(m_view, [](DesktopSharedWithMeView &next) { next.anchorIndex.reset(); });
        refreshRows();
        Q_EMIT filtersChanged();
    });
    // The tag names and choices in the filter bar come from the tag notifier, so its changes must
    // refresh the bar even when the list itself stays the same.
    connect(&container()->get<TagListNotifier>(), &core::NotifierBase::stateChanged, this,
            &DesktopSharedWithMeState::filtersChanged);
    connect(this, &SharedWithMeState::removalEnded, this, &DesktopSharedWithMeState::told);
    // Shows what the list already holds, without waiting for its first change.
    refreshRows();
}

void DesktopSharedWithMeState::started()
{
    // The connections come before the base class starts, so that list changes caused by the start
    // are not missed.
    follow();
    SharedWithMeState::started();
}

void DesktopSharedWithMeState::onReset()
{
    SharedWithMeState::onReset();
    // Clears the whole view state, the Shift flag as well as the anchor, so nothing of the old
    // selection carries over.
    changeView(m_view, [](DesktopSharedWithMeView &next) { next = {}; });
}

QAbstractItemModel *DesktopSharedWithMeState::rows() const
{
    return m_rows.get();
}

void DesktopSharedWithMeState::refreshRows()
{
    // With no list or container the rows shown before are left alone.
    if (!hasList() || !container())
        return;
    const ShareWithMeUIModel &now = list().state();
    // One time is used for all rows, so that labels worked out against the current time agree with
    // each other.
    const QDateTime time = container()->clock().now();
    QList<QVariantMap> rows;
    rows.reserve(now.sharedItems.size());
    for (const models::ShareWithMeItem &entry : now.sharedItems) {
        const models::KnowledgeDataResponse &item = entry.knowledge;
        const QString owner = entry.sharedByName();
        // An item counts as shared only if there is also an id to share by. An owner "maria" gets
        // the initial "M", a nameless one "U". A folder shows a dash for its size. The selected
        // flag is stored in the row, so a change of selection has to pass through here to be seen.
        rows.append(QVariantMap{
            {QStringLiteral("key"), item.id},
            {QStringLiteral("itemId"), item.id},
            {QStringLiteral("name"), item.originalFilename},
            {QStringLiteral("iconPath"), iconOf(item, entry.isKnowledgeShared)},
            {QStringLiteral("isFolder"), item.isFolder()},
            {QStringLiteral("isShared"), entry.isKnowledgeShared && !shareIdOf(item).isEmpty()},
            {QStringLiteral("shareId"), shareIdOf(item)},
            {QStringLiteral("ownerName"), owner},
            {QStringLiteral("ownerAvatar"), entry.sharedByAvatar()},
            {QStringLiteral("hasOwnerAvatar"), !entry.sharedByAvatar().isEmpty()},
            {QStringLiteral("ownerInitial"), owner.isEmpty() ? QStringLiteral("U") : owner.left(1).toUpper()},
            {QStringLiteral("updated"), item.updatedAt.isNull() ? QString() : formatDateStringToShowTimeSection(item.updatedAt.toIsoString(), time)},
            {QStringLiteral("size"), item.isFolder() ? QStringLiteral("\u2014") : formatFileSize(item.fileSize)},
            {QStringLiteral("isSelected"), now.selectedItems.contains(item.id)},
            {QStringLiteral("tags"), item.tagValues()},
        });
    }
    m_rows->show(std::move(rows));
}

bool DesktopSharedWithMeState::showsSpinner() const
{
    // The first load, with nothing to show yet, gets the spinner; a reload over existing rows gets
    // the overlay instead. As one needs an empty list and the other a filled one, they never show
    // together.
    return hasList() && list().state().isLoading && list().state().sharedItems.isEmpty();
}

bool DesktopSharedWithMeState::showsOverlay() const
{
    return hasList() && list().state().isLoading && !list().state().sharedItems.isEmpty();
}

bool DesktopSharedWithMeState::showsEmpty() const
{
    // Loading a further page also counts as loading here, so the empty notice waits for its
    // answer.
    return hasList() && !list().state().isLoading && !list().state().isLoadingMore && list().state().sharedItems.isEmpty();
}

bool DesktopSharedWithMeState::isLoadingMore() const
{
    return hasList() && list().state().isLoadingMore;
}

bool DesktopSharedWithMeState::isSelectionMode() const
{
    return hasList() && list().state().isSelectionMode;
}

QString DesktopSharedWithMeState::selectionLabel() const
{
    // Counts the selected ids, for example "3 selected".
    return hasList() ? QString::number(list().state().selectedItems.size()) + QStringLiteral(" selected") : QString();
}

bool DesktopSharedWithMeState::canShareSelection() const
{
    const auto selected = selectedItems();
    // The size is tested first, which makes first() valid. Sharing works on one item at a time.
    return selected.size() == 1
        && share_roles::abilitiesOf(selected.first()->permissionType, selected.first()->canDelete).canShare;
}

bool DesktopSharedWithMeState::canRemoveSelection() const
{
    const auto selected = selectedItems();
    // all_of is true for an empty selection, so emptiness is tested separately. One item that
    // can't be removed blocks the removal of the whole selection.
    return !selected.isEmpty() && std::all_of(selected.begin(), selected.end(), [](const models::ShareWithMeItem *item) {
        return item->canDelete;
    });
}

QString DesktopSharedWithMeState::removeLabel() const
{
    return S::current().btn_remove_from_list();
}

std::optional<int> DesktopSharedWithMeState::indexOf(const QString &id) const
{
    // Reads the list without checking for it, so callers test hasList() first. The result is a
    // position in the current order, and nothing if the id is not there.
    const auto &items = list().state().sharedItems;
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).knowledge.id == id)
            return i;
    }
    return std::nullopt;
}

// --- Loading

void DesktopSharedWithMeState::listScrolled(qreal visibleBottom, qreal contentHeight)
{
    // Asks for the next page before the end is reached, once the lower edge is within
    // kLoadMoreDistance of it. With content shorter than that distance the right side is negative,
    // so even the top position asks.
    if (visibleBottom >= contentHeight - kLoadMoreDistance)
        loadMore();
}

// --- Selection

void DesktopSharedWithMeState::tapRow(const QString &id, int modifiers)
{
    if (!hasList())
        return;
    // Either key means adding to a selection. Shift is not read from the modifiers but from
    // m_view, where setShiftPressed keeps it.
    const bool multiSelect = (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
    const ShareWithMeUIModel &now = list().state();
    const std::optional<int> index = indexOf(id);
    // Shift wins over Control when both are held. It picks a range only within a running
    // selection.
    if (m_view.isShiftPressed && now.isSelectionMode) {
        const auto anchor = m_view.anchorIndex;
        if (!index || !anchor) {
            // A range needs two ends; if the anchor or the tapped row is unknown, the tap just
            // switches this one row.
            selection_mixin::toggleSelection(list(), id);
        } else {
            // The ids are collected in list order because the anchor and the tapped row are
            // positions in that order.
            QStringList ids;
            for (const models::ShareWithMeItem &item : now.sharedItems)
                ids.append(item.knowledge.id);
            if (const std::optional<QStringList> range = getShiftClickIds(*index, ids, *anchor)) {
                // The range is added to what is selected; rows outside it that were selected
                // before are not taken out.
                for (const QString &each : *range)
                    selection_mixin::addToSelection(list(), each);
            }
        }
    } else if (multiSelect && now.isSelectionMode) {
        selection_mixin::toggleSelection(list(), id);
    } else if (now.isSelectionMode && now.selectedItems.size() == 1 && now.selectedItems.first() == id) {
        // A plain tap on the only selected row ends the selection. The early return matters: the
        // last line would otherwise set an anchor for a selection that is over.
        selection_mixin::exitSelectionMode(list());
        changeView(m_view, [](DesktopSharedWithMeView &next) { next.anchorIndex.reset(); });
        return;
    } else {
        // A tap with Control also lands here when no selection is running, and so starts one.
        selection_mixin::enterSelectionMode(list(), id);
    }
    // The anchor moves with each tap, range taps included, so the next Shift tap measures from
    // this row. An id that is not in the list clears it.
    changeView(m_view, [&](DesktopSharedWithMeView &next) { next.anchorIndex = index; });
}

void DesktopSharedWithMeState::longPressRow(const QString &id)
{
    // During a selection a long press changes nothing; taps do the work then.
    if (!hasList() || list().state().isSelectionMode)
        return;
    selection_mixin::enterSelectionMode(list(), id);
    // The pressed row becomes the anchor, so a Shift tap right after the long press can already
    // pick a range.
    const std::optional<int> index = indexOf(id);
    changeView(m_view, [&](DesktopSharedWithMeView &next) { next.anchorIndex = index; });
}

void DesktopSharedWithMeState::doubleTapRow(const QString &id)
{
    open(id);
}

void DesktopSharedWithMeState::openFile(const models::KnowledgeDataResponse &knowledge)
{
    // A file still processing, failed or only temporary has nothing to show.
    const DocumentStatus status = document_status::fromByString(knowledge.status);
    // An item without a document id can't be opened either, since both ways below address the
    // document by it.
    if (!container() || status == DocumentStatus::failed || status == DocumentStatus::temporary
        || status == DocumentStatus::processing || knowledge.documentId.isEmpty())
        return;
    // Canvas documents open in their own screen and must leave here, before the file preview.
    if (knowledge.sourceType == u"canvas") {
        container()->get<DesktopNavigationProvider>().navigateToCanvas(knowledge.documentId);
        return;
    }
    container()->get<preview::FilePreviewLauncher>().previewKnowledgeItem(knowledge.documentId, knowledge.originalFilename,
                                                                         QString(), knowledge.status, knowledge.ragFlag,
                                                                         knowledge.fileSize.value_or(0));
}

void DesktopSharedWithMeState::menuButtonPressed(const QString &id)
{
    // During a selection the menu button acts as a tap on its row. No modifiers are passed, but a
    // held Shift still counts, as tapRow reads it from m_view.
    if (hasList() && list().state().isSelectionMode)
        tapRow(id);
}

void DesktopSharedWithMeState::setShiftPressed(bool pressed)
{
    changeView(m_view, [&](DesktopSharedWithMeView &next) { next.isShiftPressed = pressed; });
}

// --- The row menu

QVariantMap DesktopSharedWithMeState::menuFor(const QString &id) const
{
    // An id that is no longer in the list gives a map with every entry false, so the menu offers
    // nothing instead of failing.
    const models::ShareWithMeItem *item = itemOf(id);
    const SharedItemAbilities abilities =
        item ? share_roles::abilitiesOf(item->permissionType, item->canDelete) : SharedItemAbilities{};
    return QVariantMap{{QStringLiteral("canRename"), item && abilities.canRename},
                       {QStringLiteral("canMove"), item && abilities.canMove},
                       {QStringLiteral("canTag"), item && abilities.canTag},
                       {QStringLiteral("canShare"), item && abilities.canShare},
                       {QStringLiteral("canDownload"), item && abilities.canDownload},
                       {QStringLiteral("canRemove"), item && abilities.canRemoveFromList}};
}

QPointF DesktopSharedWithMeState::menuPosition(qreal x, qreal y, qreal width, qreal height, qreal windowWidth,
                                               qreal windowHeight)
{
    // Below the button, or above it when the menu does not fit below and
    // there is more room above; never past the window's sides (8 clear).
    const qreal below = windowHeight - (y + height);
    // In a window 800 high, a button at y 700 with height 30 leaves 70 below. If the menu needs
    // more than that, it goes to 700 - kMenuHeight - 8, since 700 above is more than 70; otherwise
    // it starts at 738.
    const qreal top = below < kMenuHeight && y > below ? y - kMenuHeight - 8 : y + height + 8;
    // The menu's right edge is lined up with the button's. The margin of 8 applies only when a
    // side would be crossed: in a window 1000 wide, a menu reaching past the edge is moved back to
    // end at 992, while a left of 3 stays 3.
    qreal left = x + width - kMenuWidth;
    if (left < 0)
        left = 8;
    else if (left + kMenuWidth > windowWidth)
        left = windowWidth - kMenuWidth - 8;
    return QPointF(left, top);
}

// --- Actions

void DesktopSharedWithMeState::share(const QString &id)
{
    const models::ShareWithMeItem *item = itemOf(id);
    // The right to share is checked again here, because the call does not depend on the menu
    // having been asked first.
    if (!item || !container() || !share_roles::abilitiesOf(item->permissionType, item->canDelete).canShare)
        return;
    container()->get<ShareDialogController>().show(shareIdOf(item->knowledge), item->knowledge.originalFilename);
}

void DesktopSharedWithMeState::download(const QString &id)
{
    const models::ShareWithMeItem *item = itemOf(id);
    if (!item || !container())
        return;
    // The download goes by the folder or document id, which is not the row's id; the type tells
    // which of the two it is.
    const QString target = shareIdOf(item->knowledge);
    const QString type = item->knowledge.isFolder() ? QStringLiteral("folder") : QStringLiteral("document");
    // The empty second list sets this apart from downloadSelected: handedOverFinished ends the
    // selection only for a download reported with ids, so fetching a single row leaves a selection
    // alone.
    if (m_itemActions)
        m_itemActions->downloadHandedOver({models::DownloadItem{type, target}}, {});
    else if (item->knowledge.isFolder())
        downloadShared({}, {target});
    else
        downloadShared({target}, {});
}

void DesktopSharedWithMeState::removeFromList(const QString &id)
{
    remove({id});
}

void DesktopSharedWithMeState::shareSelected()
{
    // Exactly one item is selected when this holds, so first() is valid.
    if (canShareSelection())
        share(selectedItems().first()->knowledge.id);
}

void DesktopSharedWithMeState::downloadSelected()
{
    const auto selected = selectedItems();
    if (selected.isEmpty() || !container())
        return;
    // The selection is gathered in two forms: a single typed list for the attached actions, and
    // separate document and folder lists for downloadShared.
    QStringList documents;
    QStringList folders;
    QList<models::DownloadItem> items;
    QStringList ids;
    for (const models::ShareWithMeItem *item : selected) {
        (item->knowledge.isFolder() ? folders : documents).append(shareIdOf(item->knowledge));
        items.append(models::DownloadItem{item->knowledge.isFolder() ? QStringLiteral("folder") : QStringLiteral("document"),
                                          shareIdOf(item->knowledge)});
        // These are the row ids, not the ids used for the download; they mark this as a download
        // of the selection.
        ids.append(item->knowledge.id);
    }
    // The selection ends once the download is delivered; a failed one keeps it.
    if (m_itemActions) {
        m_itemActions->downloadHandedOver(items, ids);
        return;
    }
    // No report of the outcome reaches handedOverFinished on this way, so the selection is ended
    // right here.
    downloadShared(documents, folders);
    endSelection();
}

void DesktopSharedWithMeState::removeSelected()
{
    if (!canRemoveSelection())
        return;
    // Only the ids are handed on. The pointers from selectedItems() are not kept, as the removal
    // changes the list they come from.
    QStringList ids;
    for (const models::ShareWithMeItem *item : selectedItems())
        ids.append(item->knowledge.id);
    // The selection's removals run under the app-wide loading cover.
    remove(ids, true);
}

void DesktopSharedWithMeState::confirmRemoval(const QStringList &ids, std::function<void()> proceed)
{
    // Without a container or with nothing to remove, proceed is never called and the removal does
    // not go ahead.
    if (!container() || ids.isEmpty())
        return;
    const S &texts = S::current();
    container()->get<DialogHost>().showDeleteConfirmation(
        texts.delete_config_remove_from_list_title(), texts.delete_config_remove_from_list_message(),
        texts.delete_config_remove_from_list_confirm(), std::move(proceed), {});
}

void DesktopSharedWithMeState::told(const SharedRemoval &removal)
{
    ToastHelper &toasts = container()->get<ToastHelper>();
    // One refused item is enough for the error, even if others were removed. Refusals of a.pdf and
    // b.pdf read "Could not remove: a.pdf, b.pdf".
    if (removal.refusedNames.isEmpty())
        toasts.showSuccess(S::current().delete_config_remove_from_list_success());
    else
        toasts.showError(QStringLiteral("Could not remove: ") + removal.refusedNames.join(QStringLiteral(", ")));
}

} // namespace kestrum

namespace kestrum {

// --- The drive's dialogs for shared items

DriveItemActions *DesktopSharedWithMeState::itemActions() const
{
    return m_itemActions;
}

void DesktopSharedWithMeState::setItemActions(DriveItemActions *actions)
{
    // Setting the same object again must not connect it a second time, or each outcome would be
    // handled twice.
    if (m_itemActions == actions)
        return;
    // The former object is cut off first, so a late report from it no longer changes this list.
    if (m_itemActions)
        disconnect(m_itemActions, nullptr, this, nullptr);
    m_itemActions = actions;
    if (m_itemActions)
        connect(m_itemActions, &DriveItemActions::handedOverFinished, this, &DesktopSharedWithMeState::handedOverFinished);
    Q_EMIT itemActionsChanged();
}

void DesktopSharedWithMeState::rename(const QString &id)
{
    const models::ShareWithMeItem *item = itemOf(id);
    // Without attached actions there is no dialog to show, and the call does nothing. The same
    // holds for move, tags and subfolders.
    if (item && m_itemActions && share_roles::abilitiesOf(item->permissionType, item->canDelete).canRename)
        m_itemActions->renameHandedOver(item->knowledge);
}

void DesktopSharedWithMeState::move(const QString &id)
{
    const models::ShareWithMeItem *item = itemOf(id);
    if (item && m_itemActions && share_roles::abilitiesOf(item->permissionType, item->canDelete).canMove)
        m_itemActions->moveHandedOver({item->knowledge});
}

void DesktopSharedWithMeState::editTags(const QString &id)
{
    const models::ShareWithMeItem *item = itemOf(id);
    if (!item || !m_itemActions || !share_roles::abilitiesOf(item->permissionType, item->canDelete).canTag)
        return;
    // The report of a finished tag edit does not say whether it was for a selection, so that is
    // remembered here for handedOverFinished. It is set before the hand-over, so even an immediate
    // report finds the right value.
    m_tagsOfSelection = false;
    m_itemActions->tagHandedOver({item->knowledge}, false);
}

bool DesktopSharedWithMeState::canRenameSelection() const
{
    // Both counts must be one: the selected ids and the items found for them. Two ids of which
    // only one is found would otherwise pass as a single selection.
    const auto selected = selectedItems();
    return hasList() && list().state().selectedItems.size() == 1 && selected.size() == 1
        && share_roles::abilitiesOf(selected.first()->permissionType, selected.first()->canDelete).canRename;
}

bool DesktopSharedWithMeState::canTagSelection() const
{
    const auto selected = selectedItems();
    // As with removal, an empty selection is refused explicitly and a single item without the
    // right blocks all.
    return !selected.isEmpty() && std::all_of(selected.begin(), selected.end(), [](const models::ShareWithMeItem *item) {
        return share_roles::abilitiesOf(item->permissionType, item->canDelete).canTag;
    });
}

bool DesktopSharedWithMeState::canCreateSubfolder() const
{
    const auto selected = selectedItems();
    if (!hasList() || list().state().selectedItems.size() != 1 || selected.size() != 1)
        return false;
    const models::ShareWithMeItem &item = *selected.first();
    // The folder id must be present because createSubfolder dereferences it. The right to rename
    // stands for the right to create inside the folder.
    return item.knowledge.isFolder() && item.knowledge.folderId
        && share_roles::abilitiesOf(item.permissionType, item.canDelete).canRename
        && !sharedFolderHasViewerEntry(item.knowledge);
}

void DesktopSharedWithMeState::renameSelected()
{
    if (canRenameSelection())
        rename(selectedItems().first()->knowledge.id);
}

void DesktopSharedWithMeState::tagSelected()
{
    if (!canTagSelection() || !m_itemActions)
        return;
    // The items are copied into a list of their own, so the dialog does not depend on pointers
    // into the live list.
    QList<models::KnowledgeDataResponse> items;
    for (const models::ShareWithMeItem *item : selectedItems())
        items.append(item->knowledge);
    // Read by handedOverFinished when the edit ends; editTags sets the opposite for a single row.
    m_tagsOfSelection = true;
    m_itemActions->tagHandedOver(items, true);
}

void DesktopSharedWithMeState::createSubfolder()
{
    if (!canCreateSubfolder() || !m_itemActions)
        return;
    // canCreateSubfolder has made sure of one selected folder with an id, which makes both first()
    // and the dereference below valid.
    const models::KnowledgeDataResponse &folder = selectedItems().first()->knowledge;
    m_itemActions->createFolderInHandedOver(*folder.folderId, folder.originalFilename);
}

void DesktopSharedWithMeState::handedOverFinished(const QString &action, bool succeeded, const QStringList &itemIds,
                                                  const QString &name)
{
    // A failed or abandoned action leaves the list and the selection as they are, so the user can
    // try again.
    if (!succeeded)
        return;
    // The action names are matched as plain text and an unknown one is ignored. Only a tag edit
    // passes on whether it was for the selection; a download without ids belongs to a single row
    // and has no effect here.
    if (action == u"rename")
        renamed(itemIds, name);
    else if (action == u"tag")
        itemsChanged(itemIds, m_tagsOfSelection);
    else if (action == u"move")
        itemsChanged(itemIds);
    else if (action == u"download" && !itemIds.isEmpty())
        endSelection();
    else if (action == u"createFolder")
        subfolderCreated();
}

// --- The filter bar

QString DesktopSharedWithMeState::typeLabel() const
{
    return knowledge_filters::typeText(hasList() ? list().state().selectedType : std::nullopt);
}

bool DesktopSharedWithMeState::typeActive() const
{
    return hasList() && list().state().selectedType.has_value();
}

QVariantList DesktopSharedWithMeState::typeOptions() const
{
    return knowledge_filters::typeOptions();
}

QString DesktopSharedWithMeState::tagsLabel() const
{
    // Before the list exists the label is worked out from empty lists, as if no tag were chosen.
    if (!hasList() || !container())
        return knowledge_filters::tagsText({}, {});
    // The list state holds the chosen tags and the notifier the known ones, so this label depends
    // on both; follow() connects both to filtersChanged.
    return knowledge_filters::tagsText(list().state().selectedTags, container()->get<TagListNotifier>().state().tags);
}

bool DesktopSharedWithMeState::tagsActive() const
{
    return hasList() && !list().state().selectedTags.isEmpty();
}

QVariantList DesktopSharedWithMeState::tagOptions() const
{
    if (!hasList() || !container())
        return {};
    return knowledge_filters::tagOptions(container()->get<TagListNotifier>().state().tags, list().state().selectedTags);
}

bool DesktopSharedWithMeState::tagsLoading() const
{
    // Asks the tag notifier alone, so it works before the list exists.
    return container() && container()->get<TagListNotifier>().state().isLoading;
}

bool DesktopSharedWithMeState::tagsEmpty() const
{
    if (!container())
        return false;
    const TagListState &tags = container()->get<TagListNotifier>().state();
    // True only after loading has ended, so that the notice for no tags does not show while they
    // are still on the way.
    return !tags.isLoading && tags.tags.isEmpty();
}

QString DesktopSharedWithMeState::updatedLabel() const
{
    // With no list, or no period chosen, the text function gets no value and supplies the label
    // for an unset filter.
    return knowledge_filters::updatedText(hasList() ? list().state().selectedUpdated : std::nullopt);
}

bool DesktopSharedWithMeState::updatedActive() const
{
    return hasList() && list().state().selectedUpdated.has_value();
}

QVariantList DesktopSharedWithMeState::updatedOptions() const
{
    return knowledge_filters::updatedOptions();
}

} // namespace kestrum
