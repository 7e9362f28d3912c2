/*
 * Checks a text as an address and hands it to the platform's opener, reporting whether it was
 * opened.
 */
#include "widgets/commons/url_launcher_utils.h"

#include "core/logging.h"
#include "os/platform_services.h"
#include "os/url_opener.h"

#include <QUrl>

namespace kestrum {

UrlLauncherUtils::UrlLauncherUtils(core::Container &container)
    : m_container(container)
{
}

bool UrlLauncherUtils::launchURL(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // A text like "help/page" is a valid relative URL, so the scheme needs its own test.
    if (!url.isValid() || url.scheme().isEmpty()) {
        qCWarning(lcApp).noquote() << QStringLiteral("Error launching URL: ")
                                          + (text.trimmed().isEmpty() ? QStringLiteral("empty address")
                                             : url.isValid()          ? QStringLiteral("no scheme")
                                                                      : url.errorString());
        return false;
    }
    auto *opener = m_container.platform().find<platform::UrlOpener>();
    // A missing opener or a disallowed link returns false without a log entry.
    if (!opener || !platform::UrlOpener::isAllowedExternalLink(url))
        return false;
    return opener->openExternalLink(url);
}

} // namespace kestrum
