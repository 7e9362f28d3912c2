/*
 * Sends a chat request and turns its event stream into a stream of answer text. sendMessageStream
 * resets the per-request results, then passes each event to handle, which returns text to yield or
 * else stores a result, calls a callback or throws. Cancelling goes through m_token, while each
 * running stream also holds its own token. endRequest drops the token and both callbacks, so the
 * callbacks have to be set again for every request; sources, follow-ups and document results stay
 * readable until the next request starts.
 */
#include "services/classic_chat/custom_ai_provider.h"

#include "core/logging.h"
#include "services/apis/common_error_response.h"

namespace kestrum::classic_chat {

const QString CustomAiProvider::kDefaultModel = QStringLiteral("claude-sonnet-4-5-20250929");

// The api is held by reference and must outlive this object.
CustomAiProvider::CustomAiProvider(api::ChatApi &api, QString conversationId, QString workspaceId, QString model)
    : m_api(api), m_conversationId(std::move(conversationId)), m_workspaceId(std::move(workspaceId)),
      m_model(std::move(model))
{
}

// A generator body runs only once the caller begins to iterate, so the reset below happens then,
// not at the call. `request` is taken by value to stay alive across the suspensions, and this
// object must outlive the generator.
QCoro::AsyncGenerator<QString> CustomAiProvider::sendMessageStream(Request request)
{
    m_sources.clear();
    m_followUps.clear();
    m_docResults.reset();
    m_citationResults.reset();
    // The local token lets the loop ask about its own request, even after m_token was reset or
    // replaced by another one.
    const api::CancelToken token;
    m_token = token;
    m_streaming = true;

    models::ChatRequest body;
    body.conversationId = m_conversationId;
    body.message = request.message;
    body.agent = request.agent;
    body.model = request.model.value_or(m_model);
    body.sources = request.sources;
    body.keysToAsk = request.keysToAsk;
    body.documentIds = request.documentIds;
    body.toolSelected = request.toolSelected;
    body.toolConfig = request.toolConfig;
    body.autoTemplate = request.autoTemplate;

    QCoro::AsyncGenerator<models::StreamingResponse> events = m_api.sendMessageStream(token, body, m_workspaceId);
    // An error event is held here instead of thrown from the loop, so that endRequest can run
    // before the caller sees the exception.
    std::optional<api::CommonErrorResponse> failure;
    auto it = co_await events.begin();
    while (it != events.end() && !token.isCancelled()) {
        std::optional<QString> piece;
        try {
            piece = handle(*it);
        } catch (const api::CommonErrorResponse &error) {
            failure = error;
            break;
        }
        if (piece) {
            co_yield *piece;
            // The consumer may cancel while the generator is suspended at the yield; checking here
            // avoids waiting for one more event.
            if (token.isCancelled())
                break;
        }
        co_await ++it;
    }
    // Only this request's own end tidies up: a newer request owns the state.
    if (m_token && !m_token->isCancelled() && !token.isCancelled())
        endRequest();
    if (failure)
        throw *failure;
}

void CustomAiProvider::cancelStream()
{
    // The token has to be cancelled before endRequest, which drops it.
    if (m_token)
        m_token->cancel(QStringLiteral("User cancelled"));
    endRequest();
}

void CustomAiProvider::endRequest()
{
    m_token.reset();
    m_streaming = false;
    onLoadingStep = nullptr;
    onConversationTitle = nullptr;
}

// Only a content chunk gives a return value; the other types act through members, callbacks or an
// exception. Contents that fail to parse are logged and skipped, so a bad side event does not end
// the answer.
std::optional<QString> CustomAiProvider::handle(const models::StreamingResponse &event)
{
    using Type = models::StreamingResponseType;
    const Type type = event.kind();
    const json::Json &content = event.content;
    qCDebug(lcNet) << "streamingResponse.type ---->" << event.type;
    switch (type) {
    case Type::webSearchResults:
        if (!content.is_object())
            break;
        try {
            // The parse finishes before anything is appended, so a failure leaves the sources
            // gathered from earlier events as they were.
            m_sources += WebSearchResults::fromJson(content).webSearchSources;
        } catch (const std::exception &error) {
            qCDebug(lcNet) << "Error parsing webSearchResults:" << error.what();
        }
        break;
    case Type::contentChunk:
        // Only a text chunk is answer text; an object chunk adds nothing.
        if (content.is_string() && !content.get_ref<const std::string &>().empty())
            return json::toQString(content.get<std::string>());
        break;
    case Type::loadingStep:
        if (!content.is_object())
            break;
        try {
            const LoadingStep step = LoadingStep::fromJson(content);
            if (onLoadingStep && !step.message.isEmpty())
                onLoadingStep(step.message);
        } catch (const std::exception &error) {
            qCDebug(lcNet) << "Error parsing loadingStep:" << error.what();
        }
        break;
    case Type::docResults:
        // A later event replaces the earlier result, unlike the sources, which add up.
        if (content.is_object())
            m_docResults = content;
        break;
    case Type::conversationTitle: {
        QString title;
        if (content.is_object()) {
            auto value = content.find("title");
            // The second key is tried only when "title" is absent or null: {"title": null,
            // "conversation_title": " Trip "} gives "Trip", while a numeric "title" gives no title
            // at all.
            if (value == content.end() || value->is_null())
                value = content.find("conversation_title");
            if (value != content.end() && value->is_string())
                title = json::toQString(value->get<std::string>()).trimmed();
        } else if (content.is_string()) {
            title = json::toQString(content.get<std::string>()).trimmed();
        }
        if (!title.isEmpty() && onConversationTitle)
            onConversationTitle(title);
        break;
    }
    case Type::citationResults:
        qCDebug(lcNet) << "citationResults:" << QString::fromUtf8(json::dump(content)).left(200);
        if (content.is_object())
            m_citationResults = content;
        break;
    case Type::conversationMeta:
        if (content.is_object())
            m_conversationMeta = content;
        break;
    case Type::followUpQuestions:
        if (!content.is_object())
            break;
        try {
            for (const QString &question : FollowUpQuestions::fromJson(content).questions) {
                // The limit and the duplicate check span all events of one request: A, A, B, C, D
                // leaves A, B, C.
                if (m_followUps.size() < 3 && !m_followUps.contains(question))
                    m_followUps.append(question);
            }
        } catch (const std::exception &error) {
            qCDebug(lcNet) << "Error parsing followUpQuestions:" << error.what();
        }
        break;
    case Type::fileExportDocument:
        qCDebug(lcNet) << "fileExportDocument:" << QString::fromUtf8(json::dump(content)).left(200);
        break;
    case Type::error:
        if (content.is_object()) {
            const auto message = content.find("error");
            // Caught in sendMessageStream and thrown again after the loop. An "error" member that
            // is missing or no text still fails the request, just without a message.
            throw api::CommonErrorResponse(std::nullopt, message != content.end() && message->is_string()
                                                             ? std::optional(json::toQString(message->get<std::string>()))
                                                             : std::nullopt);
        }
        break;
    // Known types that need no action are listed so that they are not logged as unknown.
    case Type::modelInfo:
    case Type::status:
    case Type::loadingFinished:
    case Type::textCorrection:
        break;
    case Type::unknown:
        qCDebug(lcNet) << "Unknown streaming response type:" << event.type;
        break;
    }
    return std::nullopt;
}

} // namespace kestrum::classic_chat
