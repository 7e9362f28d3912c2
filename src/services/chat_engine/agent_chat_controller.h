#pragma once

// The messages of one open agent conversation, with the tables that route
// canvas updates, and the listeners told of every change. The event handler
// writes it; the chat screens read it. Updates to a message that is not
// held are ignored and lookups answer none: nothing here throws.

#include "services/chat_engine/agent_chat_state.h"
#include "services/chat_engine/agent_message_model.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace kestrum::chat {

// What updateMessage replaces; a field left out keeps the current value.
struct MessageChange {
    std::optional<QString> text;
    std::optional<MessageStatus> status;
    // Replaces the whole map (keys the new map lacks are gone).
    std::optional<json::Json> metadata;
    std::optional<QList<json::Json>> citations;
};

class AgentChatController {
public:
    using Listener = std::function<void()>;
    // Told which message a change concerns: the id of the one message it
    // changed (updateMessage, appendMessageContent, editMetadata), or an
    // empty id when it may concern any (messages added, removed or
    // replaced, the state).
    using ChangeListener = std::function<void(const QString &messageId)>;

    AgentChatController() = default;
    AgentChatController(const AgentChatController &) = delete;
    AgentChatController &operator=(const AgentChatController &) = delete;

    // Listeners run synchronously inside each change that notifies, in the
    // order they were added. The handle removes one again.
    int addListener(Listener listener);
    int addChangeListener(ChangeListener listener);
    void removeListener(int handle);

    // The messages, oldest first.
    const QList<AgentMessageModel> &messages() const { return m_messages; }
    // The message with `id`, or nullptr (valid until the next change).
    const AgentMessageModel *message(const QString &id) const;
    const AgentChatState &state() const { return m_state; }

    // Appends the message unless one with its id is held. Notifies when appended.
    void addMessage(AgentMessageModel message);
    // Puts the messages that are not held before the held ones, in their
    // order (an older history page); notifies once when any was added.
    void prependMessages(const QList<AgentMessageModel> &older);
    // Replaces the given fields of the message; notifies when it is held.
    void updateMessage(const QString &id, MessageChange change);
    // Appends `piece` to the message's text; notifies when it is held.
    void appendMessageContent(const QString &id, QStringView piece);
    // The same for a piece of UTF-8 text, read as json::toQString reads it.
    void appendMessageContent(const QString &id, std::string_view utf8Piece);
    // Changes the message's metadata where it is, without copying it (a
    // message without metadata starts from an empty object; one left empty
    // has none), sets `status` when given and notifies, when the message is
    // held. `edit(json::Json &metadata)` must not throw.
    template <typename Edit>
    void editMetadata(const QString &id, Edit &&edit, std::optional<MessageStatus> status = std::nullopt);
    // Drops the message; notifies when it was held.
    void removeMessage(const QString &id);

    void setLoading(bool loading);
    void setStreaming(bool streaming);
    void setConversationId(std::optional<QString> id);

    // Which message shows a canvas (no notification).
    void registerCanvasLocation(const QString &canvasId, const QString &messageId);
    std::optional<QString> getCanvasOwner(const QString &canvasId) const;
    // Where the canvas updates of a streaming answer go at present.
    void setActiveCanvasTarget(const QString &streamingMessageId, const QString &targetMessageId);
    std::optional<QString> getActiveCanvasTarget(const QString &streamingMessageId) const;
    void clearActiveCanvasTarget(const QString &streamingMessageId);

    // Answers that an "error" event ended (no notification). A "status"
    // event saying "error" does not end an answer; the error event after it does.
    void markEndedByError(const QString &messageId);
    bool endedByError(const QString &messageId) const { return m_endedByError.contains(messageId); }

    // Empties the messages and the canvas tables and resets the state.
    void clear();

private:
    qsizetype indexOf(const QString &id) const;
    // Runs the listeners; `changedId` is the one message changed, if only
    // one (copied before they run: a listener may drop the message it names).
    void notify(const QString &changedId = QString());

    QList<AgentMessageModel> m_messages;
    QHash<QString, QString> m_canvasOwners;
    QHash<QString, QString> m_canvasTargets;
    QSet<QString> m_endedByError;
    AgentChatState m_state;
    std::vector<std::pair<int, ChangeListener>> m_listeners;
    int m_nextListener = 1;
};

template <typename Edit>
void AgentChatController::editMetadata(const QString &id, Edit &&edit, std::optional<MessageStatus> status)
{
    const qsizetype at = indexOf(id);
    if (at < 0)
        return;
    AgentMessageModel &message = m_messages[at];
    json::Json metadata = message.metadata ? std::move(*message.metadata) : json::Json::object();
    edit(metadata);
    if (status)
        message.status = *status;
    message.setMetadata(std::move(metadata));
    notify(id);
}

} // namespace kestrum::chat
