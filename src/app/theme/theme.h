#pragma once

#include "app/theme/app_colors.h"
#include "app/theme/app_custom_color.h"
#include "app/theme/app_durations.h"
#include "app/theme/app_font_sizes.h"
#include "app/theme/app_text_styles.h"
#include "app/theme/app_theme.h"
#include "core/container.h"

#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

// The theme as QML reads it: the text-style scale and its one-step-up
// mapping, the installed palette, the theme data and the design units.
// Sizes in design units are written `14 * Theme.wUnit` so that they follow
// the window.
class Theme : public QObject {
    Q_OBJECT
    KESTRUM_CONTAINER_SINGLETON(Theme)

    Q_PROPERTY(kestrum::AppTextStyle text12Regular READ text12Regular CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text12Medium READ text12Medium CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text12SemiBold READ text12SemiBold CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text12Bold READ text12Bold CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text14Regular READ text14Regular CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text14Medium READ text14Medium CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text14SemiBold READ text14SemiBold CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text14Bold READ text14Bold CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text16Regular READ text16Regular CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text16Medium READ text16Medium CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text16SemiBold READ text16SemiBold CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text16Bold READ text16Bold CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text18Regular READ text18Regular CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text18Medium READ text18Medium CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text18SemiBold READ text18SemiBold CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text18Bold READ text18Bold CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text20Regular READ text20Regular CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text20Medium READ text20Medium CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text20SemiBold READ text20SemiBold CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text20Bold READ text20Bold CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text24Regular READ text24Regular CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text24Medium READ text24Medium CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text24SemiBold READ text24SemiBold CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text24Bold READ text24Bold CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text30Bold READ text30Bold CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text36SemiBold READ text36SemiBold CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle text36Bold READ text36Bold CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle textCustom READ textCustom CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(kestrum::AppCustomColor customColor READ customColor CONSTANT)
    // The named colours of controls and screens.
    Q_PROPERTY(kestrum::AppColors colors READ colors CONSTANT)
    // The font sizes a view sets directly (`font.pixelSize`).
    Q_PROPERTY(kestrum::AppFontSizes fontSizes READ fontSizes CONSTANT)
    // The durations of the views' own motion.
    Q_PROPERTY(kestrum::AppDurations durations READ durations CONSTANT)
    Q_PROPERTY(kestrum::AppThemeData themeData READ themeData NOTIFY unitsChanged)
    // One design unit in logical pixels: width / 390, height / 844, text.
    Q_PROPERTY(qreal wUnit READ wUnit NOTIFY unitsChanged)
    Q_PROPERTY(qreal hUnit READ hUnit NOTIFY unitsChanged)
    Q_PROPERTY(qreal spUnit READ spUnit NOTIFY unitsChanged)
    // Whether the packaged fonts are registered. The start registers them
    // once the splash screen, which has no text, is on screen; views over
    // the screens that are made before that wait for it.
    Q_PROPERTY(bool fontsRegistered READ fontsRegistered NOTIFY fontsRegisteredChanged)

public:
    explicit Theme(core::Container &container);

    static AppTextStyle text12Regular() { return AppTextStyles::text12Regular(); }
    static AppTextStyle text12Medium() { return AppTextStyles::text12Medium(); }
    static AppTextStyle text12SemiBold() { return AppTextStyles::text12SemiBold(); }
    static AppTextStyle text12Bold() { return AppTextStyles::text12Bold(); }
    static AppTextStyle text14Regular() { return AppTextStyles::text14Regular(); }
    static AppTextStyle text14Medium() { return AppTextStyles::text14Medium(); }
    static AppTextStyle text14SemiBold() { return AppTextStyles::text14SemiBold(); }
    static AppTextStyle text14Bold() { return AppTextStyles::text14Bold(); }
    static AppTextStyle text16Regular() { return AppTextStyles::text16Regular(); }
    static AppTextStyle text16Medium() { return AppTextStyles::text16Medium(); }
    static AppTextStyle text16SemiBold() { return AppTextStyles::text16SemiBold(); }
    static AppTextStyle text16Bold() { return AppTextStyles::text16Bold(); }
    static AppTextStyle text18Regular() { return AppTextStyles::text18Regular(); }
    static AppTextStyle text18Medium() { return AppTextStyles::text18Medium(); }
    static AppTextStyle text18SemiBold() { return AppTextStyles::text18SemiBold(); }
    static AppTextStyle text18Bold() { return AppTextStyles::text18Bold(); }
    static AppTextStyle text20Regular() { return AppTextStyles::text20Regular(); }
    static AppTextStyle text20Medium() { return AppTextStyles::text20Medium(); }
    static AppTextStyle text20SemiBold() { return AppTextStyles::text20SemiBold(); }
    static AppTextStyle text20Bold() { return AppTextStyles::text20Bold(); }
    static AppTextStyle text24Regular() { return AppTextStyles::text24Regular(); }
    static AppTextStyle text24Medium() { return AppTextStyles::text24Medium(); }
    static AppTextStyle text24SemiBold() { return AppTextStyles::text24SemiBold(); }
    static AppTextStyle text24Bold() { return AppTextStyles::text24Bold(); }
    static AppTextStyle text30Bold() { return AppTextStyles::text30Bold(); }
    static AppTextStyle text36SemiBold() { return AppTextStyles::text36SemiBold(); }
    static AppTextStyle text36Bold() { return AppTextStyles::text36Bold(); }
    static AppTextStyle textCustom() { return AppTextStyles::textCustom(); }
    static QString fontFamily() { return AppTextStyles::fontFamily(); }

    // The installed palette: the first of the fourteen.
    static AppCustomColor customColor() { return customThemes().first(); }
    static AppColors colors() { return AppColors(); }
    static AppFontSizes fontSizes() { return AppFontSizes(); }
    static AppDurations durations() { return AppDurations(); }
    AppThemeData themeData() const;
    qreal wUnit() const;
    qreal hUnit() const;
    qreal spUnit() const;

    // A tappable control's height (or width) on a handheld: the scaled
    // design size, never below the 44 pixels a finger needs.
    Q_INVOKABLE static qreal touchHeight(qreal scaledSize);

    static bool fontsRegistered();
    // Registers the packaged fonts (once per process).
    void registerFonts();

    // The style to use on this device type (one step up off handhelds).
    Q_INVOKABLE static kestrum::AppTextStyle convertTextResponsive(const kestrum::AppTextStyle &style);
    // A copy of `style` in `color`.
    Q_INVOKABLE static kestrum::AppTextStyle withColor(const kestrum::AppTextStyle &style, const QColor &color);

Q_SIGNALS:
    void unitsChanged();
    void fontsRegisteredChanged();
};

} // namespace kestrum
