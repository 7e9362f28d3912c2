/*
 * Sends a chat message and turns the streamed answer into events, and makes the plain
 * request-and-answer calls around conversations, settings, prompts and downloads. The stream runs
 * in stages: open the request, read a refusal's body if the status is above 299, else feed chunks
 * to a parser and yield what it finds. A failure ends it with one error event, a cancel with none.
 * The plain calls catch nothing, so what call() throws reaches their caller.
 */
#include "services/apis/chat/chat_api.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/json.h"
#include "core/logging.h"
#include "services/apis/app_api_endpoint.h"
#include "services/apis/chat/chat_stream_parser.h"
#include "services/apis/network_failure.h"
#include "services/apis/request_cancelled.h"

namespace kestrum::api {

// Shown when the service's refusal parses but carries no message.
const QString ChatApi::kUnknownError = QStringLiteral("Unknown error");
// Stands in for the real cause of a failure, which goes to the log only.
const QString ChatApi::kFailedToGetResponse = QStringLiteral("Failed to get response. Please try again.");

models::StreamingResponse ChatApi::errorEvent(const QString &message)
{
    return models::StreamingResponse::error(message, container().clock().now());
}

// The parameters are taken by value because the generator's frame outlives the call expression;
// references to temporaries would dangle by the time the body runs.
QCoro::AsyncGenerator<models::StreamingResponse> ChatApi::sendMessageStream(CancelToken cancelToken,
                                                                             models::ChatRequest request,
                                                                             QString workspaceId)
{
    // Exceptions never leave this generator: handlers only note what
    // happened (a handler may not suspend), the event follows after it.
    std::optional<QString> failure;
    // Kept apart from `failure` because a cancel ends the stream silently, while a failure yields
    // an event.
    bool cancelled = false;

    StreamedResponse response;
    try {
        ApiRequest post = ApiRequest::post(endpoint().chatStream())
                              .headers(ApiHeaders::withWorkspace(workspaceId))
                              .body(request.toJson())
                              .cancelWith(cancelToken);
        response = co_await sendStreamed(std::move(post));
    } catch (const RequestCancelled &) {
        cancelled = true;
    } catch (const std::exception &error) {
        qCWarning(lcNet) << "chat stream request failed:" << error.what();
        failure = kFailedToGetResponse;
    }
    if (cancelled)
        co_return;
    if (failure) {
        co_yield errorEvent(*failure);
        co_return;
    }

    // status() reads a missing status as 200, so an answer without one is no refusal here.
    if (response.status() > 299) {
        try {
            // The refusal's body comes over the same connection, so reading it can itself be
            // cancelled or break off. Both cases are caught below like those of the opening
            // request.
            const QByteArray body = co_await response.body.readAll();
            const CommonErrorResponse error = commonErrorResponseFromJson(json::BodyText(body));
            failure = error.message.value_or(kUnknownError);
        } catch (const RequestCancelled &) {
            cancelled = true;
        } catch (const std::exception &error) {
            qCDebug(lcNet) << "Failed to parse error response: " << error.what();
            failure = kFailedToGetResponse;
        }
        if (cancelled)
            co_return;
        // `failure` is set on each path that gets here: by the parsed message or its fallback, or
        // by the handler.
        co_yield errorEvent(*failure);
        co_return;
    }
    // Only a 200 answer streams; another success status (or none) has
    // nothing to read.
    if (response.statusCode != 200)
        co_return;

    ChatStreamParser parser;
    // Counts the bytes given to the parser across all chunks; it never exceeds kMaxStreamBytes.
    qint64 received = 0;
    while (true) {
        std::optional<QByteArray> chunk;
        try {
            chunk = co_await response.body.next();
        } catch (const RequestCancelled &) {
            cancelled = true;
        } catch (const std::exception &error) {
            qCWarning(lcNet) << "chat stream broke off:" << error.what();
            failure = kFailedToGetResponse;
        }
        if (cancelled)
            co_return;
        if (failure) {
            co_yield errorEvent(*failure);
            co_return;
        }

        // Cuts the chunk to what the limit still allows: with 10 bytes left, a chunk of 64 keeps
        // its first 10. Those are still parsed before the limit ends the stream.
        if (chunk)
            chunk->truncate(std::min<qint64>(chunk->size(), kMaxStreamBytes - received));
        received += chunk ? chunk->size() : 0;
        // No chunk means the body is complete, so the parser is told to finish; that last step may
        // still bring events and flags, handled like any other.
        ChatStreamParser::Step step = chunk ? parser.feed(*chunk) : parser.finish();
        // Events go out before the step's flags are looked at, so what was parsed ahead of a
        // malformed part or the end still reaches the reader.
        for (models::StreamingResponse &event : step.events) {
            co_yield event;
            // The reader may cancel while it handles an event. Without this check the rest of the
            // same step would still be delivered, since no read comes between to throw.
            if (cancelToken.isCancelled())
                co_return;
        }
        // Tested before `done`: a step that carries both flags ends with the error event.
        if (step.malformed) {
            response.body.cancel();
            co_yield errorEvent(kFailedToGetResponse);
            co_return;
        }
        if (step.done) {
            response.body.cancel(); // the service may write on; nothing more is read
            co_return;
        }
        // Tested after `done`, so an answer whose end lies within the last allowed bytes closes
        // normally. Reaching the limit exactly is enough to stop here.
        if (chunk && received >= kMaxStreamBytes) {
            qCWarning(lcNet) << "chat stream passed" << kMaxStreamBytes << "bytes; reading stopped";
            response.body.cancel();
            co_yield errorEvent(kFailedToGetResponse);
            co_return;
        }
        // The body ended and finish() set neither flag: the generator closes without an error
        // event.
        if (!chunk)
            co_return;
    }
}

QCoro::Task<models::ListConversationResponse> ChatApi::getListConversation(QString workspaceId,
                                                                            models::PageRequest page,
                                                                            std::optional<QString> keyword)
{
    json::Json query = page.toJson();
    // Left out of the query when there is none; a keyword that is present but empty is still sent.
    if (keyword)
        query["keyword"] = keyword->toStdString();
    co_return co_await call(ApiRequest::get(endpoint().listConversation())
                                .headers(ApiHeaders::withWorkspace(workspaceId))
                                .query(std::move(query)),
                            &models::listConversationResponseFromJson);
}

QCoro::Task<models::ListMessageResponse> ChatApi::getListMessage(QString conversationId, QString workspaceId,
                                                                  qint64 page)
{
    // The page size is fixed at 20, so a caller reaches further messages only through `page`.
    json::Json query = {{"conversationId", conversationId.toStdString()}, {"page", page}, {"take", 20}};
    co_return co_await call(ApiRequest::get(endpoint().listMessage())
                                .headers(ApiHeaders::withWorkspace(workspaceId))
                                .query(std::move(query)),
                            &models::listMessageResponseFromJson);
}

QCoro::Task<bool> ChatApi::updateConversation(QString conversationId, QString workspaceId, QString title)
{
    ApiRequest request = ApiRequest::put(endpoint().updateConversation() + QLatin1Char('/') + AppApiEndpoint::segment(conversationId))
                             .headers(ApiHeaders::withWorkspace(workspaceId))
                             .body({{"title", title.toStdString()}});
    const models::UpdateConversationResponse answer =
        co_await call(std::move(request), &models::updateConversationResponseFromJson);
    // True as soon as the answer carries data; the returned content is not compared with the title
    // sent.
    co_return answer.data.has_value();
}

QCoro::Task<bool> ChatApi::deleteConversation(QString conversationId, QString workspaceId)
{
    const models::DeleteConversationResponse answer =
        co_await call(ApiRequest::del(endpoint().deleteConversation() + QLatin1Char('/') + AppApiEndpoint::segment(conversationId))
                          .headers(ApiHeaders::withWorkspace(workspaceId)),
                      &models::deleteConversationResponseFromJson);
    // Stricter than the rename above: data without a success value, or with a false one, counts as
    // not deleted.
    co_return answer.data && answer.data->success.value_or(false);
}

QCoro::Task<models::ChatSettingResponse> ChatApi::getChatSetting()
{
    // Unlike the other calls here, this one adds no workspace header.
    co_return co_await call(ApiRequest::get(endpoint().chatSetting()), &models::chatSettingResponseFromJson);
}

QCoro::Task<models::PromptEnhanceResponse> ChatApi::enhancePrompt(QString workspaceId, QString prompt)
{
    ApiRequest request = ApiRequest::post(endpoint().promptEnhance())
                             .headers(ApiHeaders::withWorkspace(workspaceId))
                             .body({{"prompt", prompt.toStdString()}});
    co_return co_await call(std::move(request), &models::promptEnhanceResponseFromJson);
}

QCoro::Task<models::InstructionAgentEnhanceResponse> ChatApi::enhanceAgentInstruction(QString workspaceId,
                                                                                       QString instruction)
{
    // Same shape as enhancePrompt(), but the text travels under "instructionPrompt" instead of
    // "prompt".
    ApiRequest request = ApiRequest::post(endpoint().promptEnhanceInstructionAgent())
                             .headers(ApiHeaders::withWorkspace(workspaceId))
                             .body({{"instructionPrompt", instruction.toStdString()}});
    co_return co_await call(std::move(request), &models::instructionAgentEnhanceResponseFromJson);
}

QCoro::Task<models::PreSignedDownloadResponse> ChatApi::getPreSignedDownloadUrl(QString workspaceId, QString path)
{
    ApiHeaders headers = ApiHeaders::withWorkspace(workspaceId);
    headers.add("Content-Type", "application/json");
    // The path travels in the JSON body, not in the URL, so its slashes need no escaping.
    ApiRequest request = ApiRequest::post(endpoint().downloadPreSignedChat())
                             .headers(std::move(headers))
                             .body({{"path", path.toStdString()}});
    co_return co_await call(std::move(request), &models::preSignedDownloadResponseFromJson);
}

} // namespace kestrum::api
