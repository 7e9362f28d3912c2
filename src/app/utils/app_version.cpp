/*
 * Compares a published version with the installed one and raises a flag that screens bind to.
 * checkForUpdate() starts check() and returns at once; check() awaits both versions in turn and
 * calls showDialogForDetail() when the published one is newer. As getLatestVersion() yields
 * nothing here, check() can raise the flag only where a subclass overrides it.
 */
#include "app/utils/app_version.h"

#include "core/container.h"
#include "core/coro.h"
#include "core/logging.h"
#include "os/device_info.h"
#include "os/platform_services.h"
#include "os/url_opener.h"

#include "core/env_config.h"

namespace kestrum {

namespace {

// One unreadable part discards the whole version: "1.x" and "1..2" give nothing, and so does an
// empty text, which splits into one empty part.
std::optional<QList<qint64>> versionParts(const QString &version)
{
    QList<qint64> parts;
    for (const QString &text : version.split(QLatin1Char('.'))) {
        bool ok = false;
        const qint64 part = text.trimmed().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        parts << part;
    }
    return parts;
}

} // namespace

AppVersion::AppVersion(core::Container &container)
    : m_container(container)
{
}

QCoro::Task<QString> AppVersion::getInstalledVersion()
{
    if (auto *device = m_container.platform().find<platform::DeviceInfo>())
        co_return device->appVersion();
    co_return QString::fromLatin1(config::kAppVersion);
}

QCoro::Task<std::optional<QString>> AppVersion::getLatestVersion()
{
    co_return std::nullopt;
}

bool AppVersion::isNewerVersion(const QString &latest, const QString &installed)
{
    const auto latestParts = versionParts(latest);
    const auto installedParts = versionParts(installed);
    if (!latestParts || !installedParts)
        return false;
    for (qsizetype i = 0; i < latestParts->size(); ++i) {
        // Reached only while all earlier parts are equal, so an extra part decides: 1.2.1 is newer
        // than 1.2.
        if (i >= installedParts->size())
            return true;
        const qint64 mine = installedParts->at(i);
        const qint64 theirs = latestParts->at(i);
        if (mine < theirs)
            return true;
        if (mine > theirs)
            return false;
    }
    return false;
}

QCoro::Task<void> AppVersion::check()
{
    // The object may be destroyed while the coroutine is suspended, so the guard is tested after
    // each co_await, before members are used again.
    core::AliveGuard alive(this);
    const std::optional<QString> latest = co_await getLatestVersion();
    if (!alive)
        co_return;
    const QString installed = co_await getInstalledVersion();
    if (!alive)
        co_return;
    if (latest && isNewerVersion(*latest, installed))
        showDialogForDetail();
}

void AppVersion::checkForUpdate()
{
    core::spawn(check(), "version check");
}

void AppVersion::showDialogForDetail()
{
    // Repeated calls emit nothing, and nothing here lowers the flag again.
    if (m_updateRequired)
        return;
    m_updateRequired = true;
    Q_EMIT updateRequiredChanged();
}

QUrl AppVersion::storePageUrl() const
{
    return QUrl(m_container.env().webBaseUrl);
}

bool AppVersion::openStorePage()
{
    auto *opener = m_container.platform().find<platform::UrlOpener>();
    const QUrl page = storePageUrl();
    if (!opener || !platform::UrlOpener::isAllowedExternalLink(page))
        return false;
    return opener->openExternalLink(page);
}

} // namespace kestrum
