#include "app/theme/app_fonts.h"

#include "core/logging.h"

#include <QFontDatabase>
#include <QResource>

namespace kestrum {

namespace {

// The bytes of a packaged font where the library holds them. A font added
// by its resource path is copied into memory for the database and once more
// for each face drawn: 1.5 MB a copy, for each of the four weights.
QByteArray packagedBytes(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
}

} // namespace

QStringList AppFonts::resourcePaths()
{
    return {QStringLiteral(":/fonts/Pretendard-Regular.otf"), QStringLiteral(":/fonts/Pretendard-Medium.otf"),
            QStringLiteral(":/fonts/Pretendard-SemiBold.otf"), QStringLiteral(":/fonts/Pretendard-Bold.otf")};
}

QStringList AppFonts::withEmoji(const QString &family)
{
    return {family, QStringLiteral("Noto Color Emoji")};
}

QStringList AppFonts::registerAll()
{
    static const QStringList families = [] {
        QStringList result;
        for (const QString &path : resourcePaths()) {
            const int id = QFontDatabase::addApplicationFontFromData(packagedBytes(path));
            if (id < 0) {
                qCWarning(lcApp) << "the font" << path << "could not be registered";
                continue;
            }
            for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
                if (!result.contains(family))
                    result << family;
            }
        }
        return result;
    }();
    return families;
}

} // namespace kestrum
