/*
 * Sets private permissions on folders and files, and compares cleaned absolute paths as text to
 * tell whether one lies under another.
 */
#include "os/private_files.h"

#include <QDir>
#include <QFileInfo>

namespace kestrum::platform::private_files {

bool ensureFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    QDir dir(path);
    if (!dir.exists() && !QDir().mkpath(path))
        return false;
    const QFileInfo info(path);
    if (!info.isDir())
        return false;
    return QFile::setPermissions(path, kFolderPermissions);
}

bool openForAppend(QFile &file)
{
    // Asked before open(), which creates the file: afterwards an old file could not be told from a
    // new one.
    const bool existed = file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append, kFilePermissions))
        return false;
    if (existed)
        file.setPermissions(kFilePermissions);
    return true;
}

bool isInside(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString cleanFolder = QDir::cleanPath(QDir(folder).absolutePath());
    const QString cleanPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The added slash keeps siblings out: "/data/ab" is not inside "/data/a".
    return cleanPath.startsWith(cleanFolder + QLatin1Char('/')) && cleanPath.size() > cleanFolder.size() + 1;
}

} // namespace kestrum::platform::private_files
