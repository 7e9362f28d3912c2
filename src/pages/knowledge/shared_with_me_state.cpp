/*
 * Drives the shared-with-me view: it turns search text, filters and sort into first-page loads and
 * carries out what is done to the rows. Search text and column sort live in this object's state,
 * while rows, filters, paging and selection live in the workspace's ShareWithMeProvider, whose
 * changes are passed on as listChanged. attach() has to run before list() is used, so the public
 * operations check for the list first. Removal goes from the permission check through the layout's
 * question to the requests, the refresh and the final signal.
 */
#include "pages/knowledge/shared_with_me_state.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/debouncer.h"
#include "core/logging.h"
#include "pages/home/global_loading.h"
#include "pages/knowledge/date_range_filters.h"
#include "pages/knowledge/download_notifier.h"
#include "pages/knowledge/knowledge_filters.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/selection_mode.h"
#include "pages/knowledge/share_dialog_controller.h"
#include "pages/knowledge/share_with_me_provider.h"
#include "pages/knowledge/tag_list_notifier.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace {

// The id the share calls name: a folder's folder id, a file's document id.
QString shareIdOf(const models::KnowledgeDataResponse &item)
{
    // Not the knowledge id, which identifies rows in the list; the two must not be mixed up.
    return item.isFolder() ? item.folderIdText() : item.documentId;
}

std::optional<QString> filterValue(const QString &value)
{
    return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
}

} // namespace

// Without a container the list is attached only in started(); the other constructor attaches at
// once.
SharedWithMeState::SharedWithMeState(Look look, QObject *parent)
    : core::Notifier<SharedWithMeModel>(core::Scope::Workspace, SharedWithMeModel::getDefault(), parent)
    , m_look(look)
{
}

SharedWithMeState::SharedWithMeState(Look look, core::Container &container, QObject *parent)
    : core::Notifier<SharedWithMeModel>(container, core::Scope::Workspace, SharedWithMeModel::getDefault(), parent)
    , m_look(look)
{
    attach(container);
}

SharedWithMeState::~SharedWithMeState() = default;

void SharedWithMeState::attach(core::Container &container)
{
    // Both the constructor and started() may get here. A second pass would connect the signals
    // again and handle each change twice.
    if (m_list)
        return;
    m_list = &container.get<ShareWithMeProvider>();
    // Text and load wait together for the pause, so the provider's search text changes once per
    // pause and not with each key.
    m_search = std::make_unique<core::Debouncer>(container.clock(), kSearchDebounceMs, [this] {
        list().setSearchQuery(state().searchText);
        load();
    });
    connect(m_list, &core::NotifierBase::stateChanged, this, &SharedWithMeState::listChanged);
    // A change made in the share dialog shows in the item's row.
    const auto reload = [this](const QStringList &shareIds) {
        // The dialog names share ids, but reloadItem() looks for knowledge ids, so they are
        // translated through the listed rows. An item that isn't listed drops out here.
        QStringList ids;
        for (const models::ShareWithMeItem &item : list().state().sharedItems) {
            if (shareIds.contains(shareIdOf(item.knowledge)))
                ids.append(item.knowledge.id);
        }
        itemsChanged(ids);
    };
    ShareDialogController &dialog = container.get<ShareDialogController>();
    connect(&dialog, &ShareDialogController::shared, this, reload);
    connect(&dialog, &ShareDialogController::permissionRemoved, this, reload);
}

void SharedWithMeState::started()
{
    if (!container())
        return;
    attach(*container());
    // Tells the views that the list can now be read, even if no load follows.
    Q_EMIT listChanged();
    if (!m_look.loadsOnOpen)
        return;
    load();
    loadFilterTags();
}

void SharedWithMeState::onReset()
{
    // A pending search would otherwise fire after the reset and start a load nobody asked for.
    if (m_search)
        m_search->cancel();
}

ShareWithMeProvider &SharedWithMeState::list() const
{
    // Callers check m_list first; Q_ASSERT does nothing in release builds, where a null list would
    // be dereferenced.
    Q_ASSERT(m_list);
    return *m_list;
}

// The pointer leads into the provider's list and holds only until that list changes, so don't keep
// it across a co_await.
const models::ShareWithMeItem *SharedWithMeState::itemOf(const QString &id) const
{
    if (!m_list)
        return nullptr;
    for (const models::ShareWithMeItem &item : list().state().sharedItems) {
        if (item.knowledge.id == id)
            return &item;
    }
    return nullptr;
}

