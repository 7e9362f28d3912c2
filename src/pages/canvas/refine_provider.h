#pragma once

// AI refine of a canvas passage: the passage goes to the classic chat
// stream with the canvas enhancement agent and the answer streams back into
// one record the refine views show while it grows. One run at a time for
// the whole application; the caller hands the passage in and takes the
// answer text out. Workspace state: a switch or a sign-out stops the run
// and empties the record.

#include "core/notifier.h"
#include "models/domain/tool_selected.h"
#include "models/remote/chat_request/chat_request.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace kestrum::api {
class ChatApi;
class CancelToken;
} // namespace kestrum::api

namespace kestrum::core {
class Container;
}

namespace kestrum::models {
struct StreamingResponse;
}

namespace kestrum {

struct RefineState {
    bool isLoading = false; // the run is being prepared
    bool isStreaming = false; // the answer stream is open
    std::optional<QString> errorMessage;
    QString streamingContent; // the answer so far, converted for display
    std::optional<QString> finalContent; // the answer as received, once ended

    // What the views show and hand on: the final answer, else the stream.
    QString resultText() const { return finalContent.value_or(streamingContent); }
    bool hasContent() const { return finalContent.has_value() || !streamingContent.isEmpty(); }

    static RefineState getDefault() { return {}; }
    bool operator==(const RefineState &) const = default;
};

// What one run rewrites and how.
struct RefineInput {
    std::optional<QString> canvasId;
    std::optional<QString> conversationId; // none: a new one per run
    std::optional<QString> model; // none: the default model
    QString passage;
    ToolSelected tool = ToolSelected::improveWriting;
    std::optional<QString> customPrompt; // counts only for modifyWithPrompt
    std::optional<QString> language; // counts only for translate
};

class RefineProvider : public core::Notifier<RefineState> {
    Q_OBJECT
public:
    static inline const QString kAgent = QStringLiteral("canvas_enhancement");
    static inline const QString kDefaultModel = QStringLiteral("claude-sonnet-4-5-20250929");
    static inline const QString kGenericError = QStringLiteral("An error occurred");

    explicit RefineProvider(core::Container &container);
    ~RefineProvider() override;

    // The request of one run into `conversationId`.
    static models::ChatRequest buildRequest(const RefineInput &input, const QString &conversationId);

    // Stops the run before (nothing of it arrives any more), then starts
    // this one; returns once it is started, not when the answer ends.
    void executeRefine(RefineInput input);
    // Stops the running request; the record stays as it is.
    void cancelStream();
    // reset() (ScopedState) stops the run and restores the initial record.

    // The running answer's events (private to the implementation).
    struct EventStream;

protected:
    void onReset() override;

private:
    QCoro::Task<void> readAnswer(std::shared_ptr<EventStream> stream);
    void apply(const models::StreamingResponse &event);
    void finish();

    core::Container &m_container;
    std::shared_ptr<api::ChatApi> m_api;
    std::unique_ptr<api::CancelToken> m_token;
    core::Lane m_run;
    QString m_buffer; // the running answer as received
};

} // namespace kestrum
