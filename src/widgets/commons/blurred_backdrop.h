#pragma once

// What lies behind an overlay, blurred: a picture of `source` taken once
// the backdrop shows (and again when the source is another), blurred with a
// Gaussian of `sigma` logical pixels in both directions and drawn where the
// source lies, over `fill` (the colour behind a source that draws no
// background of its own) and under `tint`. A picture is taken at a quarter of its size
// and blurred there with a quarter of the sigma, which looks the same for
// a blur this wide and costs a sixteenth. Nothing is drawn until the
// picture has come, nor without a source. With a `radius` it is drawn in
// the rounded shape of its own box (a circle when the radius is half its
// side). `refresh` takes the picture again, for a source that moved under
// it; while one is being taken, the next waits for it.

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSharedPointer>
#include <qqmlintegration.h>

class QQuickItemGrabResult;

namespace kestrum {

class BlurredBackdrop : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal sigma READ sigma WRITE setSigma NOTIFY sigmaChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)
    Q_PROPERTY(QColor fill READ fill WRITE setFill NOTIFY fillChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    // The blurred picture has come and is drawn.
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
public:
    static constexpr int kReduction = 4;

    explicit BlurredBackdrop(QQuickItem *parent = nullptr);
    ~BlurredBackdrop() override;

    QQuickItem *source() const { return m_source; }
    void setSource(QQuickItem *source);
    qreal sigma() const { return m_sigma; }
    void setSigma(qreal sigma);
    QColor tint() const { return m_tint; }
    void setTint(const QColor &tint);
    QColor fill() const { return m_fill; }
    void setFill(const QColor &fill);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    Q_INVOKABLE void refresh();
    bool ready() const { return !m_blurred.isNull(); }

    // `image` blurred with a Gaussian of `sigma` pixels in both directions
    // (edges extended); the image itself when sigma is not above 0.
    static QImage gaussianBlur(const QImage &image, qreal sigma);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sourceChanged();
    void sigmaChanged();
    void tintChanged();
    void fillChanged();
    void radiusChanged();
    void readyChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void componentComplete() override;

private:
    void takePicture();
    void pictureTaken();

    QPointer<QQuickItem> m_source;
    qreal m_sigma = 10;
    QColor m_tint;
    QColor m_fill;
    qreal m_radius = 0;
    // A picture was asked for while one was being taken.
    bool m_again = false;
    QSharedPointer<QQuickItemGrabResult> m_grab;
    QImage m_blurred;
    // The source's size, in logical pixels, when its picture was taken.
    QSizeF m_sourceSize;
};

} // namespace kestrum
