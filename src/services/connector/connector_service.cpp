#include "services/connector/connector_service.h"

#include "core/container.h"
#include "core/json.h"
#include "core/logging.h"
#include "core/shared_network.h"
#include "core/watched_reply.h"
#include "os/google_sign_in.h"
#include "os/platform_services.h"
#include "os/scheme_authorization.h"
#include "os/scheme_handler_entry.h"
#include "os/standard_dirs.h"
#include "os/url_opener.h"
#include "services/apis/common_error_response.h"
#include "services/connector/connector_endpoints.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <chrono>
#include <exception>
#include <stdexcept>

namespace kestrum::connectors {

namespace {

const QString kAuthentication = QStringLiteral("AUTHENTICATION");
const QString kCancelledMessage = QStringLiteral("Sign in cancelled");
constexpr std::chrono::seconds kUserInfoLimit{30};
// The user information is a small object: a larger answer is refused.
constexpr qint64 kMaxUserInfoBytes = 256 * 1024;

// The text of a failure: the service's message, else the error's own text.
QString failureText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const api::CommonErrorResponse &error) {
        return error.message ? *error.message : error.toString();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

ConnectorResult noBrowser()
{
    return ConnectorResult::error(platform::GoogleSignInResult::kNoBrowserMessage, kNoBrowserError);
}

QString domainOf(const QString &email)
{
    const qsizetype at = email.indexOf(u'@');
    return at < 0 ? QString() : email.mid(at + 1);
}

QStringList withAccountScopes(QStringList scopes)
{
    // The account's address is read with the same grant.
    for (const QString &scope : {QStringLiteral("openid"), QStringLiteral("email")}) {
        if (!scopes.contains(scope))
            scopes.prepend(scope);
    }
    return scopes;
}

} // namespace

ConnectorResult ConnectorResult::success(std::optional<QString> email)
{
    return ConnectorResult{true, std::nullopt, std::nullopt, std::move(email)};
}

ConnectorResult ConnectorResult::error(QString message, QString type, std::optional<QString> email)
{
    return ConnectorResult{false, std::move(type), std::move(message), std::move(email)};
}

ConnectorResult ConnectorResult::cancelled()
{
    return ConnectorResult{false, kAuthentication, kCancelledMessage, std::nullopt};
}

QString errorTypeOfMessage(const QString &message)
{
    if (message.contains(QLatin1String("email_missmatch")))
        return QStringLiteral("EMAIL_MISS_MATCH");
    if (message.contains(QLatin1String("user_is_not_super_admin")))
        return QStringLiteral("NOT_SUPER_ADMIN");
    if (message.contains(QLatin1String("user_not_in_organization")))
        return QStringLiteral("NOT_ORGANIZATION");
    return kAuthentication;
}

SlackRedirectVerdict slackRedirectVerdict(const QString &code, const QString &error, const QString &errorDescription)
{
    if (!error.isEmpty()) {
        if (error == QLatin1String("access_denied"))
            return {SlackRedirectVerdict::Kind::Cancelled, QStringLiteral("Operation cancelled")};
        return {SlackRedirectVerdict::Kind::Failed, errorDescription.isEmpty() ? error : errorDescription};
    }
    if (code.isEmpty())
        return {SlackRedirectVerdict::Kind::Failed, QStringLiteral("No authorization code received")};
    return {SlackRedirectVerdict::Kind::Code, code};
}

namespace connector_service {

namespace {

struct GoogleAccount {
    bool cancelled = false;
    bool noBrowser = false; // cancelled because no browser could be opened
    std::optional<QString> email;
    std::optional<QString> accessToken;
};

} // namespace

QStringList loginRequiredScopes()
{
    const QString google = QStringLiteral("https://www.googleapis.com/auth/");
    return {QStringLiteral("openid"),
            google + QStringLiteral("drive"),
            google + QStringLiteral("userinfo.email"),
            google + QStringLiteral("userinfo.profile"),
            google + QStringLiteral("drive.metadata.readonly"),
            google + QStringLiteral("admin.directory.rolemanagement")};
}

static QCoro::Task<GoogleAccount> signInToGoogle(core::Container &container, QStringList scopes)
{
    platform::GoogleSignIn *google = container.platform().find<platform::GoogleSignIn>();
    platform::UrlOpener *browser = container.platform().find<platform::UrlOpener>();
    GoogleAccount account;
    if (!google || !browser || !google->isAvailable()) {
        account.cancelled = true;
        co_return account;
    }
    const Env &env = container.env();
    platform::GoogleSignInSettings settings;
    settings.authorizeUrl = QUrl(env.googleAuthorizeUrl);
    settings.tokenUrl = QUrl(env.googleTokenUrl);
    settings.clientId = env.googleClientId;
    settings.scopes = withAccountScopes(std::move(scopes));
    const platform::GoogleSignInResult result = co_await google->signIn(settings, *browser, container.clock());
    if (result.outcome != platform::GoogleSignInResult::Outcome::SignedIn) {
        account.cancelled = true;
        account.noBrowser = result.outcome == platform::GoogleSignInResult::Outcome::NoBrowser;
        co_return account;
    }
    account.accessToken = result.accessToken;
    if (!account.accessToken)
        co_return account;

    // The account's address, from the provider's user information.
    QNetworkRequest request{QUrl(container.get<ConnectorEndpoints>().googleUserInfoUrl)};
    request.setRawHeader("Authorization", "Bearer " + account.accessToken->toUtf8());
    request.setRawHeader("Accept", "application/json");
    // The account's token goes to the provider's own origin only.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    core::ReplyLimits limits = core::ReplyLimits::all(kUserInfoLimit);
    limits.maxBytes = kMaxUserInfoBytes;
    core::WatchedReply watched(container.get<core::SharedNetwork>().get(request), limits, container.clock());
    co_await watched.finished();
    QNetworkReply *reply = watched.reply();
    if (watched.end() == core::WatchedReply::End::Finished && reply
        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200) {
        try {
            const json::Json answer = json::parse(reply->readAll());
            if (answer.is_object() && answer.contains("email") && answer["email"].is_string())
                account.email = json::toQString(answer["email"].get_ref<const std::string &>());
        } catch (const json::DecodeError &) {
        }
    }
    if (!account.email)
        qCWarning(lcApp) << "Google connector sign-in: the account's address could not be read";
    co_return account;
}

static QCoro::Task<void> reportFailure(core::Container &container, QString token, QString message, QString providerType, QString email)
{
    api::ConnectApi api(container);
    try {
        co_await api.reportFailedProvider(token, message, providerType, email, domainOf(email));
    } catch (...) {
        qCDebug(lcApp) << "Reporting the failed connection failed";
    }
}

QCoro::Task<ConnectorResult> connectGmail(core::Container &container, QStringList scopes)
{
    api::ConnectApi api(container);
    const GoogleAccount account = co_await signInToGoogle(container, std::move(scopes));
    if (account.noBrowser)
        co_return noBrowser();
    if (account.cancelled)
        co_return ConnectorResult::cancelled();
    if (!account.accessToken || !account.email)
        co_return ConnectorResult::error(QStringLiteral("Failed to get access token"), kAuthentication, account.email);
    const QString email = *account.email;
    const QString token = *account.accessToken;
    models::SyncGmailRequest request{email, domainOf(email), token};
    std::exception_ptr failure;
    bool connected = false;
    try {
        const models::SyncGmailResponse answer = co_await api.syncGmail(request);
        connected = answer.isConnected();
    } catch (...) {
        failure = std::current_exception();
    }
    if (connected)
        co_return ConnectorResult::success(email);
    const QString message = failure ? failureText(failure) : QStringLiteral("OAuth failed");
    co_await reportFailure(container, token, QStringLiteral("OAuth failed"), QStringLiteral("gmail"), email);
    co_return ConnectorResult::error(message, failure ? errorTypeOfMessage(message) : kAuthentication, email);
}

QCoro::Task<ConnectorResult> reAuthenticateGmail(core::Container &container)
{
    api::ConnectApi api(container);
    const GoogleAccount account = co_await signInToGoogle(container, loginRequiredScopes());
    if (account.noBrowser)
        co_return noBrowser();
    if (account.cancelled)
        co_return ConnectorResult::cancelled();
    if (!account.accessToken)
        co_return ConnectorResult::error(QStringLiteral("Failed to get access token"), kAuthentication, account.email);
    models::LoginRequiredRequest request{*account.accessToken, QStringLiteral("gmail")};
    try {
        const models::LoginRequiredResponse answer = co_await api.loginRequired(request);
        if (answer.isDone())
            co_return ConnectorResult::success(account.email);
        const QString message = answer.message.value_or(QString());
        co_return ConnectorResult::error(message, errorTypeOfMessage(message), account.email);
    } catch (...) {
        const QString message = failureText(std::current_exception());
        co_return ConnectorResult::error(message, errorTypeOfMessage(message), account.email);
    }
}

QCoro::Task<GoogleDriveConnectResult> connectAndGetDrives(core::Container &container, QStringList scopes)
{
    api::ConnectApi api(container);
    GoogleDriveConnectResult result;
    const GoogleAccount account = co_await signInToGoogle(container, std::move(scopes));
    if (account.cancelled) {
        result.errorCode = account.noBrowser ? kNoBrowserError : kAuthentication;
        result.errorMessage = account.noBrowser ? platform::GoogleSignInResult::kNoBrowserMessage : kCancelledMessage;
        co_return result;
    }
    if (!account.accessToken || !account.email) {
        result.errorCode = kAuthentication;
        result.errorMessage = QStringLiteral("Failed to get access token");
        result.email = account.email;
        co_return result;
    }
    const QString email = *account.email;
    result.email = email;
    std::exception_ptr failure;
    try {
        const models::ListDrivesResponse answer = co_await api.listDrivesFor(*account.accessToken, email, domainOf(email));
        result.isSuccess = true;
        result.drives = answer.data;
        result.accessToken = account.accessToken;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return result;
    const QString message = failureText(failure);
    co_await reportFailure(container, *account.accessToken, message, QStringLiteral("google_drive"), email);
    result.errorCode = errorTypeOfMessage(message);
    result.errorMessage = message;
    co_return result;
}

QCoro::Task<ConnectorResult> syncSelectedDrives(core::Container &container, QStringList driveIds)
{
    api::ConnectApi api(container);
    try {
        co_await api.syncDrives(driveIds);
        co_return ConnectorResult::success();
    } catch (...) {
        const QString message = failureText(std::current_exception());
        co_return ConnectorResult::error(message, errorTypeOfMessage(message));
    }
}

QCoro::Task<SlackConnectorResult> authenticateWithSlack(core::Container &container)
{
    api::ConnectApi api(container);
    SlackConnectorResult result;
    const Env &env = container.env();
    if (env.redirectUri.isEmpty()) {
        result.errorCode = QStringLiteral("CONFIGURATION");
        result.errorMessage = QStringLiteral("Slack redirect URI is not configured");
        co_return result;
    }
    platform::UrlOpener *browser = container.platform().find<platform::UrlOpener>();
    if (!browser) {
        result.errorCode = kAuthentication;
        result.errorMessage = QStringLiteral("No browser to open");
        co_return result;
    }
    // The desktop has to know which program takes the redirect back.
    if (platform::StandardDirs *dirs = container.platform().find<platform::StandardDirs>())
        platform::registerSchemeHandler(dirs->applicationSearchDirs(), dirs->applications(),
                                        QCoreApplication::applicationFilePath());

    QUrl page(container.get<ConnectorEndpoints>().slackAuthorizeUrl);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("client_id"), env.slackClientId);
    query.addQueryItem(QStringLiteral("scope"),
                       QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral(
                           "channels:history,groups:history,users:read,im:read,groups:read,channels:read"))));
    query.addQueryItem(QStringLiteral("redirect_uri"), QString::fromLatin1(QUrl::toPercentEncoding(env.redirectUri)));
    page.setQuery(query);

