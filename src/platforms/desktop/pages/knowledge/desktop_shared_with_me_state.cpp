#include "platforms/desktop/pages/knowledge/desktop_shared_with_me_state.h"

#include "app/assets/app_assets.h"
#include "app/assets/file_type_knowledge.h"
#include "app/utils/source_helpers.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "models/domain/document_status.h"
#include "pages/knowledge/date_range_filters.h"
#include "pages/knowledge/download_notifier.h"
#include "pages/knowledge/knowledge_filters.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/rag_eligibility.h"
#include "pages/knowledge/selection_mode.h"
#include "pages/knowledge/share_dialog_controller.h"
#include "pages/knowledge/share_roles.h"
#include "pages/knowledge/share_row_model.h"
#include "pages/knowledge/share_with_me_provider.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "platforms/desktop/pages/knowledge/anchored_menu.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "platforms/desktop/pages/knowledge/drive_item_actions.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>
#include <algorithm>

namespace kestrum {

namespace {

const QList<QByteArray> kRowRoles{"key", "itemId", "name", "iconPath", "isFolder", "isShared", "shareId",
                                  "ownerName", "ownerAvatar", "hasOwnerAvatar", "ownerInitial", "updated", "size",
                                  "isSelected", "tags"};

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

std::optional<QString> sharedFilterValue(const QString &value)
{
    return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
}

// A folder that carries a viewer entry takes no subfolder.
bool sharedFolderHasViewerEntry(const models::KnowledgeDataResponse &item)
{
    if (!item.folder)
        return false;
    return std::any_of(item.folder->folderPermissions.cbegin(), item.folder->folderPermissions.cend(),
                       [](const auto &permission) { return share_roles::roleOf(permission.permissionType) == SharePermissionType::viewer; });
}

} // namespace

DesktopSharedWithMeState::DesktopSharedWithMeState(QObject *parent)
    : core::Notifier<DesktopSharedWithMeUIModel>(core::Scope::Workspace, DesktopSharedWithMeUIModel::getDefault(),
                                                 parent)
    , m_rows(std::make_unique<ShareRowModel>(kRowRoles))
{
}

DesktopSharedWithMeState::DesktopSharedWithMeState(core::Container &container)
    : core::Notifier<DesktopSharedWithMeUIModel>(container, core::Scope::Workspace)
    , m_rows(std::make_unique<ShareRowModel>(kRowRoles))
{
    attach(container);
}

DesktopSharedWithMeState::~DesktopSharedWithMeState() = default;

void DesktopSharedWithMeState::attach(core::Container &container)
{
    if (m_list)
        return;
    m_container = &container;
    m_list = &container.get<ShareWithMeProvider>();
    m_searchTimer = container.clock().createTimer();
    m_searchTimer->setSingleShot(true);
    connect(m_searchTimer.get(), &core::ClockTimer::timeout, this, [this] {
        list().setSearchQuery(state().searchText);
        run(loadFirstPage(), [] {});
    });
    connect(m_list, &core::NotifierBase::stateChanged, this, [this] {
        refreshRows();
        Q_EMIT listChanged();
    });
    // A change made in the share dialog shows in the item's row.
    const auto reload = [this](const QStringList &ids) {
        for (const models::ShareWithMeItem &item : list().state().sharedItems) {
            if (ids.contains(shareIdOf(item.knowledge)))
                run(list().reloadItem(item.knowledge.id), [] {});
        }
    };
    connect(&container.get<TagListNotifier>(), &core::NotifierBase::stateChanged, this,
            &DesktopSharedWithMeState::filtersChanged);
    connect(m_list, &core::NotifierBase::stateChanged, this, &DesktopSharedWithMeState::filtersChanged);
    ShareDialogController &dialog = container.get<ShareDialogController>();
    connect(&dialog, &ShareDialogController::shared, this, reload);
    connect(&dialog, &ShareDialogController::permissionRemoved, this, reload);
    refreshRows();
}

void DesktopSharedWithMeState::started()
{
    if (!container())
        return;
    attach(*container());
    Q_EMIT listChanged();
    run(loadFirstPage(), [] {});
    // The tags the tag filter offers.
    run(container()->get<TagListNotifier>().fetchTagList(std::nullopt, 1, TagListNotifier::kWideTake), [] {});
}

void DesktopSharedWithMeState::onReset()
{
    if (m_searchTimer)
        m_searchTimer->stop();
}

ShareWithMeProvider &DesktopSharedWithMeState::list() const
{
    Q_ASSERT(m_list);
    return *m_list;
}

QAbstractItemModel *DesktopSharedWithMeState::rows() const
{
    return m_rows.get();
}

void DesktopSharedWithMeState::refreshRows()
{
    if (!m_list)
        return;
    const ShareWithMeUIModel &now = list().state();
    const QDateTime time = m_container->clock().now();
    QList<QVariantMap> rows;
    rows.reserve(now.sharedItems.size());
    for (const models::ShareWithMeItem &entry : now.sharedItems) {
        const models::KnowledgeDataResponse &item = entry.knowledge;
        const QString owner = entry.sharedByName();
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
    return m_list && list().state().isLoading && list().state().sharedItems.isEmpty();
}

bool DesktopSharedWithMeState::showsOverlay() const
{
    return m_list && list().state().isLoading && !list().state().sharedItems.isEmpty();
}

bool DesktopSharedWithMeState::showsEmpty() const
{
    return m_list && !list().state().isLoading && !list().state().isLoadingMore && list().state().sharedItems.isEmpty();
}

bool DesktopSharedWithMeState::isLoadingMore() const
{
    return m_list && list().state().isLoadingMore;
}

bool DesktopSharedWithMeState::isSelectionMode() const
{
    return m_list && list().state().isSelectionMode;
}

QString DesktopSharedWithMeState::selectionLabel() const
{
    return m_list ? QString::number(list().state().selectedItems.size()) + QStringLiteral(" selected") : QString();
}

QList<const models::ShareWithMeItem *> DesktopSharedWithMeState::selectedItems() const
{
    QList<const models::ShareWithMeItem *> out;
    if (!m_list)
        return out;
    for (const models::ShareWithMeItem &item : list().state().sharedItems) {
        if (list().state().selectedItems.contains(item.knowledge.id))
            out.append(&item);
    }
    return out;
}

bool DesktopSharedWithMeState::canShareSelection() const
{
    const auto selected = selectedItems();
    return selected.size() == 1
        && share_roles::abilitiesOf(selected.first()->permissionType, selected.first()->canDelete).canShare;
}

bool DesktopSharedWithMeState::canRemoveSelection() const
{
    const auto selected = selectedItems();
    return !selected.isEmpty() && std::all_of(selected.begin(), selected.end(), [](const models::ShareWithMeItem *item) {
        return item->canDelete;
    });
}

QString DesktopSharedWithMeState::removeLabel() const
{
    return S::current().btn_remove_from_list();
}

const models::ShareWithMeItem *DesktopSharedWithMeState::itemOf(const QString &id) const
{
    if (!m_list)
        return nullptr;
    for (const models::ShareWithMeItem &item : list().state().sharedItems) {
        if (item.knowledge.id == id)
            return &item;
    }
    return nullptr;
}

std::optional<int> DesktopSharedWithMeState::indexOf(const QString &id) const
{
    const auto &items = list().state().sharedItems;
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).knowledge.id == id)
            return i;
    }
    return std::nullopt;
}

