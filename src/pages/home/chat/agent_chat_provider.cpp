#include "pages/home/chat/agent_chat_provider.h"

#include <QCoro/QCoroTask>

#include <utility>

namespace kestrum {

using chat::AgentChatSession;
using chat::AgentMessageModel;

AgentChatProvider::AgentChatProvider(core::Container &container)
    : core::Notifier<AgentChatUIModel>(core::Scope::Workspace)
    , m_container(container)
    , m_api(container)
{
}

AgentChatProvider::~AgentChatProvider() = default;

QCoro::Task<QList<AgentMessageModel>> AgentChatProvider::fetchPage(QString conversationId, int page)
{
    const models::ConversationDetailResponse detail = co_await m_api.getConversationDetail(conversationId, page, kPageSize);
    QList<AgentMessageModel> messages;
    messages.reserve(detail.messages.size());
    for (const models::AgentConversationMessage &stored : detail.messages)
        messages.append(AgentMessageModel::fromApiJson(stored));
    co_return messages;
}

QCoro::Task<void> AgentChatProvider::getConversationMessages(QString conversationId)
{
    // A failure keeps the messages held.
    const core::FailureHandler showFailure = [this](const QString &message) {
        update([&](AgentChatUIModel &next) {
            next.errorMessage = message;
            next.isLoading = false;
        });
    };
    auto messages = co_await guarded(fetchPage(conversationId, 1), showFailure);
    if (!messages)
        co_return;
    update([&](AgentChatUIModel &next) {
        next.hasMoreMessages = messages->size() >= kPageSize;
        next.messages = std::move(*messages);
        next.isLoading = false;
        next.currentPage = 1;
        next.conversationId = conversationId;
        next.errorMessage.reset();
    });
}

QCoro::Task<void> AgentChatProvider::loadMoreMessages(QString conversationId)
{
    if (state().isLoadingMore || !state().hasMoreMessages)
        co_return;
    update([](AgentChatUIModel &next) { next.isLoadingMore = true; });
    const int page = state().currentPage + 1;
    // A failure keeps currentPage.
    const core::FailureHandler showFailure = [this](const QString &message) {
        update([&](AgentChatUIModel &next) {
            next.errorMessage = message;
            next.isLoadingMore = false;
        });
    };
    const auto older = co_await guarded(fetchPage(conversationId, page), showFailure);
    if (!older)
        co_return;
    update([&](AgentChatUIModel &next) {
        next.hasMoreMessages = older->size() >= kPageSize;
        next.messages = *older + next.messages;
        next.isLoadingMore = false;
        next.currentPage = page;
        next.errorMessage.reset();
    });
}

void AgentChatProvider::addMessage(AgentMessageModel message)
{
    for (const AgentMessageModel &held : state().messages) {
        if (held.id == message.id)
            return;
    }
    update([&](AgentChatUIModel &next) { next.messages.append(std::move(message)); });
}

void AgentChatProvider::clearMessages()
{
    update([](AgentChatUIModel &next) {
        next.messages.clear();
        next.currentPage = 1;
        next.hasMoreMessages = true;
    });
}

AgentChatSession &AgentChatProvider::session(const QString &key)
{
    if (const auto found = m_sessions.constFind(key); found != m_sessions.cend())
        return **found;
    for (const auto &session : std::as_const(m_sessions)) {
        if (session->controller().state().agentConversationId == key)
            return *session;
    }
    auto made = std::make_shared<AgentChatSession>(m_container);
    made->setRevealTick(m_container.isDesktop() ? chat::StreamRevealBuffer::kDesktopTickMs
                                                : chat::StreamRevealBuffer::kHandheldTickMs);
    m_sessions.insert(key, made);
    return *made;
}

bool AgentChatProvider::hasSession(const QString &key) const
{
    return m_sessions.contains(key);
}

QCoro::Task<AgentChatSession *> AgentChatProvider::openConversation(QString conversationId)
{
    const bool loaded = co_await guarded(getConversationMessages(conversationId));
    if (!loaded)
        co_return nullptr; // gone, or signed out or switched meanwhile
    AgentChatSession &opened = session(conversationId);
    if (state().conversationId == conversationId && !state().errorMessage)
        opened.seed(conversationId, state().messages);
    co_return &opened;
}

void AgentChatProvider::onReset()
{
    // Every session belongs to the workspace and person of before: their
    // answers stop and nothing of them is shown again.
    const auto sessions = std::exchange(m_sessions, {});
    for (const std::shared_ptr<AgentChatSession> &session : sessions)
        session->cancel();
}

void AgentChatProvider::closeSession(const QString &key)
{
    if (const std::shared_ptr<AgentChatSession> session = m_sessions.take(key))
        session->cancel();
}

} // namespace kestrum
