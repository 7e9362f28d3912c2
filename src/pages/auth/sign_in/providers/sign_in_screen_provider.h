#pragma once

#include "core/container.h"
#include "core/notifier.h"
#include "models/remote/auth_response/verify_email_response.h"
#include "os/google_sign_in.h"
#include "services/apis/api_error_extension.h"
#include "services/apis/sign_in/sign_in_api.h"

#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// The state of the first sign-in screen: the address being typed, the one
// message under the e-mail field, and whether a request runs.
struct SignInScreenUIModel {
    QString email;
    // The validation message or the text of a failed request; while it is
    // not empty the screens refuse the e-mail sign-in.
    QString errorTextFromServer;
    bool isLoading = false;
    // The recognised service error the last Google sign-in ended with.
    std::optional<api::APIErrorExtension> errorType;

    static SignInScreenUIModel getDefault() { return {}; }
    bool operator==(const SignInScreenUIModel &) const = default;
};

// Sign-in with an e-mail code or a Google account. Asks the service to mail
// a one-time code, and signs in with Google through the platform's flow,
// exchanging the account's ID token for a sign-in that is stored only when
// it carries an access token. Failures become the message under the e-mail
// field: a rejection its recognised text, a lost connection, a time-out or a
// server fault a text that says so.
//
// User state: a sign-out clears the address and the message of the
// previous person.
#ifdef Q_MOC_RUN
class SignInScreenProvider : public kestrum::core::NotifierBase {
#else
class SignInScreenProvider : public core::Notifier<SignInScreenUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(SignInScreenProvider)
    Q_PROPERTY(QString email READ email NOTIFY stateChanged)
    Q_PROPERTY(QString errorTextFromServer READ errorTextFromServer NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    // Sign in may be pressed: an address without a message, no request running.
    Q_PROPERTY(bool emailReady READ emailReady NOTIFY stateChanged)
    // The last Google sign-in ended with "account cannot be created in the
    // application": the handheld screen offers the web hand-off.
    Q_PROPERTY(bool accountCreationFailed READ accountCreationFailed NOTIFY stateChanged)

public:
    // Shown when the Google sign-in could not open a browser.
    static inline const QString kNoBrowserMessage = platform::GoogleSignInResult::kNoBrowserMessage;

    explicit SignInScreenProvider(core::Container &container);

    QString email() const { return state().email; }
    QString errorTextFromServer() const { return state().errorTextFromServer; }
    bool isLoading() const { return state().isLoading; }
    bool hasError() const { return !state().errorTextFromServer.isEmpty(); }
    bool emailReady() const { return canSignIn(state().email); }
    bool accountCreationFailed() const { return state().errorType == api::APIErrorExtension::canNotCreateAccount; }

    // The field's text changed: keeps it and replaces the message by the
    // text's validation message.
    Q_INVOKABLE void setEmail(const QString &text);
    // Whether the e-mail sign-in may start with the field's `text`.
    Q_INVOKABLE bool canSignIn(const QString &text) const;
    // The e-mail sign-in: asks for a code and, once sent, opens the code
    // screen for the address (while the sign-in screen is still shown).
    Q_INVOKABLE void signInWithEmail(const QString &text);
    // The Google sign-in: on success opens the workspace choice.
    Q_INVOKABLE void signInWithGoogle();
    // The web hand-off dialog was answered: forget the marker.
    Q_INVOKABLE void setErrorType();
    // Opens the web application's sign-in page in the system browser.
    Q_INVOKABLE bool openWebSignIn();
    // Opens a legal page in the in-app web page, titled with the link's text.
    Q_INVOKABLE void openTermsOfService(const QString &title);
    Q_INVOKABLE void openPrivacyPolicy(const QString &title);

    QCoro::Task<bool> sendEmailMagicLink(QString email);
    QCoro::Task<bool> loginSNS();
    // Stores a sign-in that carries an access token; false otherwise.
    bool cacheAccessTokenAndInfo(const models::VerifyEmailResponse &answer);

private:
    QCoro::Task<void> runEmailSignIn(QString email);
    QCoro::Task<void> runGoogleSignIn();
    QCoro::Task<std::optional<QString>> handleLoginWithGoogle();
    // The handheld screen's "Register failure" dialog with the web hand-off.
    QCoro::Task<void> offerWebSignIn();
    // The route is still the sign-in screen: the place to go on from.
    bool signInShown() const;

    core::Container &m_container;
    api::SignInApi m_api;
    core::Lane m_request;
    // A Google sign-in waits for the browser; a second press does nothing.
    bool m_googleRunning = false;
};

} // namespace kestrum
