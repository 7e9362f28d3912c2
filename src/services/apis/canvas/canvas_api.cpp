#include "services/apis/canvas/canvas_api.h"

#include "services/apis/app_api_endpoint.h"

namespace kestrum::api {

QCoro::Task<models::ConversationCanvasListResponse> CanvasApi::getCanvasListByConversationId(QString conversationId)
{
    json::Json query = json::Json::object();
    query["conversationId"] = conversationId.toStdString();
    query["page"] = 1;
    query["take"] = kConversationCanvasTake;
    ApiRequest request = ApiRequest::get(endpoint().canvasList()).query(std::move(query));
    co_return co_await call(std::move(request), &models::conversationCanvasListResponseFromJson);
}

QCoro::Task<models::CanvasLatestResponse> CanvasApi::getLatestCanvas()
{
    co_return co_await call(ApiRequest::get(endpoint().canvasLatest()), &models::canvasLatestResponseFromJson);
}

} // namespace kestrum::api
