/*
 * Decodes picture bytes when they are set and, on each repaint, draws the decoded image scaled,
 * centred and clipped to rounded corners.
 */
#include "platforms/desktop/widgets/messages/bubble_local_image.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace kestrum {

BubbleLocalImage::BubbleLocalImage(QQuickItem *parent) : QQuickPaintedItem(parent) {}

void BubbleLocalImage::setBytes(const QByteArray &bytes)
{
    if (bytes == m_bytes)
        return;
    m_bytes = bytes;
    QBuffer buffer(&m_bytes);
    QImageReader reader(&buffer);
    // Tiles are 200 by 200: decoded at most at 400 by 400.
    const QSize full = reader.size();
    // The shorter side becomes 400, so the picture can still cover a square tile: 4000 by 3000 is
    // decoded at 533 by 400.
    if (full.isValid() && (full.width() > 400 || full.height() > 400))
        reader.setScaledSize(full.scaled(400, 400, Qt::KeepAspectRatioByExpanding));
    m_image = reader.read();
    Q_EMIT bytesChanged();
    update();
}

void BubbleLocalImage::setCover(bool cover)
{
    if (cover == m_cover)
        return;
    m_cover = cover;
    Q_EMIT bytesChanged();
    update();
}

void BubbleLocalImage::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const QSizeF box = size();
    const QSizeF drawn = QSizeF(m_image.size()).scaled(box, m_cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    // When covering, the offset goes negative along the overflowing side: a 400 by 200 picture in
    // a 200 by 200 box starts at x = -100, and the clip below cuts both ends.
    const QRectF target((box.width() - drawn.width()) / 2, (box.height() - drawn.height()) / 2, drawn.width(),
                        drawn.height());
    QPainterPath corners;
    corners.addRoundedRect(QRectF(QPointF(0, 0), box), m_radius, m_radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipPath(corners);
    painter->drawImage(target, m_image);
}

} // namespace kestrum
