/*
 * Opens a knowledge document on request: a canvas is handed on by signal to whoever shows
 * canvases, and any other request ends in an error toast. The outcome tells the calling list
 * whether to close.
 */
#include "widgets/sources/knowledge_preview_opener.h"

#include "core/logging.h"
#include "generated/l10n.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum::sources {

KnowledgePreviewOpener::KnowledgePreviewOpener(core::Container &container)
    : m_container(container)
{
}

KnowledgePreviewOpener::~KnowledgePreviewOpener() = default;

QCoro::Task<PreviewOutcome> KnowledgePreviewOpener::open(PreviewRequest request)
{
    // A canvas without an identifier could not be found by the receiver, so it takes the path
    // below.
    if (request.sourceType == models::SourceType::canvas && !request.docId.isEmpty()) {
        Q_EMIT canvasRequested(request.docId, request.title);
        co_return PreviewOutcome::OpenedElsewhere;
    }
    // The file preview is not part of this build yet.
    qCDebug(lcApp) << "no file preview for a knowledge document yet";
    m_container.get<ToastHelper>().showError(S::current().preview_not_supported());
    co_return PreviewOutcome::NothingOpened;
}

} // namespace kestrum::sources
