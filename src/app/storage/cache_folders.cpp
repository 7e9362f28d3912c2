#include "app/storage/cache_folders.h"

#include "os/platform_services.h"
#include "os/standard_dirs.h"

#include <QDir>
#include <QStandardPaths>

namespace kestrum::storage {

QString networkImageFolder(const platform::PlatformServices &services)
{
    QString base;
    if (const auto *dirs = services.find<platform::StandardDirs>())
        base = dirs->cache();
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return QDir(base).filePath(QStringLiteral("network_images"));
}

} // namespace kestrum::storage
