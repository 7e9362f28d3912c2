/*
 * Draws packaged SVG icons in a colour carried by the image source itself. source() writes the
 * tint and the resource path into the id and requestImage() takes them apart again, so the two
 * must agree on the format.
 */
#include "widgets/images/tinted_icon_provider.h"

#include "app/assets/tinted_picture.h"
#include "core/engine_hooks.h"

#include <QFile>
#include <QQmlEngine>
#include <QSvgRenderer>

namespace kestrum {

TintedIconProvider::TintedIconProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage TintedIconProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype slash = id.indexOf(u'/');
    bool read = false;
    // The tint is eight hex digits, alpha first, as in ff336699/icons/a.svg. With the slash
    // elsewhere `read` stays false, and the request ends in a null image.
    const QRgb tint = slash == 8 ? QRgb(id.left(8).toUInt(&read, 16)) : 0;
    const QString path = id.mid(slash + 1);
    // Only packaged icons: the path names a resource, never a file.
    QFile file(u":/"_qs + path);
    QSvgRenderer renderer;
    const QByteArray bytes = read && !path.contains(u"..") && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (bytes.isEmpty() || !renderer.load(bytes)) {
        if (size)
            *size = QSize();
        return {};
    }
    // With one side given, the other gets 16384 as room, so the given side decides: a 24 by 24
    // icon asked for at width 48 becomes 48 by 48.
    QSize drawn = renderer.defaultSize();
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        drawn = requestedSize;
    else if (requestedSize.width() > 0 || requestedSize.height() > 0)
        drawn.scale(requestedSize.width() > 0 ? requestedSize.width() : 1 << 14,
                    requestedSize.height() > 0 ? requestedSize.height() : 1 << 14, Qt::KeepAspectRatio);
    drawn = drawn.boundedTo(QSize(512, 512)).expandedTo(QSize(1, 1));
    const QImage image = TintedPicture::render(path, bytes, drawn, QColor::fromRgba(tint));
    if (size)
        *size = image.size();
    return image;
}

QString TintedIconProvider::source(const QString &path, QRgb tint)
{
    if (path.isEmpty())
        return {};
    if (qAlpha(tint) == 0)
        return u"qrc:/"_qs + path;
    // Padded with zeros, as a tint of 0x0a336699 would otherwise give seven digits and be refused
    // by requestImage().
    return u"image://tinted/"_qs + QStringLiteral("%1").arg(uint(tint), 8, 16, QLatin1Char('0')) + u'/' + path;
}

namespace {

void installTinted(QQmlEngine &engine, core::Container &)
{
    if (!engine.imageProvider(QStringLiteral("tinted")))
        engine.addImageProvider(QStringLiteral("tinted"), new TintedIconProvider);
}

[[maybe_unused]] const bool kTintedHooked = core::addEngineHook(&installTinted);

} // namespace

} // namespace kestrum
