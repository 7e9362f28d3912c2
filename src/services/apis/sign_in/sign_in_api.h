#pragma once

#include "models/remote/auth_response/get_me_response.h"

#include <QNetworkAccessManager>

#include <memory>

namespace QCoro {
template <typename T>
class Task;
}

namespace kestrum {

class CacheAuth;

// The sign-in conversation with the service. For now only "who am I",
// which the splash screen uses to refresh the stored profile.
class SignInApi {
public:
    explicit SignInApi(CacheAuth &auth);
    ~SignInApi();

    // GET {V1}/auth/me with the bearer token (no workspace header). Throws
    // std::runtime_error for a failed request or an error status, and
    // json::DecodeError for an answer that does not decode.
    QCoro::Task<models::GetMeResponse> getMe();

private:
    CacheAuth &m_auth;
    std::unique_ptr<QNetworkAccessManager> m_client;
};

} // namespace kestrum
