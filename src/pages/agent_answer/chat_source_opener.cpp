/*
 * Opens a cited document by first fetching its detail and then choosing one of three ways out: the
 * canvas signal, the file preview held by the container, or nothing. The outcome returned tells
 * the caller which of them happened.
 */
#include "pages/agent_answer/chat_source_opener.h"

#include "core/container_bindings.h"
#include "core/logging.h"
#include "models/remote/knowledge_response/detail_knowledge_file_response.h"
#include "pages/agent_answer/chat_file_previews.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>

namespace kestrum::agentview {

namespace {

void bindSourceOpener(core::Container &container)
{
    container.bind<sources::KnowledgePreviewOpener, ChatSourceOpener>();
}

} // namespace

KESTRUM_CONTAINER_BINDING(source_opener, bindSourceOpener)

QCoro::Task<sources::PreviewOutcome> ChatSourceOpener::open(sources::PreviewRequest request)
{
    using sources::PreviewOutcome;
    if (request.docId.isEmpty())
        co_return PreviewOutcome::NothingOpened;
    std::optional<models::DocumentDetailData> detail;
    try {
        api::KnowledgeApi api(container());
        models::DocumentDetailResponse answer = co_await api.getDocumentDetail(request.docId);
        // A negative status leaves the detail unset, so it ends in the same place as a failed
        // request.
        if (answer.status)
            detail = std::move(answer.data);
    } catch (const std::exception &error) {
        qCDebug(lcState) << "Error fetching document detail:" << error.what();
    }
    // A detail that did not come opens nothing, never what was opened before.
    if (!detail) {
        qCDebug(lcState) << "Failed to load file";
        co_return PreviewOutcome::NothingOpened;
    }
    // Tested before the address, so a canvas opens even when its detail carries no file address.
    if (detail->sourceType == QLatin1String("canvas")) {
        Q_EMIT canvasRequested(detail->id.isEmpty() ? request.docId : detail->id, detail->originalFilename);
        co_return PreviewOutcome::OpenedElsewhere;
    }
    if (detail->fileUrl.isEmpty()) {
        qCDebug(lcState) << "Cannot preview this file";
        co_return PreviewOutcome::NothingOpened;
    }
    // Left empty when the request has no callback, since show() offers "Add to Chat" by whether
    // one is set. The lambda holds copies because it can run after this coroutine has ended.
    std::function<void()> add;
    if (request.onAddToChat)
        add = [onAddToChat = request.onAddToChat, docId = request.docId] { onAddToChat(docId); };
    container().get<ChatFilePreviews>().show(request.docId, request.title, detail->fileUrl, QString(), std::move(add));
    co_return PreviewOutcome::Opened;
}

} // namespace kestrum::agentview
