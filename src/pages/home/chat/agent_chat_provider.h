#pragma once

// The app-wide state of agent chat: the stored history of the open
// conversation, loaded in pages of 20, and one chat session (messages and
// the answer being streamed) per conversation. Workspace state: a sign-out
// or a workspace switch empties the history, stops and forgets every
// session, and drops answers to requests made before.

#include "core/container.h"
#include "core/notifier.h"
#include "pages/home/chat/agent_chat_ui_model.h"
#include "services/apis/agent/agent_api.h"
#include "services/chat_engine/agent_chat_session.h"

#include <QHash>

#include <memory>
#include <qqmlintegration.h>

namespace kestrum {

class AgentChatProvider : public core::Notifier<AgentChatUIModel> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(AgentChatProvider)
    Q_PROPERTY(kestrum::AgentChatUIModel state READ state NOTIFY stateChanged)
public:
    static constexpr int kPageSize = 20;

    explicit AgentChatProvider(core::Container &container);
    ~AgentChatProvider() override;

    // Loads the newest page of a conversation's history; a failure keeps
    // the messages held and sets errorMessage.
    QCoro::Task<void> getConversationMessages(QString conversationId);
    // Loads the next older page in front of the messages held, unless one
    // is loading or none are left; a failure keeps currentPage.
    QCoro::Task<void> loadMoreMessages(QString conversationId);
    // Appends a message unless one with its id is held.
    void addMessage(chat::AgentMessageModel message);
    // Empties the messages (the conversation id stays).
    Q_INVOKABLE void clearMessages();

    // The session of a conversation, made on first use. `key` is the
    // conversation id, or any key of the caller's for a chat that has none
    // yet; a session found by the conversation id it learned also answers.
    chat::AgentChatSession &session(const QString &key);
    // The session of a stored conversation with its newest history page
    // (refused while that session's answer runs).
    QCoro::Task<chat::AgentChatSession *> openConversation(QString conversationId);
    // Cancels and forgets a session.
    void closeSession(const QString &key);
    bool hasSession(const QString &key) const;

protected:
    void onReset() override;

private:
    QCoro::Task<QList<chat::AgentMessageModel>> fetchPage(QString conversationId, int page);

    core::Container &m_container;
    api::AgentApi m_api;
    QHash<QString, std::shared_ptr<chat::AgentChatSession>> m_sessions;
};

} // namespace kestrum