// The pointers are as short-lived as the one from itemOf().
QList<const models::ShareWithMeItem *> SharedWithMeState::selectedItems() const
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

// --- Loading

QCoro::Task<void> SharedWithMeState::loadFirstPage()
{
    if (!m_list || !container())
        co_return;
    const ShareWithMeUIModel &filters = list().state();
    ShareWithMeQuery query;
    // Text of blanks alone sends no keyword, and " plan " is sent as "plan".
    if (const QString keyword = state().searchText.trimmed(); !keyword.isEmpty())
        query.keyword = keyword;
    // The "canvas" filter value is sent as the extension "md"; other values go out unchanged.
    if (filters.selectedType)
        query.fileExtension = *filters.selectedType == u"canvas" ? QStringLiteral("md") : *filters.selectedType;
    if (!filters.selectedTags.isEmpty())
        query.tagsIds = filters.selectedTags.join(u',');
    // The period is resolved against the clock at each load, so the same filter can give other
    // dates later.
    if (const auto range = date_range_filters::getDateRangeFromPeriod(filters.selectedUpdated, container()->clock().now())) {
        query.startDate = range->start;
        query.endDate = range->end;
    }
    // Values left unset make the provider keep the sort and order it holds.
    std::optional<QString> sort;
    std::optional<QString> order;
    if (m_look.sortsByColumn) {
        if (state().sortField == u"name")
            sort = QStringLiteral("name");
        else if (state().sortField == u"updated")
            sort = QStringLiteral("updatedAt");
        order = state().sortAscending ? QStringLiteral("asc") : QStringLiteral("desc");
    }
    // Nothing follows the load here, so the result is dropped; the provider records rows or error
    // itself.
    const bool loaded = co_await guarded(list().fetchShareWithMeList(1, query, sort, order));
    Q_UNUSED(loaded);
}

void SharedWithMeState::load()
{
    run(loadFirstPage(), [] {});
}

void SharedWithMeState::loadMore()
{
    // The provider checks again and also turns the call away while a page is loading.
    if (m_list && list().state().hasMoreData)
        run(list().loadMore(), [] {});
}

void SharedWithMeState::refresh()
{
    if (!m_list)
        return;
    // The spinner goes when the reload ends either way.
    const auto ended = [this] { Q_EMIT refreshEnded(); };
    run(list().refresh(), ended, [ended](const QString &) { ended(); });
}

void SharedWithMeState::loadFilterTags()
{
    if (container())
        run(container()->get<TagListNotifier>().fetchTagList(std::nullopt, 1, TagListNotifier::kWideTake), [] {});
}

void SharedWithMeState::setSearchText(const QString &text)
{
    // Stored at once, before the pause is over, so a filter or sort change made meanwhile already
    // loads with the new text.
    update([&](SharedWithMeModel &next) { next.searchText = text; });
    if (m_search)
        m_search->call();
}

void SharedWithMeState::sortBy(const QString &key)
{
    if (key != u"name" && key != u"updated")
        return;
    update([&](SharedWithMeModel &next) {
        // The first "name" sorts ascending and a second one descending; moving on to "updated"
        // starts ascending again.
        if (next.sortField == key) {
            next.sortAscending = !next.sortAscending;
        } else {
            next.sortField = key;
            next.sortAscending = true;
        }
    });
    load();
}

// --- The filters

void SharedWithMeState::chooseType(const QString &value)
{
    if (!m_list)
        return;
    list().setSelectedType(filterValue(value));
    reloadFilters();
}

void SharedWithMeState::toggleTag(const QString &tagId)
{
    if (!m_list || tagId.isEmpty())
        return;
    list().setSelectedTags(knowledge_filters::toggled(list().state().selectedTags, tagId));
    reloadFilters();
}

void SharedWithMeState::clearTags()
{
    if (!m_list)
        return;
    list().setSelectedTags({});
    reloadFilters();
}

void SharedWithMeState::chooseUpdated(const QString &value)
{
    if (!m_list)
        return;
    list().setSelectedUpdated(filterValue(value));
    reloadFilters();
}

// The filter must be stored before this is called, because loadFirstPage() reads it back from the
// provider.
void SharedWithMeState::reloadFilters()
{
    Q_EMIT listChanged();
    load();
}

// --- Rows

void SharedWithMeState::open(const QString &id)
{
    const models::ShareWithMeItem *item = itemOf(id);
    if (!item)
        return;
    const models::KnowledgeDataResponse &knowledge = item->knowledge;
    if (!knowledge.isFolder()) {
        openFile(knowledge);
        return;
    }
    // A folder without an id can't be opened, so nothing is emitted.
    if (knowledge.folderId)
        Q_EMIT openFolderRequested(*knowledge.folderId, knowledge.originalFilename);
}

