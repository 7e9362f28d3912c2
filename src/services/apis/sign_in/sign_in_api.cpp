#include "services/apis/sign_in/sign_in_api.h"

#include "app/app_config.h"
#include "app/storage/cache_auth.h"

#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTask>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <stdexcept>

namespace kestrum {

namespace {
constexpr int kTransferTimeoutMs = 30000;
}

SignInApi::SignInApi(CacheAuth &auth)
    : m_auth(auth)
    , m_client(std::make_unique<QNetworkAccessManager>())
{
}

SignInApi::~SignInApi() = default;

QCoro::Task<models::GetMeResponse> SignInApi::getMe()
{
    QNetworkRequest request(QUrl(AppConfig::I().env().apiBaseUrlV1 + QStringLiteral("/auth/me")));
    request.setRawHeader("Authorization", m_auth.getBearerToken().toUtf8());
    request.setTransferTimeout(kTransferTimeoutMs);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(m_client->get(request),
                                                                     [](QNetworkReply *r) { r->deleteLater(); });
    co_await reply.get();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QByteArray body = reply->readAll();
    if (!status.isValid()) {
        // No answer at all. The error text of the reply names the address: not used.
        throw std::runtime_error("the profile request got no answer (network error "
                                 + std::to_string(int(reply->error())) + ")");
    }
    if (status.toInt() > 299)
        throw std::runtime_error("the profile request was refused with status " + std::to_string(status.toInt()));
    co_return models::getMeResponseFromJson(body);
}

} // namespace kestrum
