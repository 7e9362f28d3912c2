#pragma once

// The colours of the usage page that follow the data: model
// providers, chart series and event types.

#include <QColor>
#include <QString>

namespace kestrum::stats_usage {

// "google", "openai", "anthropic", "meta", "mistral" or "other".
QString detectModelProvider(const QString &model);
// The dot of a model: its provider's colour.
QColor modelDotColor(const QString &model);
struct BadgeColors {
    QColor background;
    QColor text;
};
// A model's badge: its provider's background and text colours.
BadgeColors modelBadgeColors(const QString &model);
// The colour of the chart series of rank `index` when not grouped by model.
QColor seriesPaletteColor(int index);

inline constexpr QRgb kOtherSeriesColor = 0xFFD4D4D2;
inline constexpr QRgb kTotalSeriesColor = 0xFF2563EB;

// How a row of the usage log shows its event type: the glyph's name, the
// tile's fill and the glyph's colour.
struct ActivityMeta {
    QString glyph; // "chat", "article", "search", "image", "mic", "translate", "bolt", "code", "globe"
    QColor light;
    QColor strong;
};
ActivityMeta activityMeta(const QString &activityType);
// The packaged picture of a glyph name.
QString glyphAsset(const QString &glyph);

} // namespace kestrum::stats_usage
