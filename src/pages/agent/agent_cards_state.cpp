#include "pages/agent/agent_cards_state.h"

#include "app/storage/cache_auth.h"
#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "models/domain/agent_status.h"
#include "pages/agent/agent_vocabulary.h"
#include "pages/agent/agent_list_rules.h"
#include "pages/agent/agent_share_rules.h"
#include "pages/agent/providers/agent_provider.h"
#include "services/apis/agent/agent_api.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/keyed_row_list_model.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace {

std::unique_ptr<KeyedRowListModel> cardRows()
{
    return std::make_unique<KeyedRowListModel>(QByteArrayList{
        "key", "agentId", "name", "modelName", "dotColor", "isActive", "statusText", "description", "isCreator",
        "isToggling", "canEdit", "isOwner", "showsMembers", "avatar", "isSvgAvatar", "initial"});
}

bool isActiveStatus(const QString &status)
{
    return status.trimmed().compare(QLatin1String("active"), Qt::CaseInsensitive) == 0;
}

} // namespace

AgentCardsState::AgentCardsState(QColor openAiDot, QObject *parent)
    : core::Notifier<AgentCardsUIModel>(core::Scope::Workspace, AgentCardsUIModel::getDefault(), parent)
    , m_openAiDot(openAiDot)
    , m_cards(cardRows())
{
    connect(this, &core::NotifierBase::stateChanged, this, &AgentCardsState::rebuild);
    connect(this, &AgentCardsState::outcome, this, &AgentCardsState::tell);
}

AgentCardsState::AgentCardsState(core::Container &container, QColor openAiDot)
    : core::Notifier<AgentCardsUIModel>(container, core::Scope::Workspace)
    , m_openAiDot(openAiDot)
    , m_cards(cardRows())
{
    connect(this, &core::NotifierBase::stateChanged, this, &AgentCardsState::rebuild);
    connect(this, &AgentCardsState::outcome, this, &AgentCardsState::tell);
}

AgentCardsState::~AgentCardsState() = default;

void AgentCardsState::attach(core::Container &container)
{
    if (m_agents)
        return;
    m_container = &container;
    m_agents = &container.get<AgentProvider>();
    m_api = std::make_unique<api::AgentApi>(container);
    m_searchTimer = container.clock().createTimer();
    m_searchTimer->setSingleShot(true);
    connect(m_searchTimer.get(), &core::ClockTimer::timeout, this, &AgentCardsState::searchSettled);
    connect(m_agents, &core::NotifierBase::stateChanged, this, &AgentCardsState::rebuild);
    rebuild();
}

void AgentCardsState::loadAgents(AgentProvider::ListFetch fetch)
{
    if (m_agents)
        run(m_agents->fetchAgentList(std::move(fetch)), [] {});
}

void AgentCardsState::opened()
{
    loadAgents(openingFetch());
}

AgentProvider::ListFetch AgentCardsState::openingFetch() const
{
    AgentProvider::ListFetch fetch;
    fetch.keyword = keyword();
    return fetch;
}

void AgentCardsState::reloadAgents()
{
    if (m_agents)
        run(m_agents->refresh(keyword()), [] {});
}

void AgentCardsState::loadMoreAgents(std::function<void()> loaded, core::FailureHandler failed)
{
    run(moreAgents(), [loaded = std::move(loaded)](bool done) {
        if (done)
            loaded();
    }, std::move(failed));
}

QCoro::Task<bool> AgentCardsState::moreAgents()
{
    co_return m_agents && co_await guarded(m_agents->loadMore());
}

QCoro::Task<std::optional<std::optional<models::AgentDataResponse>>> AgentCardsState::currentAgent(QString agentId)
{
    const auto answer = co_await guarded(agents().getDetailAgent(agentId));
    if (!answer)
        co_return std::nullopt;
    co_return *answer ? (*answer)->data : std::optional<models::AgentDataResponse>();
}

