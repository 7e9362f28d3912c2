/*
 * Turns a style's numbers into what Qt draws with, a QFont and a line height in pixels, both
 * computed afresh from the fields on each call.
 */
#include "app/theme/app_text_style.h"

#include "app/theme/app_fonts.h"

#include <QFontMetricsF>

namespace kestrum {

QFont AppTextStyle::font() const
{
    QFont result;
    result.setFamilies(AppFonts::withEmoji(fontFamily));
    // QFont needs a whole pixel size above 0: 13.5 becomes 14, and 0.3 is raised to 1.
    result.setPixelSize(qMax(1, qRound(fontSize)));
    result.setWeight(static_cast<QFont::Weight>(fontWeight));
    result.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return result;
}

qreal AppTextStyle::lineHeightPx() const
{
    // Size 14 with a multiple of 1.5 gives 21 pixels, taken from the unrounded size.
    if (lineHeight > 0)
        return fontSize * lineHeight;
    return QFontMetricsF(font()).lineSpacing();
}

AppTextStyle AppTextStyle::withColor(const QColor &newColor) const
{
    AppTextStyle copy = *this;
    copy.color = newColor;
    return copy;
}

} // namespace kestrum
