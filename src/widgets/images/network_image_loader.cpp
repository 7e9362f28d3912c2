#include "widgets/images/network_image_loader.h"

#include "app/storage/cache_folders.h"
#include "core/clock.h"
#include "core/logging.h"
#include "os/core_turns.h"
#include "os/platform_services.h"
#include "os/standard_dirs.h"
#include "services/image/image_download.h"
#include "services/image/network_image_disk_cache.h"
#include "services/image/picture_source_policy.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QPainterPath>
#include <QQuickTextureFactory>
#include <QStandardPaths>
#include <QUrl>

#include <cmath>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace kestrum {

QQuickTextureFactory *NetworkImageResponse::textureFactory() const
{
    QMutexLocker lock(&m_mutex);
    return QQuickTextureFactory::textureFactoryForImage(m_image);
}

QString NetworkImageResponse::errorString() const
{
    QMutexLocker lock(&m_mutex);
    return m_error;
}

void NetworkImageResponse::finish(const QImage &image, const QString &error)
{
    if (m_finished.exchange(true))
        return;
    // In the form every texture of it is made from, converted here rather
    // than each time an Image is given it.
    QImage picture = image;
    if (!picture.isNull() && picture.format() != QImage::Format_ARGB32_Premultiplied
        && picture.format() != QImage::Format_RGB32)
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (m_onPicture && !picture.isNull())
        m_onPicture(picture);
    {
        QMutexLocker lock(&m_mutex);
        m_image = picture;
        m_error = picture.isNull() && error.isEmpty() ? QStringLiteral("no picture") : error;
    }
    Q_EMIT finished();
}

namespace {

// The niceness of Android's background threads.
constexpr int kBackgroundNice = 10;

// The cache thread's look-ups go before its writes.
constexpr int kLookUpPriority = 1;

// Whether a picture format recognises the bytes (the header only).
bool looksLikePicture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.canRead() && reader.size().isValid();
}

// Called by the jobs of the loader's threads. A low thread priority means
// nothing to the scheduler of Linux (and Android), where each thread has a
// niceness of its own: the thread takes that of Android's background
// threads, which get about a tenth of a core that the interface thread
// wants too.
void inBackground()
{
#ifdef Q_OS_LINUX
    thread_local const bool lowered = setpriority(PRIO_PROCESS, ::gettid(), kBackgroundNice) == 0;
    Q_UNUSED(lowered);
#endif
}

} // namespace

// The loader's downloads, on a thread of their own that gives way to the
// interface thread, as the cache's and the decodes' threads do. Qt's
// network access reads and writes in a thread it makes from the thread of
// its manager, which takes that thread's niceness: on the interface thread
// it would take the core from a frame for as long as a screen of pictures
// comes in. Lives on the loader's download thread; each answer goes back
// to the loader's thread.
class NetworkImageDownloads : public QObject, public core::ScopedState {
public:
    NetworkImageDownloads()
        : core::ScopedState(this, core::Scope::App)
    {
    }

    // On the download thread: fetches `url` and hands the download to
    // `done` on `receiver`'s thread. The time limits are on the system's
    // clock: the container's belongs to the interface thread.
    void fetch(const QUrl &url, const ImageHopRule &allowed, QObject *receiver,
               const std::function<void(const ImageDownload &)> &done)
    {
        const auto handOver = [receiver, done](const ImageDownload &download) {
            QMetaObject::invokeMethod(receiver, [done, download] { done(download); }, Qt::QueuedConnection);
        };
        // Made on this thread, as is the thread it makes.
        if (!m_manager)
            m_manager = new QNetworkAccessManager(this);
        run(downloadImage(*m_manager, url, NetworkImageLoader::kMaxDownloadBytes, NetworkImageLoader::kTimeoutMs,
                          core::Clock::system(), allowed),
            handOver, [handOver](const QString &message) { handOver(ImageDownload{{}, message}); });
    }

    // On the download thread, before it goes: no download hands over any
    // more, and those on their way end here and now (their waits resume on
    // this thread's events, which end with it).
    void stop()
    {
        reset();
        delete m_manager;
        m_manager = nullptr;
        QCoreApplication::sendPostedEvents();
    }

protected:
    void resetState() override {}
    void reportFailure(const QString &) override {}

private:
    QNetworkAccessManager *m_manager = nullptr;
};

