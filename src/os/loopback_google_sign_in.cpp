#include "os/loopback_google_sign_in.h"

#include "core/clock.h"
#include "core/completion.h"
#include "core/logging.h"
#include "core/watched_reply.h"
#include "os/oauth_loopback.h"
#include "os/url_opener.h"

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

namespace kestrum::platform {

namespace {

using Outcome = GoogleSignInResult::Outcome;

bool isHttpAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

GoogleSignInResult endedAs(Outcome outcome)
{
    return GoogleSignInResult{outcome, std::nullopt};
}

// What ended the wait: the redirect of this attempt and its socket, or the
// end of the time limit.
struct Arrival {
    bool timedOut = false;
    std::optional<oauth::RedirectRequest> request;
    QPointer<QTcpSocket> socket;
};

void answer(QTcpSocket *socket, bool signedIn)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    // The socket outlives the listener until the page is out.
    socket->setParent(nullptr);
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(5000, socket, &QObject::deleteLater);
    socket->write(oauth::answerPage(signedIn));
    socket->disconnectFromHost();
}

} // namespace

QCoro::Task<GoogleSignInResult> LoopbackGoogleSignIn::signIn(GoogleSignInSettings settings, UrlOpener &browser,
                                                             core::Clock &clock)
{
    if (!isHttpAddress(settings.authorizeUrl) || !isHttpAddress(settings.tokenUrl) || settings.clientId.isEmpty()) {
        qCWarning(lcApp) << "Google sign-in is not configured";
        co_return endedAs(Outcome::Failed);
    }

    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        qCWarning(lcApp) << "Google sign-in: cannot listen on the loopback address:" << server.errorString();
        co_return endedAs(Outcome::Failed);
    }
    const QString redirectUri = QStringLiteral("http://127.0.0.1:%1%2").arg(QString::number(server.serverPort()), kCallbackPath);
    const QByteArray verifier = oauth::newCodeVerifier();
    const QString state = QString::fromLatin1(oauth::randomUrlSafe(32));

    QUrl authorize = settings.authorizeUrl;
    QUrlQuery query(authorize);
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("client_id"), settings.clientId);
    query.addQueryItem(QStringLiteral("redirect_uri"), redirectUri);
    query.addQueryItem(QStringLiteral("scope"), settings.scopes.join(u' '));
    query.addQueryItem(QStringLiteral("state"), state);
    query.addQueryItem(QStringLiteral("code_challenge"), QString::fromLatin1(oauth::codeChallenge(verifier)));
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    query.addQueryItem(QStringLiteral("prompt"), QStringLiteral("select_account"));
    authorize.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);

    core::Completion<Arrival> arrived;
    // The connections held open, oldest first, with what each sent so far
    // and the timer that drops it when it sends no whole request in time.
    struct Held {
        QByteArray bytes;
        std::unique_ptr<core::ClockTimer> idle;
    };
    std::map<QTcpSocket *, Held> received;
    std::deque<QTcpSocket *> order;
    const auto drop = [&received, &order](QTcpSocket *socket) {
        received.erase(socket);
        std::erase(order, socket);
        socket->abort();
        socket->deleteLater();
    };
    std::unique_ptr<core::ClockTimer> limit = clock.createTimer();
    limit->setSingleShot(true);
    QObject context;
    QObject::connect(limit.get(), &core::ClockTimer::timeout, &context, [&arrived] {
        arrived.complete(Arrival{true, std::nullopt, nullptr});
    });
    // What a held connection sent so far is read: the redirect of this
    // attempt ends the wait; any other whole request is told no.
    const auto take = [&](QTcpSocket *socket) {
        if (arrived.isCompleted())
            return;
        const auto known = received.find(socket);
        if (known == received.end())
            return;
        QByteArray &bytes = known->second.bytes;
        bytes += socket->read(oauth::kMaxRequestHead + 1 - bytes.size());
        if (!oauth::requestHeadEnded(bytes))
            return;
        std::optional<oauth::RedirectRequest> request = oauth::parseRedirectRequest(bytes);
        if (request && request->path == kCallbackPath && request->value(QStringLiteral("state")) == state) {
            known->second.idle.reset();
            arrived.complete(Arrival{false, std::move(request), socket});
            return;
        }
        // Another program on this machine, or a page the browser asked for
        // by itself: it is told no, and the attempt waits on for its own
        // redirect.
        qCWarning(lcApp) << "Google sign-in: the listener refused a request that is not this attempt's redirect";
        received.erase(known);
        std::erase(order, socket);
        answer(socket, false);
    };
    // Room for one more: what the held connections sent is read first (a
    // browser sends its request as soon as it is connected); then the
    // oldest that sent nothing goes, else the oldest.
    const auto makeRoom = [&] {
        const std::deque<QTcpSocket *> held = order;
        for (QTcpSocket *socket : held) {
            if (socket->bytesAvailable() > 0)
                take(socket);
        }
        while (!arrived.isCompleted() && int(order.size()) >= kMaxOpenConnections) {
            const auto silent = std::find_if(order.cbegin(), order.cend(),
                                             [&received](QTcpSocket *socket) { return received[socket].bytes.isEmpty(); });
            drop(silent != order.cend() ? *silent : order.front());
        }
    };
    QObject::connect(&server, &QTcpServer::newConnection, &context, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            if (int(order.size()) >= kMaxOpenConnections)
                makeRoom();
            if (arrived.isCompleted() || !socket->peerAddress().isLoopback()) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            Held &held = received[socket];
            order.push_back(socket);
            held.idle = clock.createTimer();
            held.idle->setSingleShot(true);
            // Dropped after its timer's signal, which the drop destroys.
            QObject::connect(held.idle.get(), &core::ClockTimer::timeout, &context, [&, socket] {
                QMetaObject::invokeMethod(
                    &context, [&, socket] {
                        if (received.count(socket) > 0)
                            drop(socket);
                    }, Qt::QueuedConnection);
            });
            held.idle->start(int(std::chrono::milliseconds(kIdleLimit).count()));
            QObject::connect(socket, &QTcpSocket::disconnected, &context, [&received, &order, socket] {
                if (received.erase(socket) > 0) {
                    std::erase(order, socket);
                    socket->deleteLater();
                }
            });
            QObject::connect(socket, &QTcpSocket::readyRead, &context, [&take, socket] { take(socket); });
            // Bytes that came with the connection are read at once.
            if (socket->bytesAvailable() > 0)
                take(socket);
        }
    });

    const bool opened = co_await browser.openInBrowser(authorize);
    if (!opened) {
        qCWarning(lcApp) << "Google sign-in: the browser could not be opened";
        co_return endedAs(Outcome::NoBrowser);
    }
    limit->start(int(std::chrono::milliseconds(kTimeLimit).count()));

    const Arrival arrival = co_await arrived;
    limit->stop();
    // One request only: nobody else reaches the listener from here on.
    server.close();
    std::vector<QTcpSocket *> others;
    for (const auto &[socket, held] : received) {
        if (socket != arrival.socket.data())
            others.push_back(socket);
    }
    received.clear();
    order.clear();
    for (QTcpSocket *socket : others)
        socket->abort();

    if (arrival.timedOut) {
        qCInfo(lcApp) << "Google sign-in: no answer from the browser in time";
        co_return endedAs(Outcome::TimedOut);
    }
    // Only the redirect of this attempt (its path and its state) ends the wait.
    const oauth::RedirectRequest &redirect = *arrival.request;
    const QString code = redirect.value(QStringLiteral("code"));
    if (redirect.has(QStringLiteral("error")) || code.isEmpty()) {
        qCInfo(lcApp) << "Google sign-in: the provider sent no code back";
        answer(arrival.socket, false);
        co_return endedAs(Outcome::Cancelled);
    }
    answer(arrival.socket, true);

    // Form encoding by hand: every value percent-encoded, "+" included.
    const QByteArray form = "grant_type=authorization_code&code=" + QUrl::toPercentEncoding(code)
        + "&client_id=" + QUrl::toPercentEncoding(settings.clientId)
        + "&redirect_uri=" + QUrl::toPercentEncoding(redirectUri) + "&code_verifier=" + verifier;
    QNetworkRequest request(settings.tokenUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setRawHeader("Accept", "application/json");
    // The code and the proof key go to the token address only: a redirect
    // is an answer like any other, never followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    core::ReplyLimits limits = core::ReplyLimits::all(kExchangeLimit);
    limits.maxBytes = kMaxAnswerBytes;
    core::WatchedReply watched(m_network.post(request, form), limits, clock);
    // The answer is taken as it arrives and the network reads no further
    // ahead than a piece: a flood waits in the connection, not in the
    // memory, until the size limit ends it.
    QByteArray body;
    bool overLimit = false;
    QNetworkReply *reply = watched.reply();
    core::limitReadAhead(reply, kReadPieceBytes);
    const auto takeAnswer = [&body, &overLimit, &watched] {
        QNetworkReply *taken = watched.reply();
        if (overLimit || !taken)
            return;
        body += taken->read(kMaxAnswerBytes + 1 - body.size());
        if (body.size() > kMaxAnswerBytes) {
            overLimit = true;
            body.clear();
            watched.cancel();
        }
    };
    const QMetaObject::Connection taking = QObject::connect(reply, &QNetworkReply::readyRead, reply, takeAnswer);
    co_await watched.finished();
    QObject::disconnect(taking);
    reply = watched.reply();
    if (watched.end() == core::WatchedReply::End::TimedOut)
        co_return endedAs(Outcome::TimedOut);
    if (overLimit) {
        qCWarning(lcApp) << "Google sign-in: the token answer is larger than" << kMaxAnswerBytes << "bytes";
        co_return endedAs(Outcome::Failed);
    }
    if (watched.end() != core::WatchedReply::End::Finished || !reply) {
        co_return endedAs(Outcome::Failed);
    }
    takeAnswer();
    if (overLimit)
        co_return endedAs(Outcome::Failed);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200) {
        qCWarning(lcApp) << "Google sign-in: the token exchange failed with status" << status;
        co_return endedAs(Outcome::Failed);
    }
    std::optional<QString> idToken = oauth::idTokenOf(body);
    if (!idToken) {
        qCWarning(lcApp) << "Google sign-in: the token answer holds no ID token";
        co_return endedAs(Outcome::Failed);
    }
    co_return GoogleSignInResult{Outcome::SignedIn, std::move(idToken), oauth::accessTokenOf(body)};
}

} // namespace kestrum::platform
