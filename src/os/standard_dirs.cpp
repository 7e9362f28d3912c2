/*
 * Asks QStandardPaths for each folder and, for documents, downloads, cache and application data,
 * turns to a broader location when Qt names none. Nothing is created here, so a returned folder
 * may not exist yet.
 */
#include "os/standard_dirs.h"

#include <QDir>
#include <QStandardPaths>

namespace kestrum::platform {

namespace {
QString location(QStandardPaths::StandardLocation kind, QStandardPaths::StandardLocation fallback)
{
    QString path = QStandardPaths::writableLocation(kind);
    // Qt answers with an empty string when it cannot determine a location. The fallback may be
    // empty too, so callers can still receive an empty path.
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(fallback);
    return path;
}
} // namespace

QString StandardDirs::temporary() const
{
    return QDir::tempPath();
}

QString StandardDirs::documents() const
{
    return location(QStandardPaths::DocumentsLocation, QStandardPaths::HomeLocation);
}

QString StandardDirs::downloads() const
{
    return location(QStandardPaths::DownloadLocation, QStandardPaths::HomeLocation);
}

QString StandardDirs::cache() const
{
    return location(QStandardPaths::CacheLocation, QStandardPaths::TempLocation);
}

QString StandardDirs::appData() const
{
    return location(QStandardPaths::AppDataLocation, QStandardPaths::HomeLocation);
}

QString StandardDirs::applications() const
{
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
}

QStringList StandardDirs::applicationSearchDirs() const
{
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

} // namespace kestrum::platform