void SharedWithMeState::endSelection()
{
    if (m_list && list().state().isSelectionMode)
        selection_mixin::exitSelectionMode(list());
}

// --- Removal

void SharedWithMeState::remove(const QStringList &ids, bool coversApp)
{
    if (!m_list || ids.isEmpty())
        return;
    // All or nothing: a single id that is unlisted or may not be deleted stops the removal before
    // the question is asked.
    for (const QString &id : ids) {
        const models::ShareWithMeItem *item = itemOf(id);
        if (!item || !item->canDelete)
            return;
    }
    // The answer can come much later, so the callback is tied to this object's lifetime.
    confirmRemoval(ids, whileAlive([this, ids, coversApp] { run(removeItems(ids, coversApp), [] {}); }));
}

QCoro::Task<void> SharedWithMeState::removeItems(QStringList ids, bool coversApp)
{
    if (!m_list || !container())
        co_return;
    // Off again when the removal ends, however it ends.
    std::optional<GlobalLoading> cover;
    if (coversApp)
        cover.emplace(&container()->get<HomeProvider>());
    KnowledgeProvider &knowledge = KnowledgeProvider::fileList(*container());
    // Id and name are copied because the row may be gone from the list by the time its answer
    // arrives.
    struct Removal {
        QString id;
        QString name;
        QCoro::Task<std::optional<models::DeleteFileResponse>> answer;
    };
    // Every removal goes out before the first answer is awaited.
    std::vector<Removal> removals;
    for (const QString &id : ids) {
        const models::ShareWithMeItem *item = itemOf(id);
        if (!item)
            continue;
        // Exactly one kind is named per request: a file by its document id, a folder by its folder
        // id, with the other list empty.
        const bool folder = item->knowledge.isFolder();
        const QStringList documents = folder ? QStringList() : QStringList{item->knowledge.documentId};
        const QStringList folders =
            folder && item->knowledge.folderId ? QStringList{*item->knowledge.folderId} : QStringList();
        removals.push_back(Removal{id, item->knowledge.originalFilename, knowledge.deleteFileKnowledge(documents, folders)});
    }
    QStringList refusedIds;
    QStringList refusedNames;
    for (Removal &removal : removals) {
        const auto answer = co_await guarded(std::move(removal.answer));
        if (!answer)
            co_return;
        // Two layers are checked: the outer optional says whether this coroutine may go on, the
        // inner one whether the service answered. No answer counts as a refusal, and the loop goes
        // on to the remaining items.
        if (!*answer || !(*answer)->succeeded()) {
            qCWarning(lcState).noquote() << "Failed to remove item: " << removal.id;
            refusedIds.append(removal.id);
            refusedNames.append(removal.name);
        }
    }
    // The list is read again before the selection is settled, so the selection is applied to the
    // new rows.
    const auto reloaded = co_await guarded(list().refresh());
    if (!reloaded)
        co_return;
    if (refusedIds.isEmpty()) {
        // The check for selection mode below keeps a refused single row from starting a selection
        // that wasn't there.
        selection_mixin::exitSelectionMode(list());
    } else if (list().state().isSelectionMode) {
        // The refused items are still listed; they stay selected.
        selection_mixin::selectAll(list(), refusedIds);
    }
    // Carries all ids asked for, not just those removed: three asked and one refused gives three
    // itemIds and one refused name.
    Q_EMIT removalEnded(SharedRemoval{ids, refusedNames});
}

// --- What follows a change made elsewhere

void SharedWithMeState::downloadShared(const QStringList &documentIds, const QStringList &folderIds)
{
    if (container())
        container()->get<DownloadNotifier>().download(documentIds, folderIds);
}

void SharedWithMeState::renamed(const QStringList &ids, const QString &name)
{
    if (!m_list)
        return;
    // Only the name changes in the rows, without a request; each id gets the same name.
    for (const QString &id : ids)
        list().updateItemName(id, name);
}

void SharedWithMeState::itemsChanged(const QStringList &ids, bool endsSelection)
{
    if (!m_list)
        return;
    if (endsSelection)
        endSelection();
    for (const QString &id : ids)
        run(list().reloadItem(id), [] {});
}

void SharedWithMeState::subfolderCreated()
{
    // No row id is at hand here, so the first page is loaded again instead of a single row.
    load();
}

} // namespace kestrum
