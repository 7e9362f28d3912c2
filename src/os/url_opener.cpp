#include "os/url_opener.h"

#include "core/logging.h"

#include <QCoro/QCoroTask>
#include <QDesktopServices>
#include <QFileInfo>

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

bool UrlOpener::openExternalLink(const QUrl &url)
{
    if (!isAllowedExternalLink(url)) {
        qCWarning(lcApp) << "refused to open a link of scheme" << url.scheme();
        return false;
    }
    return open(url);
}

QCoro::Task<bool> UrlOpener::openInBrowser(QUrl url)
{
    co_return openExternalLink(url);
}

bool UrlOpener::openLocalFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return false;
    return open(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool UrlOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace kestrum::platform