void AgentCardsState::loadDetailMembers(const QString &agentId)
{
    if (m_agents)
        run(m_agents->fetchAgentMembers(agentId), [](bool) {});
}

void AgentCardsState::loadFirstMembers(QString agentId, int take,
                                       std::function<void(std::optional<QList<models::AgentMemberResponse>>)> shown)
{
    run(firstMembers(std::move(agentId), take), std::move(shown));
}

QCoro::Task<std::optional<QList<models::AgentMemberResponse>>> AgentCardsState::firstMembers(QString agentId, int take)
{
    // (The handler is named first: built inside the await, GCC 12 destroys
    // the text it holds twice.)
    bool failed = false;
    const core::FailureHandler onFailure = [&failed](const QString &) { failed = true; };
    const auto answer = co_await guarded(m_api->getAgentMembers(agentId, take), onFailure);
    if (failed)
        co_return QList<models::AgentMemberResponse>();
    if (!answer)
        co_return std::nullopt;
    co_return answer->data;
}

void AgentCardsState::onReset()
{
    if (m_searchTimer)
        m_searchTimer->stop();
}

AgentProvider &AgentCardsState::agents() const
{
    Q_ASSERT(m_agents);
    return *m_agents;
}

QAbstractItemModel *AgentCardsState::cards() const
{
    return m_cards.get();
}

QString AgentCardsState::currentUserId() const
{
    if (!m_container)
        return QString();
    const auto user = m_container->get<CacheAuth>().user();
    return user ? user->id.value_or(QString()) : QString();
}

bool AgentCardsState::isPlainMember() const
{
    if (!m_container)
        return false;
    const auto role = m_container->get<CacheAuth>().originalWorkspace().userRole;
    return role && role->trimmed().toLower() == QLatin1String("member");
}

bool AgentCardsState::showsSpinner() const
{
    return m_agents && agents().state().isLoading && agents().state().agents.isEmpty();
}

QString AgentCardsState::countText() const
{
    return S::current().agent_page_count(m_agents ? agents().state().totalAgents : 0);
}

