/*
 * Asks the service for an upload address by posting the request model as JSON with the standard
 * headers, and decodes the answer into the result that the caller awaits.
 */
#include "services/apis/upload/api_pre_signed_upload.h"

#include "core/json.h"
#include "services/apis/app_api_endpoint.h"

namespace kestrum::api {

QCoro::Task<models::GetPreSignedUploadResponse> ApiPreSignedUpload::getPreSignedUpload(
    models::PreSignedUploadRequest request)
{
    ApiRequest post = ApiRequest::post(endpoint().preSignedUpload())
                          .headers(ApiHeaders::standard())
                          .body(request.toJson());
    auto answer = call(std::move(post), &models::getPreSignedUploadResponseFromJson);
    co_return co_await std::move(answer);
}

} // namespace kestrum::api
