#include "harness/fetching_browser.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace kestrum::testing {

bool FetchingBrowser::open(const QUrl &url)
{
    opened.append(url);
    if (missing)
        return false;
    if (!answers)
        return true;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply *reply = m_manager.get(request);
    QObject::connect(reply, &QNetworkReply::redirected, reply, [this, reply](const QUrl &target) {
        opened.append(target);
        if (rewrite) {
            // A different address than the one sent: fetch it instead.
            const QUrl changed = rewrite(target);
            if (changed != target) {
                reply->abort();
                open(changed);
                return;
            }
        }
        Q_EMIT reply->redirectAllowed();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
        if (reply->error() != QNetworkReply::OperationCanceledError) {
            lastStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            lastPage = reply->readAll();
            finished = true;
        }
        reply->deleteLater();
    });
    return true;
}

} // namespace kestrum::testing