    const platform::SchemeAuthorizationResult authorization =
        co_await container.get<platform::SchemeAuthorization>().authorize(page, *browser, container.clock());
    using Outcome = platform::SchemeAuthorizationResult::Outcome;
    if (authorization.outcome != Outcome::Redirected) {
        const bool cancelled = authorization.outcome == Outcome::TimedOut || authorization.outcome == Outcome::Replaced;
        const bool noBrowser = authorization.outcome == Outcome::NoBrowser;
        result.errorCode = cancelled ? QStringLiteral("CANCELLED") : noBrowser ? kNoBrowserError : kAuthentication;
        result.errorMessage = cancelled ? QStringLiteral("Operation cancelled")
            : noBrowser                 ? kSlackNoBrowserMessage
                                        : QStringLiteral("The browser could not be opened");
        co_return result;
    }
    const platform::SchemeRedirect &redirect = authorization.redirect;
    const SlackRedirectVerdict verdict = slackRedirectVerdict(redirect.code, redirect.error, redirect.errorDescription);
    if (verdict.kind != SlackRedirectVerdict::Kind::Code) {
        result.errorCode = verdict.kind == SlackRedirectVerdict::Kind::Cancelled ? QStringLiteral("CANCELLED") : kAuthentication;
        result.errorMessage = verdict.text;
        co_return result;
    }
    try {
        const models::SlackExchangeCodeResponse answer = co_await api.exchangeSlackCode(verdict.text, env.redirectUri);
        if (answer.status) {
            result.isSuccess = true;
        } else {
            result.errorCode = kAuthentication;
            result.errorMessage = QStringLiteral("Failed to exchange code");
        }
    } catch (const api::CommonErrorResponse &error) {
        const QString message = error.messageText();
        result.errorCode = message.contains(QLatin1String("integration_slack.connected")) ? QStringLiteral("ALREADY_CONNECTED")
                                                                                          : kAuthentication;
        result.errorMessage = message;
    } catch (...) {
        result.errorCode = kAuthentication;
        result.errorMessage = failureText(std::current_exception());
    }
    co_return result;
}

