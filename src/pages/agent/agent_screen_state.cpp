#include "pages/agent/agent_screen_state.h"

#include "app/storage/cache_auth.h"
#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "models/domain/agent_status.h"
#include "pages/agent/agent_share_rules.h"
#include "pages/agent/providers/agent_provider.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/keyed_row_list_model.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace {

using ScreenUI = AgentScreenUIModel;

std::unique_ptr<KeyedRowListModel> agentCardRows()
{
    return std::make_unique<KeyedRowListModel>(QByteArrayList{
        "key", "agentId", "name", "modelLabel", "dotColor", "isActive", "statusText", "description", "isToggling",
        "canEdit", "isOwner", "showsMembers", "avatar", "isSvgAvatar", "initial"});
}

template <typename E>
E clampedChoice(int value, E last)
{
    return value < 0 || value > int(last) ? E{} : E(value);
}

} // namespace

AgentScreenState::AgentScreenState(QObject *parent)
    : core::Notifier<AgentScreenUIModel>(core::Scope::Workspace, ScreenUI::getDefault(), parent)
    , m_cards(agentCardRows())
{
    connect(this, &core::NotifierBase::stateChanged, this, &AgentScreenState::rebuild);
}

AgentScreenState::AgentScreenState(core::Container &container)
    : core::Notifier<AgentScreenUIModel>(container, core::Scope::Workspace)
    , m_cards(agentCardRows())
{
    connect(this, &core::NotifierBase::stateChanged, this, &AgentScreenState::rebuild);
    attach(container);
    run(agents().fetchAgentList({}), [] {});
}

AgentScreenState::~AgentScreenState() = default;

void AgentScreenState::attach(core::Container &container)
{
    if (m_agents)
        return;
    m_container = &container;
    m_agents = &container.get<AgentProvider>();
    m_searchTimer = container.clock().createTimer();
    m_searchTimer->setSingleShot(true);
    connect(m_searchTimer.get(), &core::ClockTimer::timeout, this, [this] {
        AgentProvider::ListFetch fetch;
        fetch.keyword = keyword();
        run(agents().fetchAgentList(fetch), [] {});
    });
    connect(m_agents, &core::NotifierBase::stateChanged, this, &AgentScreenState::rebuild);
    rebuild();
}

void AgentScreenState::started()
{
    if (!container())
        return;
    attach(*container());
    run(agents().fetchAgentList({}), [] {});
}

void AgentScreenState::onReset()
{
    // Another workspace: its first page, once every state has been reset.
    if (m_searchTimer)
        m_searchTimer->stop();
    if (!m_agents)
        return;
    // A sign-out resets too: nobody's list is asked for then.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_container && m_container->get<CacheAuth>().isLogged())
                run(agents().fetchAgentList({}), [] {});
        },
        Qt::QueuedConnection);
}

AgentProvider &AgentScreenState::agents() const
{
    Q_ASSERT(m_agents);
    return *m_agents;
}

QAbstractItemModel *AgentScreenState::cards() const
{
    return m_cards.get();
}

QString AgentScreenState::currentUserId() const
{
    if (!m_container)
        return QString();
    const auto user = m_container->get<CacheAuth>().user();
    return user ? user->id.value_or(QString()) : QString();
}

bool AgentScreenState::canCreate() const
{
    if (!m_container)
        return false;
    const auto role = m_container->get<CacheAuth>().originalWorkspace().userRole;
    return !(role && role->trimmed().toLower() == QLatin1String("member"));
}

bool AgentScreenState::isLoading() const
{
    return m_agents && agents().state().isLoading;
}

bool AgentScreenState::showsSpinner() const
{
    return m_agents && agents().state().isLoading && agents().state().agents.isEmpty();
}

bool AgentScreenState::showsNoResults() const
{
    return !showsSpinner() && m_visible.isEmpty() && !state().searchText.isEmpty();
}

bool AgentScreenState::showsEmptyCard() const
{
    return !showsSpinner() && m_visible.isEmpty() && state().searchText.isEmpty();
}

