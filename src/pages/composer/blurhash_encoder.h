#pragma once

#include <QByteArray>
#include <QString>

namespace kestrum::composer {

// The preview hash of an attachment: the bytes decoded, scaled to 32 pixels
// wide, 4 by 3 components. Empty when the bytes are not a picture.
QString blurhashOfImageBytes(const QByteArray &bytes);

} // namespace kestrum::composer
