/*
 * Follows a chain of redirects one request at a time until one points to the application's own
 * scheme, and returns that address as it was sent.
 */
#include "harness/slack_return.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>

namespace kestrum::testing {

QString slackReturnAddress(const QUrl &authorizePage)
{
    QNetworkAccessManager manager;
    QUrl address = authorizePage;
    for (int hop = 0; hop < 4; ++hop) {
        QNetworkRequest request(address);
        // Redirects are not followed automatically, so each Location header can be read here.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *reply = manager.get(request);
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000))
            return QString();
        const QByteArray location = reply->rawHeader("Location");
        reply->deleteLater();
        if (location.isEmpty())
            return QString();
        // A relative Location is resolved against the address just requested.
        const QUrl next = address.resolved(QUrl::fromEncoded(location));
        if (next.scheme() == QLatin1String("kestrum"))
            return QString::fromUtf8(location);
        address = next;
    }
    return QString();
}

} // namespace kestrum::testing