std::optional<QString> AgentCardsState::keyword() const
{
    const QString &text = state().searchText;
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

std::optional<models::AgentDataResponse> AgentCardsState::agentById(const QString &agentId) const
{
    if (!m_agents)
        return std::nullopt;
    for (const models::AgentDataResponse &agent : agents().state().agents) {
        if (agent.id == agentId)
            return agent;
    }
    return std::nullopt;
}

QVariantMap AgentCardsState::cardOf(const models::AgentDataResponse &agent, const QString &me) const
{
    const S &s = S::current();
    const QString avatar = agent.avatar.value_or(QString());
    const QString description = agent.description.value_or(QString());
    const bool active = isActiveStatus(agent.status);
    agent::AgentModelBadge badge = agent::modelBadge(agent.model);
    if (const auto model = agent::aiModelById(agent.model); model && model->provider == agent::AiModelProvider::openai)
        badge.dot = m_openAiDot;
    return {{QStringLiteral("key"), agent.id},
            {QStringLiteral("agentId"), agent.id},
            {QStringLiteral("name"), agent.name},
            {QStringLiteral("modelName"), badge.label},
            {QStringLiteral("dotColor"), badge.dot},
            {QStringLiteral("isActive"), active},
            {QStringLiteral("statusText"), active ? s.agent_status_active() : s.agent_status_inactive()},
            {QStringLiteral("description"), description.isEmpty() ? s.agent_item_no_description() : description},
            {QStringLiteral("isCreator"), !me.isEmpty() && agent.createdBy == me},
            {QStringLiteral("isToggling"), state().togglingIds.contains(agent.id)},
            {QStringLiteral("canEdit"), agent::canEditAgent(agent.myRole)},
            {QStringLiteral("isOwner"), agent::isAgentOwner(agent.myRole)},
            {QStringLiteral("showsMembers"), agent.isShared && agent.sharedMemberCount > 0},
            {QStringLiteral("avatar"), avatar},
            {QStringLiteral("isSvgAvatar"), agent::isSvgAvatar(avatar)},
            {QStringLiteral("initial"), agent::agentInitial(agent.name)}};
}

void AgentCardsState::rebuild()
{
    if (!m_agents)
        return;
    const QString me = currentUserId();
    QList<QVariantMap> rows;
    for (const models::AgentDataResponse &agent : shownAgents()) {
        QVariantMap card = cardOf(agent, me);
        // A card is keyed by its place: a page turned, a filter or a sort
        // changes the cards in place instead of replacing every one.
        card[QStringLiteral("key")] = QString::number(rows.size());
        rows.append(std::move(card));
    }
    m_cards->show(std::move(rows));
    rebuilt();
    Q_EMIT viewChanged();
}

void AgentCardsState::setSearchText(const QString &text)
{
    if (text == state().searchText)
        return;
    update([&text](AgentCardsUIModel &next) { next.searchText = text; });
    if (m_searchTimer)
        m_searchTimer->start(kSearchDelayMs);
}

void AgentCardsState::dropSearch()
{
    if (m_searchTimer)
        m_searchTimer->stop();
    update([](AgentCardsUIModel &next) { next.searchText.clear(); });
}

void AgentCardsState::toggleStatus(const QString &agentId, bool active)
{
    if (!m_agents || state().togglingIds.contains(agentId))
        return;
    update([&agentId](AgentCardsUIModel &next) { next.togglingIds.append(agentId); });
    run(toggle(agentId, active), [] {}, [this, agentId](const QString &) {
        update([&agentId](AgentCardsUIModel &next) { next.togglingIds.removeAll(agentId); });
    });
}

QCoro::Task<void> AgentCardsState::toggle(QString agentId, bool active)
{
    models::UpdateAgentRequest request;
    request.status = active ? AgentStatus::active : AgentStatus::inactive;
    const auto updated = co_await guarded(agents().updateAgent(agentId, request));
    if (!updated)
        co_return;
    if (*updated)
        agents().updateAgentStatus(agentId, active ? QStringLiteral("active") : QStringLiteral("inactive"));
    update([&agentId](AgentCardsUIModel &next) { next.togglingIds.removeAll(agentId); });
    if (!*updated)
        Q_EMIT outcome(Outcome::StatusRefused, agentId);
}

void AgentCardsState::copyAgent(const QString &)
{
    if (m_container)
        m_container->get<ToastHelper>().showSuccess(S::current().profile_coming_soon());
}

void AgentCardsState::deleteAgent(const QString &agentId)
{
    const auto agent = agentById(agentId);
    // Only the owner is offered the delete.
    if (!agent || !m_container || !agent::isAgentOwner(agent->myRole))
        return;
    const S &s = S::current();
    m_container->get<DialogHost>().showDeleteConfirmation(
        s.dialog_delete_agent_title(), s.dialog_delete_agent_warning(agent->name), s.btn_delete(),
        whileAlive([this, agentId] { run(remove(agentId), [] {}); }), [] {});
}

QCoro::Task<void> AgentCardsState::remove(QString agentId)
{
    // The outcome is told even after a workspace switch.
    const auto deleted = co_await guarded(core::acrossResets, agents().deleteAgent(agentId));
    if (!deleted)
        co_return;
    Q_EMIT outcome(*deleted ? Outcome::Deleted : Outcome::DeleteRefused, agentId);
    if (*deleted)
        agentDeleted();
}

void AgentCardsState::tell(Outcome outcome)
{
    if (!m_container)
        return;
    // Both layouts say the same.
    ToastHelper &toasts = m_container->get<ToastHelper>();
    const S &s = S::current();
    switch (outcome) {
    case Outcome::StatusRefused:
        toasts.showError(s.agent_form_toast_update_failed());
        break;
    case Outcome::Deleted:
        toasts.showSuccess(s.toast_agent_deleted());
        break;
    case Outcome::DeleteRefused:
        toasts.showError(s.agent_form_toast_delete_failed());
        break;
    }
}

} // namespace kestrum
