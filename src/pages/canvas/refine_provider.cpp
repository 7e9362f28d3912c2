/*
 * Sends one refine request at a time and turns its stream of events into the shared record the
 * views read. executeRefine cancels the run before, builds the request and starts readAnswer,
 * which pulls events through nextEvent and hands them to apply until finish stores the final text.
 * m_run decides which run is current: cancelStream takes it anew, so what an older run still
 * awaits is dropped. m_buffer gathers the raw text of the current run and has to be empty before a
 * new one starts.
 */
#include "pages/canvas/refine_provider.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "services/apis/cancel_token.h"
#include "services/apis/chat/chat_api.h"
#include "services/markup/answer_markup.h"

#include <QUuid>

namespace kestrum {

// The running answer's events, read one at a time so that each is applied
// only while its run is still the one wanted.
struct RefineProvider::EventStream {
    // Members are destroyed in reverse order, so position and events go before the api; keep it
    // declared first.
    std::shared_ptr<api::ChatApi> api; // outlives the generator
    QCoro::AsyncGenerator<models::StreamingResponse> events;
    std::optional<QCoro::AsyncGeneratorIterator<models::StreamingResponse>> position;
};

namespace {

QCoro::Task<std::optional<models::StreamingResponse>> nextEvent(std::shared_ptr<RefineProvider::EventStream> stream);

} // namespace

RefineProvider::RefineProvider(core::Container &container)
    : core::Notifier<RefineState>(core::Scope::Workspace)
    , m_container(container)
    , m_api(std::make_shared<api::ChatApi>(container))
{
}

RefineProvider::~RefineProvider()
{
    if (m_token)
        m_token->cancel(QStringLiteral("refine closed"));
}

// A translate run with language "fr" sets toolSelected and puts "fr" in toolConfig as a JSON
// string. A free prompt leaves toolSelected unset and travels in refinePrompt. A language given
// with another tool is ignored.
models::ChatRequest RefineProvider::buildRequest(const RefineInput &input, const QString &conversationId)
{
    models::ChatRequest request;
    request.conversationId = conversationId;
    request.message = input.passage;
    request.agent = kAgent;
    request.model = input.model.value_or(kDefaultModel);
    if (input.tool != ToolSelected::modifyWithPrompt)
        request.toolSelected = input.tool;
    if (input.tool == ToolSelected::translate && input.language)
        request.toolConfig = json::Json(input.language->toStdString());
    if (input.tool == ToolSelected::modifyWithPrompt && input.customPrompt)
        request.refinePrompt = input.customPrompt;
    request.canvasId = input.canvasId;
    return request;
}

void RefineProvider::executeRefine(RefineInput input)
{
    cancelStream();
    RefineState preparing;
    preparing.isLoading = true;
    // The whole record is replaced, so neither text nor error of the run before stays on show.
    setState(preparing);
    m_buffer.clear();

    const QString workspaceId = m_container.get<CacheAuth>().xOrgId();
    // Without a workspace the run ends here with an error and no request goes out; the run before
    // is already cancelled.
    if (workspaceId.isEmpty()) {
        update([](RefineState &s) {
            s.isLoading = false;
            s.errorMessage = S::current().error_organization_not_found();
        });
        return;
    }
    const QString conversationId =
        input.conversationId.value_or(QUuid::createUuid().toString(QUuid::WithoutBraces));
    const models::ChatRequest request = buildRequest(input, conversationId);
    m_token = std::make_unique<api::CancelToken>();
    update([](RefineState &s) {
        s.isLoading = false;
        s.isStreaming = true;
    });
    auto stream = std::make_shared<EventStream>(
        EventStream{m_api, m_api->sendMessageStream(*m_token, request, workspaceId), std::nullopt});
    // When the stream breaks, the text streamed so far stays in the record; only the flags and the
    // error change.
    run(readAnswer(std::move(stream)), [] {}, [this](const QString &message) {
        update([&](RefineState &s) {
            s.isLoading = false;
            s.isStreaming = false;
            s.errorMessage = message;
        });
    });
}

void RefineProvider::cancelStream()
{
    // Whatever the old run still awaits is dropped from here on.
    m_run.take();
    if (m_token) {
        m_token->cancel(QStringLiteral("refine cancelled"));
        m_token.reset();
    }
}

void RefineProvider::onReset()
{
    cancelStream();
    m_buffer.clear();
}

namespace {

// The stream is taken by value, so this coroutine keeps it alive while it waits. An empty result
// means the stream has ended.
QCoro::Task<std::optional<models::StreamingResponse>> nextEvent(std::shared_ptr<RefineProvider::EventStream> stream)
{
    if (!stream->position)
        stream->position.emplace(co_await stream->events.begin());
    else
        co_await ++*stream->position;
    if (*stream->position == stream->events.end())
        co_return std::nullopt;
    co_return **stream->position;
}

} // namespace

QCoro::Task<void> RefineProvider::readAnswer(std::shared_ptr<EventStream> stream)
{
    for (;;) {
        // Empty when the run was cancelled, replaced or reset meanwhile:
        // nothing of it reaches the record any more.
        const auto event = co_await guarded(m_run, nextEvent(stream));
        // There are two layers of optional: an empty outer one is a run no longer wanted and
        // leaves the record alone, an empty inner one is the end of the stream and finishes the
        // run.
        if (!event)
            co_return;
        if (!*event) {
            finish();
            co_return;
        }
        apply(**event);
    }
}

void RefineProvider::apply(const models::StreamingResponse &event)
{
    switch (event.kind()) {
    case models::StreamingResponseType::contentChunk: {
        const json::Json &content = event.content;
        if (content.is_string()) {
            m_buffer += QString::fromStdString(content.get<std::string>());
        } else if (content.is_object()) {
            const auto inner = content.find("content");
            if (inner != content.end() && inner->is_string())
                m_buffer += QString::fromStdString(inner->get<std::string>());
        }
        // The whole buffer is converted each time, since mark-up can be cut between two chunks. A
        // string "Hel" followed by an object whose content is "lo" gives "Hello".
        const QString shown = markup::transformToMarkdown(m_buffer);
        update([&](RefineState &s) { s.streamingContent = shown; });
        break;
    }
    case models::StreamingResponseType::status:
        // readAnswer reads on after this, so finish runs again at the end of the stream; with no
        // text in between it stores the same.
        if (event.content.is_string() && event.content.get<std::string>() == "finished")
            finish();
        break;
    case models::StreamingResponseType::error: {
        QString message = kGenericError;
        if (event.content.is_object()) {
            const auto error = event.content.find("error");
            if (error != event.content.end() && error->is_string())
                message = QString::fromStdString(error->get<std::string>());
        }
        // The loop goes on here too: when the stream then ends, finish stores any partial text and
        // leaves errorMessage in place.
        update([&](RefineState &s) {
            s.isStreaming = false;
            s.errorMessage = message;
        });
        break;
    }
    default:
        break;
    }
}

void RefineProvider::finish()
{
    // A run without text stores no final content rather than an empty string.
    const std::optional<QString> final = m_buffer.isEmpty() ? std::nullopt : std::optional<QString>(m_buffer);
    update([&](RefineState &s) {
        s.isStreaming = false;
        s.finalContent = final;
    });
}

} // namespace kestrum
