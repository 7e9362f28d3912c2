/*
 * Answers the theme's reads from the shared size, font and theme helpers and keeps no values of
 * its own. The size helper's change signal is passed on as unitsChanged, so bindings on the units
 * and the theme data are read again together.
 */
#include "app/theme/theme.h"

#include "app/app_config.h"
#include "app/theme/app_fonts.h"
#include "app/theme/responsive_utils.h"
#include "app/theme/size_extension.h"

#include <algorithm>

namespace kestrum {

Theme::Theme(core::Container &)
{
    connect(&SizeExtension::instance(), &SizeExtension::changed, this, &Theme::unitsChanged);
}

AppThemeData Theme::themeData() const
{
    return AppConfig::I().theme().buildThemeData();
}

qreal Theme::wUnit() const
{
    return SizeExtension::W(1);
}

qreal Theme::hUnit() const
{
    return SizeExtension::H(1);
}

qreal Theme::touchHeight(qreal scaledSize)
{
    // A scaled size of 30 gives 44, while 60 stays 60.
    constexpr qreal kFingerPixels = 44;
    return std::max(kFingerPixels, scaledSize);
}

bool Theme::fontsRegistered()
{
    return AppFonts::registered();
}

void Theme::registerFonts()
{
    // The early return also keeps fontsRegisteredChanged from being emitted again.
    if (AppFonts::registered())
        return;
    AppFonts::registerAll();
    Q_EMIT fontsRegisteredChanged();
}

qreal Theme::spUnit() const
{
    return SizeExtension::SP(1);
}

AppTextStyle Theme::convertTextResponsive(const AppTextStyle &style)
{
    return ResponsiveUtils::convertTextResponsive(style);
}

AppTextStyle Theme::withColor(const AppTextStyle &style, const QColor &color)
{
    return style.withColor(color);
}

} // namespace kestrum
