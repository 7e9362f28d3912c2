/*
 * Runs the handheld agents tab: it asks for pages of a search and narrows what has arrived on the
 * device. `started` attaches the container and watches the home's tab, and `tabChanged` opens the
 * list again on entry. Filters, the paging flag and the navigation flag sit together in `m_view`.
 * Records go out to the interface as signals; after `detailReady`, `openDetail` does nothing until
 * `detailClosed` or a reset clears the navigation flag.
 */
#include "pages/agent/agent_screen_state.h"

#include "app/storage/cache_auth.h"
#include "app/theme/app_colors.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/agent/providers/agent_provider.h"
#include "pages/home/providers/page_index_provider.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace {

// A value outside 0 to `last` becomes the enum's first choice: status 3 with `inactive` (2) as
// last gives `all`. `last` must name the final enumerator, so one added after it has to be passed
// instead.
template <typename E>
E clampedChoice(int value, E last)
{
    return value < 0 || value > int(last) ? E{} : E(value);
}

} // namespace

AgentScreenState::AgentScreenState(QObject *parent)
    : AgentCardsState(AppColors::green500(), parent)
{
}

AgentScreenState::AgentScreenState(core::Container &container)
    : AgentCardsState(container, AppColors::green500())
{
    attach(container);
    opened();
}

AgentScreenState::~AgentScreenState() = default;

void AgentScreenState::started()
{
    if (!container())
        return;
    attach(*container());
    opened();
    // Its tab entered again from another: the first page again, the search
    // in effect kept (the tab's page stays made between visits).
    PageIndexProvider &pages = container()->get<PageIndexProvider>();
    // Set before connecting, so a state change while the tab is already shown does not count as
    // entering it.
    m_onTab = pages.state().currentPageIndex == PageIndexProvider::Agents;
    connect(&pages, &PageIndexProvider::stateChanged, this, &AgentScreenState::tabChanged, Qt::UniqueConnection);
}

void AgentScreenState::tabChanged()
{
    const bool onTab = container()->get<PageIndexProvider>().state().currentPageIndex == PageIndexProvider::Agents;
    // Entering is a change from false to true; other state changes of the home while the tab is
    // shown load nothing.
    const bool entered = onTab && !m_onTab;
    m_onTab = onTab;
    if (entered)
        opened();
}

void AgentScreenState::onReset()
{
    AgentCardsState::onReset();
    // Another workspace: its first page, once every state has been reset.
    if (!attached())
        return;
    // A sign-out resets too: nobody's list is asked for then.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Runs from the event loop after the reset has returned, so the sign-in is checked as
            // it stands then.
            if (container() && container()->get<CacheAuth>().isLogged())
                loadAgents();
        },
        Qt::QueuedConnection);
}

void AgentScreenState::resetState()
{
    m_view = {};
    AgentCardsState::resetState();
    Q_EMIT stateChanged();
}

QList<models::AgentDataResponse> AgentScreenState::shownAgents() const
{
    return agent::visibleAgents(agents().state().agents, currentUserId(), m_view.filters);
}

void AgentScreenState::searchSettled()
{
    AgentProvider::ListFetch fetch;
    fetch.keyword = keyword();
    loadAgents(fetch);
}

bool AgentScreenState::isLoading() const
{
    return attached() && agents().state().isLoading;
}

// Without the spinner exactly one of this, `showsNoResults` and `showsEmptyCard` is true; with it,
// none is.
bool AgentScreenState::showsList() const
{
    return !showsSpinner() && cards()->rowCount() > 0;
}

bool AgentScreenState::showsNoResults() const
{
    return !showsSpinner() && cards()->rowCount() == 0 && !searchText().isEmpty();
}

bool AgentScreenState::showsEmptyCard() const
{
    return !showsSpinner() && cards()->rowCount() == 0 && searchText().isEmpty();
}

int AgentScreenState::totalAgents() const
{
    return attached() ? agents().state().totalAgents : 0;
}

// Filters, paging

void AgentScreenState::applyFilters(int status, int role, int sort)
{
    changeView(m_view, [&](AgentScreenView &next) {
        next.filters.status = clampedChoice(status, agent::AgentStatusFilter::inactive);
        next.filters.role = clampedChoice(role, agent::AgentRoleFilter::member);
        next.filters.sort = clampedChoice(sort, agent::AgentSortOption::nameZA);
    });
}

void AgentScreenState::nearEnd()
{
    if (!attached() || m_view.isFetchingMore || !agents().state().hasMoreData)
        return;
    // Set before the request so that further calls stop at the check above. Success and failure
    // both clear it, as a failed page would otherwise block paging.
    changeView(m_view, [](AgentScreenView &next) { next.isFetchingMore = true; });
    const auto fetched = [this] { changeView(m_view, [](AgentScreenView &next) { next.isFetchingMore = false; }); };
    loadMoreAgents(fetched, [fetched](const QString &) { fetched(); });
}

void AgentScreenState::refresh()
{
    if (attached())
        reloadAgents();
}

void AgentScreenState::created()
{
    // Dropped before the load, so the old search is gone when the list is asked for.
    dropSearch();
    Q_EMIT searchCleared();
    if (attached())
        loadAgents();
}

// Opening an agent

void AgentScreenState::openDetail(const QString &agentId)
{
    const auto agent = agentById(agentId);
    if (!agent || m_view.isNavigating)
        return;
    changeView(m_view, [](AgentScreenView &next) { next.isNavigating = true; });
    // A viewer gets the record already at hand, with no request; other roles wait for
    // `showDetail`. Either way the flag set above stays on while the page is open.
    if (agent->myRole == QLatin1String("viewer")) {
        Q_EMIT detailReady(QVariant::fromValue(*agent));
        return;
    }
    run(showDetail(agentId), [] {}, [this](const QString &) {
        changeView(m_view, [](AgentScreenView &next) { next.isNavigating = false; });
    });
}

// `agentId` is taken by value: the coroutine can outlive the call that started it, so a reference
// could dangle after the `co_await`.
QCoro::Task<void> AgentScreenState::showDetail(QString agentId)
{
    const auto answer = co_await guarded(currentAgent(agentId));
    if (!answer || !*answer)
        co_return;
    const std::optional<models::AgentDataResponse> &agent = **answer;
    if (!agent || agent->deletedAt) {
        home().get<ToastHelper>().showError(S::current().agent_form_toast_detail_failed());
        // A deleted agent may still have its card, so the list is loaded again; with no record at
        // all there is only the message.
        if (agent)
            reloadAgents();
        changeView(m_view, [](AgentScreenView &next) { next.isNavigating = false; });
        co_return;
    }
    Q_EMIT detailReady(QVariant::fromValue(*agent));
}

void AgentScreenState::detailClosed(bool changed)
{
    // Cleared even when nothing changed, since `openDetail` refuses every card while it is set.
    changeView(m_view, [](AgentScreenView &next) { next.isNavigating = false; });
    if (changed)
        refresh();
}

void AgentScreenState::openEdit(const QString &agentId)
{
    if (attached())
        run(showEdit(agentId), [] {});
}

QCoro::Task<void> AgentScreenState::showEdit(QString agentId)
{
    const auto answer = co_await guarded(currentAgent(agentId));
    if (!answer || !*answer)
        co_return;
    const std::optional<models::AgentDataResponse> &agent = **answer;
    if (!agent) {
        home().get<ToastHelper>().showError(S::current().agent_form_toast_detail_failed());
        co_return;
    }
    Q_EMIT editReady(QVariant::fromValue(*agent));
}

void AgentScreenState::editClosed(bool saved)
{
    if (saved)
        refresh();
}

} // namespace kestrum
