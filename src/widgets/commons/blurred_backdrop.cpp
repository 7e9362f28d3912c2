/*
 * Grabs a small picture of the source item, blurs it on the CPU and paints it where the source
 * lies. takePicture starts an asynchronous grab, pictureTaken receives and blurs it, and paint
 * draws the stored result. m_grab marks a grab in progress and also tells the current one from an
 * outdated one. Changes to source or sigma need a new picture, while tint, fill and radius only
 * need a repaint.
 */
#include "widgets/commons/blurred_backdrop.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickItemGrabResult>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kestrum {

namespace {

// One pass of a normalised kernel along rows (horizontal) or columns, on
// premultiplied pixels held as four floats each, edges extended.
std::vector<float> blurPass(const std::vector<float> &from, int width, int height, const std::vector<float> &kernel,
                            bool horizontal)
{
    // The kernel has an odd length, so its middle entry belongs to the pixel itself: 17 weights
    // give radius 8.
    const int radius = int(kernel.size() / 2);
    std::vector<float> to(from.size(), 0.0F);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float *out = &to[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
            for (int k = -radius; k <= radius; ++k) {
                // Clamping repeats the edge pixel: at x = 0, k = -3 reads column 0 again. The
                // weights used thus still sum to 1 and the borders do not darken.
                const int sx = horizontal ? std::clamp(x + k, 0, width - 1) : x;
                const int sy = horizontal ? y : std::clamp(y + k, 0, height - 1);
                const float *in = &from[(std::size_t(sy) * std::size_t(width) + std::size_t(sx)) * 4];
                const float weight = kernel[std::size_t(k + radius)];
                for (int c = 0; c < 4; ++c)
                    out[c] += weight * in[c];
            }
        }
    }
    return to;
}

} // namespace

