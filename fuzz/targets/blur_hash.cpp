/*
 * Decodes a blurhash taken from raw bytes and checks what comes back: a hash whose grid cannot be
 * read must not draw, and a drawn picture must have the asked size and format and come out equal a
 * second time.
 */
#include "fuzz_targets.h"

#include "core/blurhash.h"

#include <QString>

namespace kestrum::fuzz {

void blurHash(QByteArrayView input)
{
    // The first byte picks the picture's side, the rest is the hash.
    if (input.isEmpty())
        return;
    const int side = 1 + static_cast<unsigned char>(input.front()) % blurhash::kMaxSide;
    const QString hash = QString::fromUtf8(input.sliced(1));
    const std::optional<QImage> image = blurhash::decode(hash, side, side);
    const std::optional<blurhash::Components> grid = blurhash::componentsOf(hash);
    if (!grid) {
        check(!image.has_value(), "a hash of the wrong length was drawn");
        return;
    }
    // A 4 by 3 grid needs 4 + 2 * 12 = 28 characters.
    check(hash.size() == 4 + 2 * grid->x * grid->y, "the grid does not match the hash's length");
    // The right length alone does not promise a picture.
    if (!image)
        return;
    check(image->width() == side && image->height() == side, "the picture has another size than asked");
    check(image->format() == QImage::Format_RGB32, "the picture is not opaque RGB");
    const std::optional<QImage> again = blurhash::decode(hash, side, side);
    check(again.has_value() && *again == *image, "the same hash draws two pictures");
}

} // namespace kestrum::fuzz
