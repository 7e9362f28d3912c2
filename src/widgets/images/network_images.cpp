/*
 * Turns picture addresses into image sources for QML and answers those sources. shapedSource()
 * packs the cut and the escaped address into an id; the net provider unpacks it, hands the address
 * to the loader on the container's thread and has the finished picture kept in a memory that the
 * memory provider reads. pictureSource() looks there first and swaps only the prefix, so both
 * providers must see the same id and size.
 */
#include "widgets/images/network_images.h"

#include "core/blurhash.h"
#include "core/engine_hooks.h"
#include "widgets/images/network_image_loader.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <algorithm>

namespace kestrum {

namespace {
const QString kNetPrefix = QStringLiteral("image://net/");
const QString kMemoryPrefix = QStringLiteral("image://memory/");
} // namespace

NetworkImageMemory::NetworkImageMemory(qint64 maxBytes)
    : m_pictures(maxBytes)
    , m_session(std::make_shared<int>(0))
{
}

QString NetworkImageMemory::keyOf(const QString &id, const QSize &requestedSize)
{
    // A picture asked for as c/abc at 96 by 96 pixels is kept under "96x96 c/abc"; another size or
    // cut of the same address is another entry.
    return QString::number(requestedSize.width()) + u'x' + QString::number(requestedSize.height()) + u' ' + id;
}

void NetworkImageMemory::keep(const QString &key, const QImage &image, const Session &session)
{
    const qsizetype cost = std::max<qsizetype>(1, image.sizeInBytes());
    QMutexLocker lock(&m_mutex);
    // Sessions are compared by pointer, as each holds the same 0. The check shares the lock with
    // the insertion, so clear() can't fall between them and leave an old picture behind. With the
    // default 32 MiB the limit is 8 MiB: 1448 by 1448 pixels of 4 bytes still fit, 1449 by 1449 do
    // not.
    if (session != m_session || image.isNull() || cost > m_pictures.maxCost() / 4)
        return;
    // The cache owns the new QImage and deletes it when it is pushed out or replaced; the copy
    // shares its pixels with `image`.
    m_pictures.insert(key, new QImage(image), cost);
}

QImage NetworkImageMemory::find(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    const QImage *image = m_pictures.object(key);
    // Copied under the lock: once that is released, another thread's keep() may delete what the
    // pointer refers to.
    return image ? *image : QImage();
}

void NetworkImageMemory::clear()
{
    QMutexLocker lock(&m_mutex);
    m_pictures.clear();
    // The new object is made while the old one is still held, so its address differs and pictures
    // asked for earlier fail the comparison in keep().
    m_session = std::make_shared<int>(0);
}

NetworkImageMemory::Session NetworkImageMemory::session() const
{
    QMutexLocker lock(&m_mutex);
    return m_session;
}

int NetworkImageMemory::count() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_pictures.count());
}

QQuickImageResponse *NetworkImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    const qsizetype slash = id.indexOf(u'/');
    const QStringView shape = slash < 0 ? QStringView() : QStringView(id).left(slash);
    auto *response = new NetworkImageResponse;
    // Key and session are taken now rather than when the picture arrives, so a clear() in between
    // makes keep() drop it. The shared pointer keeps the memory alive for as long as the callback
    // exists.
    response->setOnPicture([memory = m_memory, key = NetworkImageMemory::keyOf(id, requestedSize),
                            session = m_memory->session()](const QImage &image) {
        memory->keep(key, image, session);
    });
    if (shape == u"c")
        response->setShape(NetworkImageResponse::Circle, 0);
    else if (shape.startsWith(u'r'))
        response->setShape(NetworkImageResponse::Rounded, shape.mid(1).toDouble());
    // The address was escaped, its own slashes included, so the first slash ends the shape.
    // Without one, `slash` is -1 and the whole id is the address.
    const QString url = QUrl::fromPercentEncoding(id.mid(slash + 1).toUtf8());
    QPointer<core::Container> container = m_container;
    if (!container) {
        response->finish(QImage(), QStringLiteral("no container"));
        return response;
    }
    QMetaObject::invokeMethod(
        container.data(),
        [container, response, url, requestedSize] {
            if (container)
                container->get<NetworkImageLoader>().request(response, url, requestedSize);
            else
                response->finish(QImage(), QStringLiteral("no container"));
        },
        Qt::QueuedConnection);
    return response;
}

NetworkMemoryImageProvider::NetworkMemoryImageProvider(std::shared_ptr<NetworkImageMemory> memory)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_memory(std::move(memory))
{
}

QImage NetworkMemoryImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QImage image = m_memory->find(NetworkImageMemory::keyOf(id, requestedSize));
    if (size)
        *size = image.size();
    return image;
}

