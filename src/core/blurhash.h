#pragma once

// BlurHash texts: a compact description of a picture's colours
// (a grid of cosine components in base 83) that is drawn as a soft blurred
// picture while the real one loads.

#include <QImage>
#include <QString>
#include <QStringView>

#include <optional>

namespace kestrum::blurhash {

// The grid a hash describes, when its length and size flag agree.
struct Components {
    int x = 0; // 1 .. 9
    int y = 0; // 1 .. 9
};
std::optional<Components> componentsOf(QStringView hash);

// The largest picture decode() draws on a side; callers scale it up.
inline constexpr int kMaxSide = 128;

// Draws `hash` as a `width` x `height` picture (RGB32). `punch` sharpens
// (> 1) or softens (< 1) the contrast. Nothing for a malformed hash, a side
// outside 1 .. kMaxSide or a punch that is not positive and finite.
std::optional<QImage> decode(QStringView hash, int width, int height, double punch = 1.0);

// Encodes a picture as a hash with `xComponents` by `yComponents` cosine
// components (1 .. 9 each). Empty for a null picture or a count out of
// range. The picture is read as it is: scale it down first.
QString encode(const QImage &image, int xComponents, int yComponents);

} // namespace kestrum::blurhash
