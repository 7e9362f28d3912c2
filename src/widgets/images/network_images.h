#pragma once

#include "core/container.h"

#include <QObject>
#include <QPointer>
#include <QQuickAsyncImageProvider>
#include <QQuickImageProvider>
#include <qqmlintegration.h>

class QQmlEngine;

namespace kestrum {

class NetworkImageLoader;

// "image://net/<shape>/<address>": remote pictures through the
// NetworkImageLoader; the shape is "c" (cut to a circle), "r<radius>"
// (rounded corners) or "s" (square).
// The loader is made on the first request, on the container's thread.
class NetworkImageProvider : public QQuickAsyncImageProvider {
public:
    explicit NetworkImageProvider(core::Container &container)
        : m_container(&container)
    {
    }
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

private:
    QPointer<core::Container> m_container;
};

// "image://blurhash/<hash>": the soft placeholder a BlurHash describes,
// drawn small (the Image scales it).
class BlurHashImageProvider : public QQuickImageProvider {
public:
    BlurHashImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

// What BaseCachedNetworkImage shows, and the image sources it uses.
class NetworkImages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString emptyUrlError READ emptyUrlError CONSTANT)
public:
    enum View { Nothing, Picture, Placeholder, Failure };
    Q_ENUM(View)

    using QObject::QObject;

    // Adds the two image providers to `engine` unless it has them; every
    // engine a root container is attached to gets them.
    static void install(QQmlEngine &engine, core::Container &container);

    // The Image source of an address; empty for an empty address.
    Q_INVOKABLE static QString source(const QString &url);
    // As source(), the picture cut to a circle or to rounded corners of
    // `cornerRadius` (in the Image's own pixels).
    Q_INVOKABLE static QString shapedSource(const QString &url, bool circle, qreal cornerRadius);
    // The Image source of a BlurHash placeholder; empty without a hash.
    Q_INVOKABLE static QString blurHashSource(const QString &hash);
    // The view for an address, the Image's status and the builders given:
    // the picture once ready; the placeholder while it loads; the error view
    // when it failed, or at once for an empty address (then the placeholder
    // when there is no error view); otherwise nothing.
    Q_INVOKABLE static int view(const QString &url, int imageStatus, bool hasPlaceholder, bool hasErrorView);
    // The BlurHash placeholder stands in while loading when no placeholder
    // view is given.
    Q_INVOKABLE static bool showsBlurHash(int view, bool hasPlaceholder)
    {
        return view == Placeholder && !hasPlaceholder;
    }
    // The reason given to an error view.
    Q_INVOKABLE static QString errorFor(const QString &url);

    static QString emptyUrlError() { return QStringLiteral("Empty image URL"); }
};

} // namespace kestrum
