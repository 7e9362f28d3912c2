#pragma once

#include "models/remote/knowledge_request/folder_knowledge_request.h"
#include "models/remote/knowledge_request/knowledge_suggestions_request.h"
#include "models/remote/knowledge_request/list_knowledge_request.h"
#include "models/remote/knowledge_response/detail_knowledge_file_response.h"
#include "models/remote/knowledge_response/knowledge_suggestions_response.h"
#include "models/remote/knowledge_response/list_folder_knowledge_response.h"
#include "models/remote/knowledge_response/list_knowledge_response.h"
#include "services/apis/api.h"

#include <QStringList>

namespace kestrum::api {

// The knowledge base as the chat's knowledge picker reads it. Every method
// sends "Authorization" and "X-Org-Id" of the current workspace.
class KnowledgeApi : public Api {
public:
    using Api::Api;

    // Suggested documents and folders; the keyword only when not empty.
    QCoro::Task<models::KnowledgeSuggestionsResponse> getKnowledgeSuggestions(models::KnowledgeSuggestionsRequest request);
    // One page of the knowledge tree: the root or one folder.
    QCoro::Task<models::ListKnowledgeResponse> getListKnowledge(models::ListKnowledgeRequest request);
    // One document with its folder, owner and the address of its file.
    QCoro::Task<models::DocumentDetailResponse> getDocumentDetail(QString documentId);
    // One page of the folders under a parent (the top level without one).
    QCoro::Task<models::ListFolderKnowledgeResponse> getListFolderKnowledge(models::ListFolderKnowledgeRequest request);
    // Starts the AI processing of files; throws when the service refuses.
    QCoro::Task<void> triggerRagBulk(QStringList knowledgeIds);
};

} // namespace kestrum::api
