/*
 * Builds the fourteen palettes and reads or blends their slots. A palette starts as a copy of the
 * first palette's table; makePalette then overwrites a few slots according to its number, and
 * customThemes collects the results once. Slot and palette numbers count from 1 while the arrays
 * count from 0, so a lookup by number subtracts one.
 */
#include "app/theme/app_custom_color.h"

#include <algorithm>
#include <cmath>

namespace kestrum {

namespace {

// Palette 1, slot by slot.
constexpr std::array<QRgb, AppCustomColor::kSlotCount> kFirstPalette{
    0xFF0C641E, 0xFF1E88E5, 0xFF1E88E5, 0xFF1E88E5, 0xFFFFAD00, 0xFF35C75A, 0xFF1E88E5, 0xFF1E88E5, // 1-8
    0xFF000000, 0xFF23252B, 0xFFFFFFFF, 0xFF848D97, 0xFF191A1E, 0xFF0D0D10, 0x42000000, 0xFF15161A, // 9-16
    0xFFE93131, 0xFF23252B, 0xFF848D97, 0xFF191A1E, 0xFF23252B, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, // 17-24
    0xFF1E88E5, 0xFF363941, 0xFFFFFFFF, 0x42000000, 0xFFFFFFFF, 0xFF23252B, 0xFF15161A, 0xFF0D0D10, // 25-32
    0xFF0D0D10, 0xFF0D0D10, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, // 33-40
    0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, // 41-48
    0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF0D0D10, 0xFF1C1E23, 0x00000040, // 49-54
};

struct Variant {
    QRgb accent; // slot 30
    QRgb surface; // slot 10
};

// Palettes 1 to 14: their accents and surfaces. The others differ from the
// first palette only where a rule below says so; no screen selects them.
constexpr std::array<Variant, 14> kVariants{{
    {0xFF23252B, 0xFF23252B},
    {0xFF048DFF, 0xFF1C1E23},
    {0xFF3A82EC, 0xFFEDEDF0},
    {0xFF3A82EC, 0xFF23252B},
    {0xFFFF8BA0, 0xFFEDEDF0},
    {0xFF3A46B0, 0xFF1E1D24},
    {0xFFFF8159, 0xFFEDEDF0},
    {0xFF2867A1, 0xFF1F2328},
    {0xFF2867A1, 0xFFEDEDF0},
    {0xFFA12828, 0xFF281F1F},
    {0xFF5B89FF, 0xFFEDEDF0},
    {0xFF28A143, 0xFF22281F},
    {0xFF37A8FF, 0xFFEDEDF0},
    {0xFF28A167, 0xFF1D2422},
}};

// `number` has to be 1 to 14, as it indexes kVariants unchecked. For 1 the variant writes
// 0xFF23252B into slots 30 and 10, which hold it already, so palette 1 equals the table.
AppCustomColor makePalette(int number)
{
    AppCustomColor palette;
    palette.colors = kFirstPalette;
    const Variant &variant = kVariants[number - 1];
    auto slot = [&palette](int n) -> QRgb & { return palette.colors[n - 1]; };
    slot(30) = variant.accent;
    slot(10) = variant.surface;
    // Palettes 3, 5, ..., 13 are light.
    if (number >= 3 && number % 2 == 1)
        slot(13) = 0xFFFFFFFF;
    if (number >= 3)
        slot(17) = 0x00E93131;
    if (number == 2)
        slot(15) = 0xFFB5B5B5;
    return palette;
}

int lerpChannel(int a, int b, double t)
{
    return std::clamp(static_cast<int>(std::lround(a + (b - a) * t)), 0, 255);
}

} // namespace

QColor AppCustomColor::slot(int number) const
{
    if (number < 1 || number > kSlotCount)
        return {};
    return QColor::fromRgba(colors[number - 1]);
}

AppCustomColor AppCustomColor::lerp(const AppCustomColor *other, double t) const
{
    if (!other)
        return *this;
    AppCustomColor result;
    for (int i = 0; i < kSlotCount; ++i) {
        const QRgb a = colors[i];
        const QRgb b = other->colors[i];
        // qRgba takes alpha last, although it packs it into the top byte. Alpha is blended like
        // the colour channels.
        result.colors[i] = qRgba(lerpChannel(qRed(a), qRed(b), t), lerpChannel(qGreen(a), qGreen(b), t),
                                lerpChannel(qBlue(a), qBlue(b), t), lerpChannel(qAlpha(a), qAlpha(b), t));
    }
    return result;
}

const QList<AppCustomColor> &customThemes()
{
    // Filled in number order, so palette 3 is at index 2.
    static const QList<AppCustomColor> palettes = [] {
        QList<AppCustomColor> list;
        for (int number = 1; number <= 14; ++number)
            list << makePalette(number);
        return list;
    }();
    return palettes;
}

} // namespace kestrum
