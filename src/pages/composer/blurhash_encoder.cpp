#include "pages/composer/blurhash_encoder.h"

#include "core/blurhash.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace kestrum::composer {

QString blurhashOfImageBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull() || image.width() <= 0)
        return {};
    const int height = std::max(1, int(std::lround(32.0 * image.height() / image.width())));
    return blurhash::encode(image.scaled(32, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 4, 3);
}

} // namespace kestrum::composer
