#include "app/theme/app_fonts.h"

#include "core/logging.h"

#include <QFontDatabase>

namespace kestrum {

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
            const int id = QFontDatabase::addApplicationFont(path);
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
