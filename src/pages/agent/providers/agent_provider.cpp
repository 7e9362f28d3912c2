/*
 * Runs the agent requests and writes their progress and answers into one shared AgentListUIModel.
 * An operation typically raises a flag through update(), awaits its request through guarded(),
 * whose callback handles a failure, and stores the answer in a second update(); an empty result
 * from guarded() ends it early. The fetches pass guarded() one of the five lanes, while the
 * requests that change an agent or its members pass none. Order matters after a member is added or
 * removed: the members are fetched again first, since syncAgentShareCount counts what the model
 * then holds.
 */
#include "pages/agent/providers/agent_provider.h"

#include "core/logging.h"
#include "services/analytics/analytics_service.h"
#include "services/apis/common_error_response.h"

#include <QSet>

namespace kestrum {

namespace {

// Both agent lists, asked at the same time; either failure fails the
// whole once both have answered.
QCoro::Task<QList<models::AgentResponse>> bothAgentLists(api::AgentApi &api)
{
    // A QCoro task starts running when it is called, so both requests are under way before the
    // first co_await. Awaiting each call directly would ask for them one after the other.
    auto own = api.getAgents();
    auto system = api.getAgents(QStringLiteral("system"));
    std::exception_ptr failure;
    std::optional<models::AgentListResponse> ownAnswer;
    std::optional<models::AgentListResponse> systemAnswer;
    try {
        ownAnswer = co_await std::move(own);
    } catch (...) {
        // Kept instead of rethrown, so that the second task is still awaited before this coroutine
        // ends.
        failure = std::current_exception();
    }
    try {
        systemAnswer = co_await std::move(system);
    } catch (...) {
        // When both fail, the failure of the first list is the one reported.
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);

    // Both answers are set from here on, because any failure has been rethrown above.
    QList<models::AgentResponse> merged = ownAnswer->data;
    QSet<QString> held;
    for (const models::AgentResponse &agent : std::as_const(merged))
        held.insert(agent.id);
    for (const models::AgentResponse &agent : std::as_const(systemAnswer->data)) {
        // For an id in both lists the copy from the first list stays. Adding the id to the set
        // also drops repeats within the system list.
        if (!held.contains(agent.id)) {
            held.insert(agent.id);
            merged.append(agent);
        }
    }
    // The filter runs after the merge, and the order counts: if the first list holds an agent as
    // inactive and the system list holds the same id as active, the inactive copy wins the merge
    // and the agent is not offered at all.
    QList<models::AgentResponse> active;
    for (const models::AgentResponse &agent : std::as_const(merged)) {
        if (agent.isActive && !agent.deletedAt)
            active.append(agent);
    }
    co_return active;
}

// The outcome of adding a member: nothing when added, else the service's
// message or "error".
QCoro::Task<std::optional<QString>> addMember(api::AgentApi &api, QString agentId, models::AgentAddMemberRequest request)
{
    // A refusal becomes a returned value here, so guarded() sees a normal result and
    // addAgentMember can hand the message to its caller. Cancelled has to be caught first and
    // passed on, or the last handler would turn it into "error".
    try {
        co_await api.addAgentMember(agentId, request);
    } catch (const core::Cancelled &) {
        throw;
    } catch (const api::CommonErrorResponse &refusal) {
        co_return refusal.messageText();
    } catch (...) {
        co_return QStringLiteral("error");
    }
    co_return std::nullopt;
}

// The failure callback for requests that have no loading flag to take back; their callers learn of
// the failure from the false result.
void ignore(const QString &) {}

} // namespace

// The container is kept by reference and must outlive the provider.
AgentProvider::AgentProvider(core::Container &container)
    : core::Notifier<AgentListUIModel>(core::Scope::Workspace)
    , m_container(container)
    , m_api(container)
{
}

void AgentProvider::logEvent(const QString &name)
{
    m_container.get<AnalyticsService>().logEvent(name);
}

// The fetch is taken by value because the coroutine still reads it after the answer arrives, when
// the caller's own object may be gone.
QCoro::Task<void> AgentProvider::fetchAgentList(ListFetch fetch)
{
    update([&fetch](AgentListUIModel &model) {
        // Both flags are written each time, so a fresh search that replaces a running next page
        // also takes back isLoadingMore.
        model.isLoading = !fetch.isLoadingMore;
        model.isLoadingMore = fetch.isLoadingMore;
        model.error.reset();
        // An empty keyword is stored as none. It is stored before the answer arrives, so a refresh
        // after a failed search repeats that search.
        model.searchKeyword = fetch.keyword && !fetch.keyword->isEmpty() ? fetch.keyword : std::nullopt;
    });
    models::ListAgentRequest request;
    request.page = fetch.page;
    request.take = fetch.take;
    request.keyword = fetch.keyword;
    request.status = fetch.status;
    const auto answer = co_await guarded(m_list, m_api.getListAgent(request), [this](const QString &message) {
        // The list stays as it was.
        update([&message](AgentListUIModel &model) {
            model.isLoading = false;
            model.isLoadingMore = false;
            model.error = message;
        });
    });
    if (!answer)
        co_return;
    update([&answer, &fetch](AgentListUIModel &model) {
        if (fetch.page == 1 || fetch.forceReplace) {
            model.agents = answer->data;
        } else {
            // A next page of 10 after a first page of 16 starts inside the
            // agents already held: those are not listed twice.
            QSet<QString> held;
            // With 16 agents held, page 2 of 10 covers positions 11 to 20: the first 6 are skipped
            // and 4 are appended, which makes 20. Page 3 then starts at 21 with no overlap.
            for (const models::AgentDataResponse &agent : std::as_const(model.agents))
                held.insert(agent.id);
            for (const models::AgentDataResponse &agent : answer->data) {
                if (!held.contains(agent.id))
                    model.agents.append(agent);
            }
        }
        // Compared with the size asked for, not with the total. If exactly 16 agents exist, the
        // first page is full and this stays true; the next page then brings positions 11 to 16, 6
        // of 10, and ends the paging.
        model.hasMoreData = answer->data.size() >= fetch.take;
        if (answer->meta) {
            model.totalAgents = int(answer->meta->total);
            model.pageCount = int(answer->meta->pageCount);
        } else if (fetch.page == 1) {
            // Without meta a first page counts only what it brought; a later page leaves the
            // totals as they were.
            model.totalAgents = int(answer->data.size());
        }
        model.isLoading = false;
        model.isLoadingMore = false;
        model.currentPage = int(fetch.page);
    });
}

QCoro::Task<void> AgentProvider::loadMore()
{
    if (!state().hasMoreData || state().isLoading || state().isLoadingMore)
        co_return;
    ListFetch next;
    // currentPage moves only on success, so a next page that failed is asked for again under the
    // same number.
    next.page = state().currentPage + 1;
    next.take = kNextPageSize;
    next.keyword = state().searchKeyword;
    next.isLoadingMore = true;
    co_await fetchAgentList(next);
}

QCoro::Task<void> AgentProvider::refresh(std::optional<QString> keyword)
{
    ListFetch first;
    // An empty keyword that is given differs from none: it ends the search, while none repeats the
    // last one.
    first.keyword = keyword ? keyword : state().searchKeyword;
    co_await fetchAgentList(first);
}

QCoro::Task<void> AgentProvider::loadActiveAgents()
{
    const auto active = co_await guarded(m_active, bothAgentLists(m_api), [](const QString &message) {
        qCDebug(lcState) << "Load active agents error:" << message;
    });
    if (!active)
        co_return;
    update([&active](AgentListUIModel &model) { model.activeAgents = *active; });
}

void AgentProvider::reloadActiveAgents()
{
    // Starts the load without waiting for it, which lets QML call it as a plain method.
    run(loadActiveAgents(), [] {});
}

QCoro::Task<std::optional<models::AgentDetailResponse>> AgentProvider::getDetailAgent(QString agentId)
{
    // A detail loaded earlier stays in the model during the load and after a failure.
    update([](AgentListUIModel &model) { model.isLoadingDetail = true; });
    const auto detail = co_await guarded(m_detail, m_api.getDetailAgent(agentId), [this](const QString &) {
        update([](AgentListUIModel &model) { model.isLoadingDetail = false; });
    });
    if (!detail)
        co_return std::nullopt;
    update([&detail](AgentListUIModel &model) {
        model.agentDetail = *detail;
        model.isLoadingDetail = false;
    });
    co_return detail;
}

QCoro::Task<bool> AgentProvider::createAgent(models::CreateAgentRequest request)
{
    const auto created = co_await guarded(m_api.createAgent(request), ignore);
    if (!created)
        co_return false;
    logEvent(QStringLiteral("agent_created"));
    co_return true;
}

QCoro::Task<bool> AgentProvider::updateAgent(QString agentId, models::UpdateAgentRequest request)
{
    const auto updated = co_await guarded(m_api.updateAgent(agentId, request), ignore);
    if (!updated)
        co_return false;
    logEvent(QStringLiteral("agent_updated"));
    // The result is true even if this reload fails, because loadActiveAgents only logs its
    // failure. The paged list is not touched.
    co_await loadActiveAgents();
    co_return true;
}

void AgentProvider::updateAgentStatus(const QString &agentId, const QString &status)
{
    update([&](AgentListUIModel &model) {
        for (models::AgentDataResponse &agent : model.agents) {
            if (agent.id == agentId)
                agent.status = status;
        }
    });
}

QCoro::Task<bool> AgentProvider::deleteAgent(QString agentId)
{
    const auto answer = co_await guarded(m_api.deleteAgent(agentId), ignore);
    // The service can answer and still report no success; the agent then stays in the list.
    if (!answer || !answer->data.success)
        co_return false;
    removeAgent(agentId);
    logEvent(QStringLiteral("agent_deleted"));
    co_return true;
}

void AgentProvider::removeAgent(const QString &agentId)
{
    update([&agentId](AgentListUIModel &model) {
        model.agents.removeIf([&agentId](const models::AgentDataResponse &agent) { return agent.id == agentId; });
        // The total counts agents on pages not loaded too, so it drops by one even when no held
        // agent matched, but not below 0.
        model.totalAgents = std::max(0, model.totalAgents - 1);
    });
}

QCoro::Task<bool> AgentProvider::fetchAgentMembers(QString agentId)
{
    update([](AgentListUIModel &model) {
        // Cleared before the request, so the members of one agent do not show while those of
        // another load.
        model.isLoadingMembers = true;
        model.agentMembers.clear();
    });
    const auto members = co_await guarded(m_members, m_api.getAgentMembers(agentId), [this](const QString &) {
        update([](AgentListUIModel &model) { model.isLoadingMembers = false; });
    });
    if (!members)
        co_return false;
    update([&members](AgentListUIModel &model) {
        model.agentMembers = members->data;
        model.isLoadingMembers = false;
    });
    co_return true;
}

QCoro::Task<std::optional<QString>> AgentProvider::addAgentMember(QString agentId,
                                                                  models::AgentAddMemberRequest request)
{
    update([](AgentListUIModel &model) { model.isAddingMember = true; });
    const auto outcome = co_await guarded(addMember(m_api, agentId, request), [this](const QString &) {
        update([](AgentListUIModel &model) { model.isAddingMember = false; });
    });
    // The outer optional is empty when the request gave no outcome; the inner one holds the
    // message of a refusal.
    if (!outcome)
        co_return std::nullopt; // cancelled or no longer wanted
    update([](AgentListUIModel &model) { model.isAddingMember = false; });
    if (*outcome)
        co_return *outcome;
    logEvent(QStringLiteral("agent_member_added"));
    // The share count follows the members only when they arrived.
    const auto reloaded = co_await guarded(fetchAgentMembers(agentId));
    if (reloaded && *reloaded)
        syncAgentShareCount(agentId);
    co_return std::nullopt;
}

QCoro::Task<bool> AgentProvider::updateAgentMemberRole(QString agentId, QString memberId, QString role)
{
    update([&memberId](AgentListUIModel &model) { model.updatingMemberId = memberId; });
    const auto changed = co_await guarded(m_api.updateAgentMember(agentId, memberId, role), [this](const QString &) {
        update([](AgentListUIModel &model) { model.updatingMemberId.reset(); });
    });
    if (!changed)
        co_return false;
    // The role is changed in place, without fetching the members again.
    update([&](AgentListUIModel &model) {
        for (models::AgentMemberResponse &member : model.agentMembers) {
            if (member.id == memberId)
                member.role = role;
        }
        model.updatingMemberId.reset();
    });
    co_return true;
}

QCoro::Task<bool> AgentProvider::removeAgentMember(QString agentId, QString memberId)
{
    update([&memberId](AgentListUIModel &model) { model.removingMemberId = memberId; });
    const bool removed = co_await guarded(m_api.removeAgentMember(agentId, memberId), [this](const QString &) {
        update([](AgentListUIModel &model) { model.removingMemberId.reset(); });
    });
    if (!removed)
        co_return false;
    update([](AgentListUIModel &model) { model.removingMemberId.reset(); });
    const auto reloaded = co_await guarded(fetchAgentMembers(agentId));
    if (reloaded && *reloaded)
        syncAgentShareCount(agentId);
    co_return true;
}

void AgentProvider::syncAgentShareCount(const QString &agentId)
{
    update([&agentId](AgentListUIModel &model) {
        // Everyone but the owner counts as shared: an owner and two others give 2 and isShared
        // true, an owner alone gives 0 and false. The members carry no check of whose they are, so
        // those of agentId must be loaded before this runs.
        const qint64 shared = std::count_if(model.agentMembers.cbegin(), model.agentMembers.cend(),
                                            [](const auto &member) { return member.role != QLatin1String("owner"); });
        for (models::AgentDataResponse &agent : model.agents) {
            if (agent.id == agentId) {
                agent.sharedMemberCount = shared;
                agent.isShared = shared > 0;
            }
        }
    });
}

QCoro::Task<std::optional<models::AgentShareLinkResponse>> AgentProvider::fetchAgentShareLink(QString agentId)
{
    update([](AgentListUIModel &model) {
        model.isLoadingShareLink = true;
        model.agentShareLink.reset();
    });
    const auto link = co_await guarded(m_shareLink, m_api.getOrCreateAgentShareLink(agentId), [this](const QString &) {
        update([](AgentListUIModel &model) { model.isLoadingShareLink = false; });
    });
    if (!link)
        co_return std::nullopt;
    update([&link](AgentListUIModel &model) {
        model.agentShareLink = *link;
        model.isLoadingShareLink = false;
    });
    co_return link;
}

QCoro::Task<bool> AgentProvider::revokeAgentShareLink(QString agentId)
{
    const bool revoked = co_await guarded(m_api.revokeAgentShareLink(agentId), ignore);
    if (!revoked)
        co_return false;
    // Cleared only once the service has agreed; after a failure the link stays in the model.
    update([](AgentListUIModel &model) { model.agentShareLink.reset(); });
    co_return true;
}

} // namespace kestrum
