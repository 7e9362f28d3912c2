/*
 * Paints citation badges and chips on demand as transparent images. An id is split at "/" into a
 * name and an optional "selected" part; a name starting with "@" goes to paintChip, other names go
 * to paint, and the caller is told the size really painted. Both painters work from their
 * arguments alone, with proportions scaled from the height. A start-up hook registers the provider
 * with an engine under the name "badge".
 */
#include "widgets/answer/badge_image_provider.h"

#include "core/engine_hooks.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QUrl>
#include <QQmlEngine>

namespace kestrum {

BadgeImageProvider::BadgeImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage BadgeImageProvider::paint(const QString &number, bool selected, int height)
{
    // Two points of room on each side, as the text lays the badge out.
    const int margin = height * 2 / 15;
    // Each character after the first widens the pill by five ninths of its height. At height 45,
    // "123" gives 45 + 2 * 25 = 95, and margins of 6 make the image 107 wide.
    const int digits = int(number.size());
    const int pill = height + (digits - 1) * (height * 5 / 9);
    QImage image(pill + 2 * margin, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF box(margin, 0, pill, height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(selected ? QColor(0x1F, 0x29, 0x37) : QColor(0xE9, 0xEA, 0xEB));
    painter.drawRoundedRect(box, height / 2.0, height / 2.0);
    QFont font(QStringLiteral("Pretendard"));
    font.setPixelSize(int(height * 0.68));
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(selected ? Qt::white : QColor(0x37, 0x41, 0x51));
    painter.drawText(box, Qt::AlignCenter, number);
    return image;
}

QImage BadgeImageProvider::paintChip(const QString &label, bool selected, int width, int height)
{
    // Two points of room on each side, as the text lays the chip out.
    const int margin = height * 2 / 19;
    QImage image(width + 2 * margin, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // One point in painted pixels, 3.0 at height 57. The pen is centred on the outline, so the box
    // is inset by half a line to keep the border from being cut at the image's edge.
    const qreal line = height / 19.0;
    const QRectF box(margin + line / 2, line / 2, width - line, height - line);
    painter.setPen(QPen(selected ? QColor(0x1F, 0x29, 0x37) : QColor(0xD5, 0xD7, 0xDA), line));
    painter.setBrush(selected ? QColor(0x1F, 0x29, 0x37) : QColor(0xFA, 0xFA, 0xFA));
    painter.drawRoundedRect(box, 4 * line, 4 * line);
    QFont font(QStringLiteral("Pretendard"));
    font.setPixelSize(int(11 * line));
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    painter.setPen(selected ? Qt::white : QColor(0x41, 0x46, 0x51));
    const QRectF inside = box.adjusted(6 * line, 0, -6 * line, 0);
    painter.drawText(inside, Qt::AlignCenter, QFontMetricsF(font).elidedText(label, Qt::ElideRight, inside.width()));
    return image;
}

QImage BadgeImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QString number = id.section(u'/', 0, 0);
    const bool selected = id.section(u'/', 1, 1) == u"selected";
    // "@40@Label" splits into an empty part, "40" and "Label", giving a chip 120 pixels wide
    // before margins. A width that is not a number reads as 0 and is raised to 1. The label takes
    // everything from the second "@" on, so a further "@" stays in it.
    if (number.startsWith(u'@')) {
        // "@<width>@<label>" at three times its size.
        const int width = qBound(1, number.section(u'@', 1, 1).toInt(), 140) * 3;
        const QString label = QUrl::fromPercentEncoding(number.section(u'@', 2).toLatin1());
        const int height = requestedSize.height() > 0 ? requestedSize.height() * 3 : 57;
        QImage chip = paintChip(label, selected, width, height);
        if (size)
            *size = chip.size();
        return chip;
    }
    const int height = requestedSize.height() > 0 ? requestedSize.height() * 3 : 45;
    QImage image = paint(number.left(6), selected, height);
    if (size)
        *size = image.size();
    return image;
}

namespace {

void install(QQmlEngine &engine, core::Container &)
{
    // The engine takes ownership of the provider. Adding another under the same name would replace
    // the first, hence the check.
    if (!engine.imageProvider(QStringLiteral("badge")))
        engine.addImageProvider(QStringLiteral("badge"), new BadgeImageProvider);
}

[[maybe_unused]] const bool kBadgesHooked = core::addEngineHook(&install);

} // namespace

} // namespace kestrum
