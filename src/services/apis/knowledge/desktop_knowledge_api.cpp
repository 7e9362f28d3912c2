#include "services/apis/knowledge/desktop_knowledge_api.h"

#include "core/json.h"

namespace kestrum::api {

QCoro::Task<models::FolderBreadcrumbResponse> DesktopKnowledgeApi::getFolderBreadcrumb(QString folderId)
{
    co_return co_await call(ApiRequest::get(endpoint().knowledgeFolderBreadcrumb(folderId)),
                            &models::folderBreadcrumbResponseFromJson);
}

QCoro::Task<models::RagProgressResponse> DesktopKnowledgeApi::getRagProgress(int take)
{
    json::Json query = json::Json::object();
    query["page"] = 1;
    query["take"] = take;
    query["statuses"] = "in_queue,processing,failed";
    co_return co_await call(ApiRequest::get(endpoint().knowledgeRagProgress()).query(std::move(query)),
                            &models::ragProgressResponseFromJson);
}

} // namespace kestrum::api
