#include "widgets/answer/badge_image_provider.h"

#include "core/engine_hooks.h"

#include <QFont>
#include <QPainter>
#include <QQmlEngine>

namespace kestrum {

BadgeImageProvider::BadgeImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage BadgeImageProvider::paint(const QString &number, bool selected, int height)
{
    // Two points of room on each side, as the text lays the badge out.
    const int margin = height * 2 / 15;
    const int digits = int(number.size());
    const int pill = height + (digits - 1) * (height * 5 / 9);
    QImage image(pill + 2 * margin, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF box(margin, 0, pill, height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(selected ? QColor(0x1F, 0x29, 0x37) : QColor(0xE5, 0xE7, 0xEB));
    painter.drawRoundedRect(box, height / 2.0, height / 2.0);
    QFont font(QStringLiteral("Pretendard"));
    font.setPixelSize(int(height * 0.68));
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(selected ? Qt::white : QColor(0x37, 0x41, 0x51));
    painter.drawText(box, Qt::AlignCenter, number);
    return image;
}

QImage BadgeImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QString number = id.section(u'/', 0, 0);
    const bool selected = id.section(u'/', 1, 1) == u"selected";
    const int height = requestedSize.height() > 0 ? requestedSize.height() * 3 : 45;
    QImage image = paint(number.left(6), selected, height);
    if (size)
        *size = image.size();
    return image;
}

namespace {

void install(QQmlEngine &engine, core::Container &)
{
    if (!engine.imageProvider(QStringLiteral("badge")))
        engine.addImageProvider(QStringLiteral("badge"), new BadgeImageProvider);
}

[[maybe_unused]] const bool kBadgesHooked = core::addEngineHook(&install);

} // namespace

} // namespace kestrum