QCoro::Task<SlackConnectorResult> fetchChannels(core::Container &container)
{
    api::ConnectApi api(container);
    SlackConnectorResult result;
    try {
        const models::SlackChannelsResponse answer = co_await api.slackChannels();
        result.isSuccess = true;
        result.channels = answer.data;
    } catch (...) {
        result.errorCode = kAuthentication;
        result.errorMessage = failureText(std::current_exception());
    }
    co_return result;
}

QCoro::Task<SlackConnectorResult> fetchChannelsAndSettings(core::Container &container)
{
    api::ConnectApi api(container);
    SlackConnectorResult result = co_await fetchChannels(container);
    if (!result.isSuccess)
        co_return result;
    try {
        const models::SlackSyncSettingsResponse answer = co_await api.slackSyncSettings();
        result.syncSettings = answer.data;
    } catch (...) {
        qCDebug(lcApp) << "The saved Slack channels could not be read";
    }
    co_return result;
}

QCoro::Task<SlackConnectorResult> updateSyncSettings(core::Container &container, QStringList channelIds)
{
    api::ConnectApi api(container);
    SlackConnectorResult result;
    try {
        const models::SlackSyncSettingsUpdateResponse answer = co_await api.updateSlackSyncSettings(channelIds);
        if (answer.isUpdated()) {
            result.isSuccess = true;
        } else {
            result.errorCode = kAuthentication;
            result.errorMessage = answer.data ? answer.data->message : QStringLiteral("Failed to update sync settings");
        }
    } catch (...) {
        result.errorCode = kAuthentication;
        result.errorMessage = failureText(std::current_exception());
    }
    co_return result;
}

QCoro::Task<std::optional<QString>> slackTeamName(core::Container &container)
{
    api::ConnectApi api(container);
    const models::ListConnectorResponse answer = co_await api.getListConnector();
    for (const models::ConnectorData &connector : answer.data) {
        if (connector.name == QStringLiteral("slack"))
            co_return connector.teamName;
    }
    throw std::runtime_error("No Slack connector in the workspace");
}

} // namespace connector_service
} // namespace kestrum::connectors
