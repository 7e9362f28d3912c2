/*
 * Loads a picture's bytes, measures them, tints them in one colour and hands the result to the
 * scene graph as a texture. A new source goes through load() and setBytes(), which keep the
 * encoded bytes and their natural size; colour, fill mode, item size and pixel ratio only ask for
 * a repaint. updatePaintNode() then takes the rectangle from placement() and the pixels from
 * render(). Items share two static stores: the tinted images and the packaged files' bytes.
 */
#include "app/assets/tinted_picture.h"
#include "app/assets/app_assets.h"

#include <QBuffer>
#include <QCache>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>

namespace kestrum {

namespace {

// The limit is in bytes, because render() inserts each image with its size in bytes as the cost: a
// 48x48 icon costs 48 * 48 * 4 = 9216, so about 900 of them fit.
QCache<QString, QImage> &cache()
{
    // Icons are small: a few hundred fit easily.
    static QCache<QString, QImage> pictures(8 * 1024 * 1024);
    return pictures;
}

QSize naturalSize(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.canRead() ? reader.size() : QSize();
}

// A packaged picture's bytes and size, read once: a list of cards shows the
// same few icons in every row, and reading a vector picture's size parses
// the whole picture. Packaged files never change, and there are few.
struct Packaged {
    QByteArray bytes;
    QSize natural;
};

// A path that cannot be opened is stored too, with empty bytes, so it is not tried again. Copy
// what is needed from the result: a later insertion may move the entries.
const Packaged &packaged(const QString &path)
{
    static QHash<QString, Packaged> read;
    auto found = read.find(path);
    if (found == read.end()) {
        Packaged picture;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            picture.bytes = file.readAll();
            picture.natural = picture.bytes.isEmpty() ? QSize() : naturalSize(picture.bytes);
        }
        found = read.insert(path, picture);
    }
    return *found;
}

} // namespace

TintedPicture::TintedPicture(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

TintedPicture::~TintedPicture()
{
    // abort() emits finished while the connection still stands, so the handler in load() schedules
    // the reply's deletion.
    if (m_reply)
        m_reply->abort();
}

void TintedPicture::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    // Until the component is complete the URL is only stored; componentComplete() then does the
    // first load.
    if (isComponentComplete())
        load();
    Q_EMIT sourceChanged();
}

void TintedPicture::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void TintedPicture::setFillMode(int mode)
{
    if (mode == m_fillMode)
        return;
    m_fillMode = mode;
    Q_EMIT fillModeChanged();
    update();
}

void TintedPicture::componentComplete()
{
    QQuickItem::componentComplete();
    load();
}

void TintedPicture::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void TintedPicture::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        update();
}

void TintedPicture::load()
{
    if (m_reply)
        m_reply->abort();
    // Clearing first means that a failed download or another scheme leaves the item empty instead
    // of showing the previous source.
    setBytes({});
    if (m_source.scheme() == QLatin1String("qrc")) {
        const Packaged &picture = packaged(QLatin1Char(':') + m_source.path());
        setBytes(picture.bytes, picture.natural);
        return;
    }
    if (m_source.scheme() != QLatin1String("http") && m_source.scheme() != QLatin1String("https"))
        return;
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    // Icons the service's records name (an agent's, a connector's) come
    // through a network access of their own: the engine's loads only the
    // pictures that content may show.
    QNetworkAccessManager *network =
        engine->findChild<QNetworkAccessManager *>(QStringLiteral("assetNetwork"), Qt::FindDirectChildrenOnly);
    // Made once per engine and found again by its object name; the engine, as its parent, deletes
    // it.
    if (!network) {
        network = new QNetworkAccessManager(engine);
        network->setObjectName(QStringLiteral("assetNetwork"));
    }
    QNetworkReply *reply = network->get(QNetworkRequest(m_source));
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        // A reply that a newer one has replaced must not overwrite the newer picture. An aborted
        // reply that is still the current one ends with an error, so it sets no bytes either.
        if (reply != m_reply)
            return;
        if (reply->error() == QNetworkReply::NoError)
            setBytes(reply->readAll());
    });
}

void TintedPicture::setBytes(QByteArray bytes)
{
    const QSize natural = bytes.isEmpty() ? QSize() : naturalSize(bytes);
    setBytes(std::move(bytes), natural);
}

