/*
 * Resolves the paths of two cache folders that sit side by side under one base directory; it only
 * builds paths and creates nothing on disk.
 */
#include "app/storage/cache_folders.h"

#include "os/platform_services.h"
#include "os/standard_dirs.h"

#include <QDir>
#include <QStandardPaths>

namespace kestrum::storage {

namespace {

QString cacheFolder(const platform::PlatformServices &services, const QString &name)
{
    QString base;
    if (const auto *dirs = services.find<platform::StandardDirs>())
        base = dirs->cache();
    // Reached both without a StandardDirs service and when it returns an empty path; an empty base
    // would yield a path relative to the working directory.
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return QDir(base).filePath(name);
}

} // namespace

QString networkImageFolder(const platform::PlatformServices &services)
{
    return cacheFolder(services, QStringLiteral("network_images"));
}

QString webFontFolder(const platform::PlatformServices &services)
{
    return cacheFolder(services, QStringLiteral("web_fonts"));
}

} // namespace kestrum::storage
