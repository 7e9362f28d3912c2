/*
 * Reduces a web address to one comparable string, which makes the origin test a plain string
 * comparison.
 */
#include "core/web_origin.h"

namespace kestrum::core {

QString originOf(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return QString();
    const int port = url.port(scheme == u"https" ? 443 : 80);
    return scheme + QStringLiteral("://") + url.host().toLower() + u':' + QString::number(port);
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const QString origin = originOf(a);
    // Two addresses without an origin both give an empty string, and must not count as the same.
    return !origin.isEmpty() && origin == originOf(b);
}

} // namespace kestrum::core
