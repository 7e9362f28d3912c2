#include "pages/agent/agent_detail_state.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "models/local/pending_message_model.h"
#include "pages/agent/agent_form_model.h"
#include "pages/agent/agent_list_rules.h"
#include "pages/agent/agent_share_rules.h"
#include "pages/agent/providers/agent_provider.h"
#include "pages/home/providers/page_index_provider.h"
#include "pages/home/providers/pending_chat_provider.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/keyed_row_list_model.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace {

using DetailUI = AgentDetailUIModel;

std::unique_ptr<KeyedRowListModel> detailMemberRows()
{
    return std::make_unique<KeyedRowListModel>(
        QByteArrayList{"key", "name", "email", "avatar", "initial", "roleText"});
}

// "editor" as "Editor".
QString capitalised(const QString &word)
{
    return word.isEmpty() ? word : word.left(1).toUpper() + word.mid(1).toLower();
}

} // namespace

AgentDetailState::AgentDetailState(QObject *parent)
    : core::Notifier<AgentDetailUIModel>(core::Scope::Workspace, DetailUI::getDefault(), parent)
    , m_members(detailMemberRows())
{
    connect(this, &core::NotifierBase::stateChanged, this, &AgentDetailState::rebuild);
}

AgentDetailState::AgentDetailState(core::Container &container)
    : core::Notifier<AgentDetailUIModel>(container, core::Scope::Workspace)
    , m_members(detailMemberRows())
{
    connect(this, &core::NotifierBase::stateChanged, this, &AgentDetailState::rebuild);
    attach(container);
}

AgentDetailState::~AgentDetailState() = default;

void AgentDetailState::attach(core::Container &container)
{
    if (m_agents)
        return;
    m_container = &container;
    m_agents = &container.get<AgentProvider>();
    connect(m_agents, &core::NotifierBase::stateChanged, this, &AgentDetailState::rebuild);
    rebuild();
}

void AgentDetailState::started()
{
    if (container())
        attach(*container());
    loadMembers();
}

QVariant AgentDetailState::agent() const
{
    return state().agent ? QVariant::fromValue(*state().agent) : QVariant();
}

void AgentDetailState::setAgent(const QVariant &agent)
{
    if (!agent.canConvert<models::AgentDataResponse>())
        return;
    const auto record = agent.value<models::AgentDataResponse>();
    update([&record](DetailUI &next) { next.agent = record; });
    loadMembers();
}

QVariantMap AgentDetailState::summary() const
{
    return state().agent ? agent::agentSummary(*state().agent) : QVariantMap{};
}

QAbstractItemModel *AgentDetailState::members() const
{
    return m_members.get();
}

bool AgentDetailState::membersLoading() const
{
    return m_agents && m_agents->state().isLoadingMembers;
}

bool AgentDetailState::membersEmpty() const
{
    return !membersLoading() && m_members->count() == 0;
}

QString AgentDetailState::accessScopeLabel() const
{
    const bool everyone = m_agents && state().agent && agent::workspaceEntry(m_agents->state().agentMembers).has_value();
    return everyone ? S::current().share_everyone_in_workspace() : S::current().agent_share_restricted();
}

bool AgentDetailState::isViewer() const
{
    return state().agent && state().agent->myRole == QLatin1String("viewer");
}

bool AgentDetailState::isCreator() const
{
    if (!state().agent || !m_container || state().agent->createdBy.isEmpty())
        return false;
    const auto user = m_container->get<CacheAuth>().user();
    return user && user->id == state().agent->createdBy;
}

void AgentDetailState::rebuild()
{
    QList<QVariantMap> rows;
    if (m_agents && state().agent) {
        for (const models::AgentMemberResponse &member : m_agents->state().agentMembers) {
            const QString name = member.name.value_or(QString());
            const QString email = member.email.value_or(QString());
            rows.append({{QStringLiteral("key"), member.id},
                         {QStringLiteral("name"), name},
                         {QStringLiteral("email"), email},
                         {QStringLiteral("avatar"), member.avatar.value_or(QString())},
                         {QStringLiteral("initial"), agent::initialOf(name, email)},
                         {QStringLiteral("roleText"), capitalised(member.role.trimmed())}});
        }
    }
    m_members->show(std::move(rows));
    Q_EMIT viewChanged();
}

void AgentDetailState::selectTab(int index)
{
    if (index == state().selectedTab || index < 0 || index > 1)
        return;
    update([index](DetailUI &next) { next.selectedTab = index; });
}

void AgentDetailState::loadMembers()
{
    if (m_agents && state().agent)
        run(m_agents->fetchAgentMembers(state().agent->id), [](bool) {});
}

void AgentDetailState::startChat()
{
    if (!m_container || !state().agent || state().chatStarted)
        return;
    if (state().agent->status != QLatin1String("active"))
        return;
    update([](DetailUI &next) { next.chatStarted = true; });
    PendingMessageModel message;
    message.agent = std::make_shared<const models::AgentResponse>(agent::agentResponseFromDetail(*state().agent));
    m_container->get<PendingChatProvider>().set(std::move(message));
    Q_EMIT chatHandedOver();
    m_container->get<PageIndexProvider>().navigateToHome();
}

void AgentDetailState::editSaved()
{
    if (!m_agents || !state().agent)
        return;
    update([](DetailUI &next) { next.changed = true; });
    run(refetch(state().agent->id), [] {});
}

QCoro::Task<void> AgentDetailState::refetch(QString agentId)
{
    const auto answer = co_await guarded(m_agents->getDetailAgent(agentId));
    if (!answer || !*answer || !(*answer)->data)
        co_return; // the old record stays
    const models::AgentDataResponse record = *(*answer)->data;
    update([&record](DetailUI &next) { next.agent = record; });
}

void AgentDetailState::deleteAgent()
{
    if (!m_container || !state().agent || !agent::isAgentOwner(state().agent->myRole))
        return;
    const S &s = S::current();
    const QString agentId = state().agent->id;
    m_container->get<DialogHost>().showDeleteConfirmation(
        s.dialog_delete_agent_title(), s.dialog_delete_agent_warning(state().agent->name), s.btn_delete(),
        whileAlive([this, agentId] { run(remove(agentId), [] {}); }), [] {});
}

QCoro::Task<void> AgentDetailState::remove(QString agentId)
{
    const auto removed = co_await guarded(m_agents->deleteAgent(agentId));
    if (!removed)
        co_return;
    ToastHelper &toasts = m_container->get<ToastHelper>();
    if (!*removed) {
        toasts.showError(S::current().agent_form_toast_delete_failed());
        co_return;
    }
    toasts.showSuccess(S::current().toast_agent_deleted());
    Q_EMIT deleted();
}

} // namespace kestrum