NetworkImageLoader::NetworkImageLoader(core::Container &container)
    : core::ScopedState(this, core::Scope::App)
    , m_container(container)
    , m_downloads(new NetworkImageDownloads)
    , m_cacheFolder(storage::networkImageFolder(container.platform()))
    , m_maxCacheBytes(NetworkImageDiskCache::kDefaultMaxBytes)
{
    // One thread that never retires: the SQLite connection lives on it.
    m_cachePool.setMaxThreadCount(1);
    m_cachePool.setExpiryTimeout(-1);
    m_cachePool.setThreadPriority(QThread::LowPriority);
    m_decodePool.setThreadPriority(QThread::LowPriority);
    m_downloadThread.setObjectName(QStringLiteral("picture downloads"));
    m_downloads->moveToThread(&m_downloadThread);
    m_downloadThread.start(QThread::LowPriority);
    // Lowered before the first download makes the network access's thread.
    QMetaObject::invokeMethod(m_downloads, [] { inBackground(); }, Qt::QueuedConnection);
    // The pictures of the person who signs out (and their addresses in the
    // index) leave the disk; the cache opens empty for the next one.
    connect(&container, &core::Container::scopeReset, this, [this](core::Scope scope) {
        if (scope != core::Scope::User)
            return;
        ++m_session;
        m_unwritten.clear();
        m_cachePool.start([this] {
            m_cache.reset();
            NetworkImageDiskCache::erase(m_cacheFolder);
        });
        m_cachePool.waitForDone();
    });
}

NetworkImageLoader::~NetworkImageLoader()
{
    QMetaObject::invokeMethod(
        m_downloads,
        [downloads = m_downloads] {
            downloads->stop();
            delete downloads;
        },
        Qt::BlockingQueuedConnection);
    m_downloadThread.quit();
    m_downloadThread.wait();
    m_cachePool.start([this] { m_cache.reset(); });
    m_cachePool.waitForDone();
    for (const QList<Waiter> &waiters : std::as_const(m_pending)) {
        for (const Waiter &waiter : waiters)
            waiter.response->finish(QImage(), QStringLiteral("the loader went away"));
    }
}

NetworkImageDiskCache &NetworkImageLoader::cache()
{
    inBackground();
    platform::giveWayAfterLongTurn();
    if (!m_cache)
        m_cache = std::make_unique<NetworkImageDiskCache>(m_cacheFolder, m_maxCacheBytes);
    return *m_cache;
}

void NetworkImageLoader::withCache(const std::function<void(NetworkImageDiskCache &)> &job)
{
    m_cachePool.start([this, job] { job(cache()); });
    m_cachePool.waitForDone();
}

void NetworkImageLoader::request(NetworkImageResponse *response, const QString &url, const QSize &requestedSize,
                                 Purpose purpose)
{
    QMetaObject::invokeMethod(
        this, [this, response, asked = Asked{url, purpose}, requestedSize] { start(response, asked, requestedSize); },
        Qt::QueuedConnection);
}

bool NetworkImageLoader::mayAsk(const QUrl &url, Purpose purpose) const
{
    if (!isRemoteImageUrl(url))
        return false;
    // A favicon's address was made from the favicon service and a host.
    return purpose == Purpose::Favicon
        || m_container.get<PictureSourcePolicy>().verdict(url) == PictureSourcePolicy::Verdict::Loads;
}

void NetworkImageLoader::start(NetworkImageResponse *response, const Asked &asked, const QSize &requestedSize)
{
    if (!mayAsk(QUrl(asked.url), asked.purpose)) {
        qCDebug(lcNet) << "a picture from" << QUrl(asked.url).host() << "is not loaded from its address";
        response->finish(QImage(), QStringLiteral("this picture is not loaded from its address"));
        return;
    }
    QList<Waiter> &waiters = m_pending[asked.key()];
    waiters.append(Waiter{response, requestedSize});
    if (waiters.size() > 1)
        return; // already on its way
    // Downloaded lately and still on its way to the disk.
    if (const auto unwritten = m_unwritten.constFind(asked.url); unwritten != m_unwritten.cend()) {
        deliver(asked.key(), unwritten.value());
        return;
    }
    // A picture asked for is looked up before the pictures downloaded are
    // written: a row scrolled in waits on no writes of the rows before it.
    m_cachePool.start(
        [this, asked] {
            const std::optional<QByteArray> bytes = cache().read(asked.url);
            QMetaObject::invokeMethod(
                this,
                [this, asked, bytes] { lookedUp(asked, bytes.value_or(QByteArray()), bytes.has_value()); },
                Qt::QueuedConnection);
            platform::giveWayAfterLongTurn();
        },
        kLookUpPriority);
}

void NetworkImageLoader::lookedUp(const Asked &asked, const QByteArray &bytes, bool hit)
{
    if (hit)
        deliver(asked.key(), bytes);
    else
        fetch(asked);
}

