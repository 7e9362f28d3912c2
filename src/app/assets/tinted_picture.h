#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <qqmlintegration.h>

class QNetworkReply;

namespace kestrum {

// A picture (vector or raster, packaged or from the network) drawn in one
// colour in its own shape: every pixel keeps its coverage and takes `color`
// (source-in). The tinted picture is made with QPainter, so it looks the
// same on every scene-graph backend, and shown as a texture of its own size:
// a painted item would keep two buffers of the whole item on the software
// renderer. Used by AssetBuilder when a colour is given.
class TintedPicture : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // Image.FillMode: Stretch, PreserveAspectFit, PreserveAspectCrop or Pad.
    Q_PROPERTY(int fillMode READ fillMode WRITE setFillMode NOTIFY fillModeChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
public:
    explicit TintedPicture(QQuickItem *parent = nullptr);
    ~TintedPicture() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    int fillMode() const { return m_fillMode; }
    void setFillMode(int mode);
    bool isReady() const { return !m_natural.isEmpty(); }

    // `bytes` (a picture file) drawn at `size` device pixels in `color`;
    // cached under `key` and the size and colour. Null when unreadable.
    static QImage render(const QString &key, const QByteArray &bytes, QSize size, const QColor &color);
    // Where a picture of `natural` size lands in `box` for a fill mode.
    static QRectF placement(QSizeF natural, QSizeF box, int fillMode);

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();
    void fillModeChanged();
    void readyChanged();

protected:
    void componentComplete() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void load();
    void setBytes(QByteArray bytes);
    void setBytes(QByteArray bytes, QSize natural);

    QUrl m_source;
    QColor m_color;
    int m_fillMode = 1;
    QByteArray m_bytes;
    QSize m_natural;
    QPointer<QNetworkReply> m_reply;
    // What the shown texture was made from (render thread, during sync).
    QString m_textureKey;
};

} // namespace kestrum
