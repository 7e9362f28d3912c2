#include "services/apis/api.h"

#include "core/container.h"
#include "core/json_query.h"
#include "core/logging.h"
#include "services/apis/network_failure.h"
#include "services/apis/request_cancelled.h"
#include "services/apis/session.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <coroutine>

namespace kestrum::api {

namespace {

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


} // namespace

// One running request. The coroutine that started it waits on `waiter`; it
// is resumed from the event loop, never from inside a signal of the reply.
struct Api::Pending {
    enum class Phase { Connecting, Sending, Receiving };
    enum class End { Open, Answered, Cancelled, TimedOut };

    QPointer<QNetworkReply> reply;
    QPointer<QTimer> timer;
    ApiTimeouts timeouts;
    Phase phase = Phase::Connecting;
    End end = End::Open;
    NetworkFailure::Kind timeoutKind = NetworkFailure::Kind::ReceiveTimeout;
    bool done = false;
    bool ownerGone = false;
    std::coroutine_handle<> waiter;
    QByteArray verb;
    QString path;
    std::optional<CancelToken> cancelToken; // its reason goes into the log

    // Marks the request done and resumes its coroutine on the next turn of
    // the event loop.
    static void complete(const std::shared_ptr<Pending> &self)
    {
        if (self->done)
            return;
        self->done = true;
        if (self->timer)
            self->timer->stop();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self] {
                if (auto waiter = std::exchange(self->waiter, {}))
                    waiter.resume();
            },
            Qt::QueuedConnection);
    }

    // Ends the request as `how` (a cancel or a time-out): aborts the reply,
    // which finishes it.
    void abortAs(End how)
    {
        if (done || end != End::Open)
            return;
        end = how;
        if (reply)
            reply->abort();
    }

    void enter(Phase next)
    {
        phase = next;
        if (!timer)
            return;
        std::optional<std::chrono::milliseconds> limit;
        switch (phase) {
        case Phase::Connecting:
            limit = timeouts.connect;
            break;
        case Phase::Sending:
            limit = timeouts.send;
            break;
        case Phase::Receiving:
            limit = timeouts.receive;
            break;
        }
        if (limit)
            timer->start(*limit);
        else
            timer->stop();
    }
};

