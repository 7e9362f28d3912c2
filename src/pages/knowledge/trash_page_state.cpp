/*
 * Turns the search text and filters of the trash page into queries and runs loads and actions on
 * the shared TrashProvider. Filter changes reload at once, while typing goes through a debouncer
 * first. Each reload builds its query afresh, and shownQuery records the one whose first page
 * arrived, so that paging and emptying refer to the list on screen. Actions pass through ask, the
 * layout's confirm and perform, which then loads the list again.
 */
#include "pages/knowledge/trash_page_state.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/debouncer.h"
#include "pages/audit_log/date_range_utils.h"
#include "pages/home/global_loading.h"
#include "pages/knowledge/date_range_filters.h"
#include "pages/knowledge/folder_navigation.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/tag_list_notifier.h"

#include <QCoro/QCoroTask>

namespace kestrum {

// Without a container there is no provider yet, so m_trash stays null until started calls attach;
// the methods that can run before then check for it.
TrashPageState::TrashPageState(Look look, QObject *parent)
    : core::Notifier<TrashPageModel>(core::Scope::Workspace, TrashPageModel::getDefault(), parent)
    , m_look(look)
{
    connect(this, &core::NotifierBase::stateChanged, this, &TrashPageState::viewChanged);
    connect(this, &TrashPageState::trashChanged, this, &TrashPageState::viewChanged);
}

TrashPageState::TrashPageState(Look look, core::Container &container)
    : core::Notifier<TrashPageModel>(container, core::Scope::Workspace)
    , m_look(look)
{
    connect(this, &core::NotifierBase::stateChanged, this, &TrashPageState::viewChanged);
    connect(this, &TrashPageState::trashChanged, this, &TrashPageState::viewChanged);
    attach(container);
}

TrashPageState::~TrashPageState() = default;

// Runs once in effect: a second call finds m_trash set and returns, so the signal is not connected
// twice and a waiting search is not lost with its debouncer.
void TrashPageState::attach(core::Container &container)
{
    if (m_trash)
        return;
    m_trash = &container.get<TrashProvider>();
    m_search = std::make_unique<core::Debouncer>(container.clock(), m_look.searchPauseMs, [this] { reload(); });
    connect(m_trash, &core::NotifierBase::stateChanged, this, &TrashPageState::trashChanged);
    Q_EMIT trashChanged();
}

void TrashPageState::started()
{
    // Returns before m_started is set, so a later call with a container still does the first load.
    if (!container())
        return;
    attach(*container());
    if (m_started)
        return;
    m_started = true;
    // A selection left from an earlier visit ends; the list shown before
    // stays until the first page answers.
    m_trash->exitSelectionMode();
    reload();
    if (m_look.filtersByTag)
        run(container()->get<TagListNotifier>().fetchTagList(std::nullopt, 1, TagListNotifier::kWideTake), [] {});
}

// Stops both sources of a late load: the search still waiting for its pause and the answer still
// on its way.
void TrashPageState::onReset()
{
    if (m_search)
        m_search->cancel();
    m_loadLane.take();
}

bool TrashPageState::hasItems() const
{
    return m_trash && !m_trash->state().accumulatedTrashItems.isEmpty();
}

bool TrashPageState::isSelectionMode() const
{
    return m_trash && m_trash->state().isSelectionMode;
}

bool TrashPageState::canActOnSelected() const
{
    return m_trash && m_trash->canActOnSelection();
}

bool TrashPageState::canEmpty() const
{
    // Emptying deletes the whole trash, not only what a search or a filter
    // shows.
    return hasItems() && (!m_look.emptiesOnlyWholeTrash || state().shownQuery == TrashQuery{});
}

// A chosen period wins over explicit range days, which count only when both ends are set. The
// period is worked out from the clock at each call, so the same key can give other dates on a
// later day.
TrashQuery TrashPageState::query() const
{
    const TrashPageModel &now = state();
    TrashFilter filter{.searchText = now.searchText, .type = now.selectedType, .tagIds = now.selectedTagIds};
    const QDateTime time = container() ? container()->clock().now() : QDateTime::currentDateTime();
    if (const auto range = date_range_filters::getDateRangeFromPeriod(now.selectedPeriod, time)) {
        filter.startDate = range->start;
        filter.endDate = range->end;
    } else if (now.rangeStart && now.rangeEnd) {
        filter.startDate = DateRangeUtils::formatDateForApi(*now.rangeStart);
        filter.endDate = DateRangeUtils::formatDateForApi(*now.rangeEnd);
    }
    return TrashProvider::queryOf(filter);
}

void TrashPageState::reload()
{
    if (m_trash)
        run(loadTrashList(), [] {});
}

// Loads page 1 and, for layouts that want the whole trash, the pages after it one by one. The
// query is taken once at the start, so all pages of one run belong to the same filter even if the
// fields change meanwhile.
QCoro::Task<void> TrashPageState::loadTrashList()
{
    if (!m_trash)
        co_return;
    // Lives as long as this coroutine, so every early return below takes the overlay down too.
    std::optional<GlobalLoading> overlay;
    if (m_look.overlayWhileLoading)
        overlay.emplace(&container()->get<HomeProvider>());
    const TrashQuery asked = query();
    // A newer load (another search or filter) takes over: this one neither
    // names the list shown nor asks for further pages of its older query.
    const auto first = co_await guarded(m_loadLane, m_trash->refreshTrashWithReset(asked, m_look.pageSize));
    if (!first)
        co_return;
    // Set only when the page really loaded; after a failure the old list is still shown and must
    // keep its own query.
    if (*first)
        update([&](TrashPageModel &next) { next.shownQuery = asked; });
    if (!m_look.loadsWholeTrash)
        co_return;
    // The bound ends the loop even if the provider keeps reporting more data. A page that fails or
    // is superseded ends it as well, and the pages loaded so far stay.
    for (int further = 0; further < kMaxFurtherPages; ++further) {
        if (!m_trash->hasMoreData())
            co_return;
        const auto more = co_await guarded(m_loadLane, m_trash->loadMoreTrash(asked, m_look.pageSize));
        if (!more || !*more)
            co_return;
    }
}

void TrashPageState::refresh()
{
    reload();
}

// The loadingMore check matters because a view may report its end several times while one page is
// loading.
void TrashPageState::nearEnd()
{
    if (!m_trash || state().loadingMore || !m_trash->hasMoreData())
        return;
    run(loadMore(), [] {});
}

QCoro::Task<void> TrashPageState::loadMore()
{
    update([](TrashPageModel &next) { next.loadingMore = true; });
    // Further pages follow the list shown, not what was typed since.
    co_await guarded(m_trash->loadMoreTrash(state().shownQuery, m_look.pageSize));
    // Cleared whether or not the page arrived, otherwise nearEnd would never ask again after a
    // failure.
    update([](TrashPageModel &next) { next.loadingMore = false; });
}

void TrashPageState::setSearchText(const QString &text)
{
    if (text == state().searchText)
        return;
    update([&](TrashPageModel &next) { next.searchText = text; });
    if (m_search)
        m_search->call();
}

// Cancelling first keeps a search that was waiting for its pause from reloading the list after the
// field is emptied.
void TrashPageState::dropSearch()
{
    if (m_search)
        m_search->cancel();
    update([](TrashPageModel &next) { next.searchText.clear(); });
}

void TrashPageState::chooseType(const QString &value)
{
    update([&](TrashPageModel &next) { next.selectedType = value.isEmpty() ? std::nullopt : std::optional(value); });
    reload();
}

void TrashPageState::toggleTag(const QString &tagId)
{
    // removeOne returns false when the tag was not selected, and only then is it added, so an id
    // is never listed twice.
    update([&](TrashPageModel &next) {
        if (!next.selectedTagIds.removeOne(tagId))
            next.selectedTagIds.append(tagId);
    });
    reload();
}

void TrashPageState::clearTags()
{
    update([](TrashPageModel &next) { next.selectedTagIds.clear(); });
    reload();
}

void TrashPageState::choosePeriod(const QString &key)
{
    update([&](TrashPageModel &next) { next.selectedPeriod = key.isEmpty() ? std::nullopt : std::optional(key); });
    reload();
}

// Sets type and range in one update with one reload, so no load runs with the new type and the old
// range. A selectedPeriod is left as it is and still takes precedence in query.
void TrashPageState::applyFilter(const QString &type, const QDateTime &start, const QDateTime &end)
{
    const bool ranged = start.isValid() && end.isValid();
    update([&](TrashPageModel &next) {
        next.selectedType = type.isEmpty() ? std::nullopt : std::optional(type);
        next.rangeStart = ranged ? std::optional(start) : std::nullopt;
        next.rangeEnd = ranged ? std::optional(end) : std::nullopt;
    });
    reload();
}

void TrashPageState::restoreItem(const QString &id)
{
    ask(TrashAction::restoreOne, {id});
}

void TrashPageState::deleteItem(const QString &id)
{
    ask(TrashAction::deleteOne, {id});
}

void TrashPageState::restoreSelected()
{
    if (canActOnSelected())
        ask(TrashAction::restoreSelection, m_trash->state().selectedItems);
}

void TrashPageState::deleteSelected()
{
    if (canActOnSelected())
        ask(TrashAction::deleteSelection, m_trash->state().selectedItems);
}

void TrashPageState::emptyTrash()
{
    if (canEmpty())
        ask(TrashAction::emptyTrash, {});
}

void TrashPageState::ask(TrashAction action, QStringList ids)
{
    // Emptying names no entries, so an empty id list is valid for it alone; any other action
    // without ids ends here before a question is shown.
    if (!m_trash || (action != TrashAction::emptyTrash && ids.isEmpty()))
        return;
    // The ids are captured by value, so the action applies to the entries the question was about,
    // even if the selection changes while it is open.
    confirm(action, ids, whileAlive([this, action, ids] { run(perform(action, ids), [] {}); }));
}

// The order is fixed: the outcome is told first, then the drive beneath and the list are
// refreshed, and itemsRestored comes last. After a failed action nothing is reloaded.
QCoro::Task<void> TrashPageState::perform(TrashAction action, QStringList ids)
{
    auto overlay = std::make_optional<GlobalLoading>(&container()->get<HomeProvider>());
    const auto outcome = co_await guarded(m_trash->perform(action, ids));
    if (!outcome)
        co_return; // the page is gone
    // A layout whose loads show the overlay shows it again for the reload.
    if (m_look.overlayWhileLoading)
        overlay.reset();
    Q_EMIT actionEnded(*outcome);
    if (!outcome->succeeded)
        co_return;
    if (outcome->restores() && m_look.refreshesDriveBeneath)
        refreshDriveIfShowing(outcome->parents);
    const bool reloaded = co_await guarded(loadTrashList());
    // Here reloaded says that the load ran to its end while the page existed, not that the service
    // answered it with a list.
    if (reloaded && outcome->restores())
        Q_EMIT itemsRestored();
}

void TrashPageState::refreshDriveIfShowing(const QList<std::optional<QString>> &parents)
{
    // The browser beneath shows the restored items when it shows their folder.
    const std::optional<QString> shown = container()->get<FolderNavigationNotifier>().state().currentFolderId();
    // Two empty optionals compare equal, so an entry without a parent matches a browser that has
    // no current folder.
    if (!parents.contains(shown))
        return;
    run(KnowledgeProvider::fileList(*container()).refreshCurrentView(shown), [] {});
}

} // namespace kestrum
