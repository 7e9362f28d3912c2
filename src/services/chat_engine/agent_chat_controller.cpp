/*
 * Holds a conversation's messages in a list and finds them by id with a search from the newest
 * back. Changes to messages or state are made first and then reported through `notify`, so a
 * listener reads the finished result. The canvas tables and the error marks are plain lookups
 * beside the list that change without a notification of their own; `removeMessage` and `clear`
 * tidy them before they notify.
 */
#include "services/chat_engine/agent_chat_controller.h"

#include "core/json.h"

#include <QSet>

namespace kestrum::chat {

// Wraps the listener in one that drops the message id, so both sorts share one list, one order and
// one series of handles.
int AgentChatController::addListener(Listener listener)
{
    return addChangeListener([listener = std::move(listener)](const QString &) {
        if (listener)
            listener();
    });
}

int AgentChatController::addChangeListener(ChangeListener listener)
{
    // Handles count up from 1 and are not reused after a removal, so an old handle cannot remove a
    // later listener.
    const int handle = m_nextListener++;
    m_listeners.emplace_back(handle, std::move(listener));
    return handle;
}

void AgentChatController::removeListener(int handle)
{
    std::erase_if(m_listeners, [handle](const auto &entry) { return entry.first == handle; });
}

void AgentChatController::notify(const QString &changedId)
{
    if (m_listeners.empty())
        return;
    // The id is held here: a listener may remove the message it belongs to.
    const QString messageId = changedId;
    // A listener may add or remove listeners: walk by index over the ones
    // present when the change happened.
    const size_t count = m_listeners.size();
    // Both bounds are needed: `count` leaves out listeners added during the walk, the current size
    // guards against a list that a removal made shorter.
    for (size_t i = 0; i < count && i < m_listeners.size(); ++i) {
        // A copy, because the listener may remove itself or add others, which would destroy or
        // move the stored function while it runs.
        const ChangeListener listener = m_listeners[i].second;
        if (listener)
            listener(messageId);
    }
}

qsizetype AgentChatController::indexOf(const QString &id) const
{
    // The message being answered is nearly always the last one.
    for (qsizetype i = m_messages.size() - 1; i >= 0; --i) {
        if (m_messages.at(i).id == id)
            return i;
    }
    return -1;
}

const AgentMessageModel *AgentChatController::message(const QString &id) const
{
    // The pointer leads into the list itself, so adding or removing messages can leave it
    // dangling.
    const qsizetype at = indexOf(id);
    return at < 0 ? nullptr : &m_messages.at(at);
}

void AgentChatController::addMessage(AgentMessageModel message)
{
    if (indexOf(message.id) >= 0)
        return;
    m_messages.append(std::move(message));
    notify();
}

void AgentChatController::prependMessages(const QList<AgentMessageModel> &older)
{
    // Ids taken from the page join this set too, so a repeat within the page is dropped as well:
    // held [c, d] and older [a, b, c, a] give [a, b, c, d].
    QSet<QString> held;
    held.reserve(m_messages.size());
    for (const AgentMessageModel &message : std::as_const(m_messages))
        held.insert(message.id);
    QList<AgentMessageModel> merged;
    merged.reserve(older.size() + m_messages.size());
    for (const AgentMessageModel &message : older) {
        if (!held.contains(message.id)) {
            held.insert(message.id);
            merged.append(message);
        }
    }
    if (merged.isEmpty())
        return;
    merged += m_messages;
    m_messages = std::move(merged);
    notify();
}

// The change is taken by value so that its texts and lists can be moved into the message. All
// given fields are set before the single notification, so no listener sees half of them.
void AgentChatController::updateMessage(const QString &id, MessageChange change)
{
    const qsizetype at = indexOf(id);
    if (at < 0)
        return;
    AgentMessageModel &message = m_messages[at];
    if (change.text)
        message.text = std::move(*change.text);
    if (change.status)
        message.status = *change.status;
    if (change.metadata)
        message.setMetadata(std::move(*change.metadata));
    if (change.citations)
        message.citations = std::move(*change.citations);
    notify(id);
}

void AgentChatController::appendMessageContent(const QString &id, QStringView piece)
{
    const qsizetype at = indexOf(id);
    if (at < 0)
        return;
    m_messages[at].text.append(piece);
    notify(id);
}

void AgentChatController::appendMessageContent(const QString &id, std::string_view utf8Piece)
{
    const qsizetype at = indexOf(id);
    if (at < 0)
        return;
    json::appendText(m_messages[at].text, utf8Piece);
    notify(id);
}

void AgentChatController::removeMessage(const QString &id)
{
    const qsizetype at = indexOf(id);
    if (at < 0)
        return;
    m_messages.removeAt(at);
    m_canvasTargets.remove(id);
    m_endedByError.remove(id);
    notify();
}

void AgentChatController::setLoading(bool loading)
{
    m_state.isLoading = loading;
    notify();
}

void AgentChatController::setStreaming(bool streaming)
{
    m_state.isStreaming = streaming;
    notify();
}

void AgentChatController::setConversationId(std::optional<QString> id)
{
    // The last argument is true just when `id` is none and asks for the stored id to be cleared;
    // loading and streaming are passed as none to stay as they are.
    m_state = m_state.copyWith(id, std::nullopt, std::nullopt, !id.has_value());
    notify();
}

void AgentChatController::registerCanvasLocation(const QString &canvasId, const QString &messageId)
{
    // Registering a canvas again replaces its owner, so the latest message wins.
    m_canvasOwners.insert(canvasId, messageId);
}

std::optional<QString> AgentChatController::getCanvasOwner(const QString &canvasId) const
{
    const auto it = m_canvasOwners.constFind(canvasId);
    return it == m_canvasOwners.cend() ? std::nullopt : std::optional<QString>(*it);
}

void AgentChatController::setActiveCanvasTarget(const QString &streamingMessageId, const QString &targetMessageId)
{
    m_canvasTargets.insert(streamingMessageId, targetMessageId);
}

std::optional<QString> AgentChatController::getActiveCanvasTarget(const QString &streamingMessageId) const
{
    const auto it = m_canvasTargets.constFind(streamingMessageId);
    return it == m_canvasTargets.cend() ? std::nullopt : std::optional<QString>(*it);
}

void AgentChatController::clearActiveCanvasTarget(const QString &streamingMessageId)
{
    m_canvasTargets.remove(streamingMessageId);
}

void AgentChatController::markEndedByError(const QString &messageId)
{
    // An id that is not held is ignored, so no mark is left for a message that was already
    // removed.
    if (indexOf(messageId) >= 0)
        m_endedByError.insert(messageId);
}

// Listeners and their handles survive, and they are told once, after everything is empty.
void AgentChatController::clear()
{
    m_messages.clear();
    m_canvasOwners.clear();
    m_canvasTargets.clear();
    m_endedByError.clear();
    m_state = AgentChatState();
    notify();
}

} // namespace kestrum::chat
