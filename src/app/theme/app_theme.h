#pragma once

#include "app/theme/app_text_style.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <qqmlintegration.h>

#include <memory>

class QQuickWindow;

namespace kestrum {

class AppAssets;

// A material colour swatch: its primary colour and its shades (50 to 900).
struct MaterialSwatch {
    QRgb primary = 0;
    QMap<int, QRgb> shades;

    // The blue-grey swatch.
    static MaterialSwatch blueGrey();
    QColor shade(int level) const { return QColor::fromRgba(shades.value(level, primary)); }
    bool operator==(const MaterialSwatch &) const = default;
};

// The application's theme data, built from the theme record: colours, the
// font family, the button look and the text roles. The text roles are sized
// in design height units, so the data is rebuilt when the window size
// changes.
struct AppThemeData {
    Q_GADGET
    Q_PROPERTY(QColor seedColor MEMBER seedColor)
    Q_PROPERTY(bool lightBrightness MEMBER lightBrightness)
    Q_PROPERTY(bool useMaterial3 MEMBER useMaterial3)
    Q_PROPERTY(QColor pageBackground MEMBER pageBackground)
    Q_PROPERTY(QColor primaryColor MEMBER primaryColor)
    Q_PROPERTY(QColor secondaryHeaderColor MEMBER secondaryHeaderColor)
    Q_PROPERTY(QString fontFamily MEMBER fontFamily)
    Q_PROPERTY(QColor buttonColor MEMBER buttonColor)
    Q_PROPERTY(qreal buttonPadding MEMBER buttonPadding)
    Q_PROPERTY(qreal buttonMinWidth MEMBER buttonMinWidth)
    Q_PROPERTY(qreal buttonRadius MEMBER buttonRadius)
    Q_PROPERTY(kestrum::AppTextStyle headlineLarge MEMBER headlineLarge)
    Q_PROPERTY(kestrum::AppTextStyle titleLarge MEMBER titleLarge)
    Q_PROPERTY(kestrum::AppTextStyle titleMedium MEMBER titleMedium)
    Q_PROPERTY(kestrum::AppTextStyle titleSmall MEMBER titleSmall)
    Q_PROPERTY(kestrum::AppTextStyle bodyLarge MEMBER bodyLarge)
    Q_PROPERTY(kestrum::AppTextStyle bodyMedium MEMBER bodyMedium)
    Q_PROPERTY(kestrum::AppTextStyle bodySmall MEMBER bodySmall)
    Q_PROPERTY(kestrum::AppTextStyle labelMedium MEMBER labelMedium)
public:
    QColor seedColor; // the colour scheme's seed
    bool lightBrightness = true;
    bool useMaterial3 = true;
    QColor pageBackground;
    QColor primaryColor;
    QColor secondaryHeaderColor;
    QString fontFamily;
    QColor buttonColor;
    qreal buttonPadding = 16; // every side
    qreal buttonMinWidth = 0; // no minimum
    qreal buttonRadius = 0; // a plain rectangle without drawn sides
    AppTextStyle headlineLarge;
    AppTextStyle titleLarge;
    AppTextStyle titleMedium;
    AppTextStyle titleSmall;
    AppTextStyle bodyLarge;
    AppTextStyle bodyMedium;
    AppTextStyle bodySmall;
    AppTextStyle labelMedium;

    bool operator==(const AppThemeData &) const = default;
};

// The theme record: its asset catalogue and its two swatches. Made once by
// `origin` for the application configuration.
struct AppTheme {
    std::shared_ptr<const AppAssets> assets;
    MaterialSwatch primarySwatch;
    MaterialSwatch secondarySwatch;

    static AppTheme origin();

    AppThemeData buildThemeData() const;

    // Installs the theme for a run: registers the fonts, makes "Pretendard"
    // the default family, gives the window the page background and keeps the
    // design units following the window's size.
    void install(QQuickWindow &window) const;
};

} // namespace kestrum
