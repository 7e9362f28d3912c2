/*
 * Takes a person from the sign-in screen to the next one, by e-mail code or by Google account. The
 * e-mail path requests a code and then pushes the code screen; the Google path gets an ID token
 * through the browser, trades it at the service, stores the answer and pushes the workspace
 * choice. Both use the lane m_request, put their failures into the same state text, and navigate
 * only while the sign-in screen is still the current route. Off the desktop, a Google sign-in that
 * ends with the account creation error leads to a dialog offering the web application.
 */
#include "pages/auth/sign_in/providers/sign_in_screen_provider.h"

#include "app/routes/app_route.h"
#include "app/routes/web_view_data_model.h"
#include "app/storage/cache_auth.h"
#include "app/utils/validation_account.h"
#include "core/clock.h"
#include "core/env.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "os/google_sign_in.h"
#include "os/platform_services.h"
#include "os/url_opener.h"
#include "pages/auth/sign_in/providers/sign_in_failure.h"
#include "services/analytics/analytics_service.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>
#include <QUrl>

namespace kestrum {

namespace {

// The text under the e-mail field for a failed request.
QString messageOf(const SignInFailure &failure, std::optional<api::APIErrorExtension> *recognised = nullptr)
{
    // Only a rejection is matched against the known service errors. For the other kinds
    // `recognised` stays untouched, so a caller sees from an empty optional that there was nothing
    // to match.
    if (failure.kind != SignInFailure::Kind::Rejected)
        return failure.causeText();
    const api::APIErrorExtension member = api::api_error_extension::fromMessage(failure.serviceMessage);
    if (recognised)
        *recognised = member;
    return api::api_error_extension::getMessage(member);
}

} // namespace

SignInScreenProvider::SignInScreenProvider(core::Container &container)
    : core::Notifier<SignInScreenUIModel>(core::Scope::User)
    , m_container(container)
    , m_api(container)
{
}

void SignInScreenProvider::setEmail(const QString &text)
{
    update([&](SignInScreenUIModel &model) {
        model.email = text;
        // This also overwrites the text of a failed request. Editing the address is therefore what
        // lets canSignIn pass again after a failure, once the validation gives an empty message.
        model.errorTextFromServer = ValidationAccount::emailValidation(text);
    });
}

bool SignInScreenProvider::canSignIn(const QString &text) const
{
    // The argument is only tested for being empty; its format was judged by setEmail, whose
    // message is read from the state here.
    return state().errorTextFromServer.isEmpty() && !text.isEmpty() && !state().isLoading;
}

void SignInScreenProvider::signInWithEmail(const QString &text)
{
    if (!canSignIn(text))
        return;
    run(runEmailSignIn(text), [] {});
}

QCoro::Task<void> SignInScreenProvider::runEmailSignIn(QString email)
{
    const auto sent = co_await guarded(sendEmailMagicLink(email));
    // The request may have been dropped, the service may not have sent a code, or the person may
    // have left the screen meanwhile. Each of these ends the path without navigation.
    if (!sent || !*sent || !signInShown())
        co_return;
    // Passes on the address the code was requested for, not state().email, which may have been
    // edited during the wait.
    m_container.get<AppRoute>().pushNamed(AppRoute::kSignInOtp, QVariantMap{{QStringLiteral("email"), email}});
}

void SignInScreenProvider::signInWithGoogle()
{
    // Both tests are needed: loginSNS sets isLoading only once the ID token is there, so
    // m_googleRunning alone covers the time spent in the browser.
    if (state().isLoading || m_googleRunning)
        return;
    run(runGoogleSignIn(), [] {});
}

QCoro::Task<void> SignInScreenProvider::runGoogleSignIn()
{
    m_googleRunning = true;
    // The flow ends for this state even after a reset (its outcome is then
    // dropped: the inner wait); only a state that is gone is not told.
    const auto ended = co_await guarded(core::acrossResets, guarded(loginSNS()));
    // The object no longer exists in this case, so not even m_googleRunning may be written.
    if (!ended)
        co_return;
    m_googleRunning = false;
    const std::optional<bool> &signedIn = *ended;
    // An empty inner value means the outcome was dropped, which differs from false: false is a
    // sign-in that failed and may still lead to the web offer below.
    if (!signedIn || !signInShown())
        co_return;
    if (!*signedIn) {
        if (accountCreationFailed() && !m_container.isDesktop())
            co_await offerWebSignIn();
        co_return;
    }
    if (!m_container.isDesktop())
        m_container.get<AnalyticsService>().logLogin(QStringLiteral("google"));
    m_container.get<AppRoute>().pushNamed(AppRoute::kJoinWorkspace);
}

QCoro::Task<void> SignInScreenProvider::offerWebSignIn()
{
    DialogHost &dialogs = m_container.get<DialogHost>();
    const S &texts = S::current();
    // The dialog's task is made before it is awaited: GCC 12 destroys the
    // temporaries of a co_await expression (the callbacks and the pointers
    // they hold) twice, which broke the heap once the dialog was dismissed.
    // The buttons close the dialog; they reach this state while it exists.
    QCoro::Task<QVariant> dialog = dialogs.showConfirmation(
        texts.dialog_register_failure_title(), texts.dialog_register_failure_message(), texts.btn_open_web(),
        texts.btn_cancel(),
        [&dialogs, setError = whileAlive([this] { setErrorType(); }),
         openWeb = whileAlive([this] { openWebSignIn(); })](int id) {
            // The marker is cleared first, then the dialog closes, then the browser opens. Closing
            // with true or false gives a non-null result, which keeps both buttons apart from a
            // tap beside the dialog.
            setError();
            dialogs.close(id, true);
            openWeb();
        },
        [&dialogs, setError = whileAlive([this] { setErrorType(); })](int id) {
            setError();
            dialogs.close(id, false);
        });
    const auto result = co_await guarded(core::acrossResets, std::move(dialog));
    // Closed by a tap beside it.
    if (result && result->isNull())
        setErrorType();
}

QCoro::Task<bool> SignInScreenProvider::sendEmailMagicLink(QString email)
{
    // Unlike loginSNS, this clears no message: signInWithEmail gets here only while there is none.
    update([](SignInScreenUIModel &model) { model.isLoading = true; });
    const auto answer = co_await guarded(m_request, attempt(m_api.sendEmailMagicLink(email)));
    if (!answer)
        co_return false;
    if (const auto *failure = std::get_if<SignInFailure>(&*answer)) {
        qCInfo(lcState) << "code request failed:" << failure->detail;
        // messageOf is called without `recognised`, so a failed code request never changes
        // errorType and cannot trigger the web offer.
        update([&](SignInScreenUIModel &model) {
            model.isLoading = false;
            if (failure->kind != SignInFailure::Kind::Cancelled)
                model.errorTextFromServer = messageOf(*failure);
        });
        co_return false;
    }
    update([](SignInScreenUIModel &model) { model.isLoading = false; });
    co_return std::get<models::SendEmailMagicLinkResponse>(*answer).status.value_or(false);
}

QCoro::Task<bool> SignInScreenProvider::loginSNS()
{
    // There are two layers to test: the outer is empty when the wait was dropped, the inner when
    // the Google flow gave no ID token.
    const auto idToken = co_await guarded(m_request, handleLoginWithGoogle());
    if (!idToken || !*idToken)
        co_return false;
    // The loading starts only now, after the browser part. The old message has to go here because
    // the Google sign-in may start while the e-mail field still shows one.
    update([](SignInScreenUIModel &model) {
        model.isLoading = true;
        model.errorTextFromServer.clear();
    });
    const auto answer = co_await guarded(m_request, attempt(m_api.loginWithSNS(**idToken)));
    if (!answer)
        co_return false;
    if (const auto *failure = std::get_if<SignInFailure>(&*answer)) {
        qCInfo(lcState) << "Google sign-in failed at the service:" << failure->detail;
        update([&](SignInScreenUIModel &model) {
            model.isLoading = false;
            if (failure->kind == SignInFailure::Kind::Cancelled)
                return;
            // Stays empty unless the service rejected the sign-in, so a lost connection, for
            // example, changes the text but not errorType.
            std::optional<api::APIErrorExtension> recognised;
            model.errorTextFromServer = messageOf(*failure, &recognised);
            if (recognised)
                model.errorType = recognised;
        });
        co_return false;
    }
    update([](SignInScreenUIModel &model) { model.isLoading = false; });
    // True means stored, not merely answered: an answer without an access token ends as false,
    // like a failure.
    co_return cacheAccessTokenAndInfo(std::get<models::VerifyEmailResponse>(*answer));
}

QCoro::Task<std::optional<QString>> SignInScreenProvider::handleLoginWithGoogle()
{
    platform::GoogleSignIn *google = m_container.platform().find<platform::GoogleSignIn>();
    platform::UrlOpener *browser = m_container.platform().find<platform::UrlOpener>();
    if (!google || !browser || !google->isAvailable()) {
        qCWarning(lcState) << "Google sign-in is not available here";
        co_return std::nullopt;
    }
    const Env &env = m_container.env();
    platform::GoogleSignInSettings settings;
    settings.authorizeUrl = QUrl(env.googleAuthorizeUrl);
    settings.tokenUrl = QUrl(env.googleTokenUrl);
    settings.clientId = env.googleClientId;
    const platform::GoogleSignInResult result = co_await google->signIn(settings, *browser, m_container.clock());
    if (!result.idToken)
        qCInfo(lcState) << "Google sign-in ended without an account, outcome" << int(result.outcome);
    // Nothing will come back from a browser that did not open: say so now,
    // and the button works again.
    if (result.outcome == platform::GoogleSignInResult::Outcome::NoBrowser)
        m_container.get<ToastHelper>().showError(kNoBrowserMessage);
    co_return result.idToken;
}

bool SignInScreenProvider::cacheAccessTokenAndInfo(const models::VerifyEmailResponse &answer)
{
    // Tests each level before reaching through it. Once the token is known to be there, the whole
    // answer is saved, not the token alone.
    if (!answer.data || !answer.data->token || !answer.data->token->accessToken)
        return false;
    m_container.get<CacheAuth>().saveAuth(answer);
    return true;
}

void SignInScreenProvider::setErrorType()
{
    // accountCreationFailed compares with canNotCreateAccount only, so writing loginFailed is
    // enough to turn it off.
    update([](SignInScreenUIModel &model) { model.errorType = api::APIErrorExtension::loginFailed; });
}

bool SignInScreenProvider::openWebSignIn()
{
    platform::UrlOpener *browser = m_container.platform().find<platform::UrlOpener>();
    const QUrl address(m_container.env().webBaseUrl + QStringLiteral("/auth"));
    // Only web addresses go to the system browser. A base URL without a scheme gives an empty
    // scheme here and is refused with false.
    const QString scheme = address.scheme().toLower();
    if (!browser || (scheme != u"http" && scheme != u"https"))
        return false;
    return browser->openExternalLink(address);
}

void SignInScreenProvider::openTermsOfService(const QString &title)
{
    m_container.get<AppRoute>().pushNamed(
        AppRoute::kWebview,
        QVariant::fromValue(WebViewDataModel{m_container.env().webBaseUrl + QStringLiteral("/terms-of-service/1"), title}));
}

void SignInScreenProvider::openPrivacyPolicy(const QString &title)
{
    m_container.get<AppRoute>().pushNamed(
        AppRoute::kWebview,
        QVariant::fromValue(WebViewDataModel{m_container.env().webBaseUrl + QStringLiteral("/privacy-policy/2"), title}));
}

bool SignInScreenProvider::signInShown() const
{
    // Asked after each wait that may lead to navigation; otherwise a late answer would push a
    // screen on top of wherever the person has gone.
    return m_container.get<AppRoute>().currentRoute() == AppRoute::kSignIn;
}

} // namespace kestrum
