#pragma once

// Applies the events of an agent answer to the messages of a chat
// controller: text, reasoning, tool calls, code runs, citations, exported
// files, filename questions, follow-up questions and canvas updates. It keeps
// no state of its own; whatever a stream needs between events (canvas owners
// and targets) lives in the controller.
//
// An event whose content is not of the kind its type needs is dropped. An
// "error" event is final, whatever status came before it: the message shows
// its error, and later events of that answer leave it alone.

#include "services/chat_engine/agent_chat_controller.h"
#include "services/chat_engine/agent_sse_event.h"
#include "services/chat_engine/agent_stream_hooks.h"

#include <QDateTime>

#include <functional>

namespace kestrum::chat {

// The canvas state of the app: canvas events of an answer also reach it.
class CanvasEventSink {
public:
    virtual ~CanvasEventSink() = default;
    virtual void canvasStarted(const QString &canvasId, const QString &title, const QString &kind, bool update) = 0;
    virtual void canvasDelta(const QString &canvasId, const QString &piece) = 0;
    virtual void canvasFinished(const QString &canvasId) = 0;
};

class AgentStreamHandler {
public:
    using Now = std::function<QDateTime()>;

    // `now` stamps tool calls (the local time by default). `canvas` may be
    // null; it must outlive the handler.
    AgentStreamHandler(AgentChatController &controller, AgentStreamHooks hooks, Now now = {},
                       CanvasEventSink *canvas = nullptr);

    // Applies one event to the answer `messageId` (canvas events may change
    // an earlier message).
    void handleEvent(const AgentSseEvent &event, const QString &messageId);

    void setCanvasSink(CanvasEventSink *canvas) { m_canvas = canvas; }

    // "An error occurred."
    static const QString kDefaultError;

private:
    void onStatus(const json::Json *content, const QString &id);
    void onText(const json::Json *content, const QString &id);
    void onReasoning(const json::Json *content, const QString &id);
    void onToolCalls(const json::Json *content, const QString &id);
    void onCitations(const json::Json *content, const QString &id);
    void onFilenameResolution(const json::Json *content, const QString &id);
    void onFollowUps(const json::Json *content, const QString &id);
    void onFileExportDocument(const json::Json *content, const QString &id);
    void onCodeExecution(const json::Json *content, const QString &id);
    void onSandboxExecution(const json::Json *content, const QString &id);
    void onFileExportStart(const json::Json *content, const QString &id);
    void onFileExportReady(const json::Json *content, const QString &id);
    void onCanvasStart(const json::Json *content, const QString &id);
    void onCanvasDelta(const json::Json *content, const QString &id);
    void onCanvasFinish(const QString &id);
    void onError(const json::Json *content, const QString &id);

    // The message when it is held and its answer is not over with an error.
    const AgentMessageModel *writable(const QString &id) const;
    void writeMetadata(const QString &id, json::Json metadata, std::optional<MessageStatus> status = std::nullopt);
    // Sets one key of the message's metadata, or appends to the list under it,
    // and reports the message as updated.
    void setMetadata(const QString &id, const AgentMessageModel &message, std::string_view key, json::Json value);
    void appendMetadata(const QString &id, const AgentMessageModel &message, std::string_view key, json::Json item);
    void updated(const QString &id);
    QString stamp() const;

    AgentChatController &m_controller;
    AgentStreamHooks m_hooks;
    Now m_now;
    CanvasEventSink *m_canvas;
};

} // namespace kestrum::chat
