#include "services/apis/chat/streaming_api.h"

#include "core/container.h"
#include "services/apis/request_cancelled.h"

namespace kestrum::api {

QCoro::Task<StreamedResponse> StreamingApi::sendStreamed(ApiRequest request)
{
    if (request.cancelToken() && request.cancelToken()->isCancelled())
        throw RequestCancelled();
    const QByteArray verb = request.verb();
    const QString url = request.url();
    QByteArray sentAuthorization;
    StreamOpening opening(startRequest(request, &sentAuthorization), request.timeoutOverride().value_or(timeouts()),
                          request.cancelToken(), container().clock());
    StreamedResponse response = co_await opening.head();
    checkUnauthorized(response.statusCode, verb, url, sentAuthorization);
    co_return response;
}

} // namespace kestrum::api