void NetworkImageLoader::fetch(const Asked &asked)
{
    ++m_networkFetches;
    // Every redirect is asked as the first address was; the favicon
    // service's own redirects (to where it keeps its icons) only never go
    // from https to plain http.
    const std::shared_ptr<PictureSourcePolicy::Rules> rules = m_container.get<PictureSourcePolicy>().rules();
    ImageHopRule allowed;
    if (asked.purpose == Purpose::Favicon) {
        allowed = [first = QUrl(asked.url)](const QUrl &hop) {
            return hop == first || hop.scheme().compare(u"https", Qt::CaseInsensitive) == 0;
        };
    } else {
        allowed = [rules](const QUrl &hop) { return rules->verdict(hop) == PictureSourcePolicy::Verdict::Loads; };
    }
    QMetaObject::invokeMethod(
        m_downloads,
        [this, downloads = m_downloads, asked, allowed, session = m_session] {
            downloads->fetch(QUrl(asked.url), allowed, this,
                             [this, asked, session](const ImageDownload &download) { downloaded(asked, download, session); });
        },
        Qt::QueuedConnection);
}

void NetworkImageLoader::downloaded(const Asked &asked, const ImageDownload &download, quint64 session)
{
    if (!download.ok()) {
        qCDebug(lcNet) << "a picture could not be loaded:" << download.error;
        fail(asked.key(), download.error);
        return;
    }
    const QByteArray bytes = download.bytes;
    if (looksLikePicture(bytes) && session == m_session) {
        // Until it is written, a look-up (which goes first) would not find
        // it: the bytes are kept here for whoever asks meanwhile.
        m_unwritten.insert(asked.url, bytes);
        m_cachePool.start([this, url = asked.url, bytes, session] {
            cache().write(url, bytes);
            QMetaObject::invokeMethod(
                this,
                [this, url, session] {
                    if (session == m_session)
                        m_unwritten.remove(url);
                },
                Qt::QueuedConnection);
            platform::giveWayAfterLongTurn();
        });
    }
    deliver(asked.key(), bytes);
}

void NetworkImageLoader::deliver(const QString &key, const QByteArray &bytes)
{
    const QList<Waiter> waiters = m_pending.take(key);
    for (const Waiter &waiter : waiters) {
        NetworkImageResponse *response = waiter.response;
        if (response->isCancelled()) {
            response->finish(QImage(), QStringLiteral("cancelled"));
            continue;
        }
        const QSize size = waiter.requestedSize;
        m_decodePool.start([response, bytes, size] {
            inBackground();
            platform::giveWayAfterLongTurn();
            QString error;
            const QImage image = decode(bytes, size, &error);
            response->finish(cut(image, response->shape(), response->radius(), size), error);
            platform::giveWayAfterLongTurn();
        });
    }
}

void NetworkImageLoader::fail(const QString &key, const QString &error)
{
    const QList<Waiter> waiters = m_pending.take(key);
    for (const Waiter &waiter : waiters)
        waiter.response->finish(QImage(), error);
}

QImage NetworkImageLoader::decode(const QByteArray &bytes, const QSize &requestedSize, QString *error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty()) {
        *error = QStringLiteral("the picture cannot be read");
        return QImage();
    }
    if (qint64(size.width()) * size.height() > kMaxPixels) {
        *error = QStringLiteral("the picture is too large");
        return QImage();
    }
    if (requestedSize.isValid() && !requestedSize.isEmpty()
        && (size.width() > requestedSize.width() || size.height() > requestedSize.height())) {
        // Cover the requested box, never enlarge.
        const double scale = std::max(double(requestedSize.width()) / size.width(),
                                      double(requestedSize.height()) / size.height());
        if (scale < 1)
            reader.setScaledSize(QSize(std::max(1, int(std::ceil(size.width() * scale))),
                                       std::max(1, int(std::ceil(size.height() * scale)))));
    }
    QImage image = reader.read();
    if (image.isNull())
        *error = QStringLiteral("the picture cannot be read");
    return image;
}

QImage NetworkImageLoader::cut(const QImage &image, NetworkImageResponse::Shape shape, qreal radius,
                               const QSize &requestedSize)
{
    if (image.isNull() || shape == NetworkImageResponse::Square)
        return image;
    const QSize box = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : image.size();
    QImage out(box, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath path;
    if (shape == NetworkImageResponse::Circle)
        path.addEllipse(QRectF(QPointF(0, 0), box));
    else
        path.addRoundedRect(QRectF(QPointF(0, 0), box), radius, radius);
    painter.setClipPath(path);
    const QSize covered = image.size().scaled(box, Qt::KeepAspectRatioByExpanding);
    const QRect target(QPoint((box.width() - covered.width()) / 2, (box.height() - covered.height()) / 2), covered);
    painter.drawImage(target, image);
    painter.end();
    return out;
}

} // namespace kestrum
