/*
 * Makes the theme record, derives the data for the views from it and applies it to a window.
 * Colours come from the blue-grey swatch and the asset catalogue, while text sizes pass through
 * the design height units. The derived data is therefore a snapshot for the window size at the
 * time of the call.
 */
#include "app/theme/app_theme.h"

#include "app/assets/app_assets.h"
#include "app/theme/app_fonts.h"
#include "app/theme/size_extension.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace kestrum {

namespace {

// The size is scaled here and stored as a plain number: in a window 1688 high, 16 becomes 32. The
// line height stays 0, so these roles use the font's own spacing.
AppTextStyle role(const QString &family, qreal size, int weight)
{
    AppTextStyle style;
    style.fontFamily = family;
    style.fontSize = SizeExtension::H(size);
    style.fontWeight = weight;
    return style;
}

} // namespace

MaterialSwatch MaterialSwatch::blueGrey()
{
    MaterialSwatch swatch;
    // The primary equals shade 500; shade() falls back to it for a level that is not in the map,
    // such as 550.
    swatch.primary = 0xFF607D8B;
    swatch.shades = {{50, 0xFFECEFF1},  {100, 0xFFCFD8DC}, {200, 0xFFB0BEC5}, {300, 0xFF90A4AE},
                     {400, 0xFF78909C}, {500, 0xFF607D8B}, {600, 0xFF546E7A}, {700, 0xFF455A64},
                     {800, 0xFF37474F}, {900, 0xFF263238}};
    return swatch;
}

AppTheme AppTheme::origin()
{
    AppTheme theme;
    theme.assets = AppAssets::origin();
    theme.primarySwatch = MaterialSwatch::blueGrey();
    theme.secondarySwatch = MaterialSwatch::blueGrey();
    return theme;
}

AppThemeData AppTheme::buildThemeData() const
{
    // Needs a record whose assets are set, since a default-constructed one holds a null pointer.
    const MaterialSwatch blueGrey = MaterialSwatch::blueGrey();
    const QString family = assets->fontFamily();
    AppThemeData data;
    data.seedColor = QColor::fromRgba(blueGrey.primary);
    data.lightBrightness = true;
    data.useMaterial3 = true;
    data.pageBackground = assets->pageBackground();
    data.primaryColor = QColor::fromRgba(blueGrey.primary);
    data.secondaryHeaderColor = QColor::fromRgba(blueGrey.primary);
    data.fontFamily = family;
    data.buttonColor = QColor::fromRgba(blueGrey.primary);
    // Roles without a weight of their own keep the usual material weights.
    data.headlineLarge = role(family, 40, 700);
    data.titleLarge = role(family, 28, 400);
    data.titleMedium = role(family, 24, 500);
    data.titleSmall = role(family, 22, 600);
    data.bodyLarge = role(family, 16, 400);
    data.bodyMedium = role(family, 14, 400);
    data.bodySmall = role(family, 12, 400);
    data.labelMedium = role(family, 18, 500);
    return data;
}

void AppTheme::install(QQuickWindow &window) const
{
    // The packaged families are named before they are registered (Theme::
    // registerFonts): a font is matched when text is first laid out.
    QFont font = QGuiApplication::font();
    // Starting from the current application font keeps its size and other settings; the families
    // alone are replaced.
    font.setFamilies(AppFonts::withEmoji(assets->fontFamily()));
    QGuiApplication::setFont(font);
    window.setColor(assets->pageBackground());
    // Tracking also takes over the window's present size at once, so listeners of the design units
    // may run before this returns.
    SizeExtension::instance().track(&window);
}

} // namespace kestrum
