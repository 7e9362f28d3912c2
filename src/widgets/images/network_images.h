#pragma once

#include "core/container.h"

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QQuickAsyncImageProvider>
#include <QQuickImageProvider>
#include <qqmlintegration.h>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace kestrum {

class NetworkImageLoader;

// The remote pictures decoded lately, as they were cut and sized for the
// Images that asked (by the provider's id and the requested size), the least
// recently used going first past kMaxBytes. Qt's own cache keeps only about
// 2 MB of pictures that no Image shows, far less than a list scrolled by
// holds, so a picture seen before would be fetched from the disk cache and
// decoded again, arriving frames after its row.
// Used from any thread.
class NetworkImageMemory {
public:
    static constexpr qint64 kMaxBytes = 32LL * 1024 * 1024;

    explicit NetworkImageMemory(qint64 maxBytes = kMaxBytes);

    static QString keyOf(const QString &id, const QSize &requestedSize);

    // Whose pictures a decode keeps: the sign-in the memory served when the
    // picture was asked for. clear() starts another, and what arrives for
    // the one before is not kept.
    using Session = std::shared_ptr<const int>;

    // Keeps `image` unless it was asked for in an earlier `session`, or
    // would take more than a quarter of the memory.
    void keep(const QString &key, const QImage &image, const Session &session);
    // The picture kept under `key` (now the most recently used), or null.
    QImage find(const QString &key);
    // Forgets every picture; those decoded before it are no longer kept.
    void clear();
    Session session() const;
    int count() const;

private:
    mutable QMutex m_mutex;
    QCache<QString, QImage> m_pictures;
    Session m_session;
};

// "image://net/<shape>/<address>": remote pictures through the
// NetworkImageLoader; the shape is "c" (cut to a circle), "r<radius>"
// (rounded corners) or "s" (square). Each picture is kept in `memory`.
// The loader is made on the first request, on the container's thread.
class NetworkImageProvider : public QQuickAsyncImageProvider {
public:
    NetworkImageProvider(core::Container &container, std::shared_ptr<NetworkImageMemory> memory)
        : m_container(&container)
        , m_memory(std::move(memory))
    {
    }
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

private:
    QPointer<core::Container> m_container;
    std::shared_ptr<NetworkImageMemory> m_memory;
};

// "image://memory/<shape>/<address>": the picture "image://net/" gave for
// the same id and size, answered on the interface thread as soon as an
// Image asks, so that the Image is ready in the frame it is made in. A null
// picture (an Image error) when memory no longer holds it.
class NetworkMemoryImageProvider : public QQuickImageProvider {
public:
    explicit NetworkMemoryImageProvider(std::shared_ptr<NetworkImageMemory> memory);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    NetworkImageMemory &memory() const { return *m_memory; }

private:
    std::shared_ptr<NetworkImageMemory> m_memory;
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
    // As shapedSource() for `image` (an Image of its engine) with a source
    // size of `width` x `height`: the "image://memory/" source when that
    // picture was decoded for that size and is still in memory (unless
    // `fromNetwork`), to be shown at once.
    Q_INVOKABLE static QString pictureSource(QQuickItem *image, const QString &url, bool circle, qreal cornerRadius,
                                             qreal width, qreal height, bool fromNetwork);
    // Whether `source` is a picture asked for in memory.
    Q_INVOKABLE static bool fromMemory(const QUrl &source);
    // The Image source of a BlurHash placeholder; empty without a hash.
    Q_INVOKABLE static QString blurHashSource(const QString &hash);
    // The view for an address, the Image's status and the builders given:
    // the picture once ready; the placeholder while it loads; the failure
    // when it failed, with an error view or without one (what stands in
    // for the picture then is its user's, an avatar's initial), or at once
    // for an empty address (then the placeholder when there is no error
    // view); otherwise nothing (nor before the picture is asked for: one in
    // memory is ready as soon as it is).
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
