#pragma once

#include "models/remote/knowledge_response/folder_breadcrumb_response.h"
#include "models/remote/knowledge_response/rag_progress_response.h"
#include "services/apis/api.h"

namespace kestrum::api {

// The two calls only the desktop drive screens make: a folder's breadcrumb
// and the AI-processing progress. Same headers, 401 rule and errors as every
// other API class.
class DesktopKnowledgeApi : public Api {
public:
    using Api::Api;

    // The path from the top of the drive down to the folder.
    QCoro::Task<models::FolderBreadcrumbResponse> getFolderBreadcrumb(QString folderId);
    // The first `take` queued, processing and failed files, with the totals.
    QCoro::Task<models::RagProgressResponse> getRagProgress(int take);
};

} // namespace kestrum::api
