#pragma once

#include "models/remote/auth_response/get_me_response.h"
#include "models/remote/auth_response/send_email_magic_link_response.h"
#include "models/remote/auth_response/verify_email_response.h"
#include "services/apis/api.h"

namespace kestrum::api {

// The sign-in conversation: one-time code by e-mail, its check, Google
// sign-in, and the signed-in user.
class SignInApi : public Api {
public:
    using Api::Api;

    // Sends a one-time code to `email`. No service header.
    QCoro::Task<models::SendEmailMagicLinkResponse> sendEmailMagicLink(QString email);
    // Checks the code as typed. No service header. The result is the sign-in
    // the sign-in store keeps.
    QCoro::Task<models::VerifyEmailResponse> verifyEmail(QString destination, QString code);
    // Signs in with a Google identity token; sends the device's user agent
    // and nothing else.
    QCoro::Task<models::VerifyEmailResponse> loginWithSNS(QString identityToken);
    // The signed-in user. "Authorization" only.
    QCoro::Task<models::GetMeResponse> getMe();
};

} // namespace kestrum::api
