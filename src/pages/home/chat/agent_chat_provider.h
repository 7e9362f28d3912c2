#pragma once

// The app-wide state of agent chat: the stored history of the open
// conversation, loaded in pages of 20, one chat session (messages and the
// answer being streamed) per conversation, and the attachments of the next
// prompt taken from answers' sources. Workspace state: a sign-out or a
// workspace switch empties the history and the attachments, stops and
// forgets every session, and drops answers to requests made before.

#include "core/container.h"
#include "core/notifier.h"
#include "pages/home/chat/agent_chat_ui_model.h"
#include "services/apis/agent/agent_api.h"
#include "services/chat_engine/agent_chat_session.h"

#include <QHash>

#include <memory>
#include <optional>
#include <qqmlintegration.h>

namespace kestrum::api {
class ChatApi;
}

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
    // the messages held and sets errorMessage. A newer load (of any
    // conversation) supersedes one still on its way.
    QCoro::Task<void> getConversationMessages(QString conversationId);
    // Loads the next older page in front of the messages held, unless one
    // is loading, none are left or the messages held are another
    // conversation's; a failure keeps currentPage.
    QCoro::Task<void> loadMoreMessages(QString conversationId);
    // Appends a message unless one with its id is held.
    void addMessage(chat::AgentMessageModel message);
    // Empties the messages (the conversation id stays).
    Q_INVOKABLE void clearMessages();

    // The attachments of the next prompt.
    void setFileAttachments(QList<FileUploadState> attachments);
    Q_INVOKABLE void clearFileAttachments();
    // Attaches a source cited in an answer to the next prompt: true when it
    // was added. A source without storage path and file address is not
    // attached, nor one already attached (the same document, or the same
    // storage path). A source without file address gets a download address
    // of its stored file.
    QCoro::Task<bool> addSourceToChat(models::EnrichedSource source);
    // A download address for a stored file of the current workspace; none
    // without workspace or path, or when the service gives none.
    QCoro::Task<std::optional<QString>> getPresignedDownloadUrl(QString path);

    // The session of a conversation, made on first use. `key` is the
    // conversation id, or any key of the caller's for a chat that has none
    // yet; a session found by the conversation id it learned also answers.
    chat::AgentChatSession &session(const QString &key);
    // The session of a stored conversation with its newest history page
    // (refused while that session's answer runs).
    QCoro::Task<chat::AgentChatSession *> openConversation(QString conversationId);
    // Cancels and forgets a session.
    void closeSession(const QString &key);
    void closeSession(chat::AgentChatSession &session);
    bool hasSession(const QString &key) const;

protected:
    void onReset() override;

private:
    QCoro::Task<QList<chat::AgentMessageModel>> fetchPage(QString conversationId, int page);

    core::Container &m_container;
    api::AgentApi m_api;
    std::unique_ptr<api::ChatApi> m_chatApi;
    QHash<QString, std::shared_ptr<chat::AgentChatSession>> m_sessions;
    core::Lane m_history;
};

} // namespace kestrum
