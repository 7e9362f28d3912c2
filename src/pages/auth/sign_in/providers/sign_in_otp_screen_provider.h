#pragma once

#include "core/container.h"
#include "core/notifier.h"
#include "models/remote/auth_response/org_invite_response.h"
#include "models/remote/auth_response/verify_email_response.h"
#include "services/apis/sign_in/sign_in_api.h"

#include <QList>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// The state of the one-time-code step.
struct SignInOtpScreenUIModel {
    // The last failure of either request, for the log; never shown.
    QString errorTextFromServer;
    bool isLoading = false;
    // The message the code screens show below their buttons.
    QString errorMessage;

    static SignInOtpScreenUIModel getDefault() { return {}; }
    bool operator==(const SignInOtpScreenUIModel &) const = default;
};

// The outcome of one code check.
struct VerifyEmailResult {
    // The answer carried an access token and the sign-in is stored.
    bool isSuccess = false;
    bool isNewUser = false;
    // The workspaces the person belongs to; none after a failure.
    std::optional<QList<models::OrgInviteResponse>> orgs;
};

// Checks the code a person entered and asks for a new one. A rejected code
// (an expired one too) says the code was incorrect; a lost connection, a
// time-out or a server fault says that instead, so nobody retypes a right
// code. A failed request for a new code is told as well.
//
// User state: a sign-out clears the message of the previous person.
#ifdef Q_MOC_RUN
class SignInOtpScreenProvider : public kestrum::core::NotifierBase {
#else
class SignInOtpScreenProvider : public core::Notifier<SignInOtpScreenUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(SignInOtpScreenProvider)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)

public:
    explicit SignInOtpScreenProvider(core::Container &container);

    bool isLoading() const { return state().isLoading; }
    QString errorMessage() const { return state().errorMessage; }

    QCoro::Task<VerifyEmailResult> verifyEmail(QString destination, QString code);
    QCoro::Task<bool> sendEmailMagicLink(QString email);
    bool cacheAccessTokenAndInfo(const models::VerifyEmailResponse &answer);
    Q_INVOKABLE void clearError();

private:
    core::Container &m_container;
    api::SignInApi m_api;
    core::Lane m_request;
};

} // namespace kestrum