BlurHashImageProvider::BlurHashImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage BlurHashImageProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    // A small picture is enough for a blur; the Image scales it.
    constexpr int kSide = 32;
    const std::optional<QImage> image = blurhash::decode(QUrl::fromPercentEncoding(id.toUtf8()), kSide, kSide);
    if (size)
        *size = image ? image->size() : QSize();
    return image.value_or(QImage());
}

namespace {
// Every engine a container is attached to gets the providers.
[[maybe_unused]] const bool kProvidersHooked = core::addEngineHook(&NetworkImages::install);
} // namespace

void NetworkImages::install(QQmlEngine &engine, core::Container &container)
{
    // The three providers are added together, so one stands for all; leaving here also avoids a
    // second connection below.
    if (engine.imageProvider(QStringLiteral("net")))
        return;
    auto memory = std::make_shared<NetworkImageMemory>();
    engine.addImageProvider(QStringLiteral("net"), new NetworkImageProvider(container, memory));
    engine.addImageProvider(QStringLiteral("memory"), new NetworkMemoryImageProvider(memory));
    engine.addImageProvider(QStringLiteral("blurhash"), new BlurHashImageProvider);
    // The pictures of the person who signs out are not shown to the next.
    QObject::connect(&container, &core::Container::scopeReset, &engine, [memory](core::Scope scope) {
        if (scope == core::Scope::User)
            memory->clear();
    });
}

QString NetworkImages::source(const QString &url)
{
    if (url.isEmpty())
        return QString();
    return shapedSource(url, false, 0);
}

QString NetworkImages::shapedSource(const QString &url, bool circle, qreal cornerRadius)
{
    if (url.isEmpty())
        return QString();
    const QString shape = circle ? QStringLiteral("c")
        : cornerRadius > 0      ? QStringLiteral("r") + QString::number(cornerRadius)
                                : QStringLiteral("s");
    return kNetPrefix + shape + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(url));
}

QString NetworkImages::pictureSource(QQuickItem *image, const QString &url, bool circle, qreal cornerRadius,
                                     qreal width, qreal height, bool fromNetwork)
{
    const QString source = shapedSource(url, circle, cornerRadius);
    QQmlEngine *engine = image ? qmlEngine(image) : nullptr;
    if (source.isEmpty() || fromNetwork || !engine)
        return source;
    auto *provider = dynamic_cast<NetworkMemoryImageProvider *>(engine->imageProvider(QStringLiteral("memory")));
    if (!provider)
        return source;
    // The size the Image asks for: its source size (the box rounded to
    // whole pixels, as QML sets it) in the pixels of its window.
    const qreal ratio = image->window() ? image->window()->effectiveDevicePixelRatio() : qApp->devicePixelRatio();
    // Rounded before scaling, because the key must match the provider's to the pixel: 40.4 by 40.4
    // at a ratio of 2.5 gives 100 by 100, where scaling first would give 101 by 101.
    const QSize requested = QSize(qRound(width), qRound(height)) * ratio;
    const QString id = source.mid(kNetPrefix.size());
    if (provider->memory().find(NetworkImageMemory::keyOf(id, requested)).isNull())
        return source;
    return kMemoryPrefix + id;
}

bool NetworkImages::fromMemory(const QUrl &source)
{
    return source.scheme() == u"image" && source.host() == u"memory";
}

QString NetworkImages::blurHashSource(const QString &hash)
{
    if (hash.isEmpty())
        return QString();
    // A BlurHash may hold characters such as #, % and ?, which have a meaning of their own in an
    // address.
    return QStringLiteral("image://blurhash/") + QString::fromLatin1(QUrl::toPercentEncoding(hash));
}

int NetworkImages::view(const QString &url, int imageStatus, bool hasPlaceholder, bool hasErrorView)
{
    // Image.Null, Image.Ready, Image.Loading, Image.Error
    enum { Null, Ready, Loading, Error };
    // Comes before the status, since an Image without a source reports Null and would show nothing
    // instead of the failure.
    if (url.isEmpty())
        return hasErrorView ? Failure : hasPlaceholder ? Placeholder : Nothing;
    switch (imageStatus) {
    case Null:
        return Nothing;
    case Ready:
        return Picture;
    case Error:
        // A failure whatever shows it: an avatar without an error view
        // shows its initial in its place.
        return Failure;
    default:
        return hasPlaceholder ? Placeholder : Nothing;
    }
}

QString NetworkImages::errorFor(const QString &url)
{
    return url.isEmpty() ? emptyUrlError() : QStringLiteral("The picture could not be loaded");
}

} // namespace kestrum
