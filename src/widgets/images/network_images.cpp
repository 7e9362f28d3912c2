#include "widgets/images/network_images.h"

#include "core/blurhash.h"
#include "core/engine_hooks.h"
#include "widgets/images/network_image_loader.h"

#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QUrl>

namespace kestrum {

QQuickImageResponse *NetworkImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    const qsizetype slash = id.indexOf(u'/');
    const QStringView shape = slash < 0 ? QStringView() : QStringView(id).left(slash);
    auto *response = new NetworkImageResponse;
    if (shape == u"c")
        response->setShape(NetworkImageResponse::Circle, 0);
    else if (shape.startsWith(u'r'))
        response->setShape(NetworkImageResponse::Rounded, shape.mid(1).toDouble());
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
    if (engine.imageProvider(QStringLiteral("net")))
        return;
    engine.addImageProvider(QStringLiteral("net"), new NetworkImageProvider(container));
    engine.addImageProvider(QStringLiteral("blurhash"), new BlurHashImageProvider);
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
    return QStringLiteral("image://net/") + shape + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(url));
}

QString NetworkImages::blurHashSource(const QString &hash)
{
    if (hash.isEmpty())
        return QString();
    return QStringLiteral("image://blurhash/") + QString::fromLatin1(QUrl::toPercentEncoding(hash));
}

int NetworkImages::view(const QString &url, int imageStatus, bool hasPlaceholder, bool hasErrorView)
{
    // Image.Null, Image.Ready, Image.Loading, Image.Error
    enum { Null, Ready, Loading, Error };
    if (url.isEmpty())
        return hasErrorView ? Failure : hasPlaceholder ? Placeholder : Nothing;
    switch (imageStatus) {
    case Ready:
        return Picture;
    case Error:
        return hasErrorView ? Failure : Nothing;
    default:
        return hasPlaceholder ? Placeholder : Nothing;
    }
}

QString NetworkImages::errorFor(const QString &url)
{
    return url.isEmpty() ? emptyUrlError() : QStringLiteral("The picture could not be loaded");
}

} // namespace kestrum
