#pragma once

#include <QFile>
#include <QString>

namespace kestrum::platform {

// Folders and files that only the signed-in person may read: folders 0700,
// files 0600. Caches and local logs of personal data live in them.
namespace private_files {

inline constexpr QFile::Permissions kFolderPermissions =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
inline constexpr QFile::Permissions kFilePermissions = QFile::ReadOwner | QFile::WriteOwner;

// Creates `path` (and missing parents) and makes the folder itself private.
// False when it cannot be created or is not a folder.
bool ensureFolder(const QString &path);

// Opens `file` for appending, creating it private when it is new and making
// an existing one private again.
bool openForAppend(QFile &file);

// Whether `path` (after resolving "." and "..") lies inside `folder`.
bool isInside(const QString &path, const QString &folder);

} // namespace private_files

} // namespace kestrum::platform
