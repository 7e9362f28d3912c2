#include "services/apis/api.h"

#include "core/container.h"
#include "core/json.h"
#include "core/json_kinds.h"
#include "core/json_query.h"
#include "core/json_value.h"
#include "core/logging.h"
#include "services/apis/network_failure.h"
#include "services/apis/request_cancelled.h"
#include "services/apis/session.h"
#include "core/web_origin.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopeGuard>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace kestrum::api {

namespace {

// What the network may hold for an answer before it is taken.
constexpr qint64 kReadBufferBytes = 1024 * 1024;

// The mark of a reply whose redirect to another origin was refused.
constexpr char kRedirectRefused[] = "kestrumRedirectRefused";

// The errors Qt reports for an answer with an error status (the service did
// answer): 4xx and 5xx map to these, 400 to ProtocolInvalidOperationError
// and 407 to ProxyAuthenticationRequiredError.
bool isAnswerError(QNetworkReply::NetworkError error)
{
    const int code = int(error);
    return (code >= 201 && code <= 299) || (code >= 401 && code <= 499)
        || error == QNetworkReply::ProtocolInvalidOperationError
        || error == QNetworkReply::ProxyAuthenticationRequiredError;
}

NetworkFailure::Kind failureKind(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::SslHandshakeFailedError:
        return NetworkFailure::Kind::BadCertificate;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return NetworkFailure::Kind::ConnectionError;
    default:
        return NetworkFailure::Kind::Unknown;
    }
}

QString errorName(QNetworkReply::NetworkError error)
{
    const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(int(error));
    return name ? QString::fromLatin1(name) : QString::number(int(error));
}

// The path of an address, for the log: no host, no query (a query may hold
// search words or a web address), never a token.
QString pathForLog(const QString &url)
{
    return QUrl(url).path();
}

// A header value as it may go out: control characters (a line break would
// start a header of its own) are dropped. Never a null array: Qt drops a
// header whose value is null, and an empty "X-Org-Id" must still go out.
QByteArray headerValue(QByteArray value)
{
    value.removeIf([](char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f; });
    return value.isNull() ? QByteArray("", 0) : value;
}


// Ends every running request as RequestCancelled. The coroutines of running
// requests belong to callers that may be going away too: they are resumed
// later and touch nothing of the object or its container.
template <class Running>
void abandon(Running &pending)
{
    for (const auto &request : std::exchange(pending, {})) {
        request->ownerGone = true;
        request->canceller.cancel();
    }
}

} // namespace

// One running request, as the object sees it: cancelAll() and the
// destructor end it through `canceller`.
struct Api::Pending {
    core::WatchedReply::Canceller canceller;
    bool ownerGone = false;
};

Api::Api(core::Container &container)
    : m_container(container)
    , m_client(std::make_unique<QNetworkAccessManager>())
{
    // No cache, no cookies kept between calls (each request turns cookies
    // off below); every redirect is looked at (startRequest).
    m_client->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    // An object held by a coroutine (a local of its frame) may outlive the
    // container: its running requests end with it, not at their answers,
    // which would resume their callers into the state and services gone.
    QObject::connect(&container, &QObject::destroyed, m_client.get(), [this] { abandon(m_pending); });
}

Api::~Api()
{
    abandon(m_pending);
}

QString Api::orgId() const
{
    return workspaceId();
}

QByteArray Api::bearerToken() const
{
    return m_container.get<Session>().bearerToken().toUtf8();
}

QString Api::workspaceId() const
{
    return m_container.get<Session>().workspaceId();
}

void Api::applyUnauthorizedRule(const QByteArray &verb, const QString &url)
{
    m_container.get<Session>().tokenRejected(verb, pathForLog(url));
}

void Api::cancelAll()
{
    const auto running = m_pending;
    for (const std::shared_ptr<Pending> &pending : running)
        pending->canceller.cancel();
}

QCoro::Task<ApiResponse> Api::send(ApiRequest request)
{
    auto running = exchange(std::move(request));
    Exchange done = co_await std::move(running);
    co_return std::move(done.response);
}

