#include "app/theme/app_text_style.h"

namespace kestrum {

QFont AppTextStyle::font() const
{
    QFont result(fontFamily);
    result.setPixelSize(qMax(1, qRound(fontSize)));
    result.setWeight(static_cast<QFont::Weight>(fontWeight));
    result.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return result;
}

AppTextStyle AppTextStyle::withColor(const QColor &newColor) const
{
    AppTextStyle copy = *this;
    copy.color = newColor;
    return copy;
}

} // namespace kestrum