struct Api::PendingAwaiter {
    Pending *pending;
    bool await_ready() const noexcept { return pending->done && !pending->waiter; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { pending->waiter = handle; }
    void await_resume() const noexcept {}
};

Api::Api(core::Container &container)
    : m_container(container)
    , m_client(std::make_unique<QNetworkAccessManager>())
{
    // No redirect to a less safe scheme, no cache, no cookies kept between
    // calls (each request turns cookies off below).
    m_client->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

Api::~Api()
{
    // The coroutines of running requests belong to callers that may be going
    // away too: they are resumed later with RequestCancelled and touch
    // nothing of this object.
    for (const std::shared_ptr<Pending> &pending : m_pending) {
        pending->ownerGone = true;
        if (pending->reply) {
            QObject::disconnect(pending->reply, nullptr, nullptr, nullptr);
            pending->reply->abort();
        }
        Pending::complete(pending);
    }
    m_pending.clear();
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
        pending->abortAs(Pending::End::Cancelled);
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

    auto pending = std::make_shared<Pending>();
    pending->verb = request.verb();
    pending->path = pathForLog(request.url());
    QByteArray sentAuthorization;
    pending->reply = startRequest(request, &sentAuthorization);
    m_pending.push_back(pending);
    watch(pending, request.timeoutOverride().value_or(m_timeouts), request.bodyBytes().has_value());

    CancelToken::Subscription cancelled;
    if (request.cancelToken()) {
        std::weak_ptr<Pending> weak = pending;
        pending->cancelToken = request.cancelToken();
        cancelled = request.cancelToken()->onCancel([weak] {
            if (auto self = weak.lock())
                self->abortAs(Pending::End::Cancelled);
        });
    }

    co_await PendingAwaiter{pending.get()};

    cancelled.reset();
    if (pending->ownerGone)
        throw RequestCancelled();
    forget(pending.get());
    co_return Exchange{finish(*pending), std::move(sentAuthorization)};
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

    return request.bodyBytes() ? m_client->sendCustomRequest(networkRequest, request.verb(), *request.bodyBytes())
                               : m_client->sendCustomRequest(networkRequest, request.verb());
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

void Api::watch(const std::shared_ptr<Pending> &pending, const ApiTimeouts &timeouts, bool hasBody)
{
    QNetworkReply *reply = pending->reply;
    pending->timeouts = timeouts;
    pending->timer = new QTimer(reply);
    pending->timer->setSingleShot(true);
    std::weak_ptr<Pending> weak = pending;

    QObject::connect(pending->timer, &QTimer::timeout, reply, [weak] {
        auto self = weak.lock();
        if (!self)
            return;
        switch (self->phase) {
        case Pending::Phase::Connecting:
            self->timeoutKind = NetworkFailure::Kind::ConnectTimeout;
            break;
        case Pending::Phase::Sending:
            self->timeoutKind = NetworkFailure::Kind::SendTimeout;
            break;
        case Pending::Phase::Receiving:
            self->timeoutKind = NetworkFailure::Kind::ReceiveTimeout;
            break;
        }
        self->abortAs(Pending::End::TimedOut);
    });
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [weak, hasBody](qint64 sent, qint64) {
        auto self = weak.lock();
        if (!self || !hasBody || sent <= 0 || self->phase == Pending::Phase::Receiving)
            return;
        self->enter(Pending::Phase::Sending); // every piece that goes out restarts the send limit
    });
    QObject::connect(reply, &QNetworkReply::requestSent, reply, [weak] {
        if (auto self = weak.lock(); self && self->phase != Pending::Phase::Receiving)
            self->enter(Pending::Phase::Receiving);
    });
    const auto received = [weak] {
        if (auto self = weak.lock())
            self->enter(Pending::Phase::Receiving); // every piece that comes in restarts the receive limit
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, received);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, received);
    QObject::connect(reply, &QNetworkReply::finished, reply, [weak] {
        if (auto self = weak.lock()) {
            if (self->end == Pending::End::Open)
                self->end = Pending::End::Answered;
            Pending::complete(self);
        }
    });
    pending->enter(Pending::Phase::Connecting);
}

ApiResponse Api::finish(Pending &pending)
{
    QNetworkReply *reply = pending.reply;
    if (reply)
        reply->deleteLater();

    if (pending.end == Pending::End::Cancelled) {
        // Through its token (with the token's reason), or by cancelAll().
        const QString reason = pending.cancelToken && pending.cancelToken->isCancelled()
            ? pending.cancelToken->reason()
            : QStringLiteral("all requests of the object cancelled");
        qCDebug(lcNet) << pending.verb << pending.path << "cancelled:" << reason;
        throw RequestCancelled();
    }
    if (pending.end == Pending::End::TimedOut) {
        NetworkFailure failure(pending.timeoutKind);
        qCWarning(lcNet) << pending.verb << pending.path << "timed out:" << failure.message();
        throw failure;
    }
    if (!reply)
        throw NetworkFailure(NetworkFailure::Kind::Unknown);

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (error != QNetworkReply::NoError && !(status.isValid() && isAnswerError(error))) {
        NetworkFailure failure(failureKind(error), errorName(error));
        qCWarning(lcNet) << pending.verb << pending.path << "failed:" << failure.detail();
        throw failure;
    }

    ApiResponse response;
    response.statusCode = status.isValid() ? status.toInt() : 0;
    response.statusMessage = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    response.headers = reply->rawHeaderPairs();
    response.body = reply->readAll();
    qCDebug(lcNet) << pending.verb << pending.path << response.status();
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