QCoro::Task<Api::Exchange> Api::exchange(ApiRequest request)
{
    if (const auto &token = request.cancelToken(); token && token->isCancelled()) {
        qCDebug(lcNet) << request.verb() << pathForLog(request.url()) << "cancelled before it started:"
                       << token->reason();
        throw RequestCancelled();
    }

    const QByteArray verb = request.verb();
    const QString path = pathForLog(request.url());
    QByteArray sentAuthorization;
    core::ReplyLimits limits = request.timeoutOverride().value_or(m_timeouts).replyLimits();
    limits.maxBytes = kMaxAnswerBytes;
    core::WatchedReply watched(startRequest(request, &sentAuthorization), limits);
    // The body is taken as it arrives, and the network is read no faster
    // than that: a flood waits in the connection, not in the memory, until
    // the size limit ends it.
    QByteArray body;
    bool overLimit = false;
    QMetaObject::Connection taking;
    if (QNetworkReply *reply = watched.reply()) {
        core::limitReadAhead(reply, kReadBufferBytes);
        taking = QObject::connect(reply, &QNetworkReply::readyRead, reply,
                                  [reply, &body, &overLimit, canceller = watched.canceller()] {
            if (overLimit)
                return;
            json::appendForParsing(body, reply->readAll());
            if (body.size() > kMaxAnswerBytes) {
                overLimit = true;
                body.clear();
                canceller.cancel();
            }
        });
    }
    const auto unhook = qScopeGuard([&taking] { QObject::disconnect(taking); });
    auto pending = std::make_shared<Pending>();
    pending->canceller = watched.canceller();
    m_pending.push_back(pending);

    CancelToken::Subscription cancelled;
    if (request.cancelToken())
        cancelled = request.cancelToken()->onCancel([canceller = watched.canceller()] { canceller.cancel(); });

    co_await watched.finished();

    cancelled.reset();
    if (pending->ownerGone)
        throw RequestCancelled();
    forget(pending.get());
    QObject::disconnect(taking);
    if (overLimit) {
        qCWarning(lcNet) << verb << path << "answer refused: larger than" << kMaxAnswerBytes << "bytes";
        throw NetworkFailure(NetworkFailure::Kind::AnswerTooLarge);
    }
    co_return Exchange{finish(watched, verb, path, request.cancelToken(), std::move(body)), std::move(sentAuthorization)};
}

QNetworkReply *Api::startRequest(const ApiRequest &request, QByteArray *sentAuthorization)
{
    QUrl url(request.url());
    if (request.queryParameters())
        url = json::withQuery(url, *request.queryParameters());

    QNetworkRequest networkRequest(url);
    networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

    const ApiHeaders &rule = request.headerRule();
    if (sentAuthorization)
        sentAuthorization->clear();
    if (rule.sendsAuthorization()) {
        const QByteArray authorization = bearerToken();
        networkRequest.setRawHeader(QByteArrayLiteral("Authorization"), headerValue(authorization));
        if (sentAuthorization)
            *sentAuthorization = authorization;
    }
    switch (rule.workspace()) {
    case ApiHeaders::Workspace::None:
        break;
    case ApiHeaders::Workspace::Current:
        networkRequest.setRawHeader(QByteArrayLiteral("X-Org-Id"), headerValue(orgId().toUtf8()));
        break;
    case ApiHeaders::Workspace::Given:
        networkRequest.setRawHeader(QByteArrayLiteral("X-Org-Id"), headerValue(rule.workspaceId().toUtf8()));
        break;
    case ApiHeaders::Workspace::GivenWhenNotEmpty:
        if (!rule.workspaceId().isEmpty())
            networkRequest.setRawHeader(QByteArrayLiteral("X-Org-Id"), headerValue(rule.workspaceId().toUtf8()));
        break;
    }
    if (request.bodyBytes())
        networkRequest.setRawHeader(QByteArrayLiteral("Content-Type"), request.contentType());
    for (const auto &[name, value] : rule.extra())
        networkRequest.setRawHeader(name, headerValue(value));

    // The headers (the token, the workspace) go with every hop and a body
    // is sent again: a redirect is followed only within the request's own
    // origin. One elsewhere ends the request before anything goes there.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply *reply = request.bodyBytes()
        ? m_client->sendCustomRequest(networkRequest, request.verb(), *request.bodyBytes())
        : m_client->sendCustomRequest(networkRequest, request.verb());
    QObject::connect(reply, &QNetworkReply::redirected, reply,
                     [reply, origin = url, verb = request.verb()](const QUrl &target) {
        if (core::sameOrigin(origin, target)) {
            Q_EMIT reply->redirectAllowed();
            return;
        }
        qCWarning(lcNet) << verb << pathForLog(origin.toString()) << "was redirected to another origin; not followed";
        reply->setProperty(kRedirectRefused, true);
        reply->abort();
    });
    return reply;
}

bool Api::redirectRefused(const QNetworkReply *reply)
{
    return reply && reply->property(kRedirectRefused).toBool();
}

void Api::checkUnauthorized(int statusCode, const QByteArray &verb, const QString &url,
                            std::optional<QByteArray> sentAuthorization)
{
    if (statusCode != 401)
        return;
    if (sentAuthorization) {
        // Only the stored token's own 401 says the sign-in is no longer
        // good. "Bearer " alone carried no token.
        const QByteArray stored = bearerToken();
        const bool carriedToken = sentAuthorization->size() > QByteArrayView("Bearer ").size();
        if (!carriedToken || *sentAuthorization != stored) {
            qCDebug(lcNet) << verb << pathForLog(url) << "answered 401 for"
                           << (carriedToken ? "a token no longer stored" : "no token") << "- sign-in left alone";
            return;
        }
    }
    applyUnauthorizedRule(verb, url);
}

bool Api::isStatusError(QNetworkReply::NetworkError error)
{
    return isAnswerError(error);
}

