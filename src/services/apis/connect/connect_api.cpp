#include "services/apis/connect/connect_api.h"

#include "services/apis/app_api_endpoint.h"

namespace kestrum::api {

QCoro::Task<models::ListConnectorResponse> ConnectApi::getListConnector()
{
    ApiRequest request = ApiRequest::get(endpoint().listConnector());
    co_return co_await call(std::move(request), &models::listConnectorResponseFromJson);
}

} // namespace kestrum::api
