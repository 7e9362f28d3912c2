/*
 * Serves site icons to QML by host name. sourceOf() builds the image address, and the engine later
 * hands its last part back to requestImageResponse(), which checks it again and passes the request
 * to the shared network loader. The provider is added to an engine through a hook registered at
 * static initialisation.
 */
#include "widgets/sources/favicon_image_provider.h"

#include "core/container.h"
#include "core/engine_hooks.h"
#include "core/env.h"
#include "widgets/images/network_image_loader.h"
#include "widgets/sources/agent_citations.h"

#include <QQmlEngine>
#include <QUrl>

namespace kestrum::sources {

bool FaviconImageProvider::isHostName(const QString &host)
{
    // The check runs on the ASCII form, so an international name is judged by its encoded letters.
    // A name that cannot be encoded comes out empty and is refused, as is one over 253 characters.
    const QByteArray ascii = QUrl::toAce(host);
    if (ascii.isEmpty() || ascii.size() > 253 || ascii.startsWith('.') || ascii.startsWith('-'))
        return false;
    return std::all_of(ascii.cbegin(), ascii.cend(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
    });
}

QString FaviconImageProvider::sourceOf(const QString &host)
{
    if (!isHostName(host))
        return QString();
    return QStringLiteral("image://favicon/") + QString::fromLatin1(QUrl::toAce(host));
}

QQuickImageResponse *FaviconImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    auto *response = new NetworkImageResponse;
    const QString host = QUrl::fromPercentEncoding(id.toUtf8());
    QPointer<core::Container> container = m_container;
    // The host is checked again because QML can write such an address without sourceOf(). A
    // refused request must still finish its response, as the engine waits for that.
    if (!container || !isHostName(host)) {
        response->finish(QImage(), QStringLiteral("no favicon for this address"));
        return response;
    }
    // Qt may ask for images from another thread, so the environment and the loader are reached by
    // a call queued to the container's own thread. The container can go away in between, hence the
    // second test inside.
    QMetaObject::invokeMethod(
        container.data(),
        [container, response, host, requestedSize] {
            if (!container) {
                response->finish(QImage(), QStringLiteral("no container"));
                return;
            }
            const QString address = faviconAddressOf(faviconServiceOf(container->env().faviconBaseUrl), host);
            if (address.isEmpty()) {
                response->finish(QImage(), QStringLiteral("no favicon service"));
                return;
            }
            container->get<NetworkImageLoader>().request(response, address, requestedSize,
                                                         NetworkImageLoader::Purpose::Favicon);
        },
        Qt::QueuedConnection);
    return response;
}

namespace {

void installFavicons(QQmlEngine &engine, core::Container &container)
{
    // The engine owns the provider it is given. The test keeps a second run from replacing one
    // already in use.
    if (!engine.imageProvider(QStringLiteral("favicon")))
        engine.addImageProvider(QStringLiteral("favicon"), new FaviconImageProvider(container));
}

// The constant exists for its initialiser, which registers the hook at load time; its value is not
// read.
[[maybe_unused]] const bool kFaviconsHooked = core::addEngineHook(&installFavicons);

} // namespace

} // namespace kestrum::sources