NetworkFailure Api::transportFailure(QNetworkReply::NetworkError error)
{
    return NetworkFailure(failureKind(error), errorName(error));
}

NetworkFailure::Kind Api::timeoutKind(core::WatchedReply::Phase phase)
{
    switch (phase) {
    case core::WatchedReply::Phase::Connecting:
        return NetworkFailure::Kind::ConnectTimeout;
    case core::WatchedReply::Phase::Sending:
        return NetworkFailure::Kind::SendTimeout;
    case core::WatchedReply::Phase::WaitingForAnswer:
    case core::WatchedReply::Phase::Receiving:
    case core::WatchedReply::Phase::Finished:
        break;
    }
    return NetworkFailure::Kind::ReceiveTimeout;
}

ApiResponse Api::finish(const core::WatchedReply &watched, const QByteArray &verb, const QString &path,
                        const std::optional<CancelToken> &token, QByteArray body)
{
    if (watched.end() == core::WatchedReply::End::Cancelled) {
        // Through its token (with the token's reason), or by cancelAll().
        const QString reason = token && token->isCancelled() ? token->reason()
                                                              : QStringLiteral("all requests of the object cancelled");
        qCDebug(lcNet) << verb << path << "cancelled:" << reason;
        throw RequestCancelled();
    }
    if (watched.end() == core::WatchedReply::End::TimedOut) {
        NetworkFailure failure(timeoutKind(watched.timedOutIn().value_or(core::WatchedReply::Phase::Receiving)));
        qCWarning(lcNet) << verb << path << "timed out:" << failure.message();
        throw failure;
    }
    if (watched.end() == core::WatchedReply::End::TooLarge) {
        NetworkFailure failure(NetworkFailure::Kind::AnswerTooLarge);
        qCWarning(lcNet) << verb << path << "answer refused: larger than" << kMaxAnswerBytes << "bytes";
        throw failure;
    }
    QNetworkReply *reply = watched.reply();
    if (!reply)
        throw NetworkFailure(NetworkFailure::Kind::Unknown);
    if (redirectRefused(reply))
        throw NetworkFailure(NetworkFailure::Kind::RedirectRefused);

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (error != QNetworkReply::NoError && !(status.isValid() && isAnswerError(error))) {
        NetworkFailure failure(failureKind(error), errorName(error));
        qCWarning(lcNet) << verb << path << "failed:" << failure.detail();
        throw failure;
    }

    ApiResponse response;
    response.statusCode = status.isValid() ? status.toInt() : 0;
    response.statusMessage = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    response.headers = reply->rawHeaderPairs();
    json::appendForParsing(body, reply->readAll());
    response.body = std::move(body);
    qCDebug(lcNet) << verb << path << response.status();
    return response;
}

void Api::forget(const Pending *pending)
{
    std::erase_if(m_pending, [pending](const std::shared_ptr<Pending> &entry) { return entry.get() == pending; });
}

QCoro::Task<ApiResponse> Api::wrapE(ApiRequest request)
{
    const QByteArray verb = request.verb();
    const QString url = request.url();
    auto running = exchange(std::move(request));
    Exchange done = co_await std::move(running);
    checkUnauthorized(done.response.statusCode, verb, url, std::move(done.sentAuthorization));
    co_return std::move(done.response);
}

QCoro::Task<ApiResponse> Api::callChecked(ApiRequest request)
{
    ApiResponse response = co_await wrapE(std::move(request));
    if (!response.isSuccess())
        throw errorOf(response);
    co_return response;
}

QCoro::Task<void> Api::callWithoutResult(ApiRequest request)
{
    const ApiResponse response = co_await callChecked(std::move(request));
    if (response.body.trimmed().isEmpty())
        co_return;
    try {
        const json::Json body = json::parse(response.body);
        if (!body.is_object())
            throw json::DecodeError(std::string("expected an object, found ") + json::kindName(body));
    } catch (const json::DecodeError &error) {
        throw unreadable(error);
    }
}

CommonErrorResponse Api::errorOf(const ApiResponse &response)
{
    CommonErrorResponse error;
    try {
        error = commonErrorResponseFromJson(json::BodyText(response.body));
    } catch (const json::DecodeError &) {
        // Not the service's error object (a gateway's page, an empty body,
        // a value of another type): keep what the object holds, if it is
        // one, and take the status from the status line.
        error = CommonErrorResponse(response.status(), std::nullopt);
        try {
            const json::Json body = json::parse(response.body);
            if (const json::Json *message = json::find(body, "message"); message && message->is_string())
                error.message = json::toQString(message->get_ref<const std::string &>());
        } catch (const json::DecodeError &) {
        }
    }
    error.httpStatus = response.status();
    return error;
}

ResponseFormatError Api::unreadable(const json::DecodeError &error)
{
    qCWarning(lcNet) << "unreadable answer:" << error.what();
    return ResponseFormatError(error.what());
}

} // namespace kestrum::api