// --- Loading

QCoro::Task<void> DesktopSharedWithMeState::loadFirstPage()
{
    if (!m_list)
        co_return;
    const ShareWithMeUIModel &filters = list().state();
    ShareWithMeQuery query;
    if (const QString keyword = state().searchText.trimmed(); !keyword.isEmpty())
        query.keyword = keyword;
    if (filters.selectedType)
        query.fileExtension = *filters.selectedType == u"canvas" ? QStringLiteral("md") : *filters.selectedType;
    if (!filters.selectedTags.isEmpty())
        query.tagsIds = filters.selectedTags.join(u',');
    if (const auto range = date_range_filters::getDateRangeFromPeriod(filters.selectedUpdated, m_container->clock().now())) {
        query.startDate = range->start;
        query.endDate = range->end;
    }
    std::optional<QString> sort;
    if (state().sortField == u"name")
        sort = QStringLiteral("name");
    else if (state().sortField == u"updated")
        sort = QStringLiteral("updatedAt");
    const QString order = state().sortAscending ? QStringLiteral("asc") : QStringLiteral("desc");
    const bool loaded = co_await guarded(list().fetchShareWithMeList(1, query, sort, order));
    Q_UNUSED(loaded);
}

void DesktopSharedWithMeState::setSearchText(const QString &text)
{
    update([&](DesktopSharedWithMeUIModel &next) { next.searchText = text; });
    if (m_searchTimer)
        m_searchTimer->start(kSearchDebounceMs);
}

void DesktopSharedWithMeState::sortBy(const QString &key)
{
    if (key != u"name" && key != u"updated")
        return;
    update([&](DesktopSharedWithMeUIModel &next) {
        if (next.sortField == key) {
            next.sortAscending = !next.sortAscending;
        } else {
            next.sortField = key;
            next.sortAscending = true;
        }
    });
    run(loadFirstPage(), [] {});
}

