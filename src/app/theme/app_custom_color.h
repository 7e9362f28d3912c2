#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <qqmlintegration.h>

#include <array>

namespace kestrum {

// A colour palette of the theme: 54 colours in a fixed order (slots 1 to
// 54). Fourteen palettes exist (`customThemes`); the first is the installed
// one. Colours are ARGB.
struct AppCustomColor {
    Q_GADGET
public:
    static constexpr int kSlotCount = 54;
    std::array<QRgb, kSlotCount> colors{};

    // Slot `number` (1 to 54); an invalid colour outside that range.
    Q_INVOKABLE QColor slot(int number) const;

    // Every slot interpolated channel by channel between this palette
    // (t = 0) and `other` (t = 1). Without another palette, this one.
    AppCustomColor lerp(const AppCustomColor *other, double t) const;

    bool operator==(const AppCustomColor &) const = default;
};

// The fourteen palettes, made on first use and never changed.
const QList<AppCustomColor> &customThemes();

} // namespace kestrum
