/*
 * Builds the fixed scale of text styles from one macro that expands a row of size, line height and
 * weight into an accessor function. An accessor creates its style on the first call and hands out
 * a reference to that same object afterwards, so other tables can refer to a style by its
 * function's address. The custom style is returned by value instead and carries a colour.
 */
#include "app/theme/app_text_styles.h"

namespace kestrum {

namespace {
AppTextStyle makeStyle(qreal size, qreal lineHeight, int weight)
{
    AppTextStyle style;
    style.fontFamily = AppTextStyles::fontFamily();
    style.fontSize = size;
    style.fontWeight = weight;
    style.lineHeight = lineHeight;
    style.letterSpacing = 0;
    return style;
}
} // namespace

const QString &AppTextStyles::fontFamily()
{
    static const QString family = QStringLiteral("Pretendard");
    return family;
}

// The function-local static is built once, even when threads race for the first call, and lives
// until the program exits, so a returned reference can be kept.
#define KESTRUM_TEXT_STYLE(name, size, lineHeight, weight)            \
    const AppTextStyle &AppTextStyles::name()                          \
    {                                                                  \
        static const AppTextStyle style = makeStyle(size, lineHeight, weight); \
        return style;                                                  \
    }

// The multiples are chosen per size and land close to whole pixels: 14 x 1.43 is 20.02 and 18 x
// 1.56 is 28.08.
KESTRUM_TEXT_STYLE(text12Regular, 12, 1.5, 400)
KESTRUM_TEXT_STYLE(text12Medium, 12, 1.5, 500)
KESTRUM_TEXT_STYLE(text12SemiBold, 12, 1.5, 600)
KESTRUM_TEXT_STYLE(text12Bold, 12, 1.5, 700)
KESTRUM_TEXT_STYLE(text14Regular, 14, 1.43, 400)
KESTRUM_TEXT_STYLE(text14Medium, 14, 1.43, 500)
KESTRUM_TEXT_STYLE(text14SemiBold, 14, 1.43, 600)
KESTRUM_TEXT_STYLE(text14Bold, 14, 1.43, 700)
KESTRUM_TEXT_STYLE(text16Regular, 16, 1.5, 400)
KESTRUM_TEXT_STYLE(text16Medium, 16, 1.5, 500)
KESTRUM_TEXT_STYLE(text16SemiBold, 16, 1.5, 600)
KESTRUM_TEXT_STYLE(text16Bold, 16, 1.5, 700)
KESTRUM_TEXT_STYLE(text18Regular, 18, 1.56, 400)
KESTRUM_TEXT_STYLE(text18Medium, 18, 1.56, 500)
KESTRUM_TEXT_STYLE(text18SemiBold, 18, 1.56, 600)
KESTRUM_TEXT_STYLE(text18Bold, 18, 1.56, 700)
KESTRUM_TEXT_STYLE(text20Regular, 20, 1.5, 400)
KESTRUM_TEXT_STYLE(text20Medium, 20, 1.5, 500)
KESTRUM_TEXT_STYLE(text20SemiBold, 20, 1.5, 600)
KESTRUM_TEXT_STYLE(text20Bold, 20, 1.5, 700)
KESTRUM_TEXT_STYLE(text24Regular, 24, 1.33, 400)
KESTRUM_TEXT_STYLE(text24Medium, 24, 1.33, 500)
KESTRUM_TEXT_STYLE(text24SemiBold, 24, 1.33, 600)
KESTRUM_TEXT_STYLE(text24Bold, 24, 1.33, 700)
KESTRUM_TEXT_STYLE(text30Bold, 30, 1.27, 700)
KESTRUM_TEXT_STYLE(text36SemiBold, 36, 1.22, 600)
KESTRUM_TEXT_STYLE(text36Bold, 36, 1.22, 700)

#undef KESTRUM_TEXT_STYLE

AppTextStyle AppTextStyles::textCustom()
{
    // makeStyle leaves the colour invalid, so it is set afterwards; fromRgba reads alpha first,
    // and FF is fully opaque.
    AppTextStyle style = makeStyle(8, 1.5, 400);
    style.color = QColor::fromRgba(0xFF252B37);
    return style;
}

} // namespace kestrum
