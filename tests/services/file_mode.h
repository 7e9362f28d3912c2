#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace kestrum::testing {

// The permission bits of `path` (0700, 0600 ...), or -1 when it is missing.
inline int fileMode(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 0777);
}

} // namespace kestrum::testing
