/*
 * Screens the chosen paths in list order and stops at the first problem. The count is checked
 * before any path, and a file's name and extension before its state on disk.
 */
#include "upload/upload_validation.h"

#include <QFileInfo>
#include <QSet>

namespace kestrum::upload {

QString UploadValidation::extensionOf(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    // "a.tar.GZ" gives "gz"; a name ending in a dot gives "".
    return name.mid(dot + 1).toLower();
}

bool UploadValidation::isBlockedExtension(const QString &extension)
{
    static const QSet<QString> blocked{
        QStringLiteral("exe"), QStringLiteral("bat"), QStringLiteral("cmd"), QStringLiteral("msi"),
        QStringLiteral("scr"), QStringLiteral("ps1"), QStringLiteral("vbs"), QStringLiteral("sh"),
        QStringLiteral("dmg"), QStringLiteral("pkg"), QStringLiteral("php"), QStringLiteral("apk"),
        QStringLiteral("ipa"), QStringLiteral("jar"), QStringLiteral("pyc"), QStringLiteral("com"),
        QStringLiteral("dll"), QStringLiteral("sys"),
    };
    // The match is case-sensitive, so pass the lower-cased, dotless form that extensionOf returns.
    return blocked.contains(extension);
}

std::optional<QString> UploadValidation::validateBatch(const QStringList &files)
{
    if (files.isEmpty())
        return QStringLiteral("No files selected");
    // Exactly 100 files pass. The text repeats the number, so change it together with kMaxFiles.
    if (files.size() > kMaxFiles)
        return QStringLiteral("You can upload up to 100 files at a time");
    for (const QString &path : files) {
        if (auto problem = validateFile(path))
            return problem;
    }
    return std::nullopt;
}

std::optional<QString> UploadValidation::validateFile(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // Counts UTF-16 units, so a character outside the basic plane takes two.
    if (name.size() > kMaxNameLength)
        return QStringLiteral("A file name is too long (max 255 characters)");
    if (isBlockedExtension(extensionOf(name)))
        return QStringLiteral("File type not allowed: ") + name;
    // Comes before the size check because a missing file also reports size 0 and would be called
    // empty. Folders stop here too.
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("Cannot read ") + name;
    if (info.size() == 0)
        return QStringLiteral("Empty files can't be uploaded: ") + name;
    return std::nullopt;
}

} // namespace kestrum::upload