void TintedPicture::setBytes(QByteArray bytes, QSize natural)
{
    // Taken before the members change, so that readyChanged fires only when readiness flips; its
    // handlers already see the new bytes and sizes.
    const bool wasReady = isReady();
    m_bytes = std::move(bytes);
    m_natural = m_bytes.isEmpty() ? QSize() : natural;
    setImplicitSize(m_natural.width(), m_natural.height());
    if (wasReady != isReady())
        Q_EMIT readyChanged();
    update();
}

// A 20x10 picture in a 100x100 box lands as 100x50 at (0, 25) for fit, 200x100 at (-50, 0) for
// crop and 20x10 at (40, 45) for pad.
QRectF TintedPicture::placement(QSizeF natural, QSizeF box, int fillMode)
{
    if (natural.isEmpty() || box.isEmpty())
        return {};
    QSizeF size = natural;
    switch (fillMode) {
    case image_fill::Stretch:
        return QRectF(QPointF(0, 0), box);
    case image_fill::PreserveAspectCrop:
        size = natural.scaled(box, Qt::KeepAspectRatioByExpanding);
        break;
    case image_fill::Pad:
        break;
    case image_fill::PreserveAspectFit:
    default:
        size = natural.scaled(box, Qt::KeepAspectRatio);
        break;
    }
    return QRectF(QPointF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2), size);
}

// The bytes are not part of the cache key, so one `key` must stand for one picture's contents.
QImage TintedPicture::render(const QString &key, const QByteArray &bytes, QSize size, const QColor &color)
{
    if (size.isEmpty() || bytes.isEmpty())
        return {};
    const QString cacheKey = key + QLatin1Char('|') + QString::number(size.width()) + QLatin1Char('x')
        + QString::number(size.height()) + QLatin1Char('|') + QString::number(color.rgba(), 16);
    if (const QImage *cached = cache().object(cacheKey))
        return *cached;

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Vector pictures are drawn at the size they are shown at.
    reader.setScaledSize(size);
    QImage picture = reader.read();
    if (picture.isNull())
        return {};
    // Source-in multiplies the colour by the alpha already in the picture, so the format needs an
    // alpha channel. A fully opaque picture becomes a filled rectangle.
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.size() != size)
        picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), color);
    painter.end();
    // With painting ended, the cached copy shares its cacheKey() with the returned image, so a
    // later hit needs no new texture. The cache owns its copy and may drop it at once if it costs
    // too much, hence the local image is returned.
    cache().insert(cacheKey, new QImage(picture), picture.sizeInBytes());
    return picture;
}

QSGNode *TintedPicture::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(old);
    const QRectF target = placement(m_natural, size(), m_fillMode);
    QQuickWindow *shown = window();
    const qreal ratio = shown ? shown->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (target.size() * ratio).toSize();
    const QColor color = m_color.isValid() ? m_color : QColor(Qt::black);
    const QImage picture = shown && !target.isEmpty() ? render(m_source.toString(), m_bytes, pixels, color) : QImage();
    // Only the part inside the item shows (a cropping fill mode overflows it).
    const QRectF shownRect = target.intersected(QRectF(QPointF(0, 0), size()));
    if (picture.isNull() || shownRect.isEmpty()) {
        delete node;
        m_textureKey.clear();
        return nullptr;
    }
    if (!node) {
        node = shown->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    const QString key = m_source.toString() + QLatin1Char('|') + QString::number(picture.cacheKey());
    // A fresh node has no texture even when the key still matches, as after the scene graph has
    // dropped the old node.
    if (key != m_textureKey || !node->texture()) {
        node->setTexture(shown->createTextureFromImage(picture));
        m_textureKey = key;
    }
    // Measured from the picture, whose size was rounded to whole pixels. For a 200x100 target at
    // (-50, 0) in a 100x100 item at ratio 2, the picture is 400x200, both scales are 2 and the
    // source rectangle is 200x200 from (100, 0).
    const qreal scaleX = picture.width() / target.width();
    const qreal scaleY = picture.height() / target.height();
    node->setSourceRect(QRectF((shownRect.x() - target.x()) * scaleX, (shownRect.y() - target.y()) * scaleY,
                               shownRect.width() * scaleX, shownRect.height() * scaleY));
    node->setRect(shownRect);
    return node;
}

} // namespace kestrum
