#include "services/apis/knowledge/knowledge_api.h"

#include "services/apis/app_api_endpoint.h"

namespace kestrum::api {

namespace {

json::Json suggestionsQuery(const models::KnowledgeSuggestionsRequest &request)
{
    json::Json query = json::Json::object();
    query["folderLimit"] = request.folderLimit;
    query["documentLimit"] = request.documentLimit;
    if (request.keyword && !request.keyword->isEmpty())
        query["keyword"] = request.keyword->toStdString();
    return query;
}

} // namespace

QCoro::Task<models::KnowledgeSuggestionsResponse> KnowledgeApi::getKnowledgeSuggestions(
    models::KnowledgeSuggestionsRequest request)
{
    co_return co_await call(ApiRequest::get(endpoint().knowledgeSuggestions()).query(suggestionsQuery(request)),
                            &models::knowledgeSuggestionsResponseFromJson);
}

QCoro::Task<models::ListKnowledgeResponse> KnowledgeApi::getListKnowledge(models::ListKnowledgeRequest request)
{
    co_return co_await call(ApiRequest::get(endpoint().listKnowledgeV3()).query(request.toJson()),
                            &models::listKnowledgeResponseFromJson);
}

QCoro::Task<models::DocumentDetailResponse> KnowledgeApi::getDocumentDetail(QString documentId)
{
    co_return co_await call(ApiRequest::get(endpoint().detailDocument(documentId)),
                            &models::documentDetailResponseFromJson);
}

QCoro::Task<models::ListFolderKnowledgeResponse> KnowledgeApi::getListFolderKnowledge(
    models::ListFolderKnowledgeRequest request)
{
    co_return co_await call(ApiRequest::get(endpoint().folderKnowledge()).query(request.toJson()),
                            &models::listFolderKnowledgeResponseFromJson);
}

namespace {

json::Json knowledgeIdsBody(const QStringList &knowledgeIds)
{
    json::Json ids = json::Json::array();
    for (const QString &id : knowledgeIds)
        ids.push_back(id.toStdString());
    json::Json body = json::Json::object();
    body["knowledgeIds"] = std::move(ids);
    return body;
}

} // namespace

QCoro::Task<void> KnowledgeApi::triggerRagBulk(QStringList knowledgeIds)
{
    co_await callWithoutResult(ApiRequest::post(endpoint().triggerRagBulk()).body(knowledgeIdsBody(knowledgeIds)));
}

} // namespace kestrum::api