void DesktopSharedWithMeState::listScrolled(qreal visibleBottom, qreal contentHeight)
{
    if (m_list && visibleBottom >= contentHeight - kLoadMoreDistance && list().state().hasMoreData)
        run(list().loadMore(), [] {});
}

// --- Selection

void DesktopSharedWithMeState::tapRow(const QString &id, int modifiers)
{
    if (!m_list)
        return;
    const bool multiSelect = (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
    const ShareWithMeUIModel &now = list().state();
    const std::optional<int> index = indexOf(id);
    if (state().isShiftPressed && now.isSelectionMode) {
        const auto anchor = state().anchorIndex;
        if (!index || !anchor) {
            selection_mixin::toggleSelection(list(), id);
        } else {
            QStringList ids;
            for (const models::ShareWithMeItem &item : now.sharedItems)
                ids.append(item.knowledge.id);
            if (const std::optional<QStringList> range = getShiftClickIds(*index, ids, *anchor)) {
                for (const QString &each : *range)
                    selection_mixin::addToSelection(list(), each);
            }
        }
    } else if (multiSelect && now.isSelectionMode) {
        selection_mixin::toggleSelection(list(), id);
    } else if (now.isSelectionMode && now.selectedItems.size() == 1 && now.selectedItems.first() == id) {
        selection_mixin::exitSelectionMode(list());
        update([](DesktopSharedWithMeUIModel &next) { next.anchorIndex.reset(); });
        return;
    } else {
        selection_mixin::enterSelectionMode(list(), id);
    }
    update([&](DesktopSharedWithMeUIModel &next) { next.anchorIndex = index; });
}

void DesktopSharedWithMeState::longPressRow(const QString &id)
{
    if (!m_list || list().state().isSelectionMode)
        return;
    selection_mixin::enterSelectionMode(list(), id);
    const std::optional<int> index = indexOf(id);
    update([&](DesktopSharedWithMeUIModel &next) { next.anchorIndex = index; });
}

void DesktopSharedWithMeState::doubleTapRow(const QString &id)
{
    const models::ShareWithMeItem *item = itemOf(id);
    if (!item)
        return;
    const models::KnowledgeDataResponse &knowledge = item->knowledge;
    if (knowledge.isFolder()) {
        if (knowledge.folderId)
            Q_EMIT openFolderRequested(*knowledge.folderId, knowledge.originalFilename);
        return;
    }
    // A file still processing, failed or only temporary has nothing to show.
    const DocumentStatus status = document_status::fromByString(knowledge.status);
    if (!m_container || status == DocumentStatus::failed || status == DocumentStatus::temporary
        || status == DocumentStatus::processing || knowledge.documentId.isEmpty())
        return;
    if (knowledge.sourceType == u"canvas") {
        m_container->get<DesktopNavigationProvider>().navigateToCanvas(knowledge.documentId);
        return;
    }
    m_container->get<preview::FilePreviewLauncher>().previewKnowledgeItem(knowledge.documentId, knowledge.originalFilename,
                                                                         QString(), knowledge.status, knowledge.ragFlag,
                                                                         knowledge.fileSize.value_or(0));
}

void DesktopSharedWithMeState::menuButtonPressed(const QString &id)
{
    if (m_list && list().state().isSelectionMode)
        tapRow(id);
}

void DesktopSharedWithMeState::setShiftPressed(bool pressed)
{
    update([&](DesktopSharedWithMeUIModel &next) { next.isShiftPressed = pressed; });
}

void DesktopSharedWithMeState::endSelection()
{
    if (!m_list || !list().state().isSelectionMode)
        return;
    selection_mixin::exitSelectionMode(list());
    update([](DesktopSharedWithMeUIModel &next) { next.anchorIndex.reset(); });
}

// --- The row menu

QVariantMap DesktopSharedWithMeState::menuFor(const QString &id) const
{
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
    const qreal top = below < kMenuHeight && y > below ? y - kMenuHeight - 8 : y + height + 8;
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
    if (!item || !m_container || !share_roles::abilitiesOf(item->permissionType, item->canDelete).canShare)
        return;
    m_container->get<ShareDialogController>().show(shareIdOf(item->knowledge), item->knowledge.originalFilename);
}

void DesktopSharedWithMeState::download(const QString &id)
{
    const models::ShareWithMeItem *item = itemOf(id);
    if (!item || !m_container)
        return;
    const QString target = shareIdOf(item->knowledge);
    const QString type = item->knowledge.isFolder() ? QStringLiteral("folder") : QStringLiteral("document");
    if (m_itemActions)
        m_itemActions->downloadHandedOver({models::DownloadItem{type, target}}, {});
    else if (item->knowledge.isFolder())
        m_container->get<DownloadNotifier>().download({}, {target});
    else
        m_container->get<DownloadNotifier>().download({target}, {});
}

void DesktopSharedWithMeState::removeFromList(const QString &id)
{
    const models::ShareWithMeItem *item = itemOf(id);
    if (item && item->canDelete)
        confirmRemoval({id});
}

void DesktopSharedWithMeState::shareSelected()
{
    if (canShareSelection())
        share(selectedItems().first()->knowledge.id);
}

void DesktopSharedWithMeState::downloadSelected()
{
    const auto selected = selectedItems();
    if (selected.isEmpty() || !m_container)
        return;
    QStringList documents;
    QStringList folders;
    QList<models::DownloadItem> items;
    QStringList ids;
    for (const models::ShareWithMeItem *item : selected) {
        (item->knowledge.isFolder() ? folders : documents).append(shareIdOf(item->knowledge));
        items.append(models::DownloadItem{item->knowledge.isFolder() ? QStringLiteral("folder") : QStringLiteral("document"),
                                          shareIdOf(item->knowledge)});
        ids.append(item->knowledge.id);
    }
    // The selection ends once the download is delivered; a failed one keeps it.
    if (m_itemActions) {
        m_itemActions->downloadHandedOver(items, ids);
        return;
    }
    m_container->get<DownloadNotifier>().download(documents, folders);
    endSelection();
}

void DesktopSharedWithMeState::removeSelected()
{
    if (!canRemoveSelection())
        return;
    QStringList ids;
    for (const models::ShareWithMeItem *item : selectedItems())
        ids.append(item->knowledge.id);
    confirmRemoval(ids);
}

void DesktopSharedWithMeState::confirmRemoval(const QStringList &ids)
{
    if (!m_container || ids.isEmpty())
        return;
    const S &texts = S::current();
    m_container->get<DialogHost>().showDeleteConfirmation(
        texts.delete_config_remove_from_list_title(), texts.delete_config_remove_from_list_message(),
        texts.delete_config_remove_from_list_confirm(), whileAlive([this, ids] { run(removeItems(ids), [] {}); }), {});
}

QCoro::Task<void> DesktopSharedWithMeState::removeItems(QStringList ids)
{
    if (!m_list || !m_container)
        co_return;
    KnowledgeProvider &knowledge = KnowledgeProvider::fileList(*m_container);
    QStringList refusedIds;
    QStringList refusedNames;
    for (const QString &id : ids) {
        const models::ShareWithMeItem *item = itemOf(id);
        if (!item)
            continue;
        const bool folder = item->knowledge.isFolder();
        const QString name = item->knowledge.originalFilename;
        const QStringList documents = folder ? QStringList() : QStringList{item->knowledge.documentId};
        const QStringList folders =
            folder && item->knowledge.folderId ? QStringList{*item->knowledge.folderId} : QStringList();
        const auto answer = co_await guarded(knowledge.deleteFileKnowledge(documents, folders));
        if (!answer)
            co_return;
        if (!*answer || !(*answer)->succeeded()) {
            qCWarning(lcState).noquote() << "Failed to remove item: " << id;
            refusedIds.append(id);
            refusedNames.append(name);
        }
    }
    const auto reloaded = co_await guarded(list().refresh());
    if (!reloaded)
        co_return;
    ToastHelper &toasts = m_container->get<ToastHelper>();
    if (refusedIds.isEmpty()) {
        selection_mixin::exitSelectionMode(list());
        toasts.showSuccess(S::current().delete_config_remove_from_list_success());
        co_return;
    }
    // The refused items are still listed; they stay selected.
    if (list().state().isSelectionMode)
        selection_mixin::selectAll(list(), refusedIds);
    toasts.showError(QStringLiteral("Could not remove: ") + refusedNames.join(QStringLiteral(", ")));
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
    if (m_itemActions == actions)
        return;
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
    m_tagsOfSelection = false;
    m_itemActions->tagHandedOver({item->knowledge}, false);
}

bool DesktopSharedWithMeState::canRenameSelection() const
{
    const auto selected = selectedItems();
    return m_list && list().state().selectedItems.size() == 1 && selected.size() == 1
        && share_roles::abilitiesOf(selected.first()->permissionType, selected.first()->canDelete).canRename;
}

bool DesktopSharedWithMeState::canTagSelection() const
{
    const auto selected = selectedItems();
    return !selected.isEmpty() && std::all_of(selected.begin(), selected.end(), [](const models::ShareWithMeItem *item) {
        return share_roles::abilitiesOf(item->permissionType, item->canDelete).canTag;
    });
}

bool DesktopSharedWithMeState::canCreateSubfolder() const
{
    const auto selected = selectedItems();
    if (!m_list || list().state().selectedItems.size() != 1 || selected.size() != 1)
        return false;
    const models::ShareWithMeItem &item = *selected.first();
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
    QList<models::KnowledgeDataResponse> items;
    for (const models::ShareWithMeItem *item : selectedItems())
        items.append(item->knowledge);
    m_tagsOfSelection = true;
    m_itemActions->tagHandedOver(items, true);
}

void DesktopSharedWithMeState::createSubfolder()
{
    if (!canCreateSubfolder() || !m_itemActions)
        return;
    const models::KnowledgeDataResponse &folder = selectedItems().first()->knowledge;
    m_itemActions->createFolderInHandedOver(*folder.folderId, folder.originalFilename);
}

void DesktopSharedWithMeState::handedOverFinished(const QString &action, bool succeeded, const QStringList &itemIds,
                                                  const QString &name)
{
    if (!m_list || !succeeded)
        return;
    if (action == u"rename") {
        // The row takes the new name in place.
        for (const QString &id : itemIds)
            list().updateItemName(id, name);
    } else if (action == u"tag") {
        if (m_tagsOfSelection)
            endSelection();
        for (const QString &id : itemIds)
            run(list().reloadItem(id), [] {});
    } else if (action == u"move") {
        for (const QString &id : itemIds)
            run(list().reloadItem(id), [] {});
    } else if (action == u"download") {
        if (!itemIds.isEmpty())
            endSelection();
    } else if (action == u"createFolder") {
        run(loadFirstPage(), [] {});
    }
}

// --- The filter bar

QString DesktopSharedWithMeState::typeLabel() const
{
    return knowledge_filters::typeText(m_list ? list().state().selectedType : std::nullopt);
}

bool DesktopSharedWithMeState::typeActive() const
{
    return m_list && list().state().selectedType.has_value();
}

QVariantList DesktopSharedWithMeState::typeOptions() const
{
    return knowledge_filters::typeOptions();
}

QString DesktopSharedWithMeState::tagsLabel() const
{
    if (!m_list || !m_container)
        return knowledge_filters::tagsText({}, {});
    return knowledge_filters::tagsText(list().state().selectedTags, m_container->get<TagListNotifier>().state().tags);
}

bool DesktopSharedWithMeState::tagsActive() const
{
    return m_list && !list().state().selectedTags.isEmpty();
}

QVariantList DesktopSharedWithMeState::tagOptions() const
{
    if (!m_list || !m_container)
        return {};
    return knowledge_filters::tagOptions(m_container->get<TagListNotifier>().state().tags, list().state().selectedTags);
}

bool DesktopSharedWithMeState::tagsLoading() const
{
    return m_container && m_container->get<TagListNotifier>().state().isLoading;
}

bool DesktopSharedWithMeState::tagsEmpty() const
{
    if (!m_container)
        return false;
    const TagListState &tags = m_container->get<TagListNotifier>().state();
    return !tags.isLoading && tags.tags.isEmpty();
}

QString DesktopSharedWithMeState::updatedLabel() const
{
    return knowledge_filters::updatedText(m_list ? list().state().selectedUpdated : std::nullopt);
}

bool DesktopSharedWithMeState::updatedActive() const
{
    return m_list && list().state().selectedUpdated.has_value();
}

QVariantList DesktopSharedWithMeState::updatedOptions() const
{
    return knowledge_filters::updatedOptions();
}

void DesktopSharedWithMeState::chooseType(const QString &value)
{
    if (!m_list)
        return;
    list().setSelectedType(sharedFilterValue(value));
    reloadFilters();
}

void DesktopSharedWithMeState::toggleTag(const QString &tagId)
{
    if (!m_list || tagId.isEmpty())
        return;
    list().setSelectedTags(knowledge_filters::toggled(list().state().selectedTags, tagId));
    reloadFilters();
}

void DesktopSharedWithMeState::clearTags()
{
    if (!m_list)
        return;
    list().setSelectedTags({});
    reloadFilters();
}

void DesktopSharedWithMeState::chooseUpdated(const QString &value)
{
    if (!m_list)
        return;
    list().setSelectedUpdated(sharedFilterValue(value));
    reloadFilters();
}

void DesktopSharedWithMeState::reloadFilters()
{
    Q_EMIT filtersChanged();
    run(loadFirstPage(), [] {});
}

} // namespace kestrum
