#pragma once

#include <QByteArray>
#include <QImage>
#include <QQuickPaintedItem>
#include <qqmlintegration.h>

namespace kestrum {

// A picture held in memory (one picked on this device and not yet reloaded
// from the service), decoded once per picture at twice the box size and
// drawn to cover its box. `failed` tells the view to show its error tile.
class BubbleLocalImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QByteArray bytes READ bytes WRITE setBytes NOTIFY bytesChanged)
    // Cover-fit in the box (tiles), else fitted inside (previews).
    Q_PROPERTY(bool cover READ cover WRITE setCover NOTIFY bytesChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY bytesChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY bytesChanged)
public:
    explicit BubbleLocalImage(QQuickItem *parent = nullptr);

    QByteArray bytes() const { return m_bytes; }
    void setBytes(const QByteArray &bytes);
    bool cover() const { return m_cover; }
    void setCover(bool cover);
    bool failed() const { return !m_bytes.isEmpty() && m_image.isNull(); }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void bytesChanged();

private:
    QByteArray m_bytes;
    QImage m_image;
    bool m_cover = true;
    qreal m_radius = 0;
};

} // namespace kestrum
