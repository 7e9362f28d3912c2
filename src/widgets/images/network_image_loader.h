#pragma once

#include "core/container.h"
#include "core/scoped_state.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QObject>
#include <QQuickImageResponse>
#include <QSize>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

namespace kestrum {

class NetworkImageDiskCache;
class NetworkImageDownloads;
struct ImageDownload;

// One picture on its way to an Image item. Finished exactly once, from any
// thread, with a picture or a reason.
class NetworkImageResponse : public QQuickImageResponse {
    Q_OBJECT
public:
    QQuickTextureFactory *textureFactory() const override;
    QString errorString() const override;
    void cancel() override { m_cancelled = true; }

    enum Shape { Square, Circle, Rounded };
    // How the decoded picture is cut (before any request is made).
    void setShape(Shape shape, qreal radius)
    {
        m_shape = shape;
        m_radius = radius;
    }
    Shape shape() const { return m_shape; }
    qreal radius() const { return m_radius; }
    bool isCancelled() const { return m_cancelled; }
    // Given each picture it finishes with, on the finishing thread, before
    // the Image hears of it (before any request is made).
    void setOnPicture(std::function<void(const QImage &)> onPicture) { m_onPicture = std::move(onPicture); }

    void finish(const QImage &image, const QString &error);

private:
    mutable QMutex m_mutex;
    QImage m_image;
    QString m_error;
    std::atomic_bool m_cancelled = false;
    Shape m_shape = Square;
    qreal m_radius = 0;
    std::function<void(const QImage &)> m_onPicture;
    std::atomic_bool m_finished = false;
};

// Loads remote pictures for the Image items: from the disk cache (its
// index in SQLite, in the per-user cache folder), else over http or https
// (one request per address at a time, however many items ask). The index
// and files are used on one worker thread, the downloads run on another
// (with the thread Qt's network access makes from it) and pictures decode
// on others, so neither a slow disk, a slow network nor a huge or broken
// picture stalls the interface. Those threads give way to the interface
// thread: on a phone's few cores, a screen of pictures arriving while rows
// scroll in would otherwise take half of the core the rows' frames are
// drawn on.
// Downloads deliver only while the loader exists; nothing resets it.
//
// A picture loads only from where the PictureSourcePolicy lets it load at
// once (the service's own addresses, or one the person asked for), and a
// redirect is followed only to such an address: a picture that a record or
// an answer names from anywhere else is never asked for. A favicon is the
// favicon service's, asked by host only (FaviconImageProvider); its
// redirects are followed over https.
class NetworkImageLoader : public QObject, public core::ScopedState {
    Q_OBJECT
public:
    static constexpr qint64 kMaxDownloadBytes = 20LL * 1024 * 1024;
    static constexpr qint64 kMaxPixels = 40LL * 1000 * 1000;
    static constexpr int kTimeoutMs = 30000;

    explicit NetworkImageLoader(core::Container &container);
    ~NetworkImageLoader() override;

    // What a picture is: one content or a record names, or the favicon of
    // a web address from the favicon service.
    enum class Purpose { Picture, Favicon };

    // From any thread: starts loading `url` for `response` at about
    // `requestedSize` (invalid: the picture's own size).
    void request(NetworkImageResponse *response, const QString &url, const QSize &requestedSize,
                 Purpose purpose = Purpose::Picture);

    // Decodes `bytes` (any thread): covering `requestedSize` when valid, at
    // most kMaxPixels before scaling. A null image with the reason otherwise.
    static QImage decode(const QByteArray &bytes, const QSize &requestedSize, QString *error);
    // The picture cut to `shape` (corners transparent), cover-fitted into
    // `requestedSize` when it is valid.
    static QImage cut(const QImage &image, NetworkImageResponse::Shape shape, qreal radius, const QSize &requestedSize);

    // The per-user folder of the disk cache; tests may move it before the
    // first request.
    QString cacheFolder() const { return m_cacheFolder; }
    void setCacheFolder(const QString &folder) { m_cacheFolder = folder; }
    void setMaxCacheBytes(qint64 bytes) { m_maxCacheBytes = bytes; }
    // Requests sent over the network in this run.
    int networkFetches() const { return m_networkFetches; }
    // Runs `job` with the disk cache on its thread and waits (tests).
    void withCache(const std::function<void(NetworkImageDiskCache &)> &job);

protected:
    void resetState() override {}
    // Every download hands its failure to its waiters.
    void reportFailure(const QString &) override {}

private:
    struct Waiter {
        NetworkImageResponse *response;
        QSize requestedSize;
    };
    // One address asked for one purpose: what waits on one download.
    struct Asked {
        QString url;
        Purpose purpose;
        QString key() const { return (purpose == Purpose::Favicon ? QStringLiteral("favicon ") : QString()) + url; }
    };
    void start(NetworkImageResponse *response, const Asked &asked, const QSize &requestedSize);
    // Whether `url` may be asked for `purpose` (its redirects are asked in
    // fetch()).
    bool mayAsk(const QUrl &url, Purpose purpose) const;
    void lookedUp(const Asked &asked, const QByteArray &bytes, bool hit);
    void fetch(const Asked &asked);
    // `session`: the sign-in the download started in; a picture that
    // arrives after a sign-out is shown but not kept.
    void downloaded(const Asked &asked, const ImageDownload &download, quint64 session);
    void deliver(const QString &key, const QByteArray &bytes);
    void fail(const QString &key, const QString &error);
    NetworkImageDiskCache &cache(); // worker thread only

    core::Container &m_container;
    QThread m_downloadThread;
    NetworkImageDownloads *m_downloads; // lives on m_downloadThread
    QThreadPool m_cachePool;
    QThreadPool m_decodePool;
    std::unique_ptr<NetworkImageDiskCache> m_cache; // made and used on m_cachePool's thread
    QHash<QString, QList<Waiter>> m_pending;
    // Downloaded pictures (by address) whose disk cache writes are queued.
    QHash<QString, QByteArray> m_unwritten;
    QString m_cacheFolder;
    qint64 m_maxCacheBytes;
    int m_networkFetches = 0;
    quint64 m_session = 0; // counts the sign-outs
};

} // namespace kestrum
