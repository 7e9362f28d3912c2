#pragma once

#include "services/apis/agent/agent_chat_request.h"

// One open agent conversation: its messages (an AgentChatController), the
// answer being streamed into them, and the reveal of that answer's text.
//
//   send    adds the prompt and an empty answer, posts the prompt and reads
//           the answer's events into the answer as they arrive
//   cancel  stops the request quietly, and the reveal of the answer's
//           text; the answer keeps all the text that had arrived
//
// One answer runs at a time, from its send until its text is all on
// screen: a send meanwhile is refused. No answer is asked for again. How an
// answer ends:
//   - the end line: complete once the reveal has caught up;
//   - an "error" event: error with the event's text; reading stops there;
//   - the service refuses the prompt (an error status): error with the
//     service's message; a failed connection: error with its text;
//   - the stream closes without the end line, breaks off, stays silent for
//     the idle limit of streams (api::kStreamIdleLimit), or carries bytes
//     that are not UTF-8: incomplete, with the text that arrived;
//   - the answer reaches kMaxAnswerBytes on the wire or its text passes
//     kMaxAnswerChars: reading stops, incomplete, with the text up to the
//     cap (the bytes past it are never read into the answer);
//   - cancel: complete, with the text that had arrived.

#include "services/apis/agent/agent_api.h"
#include "services/chat_engine/agent_chat_controller.h"
#include "services/chat_engine/agent_stream_handler.h"
#include "services/chat_engine/stream_reveal_buffer.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QObject>

#include <memory>
#include <optional>

namespace kestrum::core {
class Container;
}

namespace kestrum::chat {

class AgentChatSession : public QObject {
    Q_OBJECT
public:
    // The most one answer may bring. The longest real answers (tens of
    // thousands of characters of text, sent a word or two per event, with
    // their reasoning and tool results) stay under 1 MB on the wire; the
    // text cap keeps what the screen lays out at each reveal step bounded.
    static constexpr qint64 kMaxAnswerBytes = 4LL * 1024 * 1024;
    static constexpr qsizetype kMaxAnswerChars = 256 * 1024;

    explicit AgentChatSession(core::Container &container, QObject *parent = nullptr);
    ~AgentChatSession() override;

    AgentChatController &controller() { return m_controller; }
    const AgentChatController &controller() const { return m_controller; }

    // The reveal tick (StreamRevealBuffer::kDesktopTickMs by default).
    void setRevealTick(int ms) { m_tickMs = ms; }
    // Where canvas events go besides the messages; may be null.
    void setCanvasSink(CanvasEventSink *sink) { m_handler.setCanvasSink(sink); }

    // Replaces the messages by a stored conversation, as it shows (see
    // agent_history.h). Refused (false) while an answer runs.
    bool seed(std::optional<QString> conversationId, const QList<AgentMessageModel> &history);
    // Puts an older page of the stored conversation before the messages
    // shown, which stay as they are (answers streamed since included); an
    // answer among them may gain the resolved source the older page tells.
    void prependHistory(const QList<AgentMessageModel> &older);
    // Sends a prompt to an agent. The request's conversation is the one
    // this session knows when the request names none. False (and nothing
    // changes) while an answer runs or is being revealed. The user message
    // shows the request's attachment maps.
    bool send(QString agentId, api::AgentChatRequest request);
    // Stops the answer being produced or revealed, if any.
    void cancel();

    // Whether a request or an answer stream is running.
    bool isBusy() const { return m_running.has_value(); }
    // Whether an answer is being produced or its text is still being
    // revealed.
    bool isAnswering() const { return isBusy() || !m_buffers.isEmpty(); }
    // The id of the answer being produced, if any.
    std::optional<QString> runningMessageId() const { return m_running; }
    // The text to show for a message: the revealed part while its answer
    // streams, the whole text otherwise.
    QString displayText(const QString &messageId) const;

Q_SIGNALS:
    // The messages or the state changed.
    void changed();
    // Right after changed(): the one message that changed, or an empty id
    // when the change may concern any message.
    void messageChanged(const QString &messageId);
    // More of a streaming answer's text is shown.
    void textRevealed(const QString &messageId);
    // The service named the conversation.
    void titleReceived(const QString &title);
    // The answer's stream ended (it may still be revealing).
    void streamEnded(const QString &messageId);

private:
    struct Prompt {
        QString agentId;
        api::AgentChatRequest request;
    };

    void start(const QString &messageId, Prompt prompt);
    void registerCanvasOf(const AgentMessageModel &message);
    QCoro::Task<void> run(Prompt prompt, QString messageId, quint64 serial, api::CancelToken token);
    bool isCurrent(quint64 serial) const { return serial == m_serial; }
    void endRun(const QString &messageId);

    // The events of one piece of the answer are handled as one change: the
    // change signals and the reveal's new text come once, after the last.
    void beginBatch();
    void endBatch();
    void feedPendingText();
    void feedReveal(const QString &messageId, const QString &fullText);
    // Cuts the answer's text to kMaxAnswerChars.
    void capText(const QString &messageId);

    // Handler hooks.
    void onText(const QString &messageId, const QString &fullText);
    void onDone(const QString &messageId);

    // Completes the answer with `status` once its reveal has caught up.
    void finishWhenRevealed(const QString &messageId, MessageStatus status);
    void failBeforeStream(const QString &messageId, const QString &text);
    void dropBuffer(const QString &messageId);

    core::Container &m_container;
    api::AgentApi m_api;
    AgentChatController m_controller;
    AgentStreamHandler m_handler;
    int m_tickMs = StreamRevealBuffer::kDesktopTickMs;
    QHash<QString, std::shared_ptr<StreamRevealBuffer>> m_buffers;
    std::optional<QString> m_running;
    std::optional<api::CancelToken> m_token;
    quint64 m_serial = 0;
    bool m_endedByEvent = false; // the end line or an "error" event ended the answer
    bool m_batching = false;
    QStringList m_changedInBatch; // each once, in the order of their first change
    QSet<QString> m_textInBatch;
};

} // namespace kestrum::chat