int AgentScreenState::totalAgents() const
{
    return m_agents ? agents().state().totalAgents : 0;
}

QString AgentScreenState::countText() const
{
    return S::current().agent_page_count(totalAgents());
}

std::optional<QString> AgentScreenState::keyword() const
{
    const QString &text = state().searchText;
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

std::optional<models::AgentDataResponse> AgentScreenState::agentById(const QString &agentId) const
{
    if (!m_agents)
        return std::nullopt;
    for (const models::AgentDataResponse &agent : agents().state().agents) {
        if (agent.id == agentId)
            return agent;
    }
    return std::nullopt;
}

void AgentScreenState::rebuild()
{
    if (!m_agents)
        return;
    const S &s = S::current();
    m_visible = agent::visibleAgents(agents().state().agents, currentUserId(), state().filters);
    QList<QVariantMap> rows;
    for (const models::AgentDataResponse &agent : m_visible) {
        const QString avatar = agent.avatar.value_or(QString());
        const QString description = agent.description.value_or(QString());
        const bool active = agent.status == QLatin1String("active");
        const agent::AgentModelBadge badge = agent::modelBadge(agent.model);
        rows.append({{QStringLiteral("key"), agent.id},
                     {QStringLiteral("agentId"), agent.id},
                     {QStringLiteral("name"), agent.name},
                     {QStringLiteral("modelLabel"), badge.label},
                     {QStringLiteral("dotColor"), badge.dot},
                     {QStringLiteral("isActive"), active},
                     {QStringLiteral("statusText"), active ? s.agent_status_active() : s.agent_status_inactive()},
                     {QStringLiteral("description"), description.isEmpty() ? s.agent_item_no_description() : description},
                     {QStringLiteral("isToggling"), state().togglingIds.contains(agent.id)},
                     {QStringLiteral("canEdit"), agent.myRole == QLatin1String("owner") || agent.myRole == QLatin1String("editor")},
                     {QStringLiteral("isOwner"), agent.myRole == QLatin1String("owner")},
                     {QStringLiteral("showsMembers"), agent.isShared && agent.sharedMemberCount > 0},
                     {QStringLiteral("avatar"), avatar},
                     {QStringLiteral("isSvgAvatar"), agent::isSvgAvatar(avatar)},
                     {QStringLiteral("initial"), agent::agentInitial(agent.name)}});
    }
    m_cards->show(std::move(rows));
    Q_EMIT viewChanged();
}

// Search, filters, paging

void AgentScreenState::setSearchText(const QString &text)
{
    if (text == state().searchText)
        return;
    update([&text](ScreenUI &next) { next.searchText = text; });
    if (m_searchTimer)
        m_searchTimer->start(kSearchDelayMs);
}

void AgentScreenState::applyFilters(int status, int role, int sort)
{
    update([&](ScreenUI &next) {
        next.filters.status = clampedChoice(status, agent::AgentStatusFilter::inactive);
        next.filters.role = clampedChoice(role, agent::AgentRoleFilter::member);
        next.filters.sort = clampedChoice(sort, agent::AgentSortOption::nameZA);
    });
}

void AgentScreenState::nearEnd()
{
    if (!m_agents || state().isFetchingMore || !agents().state().hasMoreData)
        return;
    update([](ScreenUI &next) { next.isFetchingMore = true; });
    run(loadMore(), [] {}, [this](const QString &) { update([](ScreenUI &next) { next.isFetchingMore = false; }); });
}

QCoro::Task<void> AgentScreenState::loadMore()
{
    const bool loaded = co_await guarded(agents().loadMore());
    if (!loaded)
        co_return;
    update([](ScreenUI &next) { next.isFetchingMore = false; });
}

void AgentScreenState::refresh()
{
    if (m_agents)
        run(agents().refresh(keyword()), [] {});
}

void AgentScreenState::created()
{
    if (m_searchTimer)
        m_searchTimer->stop();
    update([](ScreenUI &next) { next.searchText.clear(); });
    Q_EMIT searchCleared();
    if (m_agents)
        run(agents().fetchAgentList({}), [] {});
}

// Card actions

void AgentScreenState::toggleStatus(const QString &agentId, bool active)
{
    if (!m_agents || state().togglingIds.contains(agentId))
        return;
    update([&agentId](ScreenUI &next) { next.togglingIds.append(agentId); });
    run(toggle(agentId, active), [] {}, [this, agentId](const QString &) {
        update([&agentId](ScreenUI &next) { next.togglingIds.removeAll(agentId); });
    });
}

QCoro::Task<void> AgentScreenState::toggle(QString agentId, bool active)
{
    models::UpdateAgentRequest request;
    request.status = active ? AgentStatus::active : AgentStatus::inactive;
    const auto updated = co_await guarded(agents().updateAgent(agentId, request));
    if (!updated)
        co_return;
    if (*updated)
        agents().updateAgentStatus(agentId, active ? QStringLiteral("active") : QStringLiteral("inactive"));
    update([&agentId](ScreenUI &next) { next.togglingIds.removeAll(agentId); });
    if (!*updated)
        m_container->get<ToastHelper>().showError(S::current().agent_form_toast_update_failed());
}

void AgentScreenState::copyAgent()
{
    if (m_container)
        m_container->get<ToastHelper>().showSuccess(S::current().profile_coming_soon());
}

void AgentScreenState::deleteAgent(const QString &agentId)
{
    const auto agent = agentById(agentId);
    if (!agent || !m_container)
        return;
    const S &s = S::current();
    m_container->get<DialogHost>().showDeleteConfirmation(
        s.dialog_delete_agent_title(), s.dialog_delete_agent_warning(agent->name), s.btn_delete(),
        whileAlive([this, agentId] { run(remove(agentId), [] {}); }), [] {});
}

QCoro::Task<void> AgentScreenState::remove(QString agentId)
{
    const auto deleted = co_await guarded(core::acrossResets, agents().deleteAgent(agentId));
    if (!deleted)
        co_return;
    ToastHelper &toasts = m_container->get<ToastHelper>();
    if (*deleted)
        toasts.showSuccess(S::current().toast_agent_deleted());
    else
        toasts.showError(S::current().agent_form_toast_delete_failed());
}

void AgentScreenState::openDetail(const QString &agentId)
{
    const auto agent = agentById(agentId);
    if (!agent || state().isNavigating)
        return;
    update([](ScreenUI &next) { next.isNavigating = true; });
    if (agent->myRole == QLatin1String("viewer")) {
        Q_EMIT detailReady(QVariant::fromValue(*agent));
        return;
    }
    run(showDetail(agentId), [] {}, [this](const QString &) { update([](ScreenUI &next) { next.isNavigating = false; }); });
}

QCoro::Task<void> AgentScreenState::showDetail(QString agentId)
{
    const auto answer = co_await guarded(agents().getDetailAgent(agentId));
    if (!answer)
        co_return;
    const std::optional<models::AgentDataResponse> agent = *answer ? (*answer)->data : std::nullopt;
    if (!agent || agent->deletedAt) {
        m_container->get<ToastHelper>().showError(S::current().agent_form_toast_detail_failed());
        if (agent)
            run(agents().refresh(keyword()), [] {});
        update([](ScreenUI &next) { next.isNavigating = false; });
        co_return;
    }
    Q_EMIT detailReady(QVariant::fromValue(*agent));
}

void AgentScreenState::detailClosed(bool changed)
{
    update([](ScreenUI &next) { next.isNavigating = false; });
    if (changed)
        refresh();
}

void AgentScreenState::openEdit(const QString &agentId)
{
    if (m_agents)
        run(showEdit(agentId), [] {});
}

QCoro::Task<void> AgentScreenState::showEdit(QString agentId)
{
    const auto answer = co_await guarded(agents().getDetailAgent(agentId));
    if (!answer)
        co_return;
    const std::optional<models::AgentDataResponse> agent = *answer ? (*answer)->data : std::nullopt;
    if (!agent) {
        m_container->get<ToastHelper>().showError(S::current().agent_form_toast_detail_failed());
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
