/*
 * Works on file names alone, without touching the disk: extensionOf() cuts the ending, which
 * isImageName() looks up in a fixed list and displayFileName() adds where it is missing.
 */
#include "pages/composer/composer_attachment.h"

#include <QStringList>

namespace kestrum::composer {

bool isImageName(const QString &name)
{
    static const QStringList kinds{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                   QStringLiteral("gif"), QStringLiteral("webp"), QStringLiteral("bmp"),
                                   QStringLiteral("heic"), QStringLiteral("heif")};
    const auto extension = extensionOf(name);
    return extension && kinds.contains(extension->toLower());
}

std::optional<QString> extensionOf(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // "notes." has no extension, since nothing follows the dot; ".profile" gives "profile", since
    // a leading dot counts too.
    if (dot < 0 || dot == name.size() - 1)
        return std::nullopt;
    return name.mid(dot + 1);
}

QString displayFileName(const QString &name, const std::optional<QString> &extension)
{
    if (!extension || extension->isEmpty())
        return name;
    const QString ending = QLatin1Char('.') + *extension;
    return name.endsWith(ending) ? name : name + ending;
}

} // namespace kestrum::composer
