#pragma once

#include <QImage>
#include <QString>

namespace kestrum::composer {

// Encodes a picture as a BlurHash text with `xComponents` by `yComponents`
// cosine components (1 .. 9 each). Empty for a null picture or a count out
// of range. The picture is read as it is: scale it down first.
QString encodeBlurhash(const QImage &image, int xComponents, int yComponents);

// The preview hash of an attachment: the bytes decoded, scaled to 32 pixels
// wide, 4 by 3 components. Empty when the bytes are not a picture.
QString blurhashOfImageBytes(const QByteArray &bytes);

} // namespace kestrum::composer
