#pragma once

// The classic chat consumer: posts a prompt to the chat-completion endpoint
// and folds the answer's events into text pieces for the screen, the web
// sources, the document and citation results, the conversation reference,
// up to three follow-up questions, progress messages and a title. One
// instance serves one conversation, one request at a time.

#include "core/json.h"
#include "models/domain/tool_selected.h"
#include "services/apis/cancel_token.h"
#include "services/apis/chat/chat_api.h"
#include "services/classic_chat/classic_chat_events.h"

#include <QCoro/QCoroAsyncGenerator>

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kestrum::classic_chat {

class CustomAiProvider {
public:
    static const QString kDefaultModel; // "claude-sonnet-4-5-20250929"

    CustomAiProvider(api::ChatApi &api, QString conversationId, QString workspaceId, QString model = kDefaultModel);

    struct Request {
        QString message;
        // "assistant", or "creation" when a prompt tool is chosen.
        QString agent = QStringLiteral("assistant");
        bool autoTemplate = false;
        QStringList keysToAsk;
        // None: the provider's model.
        std::optional<QString> model;
        QStringList sources;
        std::optional<json::Json> toolConfig;
        std::optional<ToolSelected> toolSelected;
        QStringList documentIds;
    };

    // The answer's text pieces, one per non-empty text chunk. Nothing is sent
    // before the generator is first awaited. An "error" event ends it with
    // a CommonErrorResponse carrying the service's message; a cancellation
    // ends it quietly. The provider must outlive the generator.
    QCoro::AsyncGenerator<QString> sendMessageStream(Request request);
    // Stops the current request; no callback is called afterwards.
    void cancelStream();
    bool isStreaming() const { return m_streaming; }

    // Set before each request; dropped when its stream ends.
    std::function<void(const QString &)> onLoadingStep;
    std::function<void(const QString &)> onConversationTitle;

    // The results of the current (or last) request.
    QList<WebSearchSource> accumulatedSources() const { return m_sources; }
    QStringList accumulatedFollowUpQuestions() const { return m_followUps; }
    const std::optional<json::Json> &docResults() const { return m_docResults; }
    const std::optional<json::Json> &citationResults() const { return m_citationResults; }
    // The reference of the last answer that carried one; kept across requests.
    const std::optional<json::Json> &conversationMeta() const { return m_conversationMeta; }

    const QString &conversationId() const { return m_conversationId; }

private:
    // The text piece an event adds, if any; throws for an error event.
    std::optional<QString> handle(const models::StreamingResponse &event);
    void endRequest();

    api::ChatApi &m_api;
    QString m_conversationId;
    QString m_workspaceId;
    QString m_model;
    QList<WebSearchSource> m_sources;
    QStringList m_followUps;
    std::optional<json::Json> m_docResults;
    std::optional<json::Json> m_citationResults;
    std::optional<json::Json> m_conversationMeta;
    std::optional<api::CancelToken> m_token;
    bool m_streaming = false;
};

} // namespace kestrum::classic_chat