BlurredBackdrop::BlurredBackdrop(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

BlurredBackdrop::~BlurredBackdrop() = default;

void BlurredBackdrop::setSource(QQuickItem *source)
{
    if (source == m_source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    takePicture();
}

void BlurredBackdrop::setSigma(qreal sigma)
{
    if (qFuzzyCompare(sigma, m_sigma))
        return;
    m_sigma = sigma;
    Q_EMIT sigmaChanged();
    // Only the blurred result is kept, so another sigma has to start from a fresh grab.
    takePicture();
}

void BlurredBackdrop::setTint(const QColor &tint)
{
    if (tint == m_tint)
        return;
    m_tint = tint;
    Q_EMIT tintChanged();
    update();
}

void BlurredBackdrop::setFill(const QColor &fill)
{
    if (fill == m_fill)
        return;
    m_fill = fill;
    Q_EMIT fillChanged();
    update();
}

void BlurredBackdrop::setRadius(qreal radius)
{
    // qFuzzyCompare compares relative to the size of its arguments and is of no use near 0, the
    // default radius; adding 1 to both sides avoids that.
    if (qFuzzyCompare(1 + radius, 1 + m_radius))
        return;
    m_radius = radius;
    Q_EMIT radiusChanged();
    update();
}

void BlurredBackdrop::refresh()
{
    if (m_grab) {
        // However many calls come during one grab, they leave a single flag and so cause one
        // further picture.
        m_again = true;
        return;
    }
    takePicture();
}

void BlurredBackdrop::componentComplete()
{
    // The base call must come first, since takePicture returns early until isComponentComplete is
    // true. Properties set while QML builds the item therefore start no grab of their own.
    QQuickPaintedItem::componentComplete();
    takePicture();
}

void BlurredBackdrop::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    // What is behind is taken as it is when the backdrop comes.
    if ((change == ItemVisibleHasChanged && value.boolValue) || change == ItemSceneChange)
        takePicture();
}

void BlurredBackdrop::takePicture()
{
    if (!isComponentComplete() || !isVisible() || !window() || !m_source || !m_source->window()
        || m_source->width() <= 0 || m_source->height() <= 0)
        return;
    // The outer maximum keeps tiny sources valid: a width of 3 divided by 4 is 0 and becomes 1.
    const QSize reduced(std::max(1, int(m_source->width()) / kReduction),
                        std::max(1, int(m_source->height()) / kReduction));
    // Stored with the grab because the source may be resized before the picture comes; the scale
    // and the painted area must match the size that was grabbed.
    m_sourceSize = m_source->size();
    m_grab = m_source->grabToImage(reduced);
    if (!m_grab)
        return;
    connect(m_grab.data(), &QQuickItemGrabResult::ready, this, &BlurredBackdrop::pictureTaken);
}

void BlurredBackdrop::pictureTaken()
{
    auto *grab = qobject_cast<QQuickItemGrabResult *>(sender());
    // A new source or sigma may have replaced m_grab meanwhile; the result of the earlier grab is
    // then dropped.
    if (!grab || grab != m_grab.data())
        return;
    const QImage picture = grab->image();
    // The image has been copied out, so the grab can be let go. It must be empty before the end of
    // this method, or refresh would go on seeing a grab in progress.
    m_grab.reset();
    if (picture.isNull() || m_sourceSize.width() <= 0)
        return;
    // Sigma is in logical pixels of the source. A source 400 wide grabbed at 100 gives scale 0.25,
    // so a sigma of 10 becomes 2.5 here.
    const qreal scale = qreal(picture.width()) / m_sourceSize.width();
    const bool wasReady = ready();
    m_blurred = gaussianBlur(picture, m_sigma * scale);
    update();
    if (!wasReady)
        Q_EMIT readyChanged();
    if (m_again) {
        m_again = false;
        takePicture();
    }
}

QImage BlurredBackdrop::gaussianBlur(const QImage &image, qreal sigma)
{
    if (image.isNull() || sigma <= 0)
        return image;
    // Beyond three sigmas a Gaussian is close to zero. Sigma 2.5 gives radius 8 and 17 weights,
    // and two passes read 34 pixels for each result where a square kernel would read 289.
    const int radius = std::max(1, int(std::ceil(3 * sigma)));
    std::vector<float> kernel(std::size_t(2 * radius + 1));
    float sum = 0;
    for (int k = -radius; k <= radius; ++k) {
        const float weight = float(std::exp(-(k * k) / (2 * sigma * sigma)));
        kernel[std::size_t(k + radius)] = weight;
        sum += weight;
    }
    for (float &weight : kernel)
        weight /= sum;
    // Premultiplied pixels weigh colour by alpha, so the colour hidden in transparent pixels does
    // not bleed into their neighbours.
    const QImage from = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = from.width();
    const int height = from.height();
    std::vector<float> pixels(std::size_t(width) * std::size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(from.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            float *at = &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
            at[0] = float(qAlpha(line[x]));
            at[1] = float(qRed(line[x]));
            at[2] = float(qGreen(line[x]));
            at[3] = float(qBlue(line[x]));
        }
    }
    // Rounded once, at the end: a faint spread keeps its light.
    const std::vector<float> blurred = blurPass(blurPass(pixels, width, height, kernel, true), width, height, kernel, false);
    QImage result(from.size(), QImage::Format_ARGB32_Premultiplied);
    const auto channel = [](float v) { return std::clamp(int(std::lround(v)), 0, 255); };
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float *at = &blurred[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
            line[x] = qRgba(channel(at[1]), channel(at[2]), channel(at[3]), channel(at[0]));
        }
    }
    return result;
}

void BlurredBackdrop::paint(QPainter *painter)
{
    if (m_blurred.isNull() || !m_source)
        return;
    // The source may lie elsewhere in the scene, so its rectangle is mapped into this item's
    // coordinates at each paint.
    const QRectF at = mapRectFromItem(m_source, QRectF(QPointF(0, 0), m_sourceSize));
    if (m_radius > 0) {
        QPainterPath shape;
        shape.addRoundedRect(boundingRect(), m_radius, m_radius);
        painter->setRenderHint(QPainter::Antialiasing, true);
        // The clip is set before anything is drawn, so fill, picture and tint all keep to the
        // rounded box.
        painter->setClipPath(shape);
    }
    if (m_fill.isValid() && m_fill.alpha() > 0)
        painter->fillRect(at, m_fill);
    // The picture is about a quarter of the source's size; smooth scaling keeps its pixels from
    // showing as blocks.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(at, m_blurred);
    if (m_tint.isValid() && m_tint.alpha() > 0)
        painter->fillRect(boundingRect(), m_tint);
}

} // namespace kestrum
