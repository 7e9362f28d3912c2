/*
 * Carries out sign-in by e-mailed code or Google token, and fetches the signed-in user. The
 * sign-in requests choose their headers explicitly, as there may be no session yet, while getMe()
 * sends the authorization header and so belongs after a sign-in. Both ways of signing in end in
 * the same VerifyEmailResponse, so callers can treat the results alike.
 */
#include "services/apis/sign_in/sign_in_api.h"

#include "core/container.h"
#include "core/json.h"
#include "os/device_info.h"
#include "os/platform_services.h"
#include "services/apis/app_api_endpoint.h"

namespace kestrum::api {

QCoro::Task<models::SendEmailMagicLinkResponse> SignInApi::sendEmailMagicLink(QString email)
{
    ApiRequest request = ApiRequest::post(endpoint().sendEmailMagicLink())
        .headers(ApiHeaders::none())
        .body({{"email", email.toStdString()}});
    co_return co_await call(std::move(request), &models::sendEmailMagicLinkResponseFromJson);
}

QCoro::Task<models::VerifyEmailResponse> SignInApi::verifyEmail(QString destination, QString code)
{
    ApiRequest request = ApiRequest::post(endpoint().verifyEmail())
        .headers(ApiHeaders::none())
        .body({{"destination", destination.toStdString()}, {"code", code.toStdString()}});
    co_return co_await call(std::move(request), &models::verifyEmailResponseFromJson);
}

QCoro::Task<models::VerifyEmailResponse> SignInApi::loginWithSNS(QString identityToken)
{
    // The user agent comes first; a failure to read the device reaches the
    // caller before anything is sent.
    const platform::DeviceInfo *device = container().platform().find<platform::DeviceInfo>();
    // When no DeviceInfo is registered, a temporary one supplies the user agent. The text is held
    // in a QString of its own, so it outlives that temporary.
    const QString userAgent = device ? device->userAgent() : platform::DeviceInfo().userAgent();
    ApiRequest request = ApiRequest::post(endpoint().loginSNS(QStringLiteral("google")))
        .headers(ApiHeaders::userAgentOnly(userAgent))
        .body({{"oidcToken", identityToken.toStdString()}});
    co_return co_await call(std::move(request), &models::verifyEmailResponseFromJson);
}

QCoro::Task<models::GetMeResponse> SignInApi::getMe()
{
    ApiRequest request = ApiRequest::get(endpoint().getMe()).headers(ApiHeaders::authorizationOnly());
    co_return co_await call(std::move(request), &models::getMeResponseFromJson);
}

} // namespace kestrum::api
