#include "services/apis/document/document_api.h"

#include "core/json.h"
#include "services/apis/app_api_endpoint.h"
#include "services/apis/network_failure.h"

namespace kestrum::api {

QCoro::Task<models::DocumentResponse> DocumentApi::listDocumentsByIds(QStringList documentIds)
{
    ApiRequest request = ApiRequest::get(endpoint().listDocumentsByIds())
        .query({{"docIds", documentIds.join(QLatin1Char(',')).toStdString()}});
    co_return co_await call(std::move(request), &models::documentResponseFromJson);
}

QCoro::Task<models::LinkPreviewResponse> DocumentApi::getLinkPreview(QString address)
{
    ApiRequest request = ApiRequest::get(endpoint().linkPreview())
        .headers(ApiHeaders::none())
        .query({{"url", address.toStdString()}});
    // Not through wrapE: a 401 of the web application signs nobody out.
    const ApiResponse response = co_await send(std::move(request));
    if (!response.isSuccess())
        throw NetworkFailure::badResponse(response.status(), response.body);
    co_return decodeSuccess(response, &models::linkPreviewResponseFromJson);
}

} // namespace kestrum::api
