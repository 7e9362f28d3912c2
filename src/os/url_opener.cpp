/*
 * Checks addresses before they reach the desktop. openInBrowser() goes through openExternalLink(),
 * which tests the scheme, reduces a mail link to known fields and calls the virtual open().
 * openLocalFile() makes its own check on the path and calls open() directly.
 */
#include "os/url_opener.h"

#include "core/logging.h"

#include <QCoro/QCoroTask>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrlQuery>

namespace kestrum::platform {

bool UrlOpener::isAllowedExternalLink(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

QUrl UrlOpener::safeExternalLink(const QUrl &url)
{
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) != 0)
        return url;
    static const QStringList kMailFields{QStringLiteral("subject"), QStringLiteral("body"), QStringLiteral("cc"),
                                         QStringLiteral("bcc")};
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    // The path is copied still encoded, so a `%3F` inside it stays part of the address and does
    // not begin a query.
    mail.setPath(url.path(QUrl::FullyEncoded), QUrl::StrictMode);
    if (url.hasQuery()) {
        const QUrlQuery given(url.query(QUrl::FullyEncoded));
        QUrlQuery kept;
        for (const auto &[key, value] : given.queryItems(QUrl::FullyEncoded)) {
            // Names are decoded and compared without regard to case: of `Subject=Hi&attach=x`,
            // Subject is kept with its value as given and attach is dropped.
            if (kMailFields.contains(QUrl::fromPercentEncoding(key.toUtf8()), Qt::CaseInsensitive))
                kept.addQueryItem(key, value);
        }
        if (!kept.isEmpty())
            mail.setQuery(kept.query(QUrl::FullyEncoded), QUrl::StrictMode);
    }
    return mail;
}

bool UrlOpener::openExternalLink(const QUrl &url)
{
    if (!isAllowedExternalLink(url)) {
        // Only the scheme is logged, which keeps the rest of the link out of the log.
        qCWarning(lcApp) << "refused to open a link of scheme" << url.scheme();
        return false;
    }
    return open(safeExternalLink(url));
}

QCoro::Task<bool> UrlOpener::openInBrowser(QUrl url)
{
    co_return openExternalLink(url);
}

bool UrlOpener::openLocalFile(const QString &path)
{
    const QFileInfo info(path);
    // A folder exists but is not a file, so it is refused as well.
    if (!info.exists() || !info.isFile())
        return false;
    return open(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool UrlOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace kestrum::platform
