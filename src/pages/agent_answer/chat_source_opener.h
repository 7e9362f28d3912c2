#pragma once

// How the source lists open a cited document: the service's current detail
// of the document decides. A canvas opens where canvases open; a file with
// an address opens in the file preview, whose "Add to Chat" adds that
// source; anything else opens nothing. Bound in every container.

#include "widgets/sources/knowledge_preview_opener.h"

namespace kestrum::agentview {

class ChatSourceOpener : public sources::KnowledgePreviewOpener {
    Q_OBJECT
public:
    using KnowledgePreviewOpener::KnowledgePreviewOpener;

    QCoro::Task<sources::PreviewOutcome> open(sources::PreviewRequest request) override;
};

} // namespace kestrum::agentview
