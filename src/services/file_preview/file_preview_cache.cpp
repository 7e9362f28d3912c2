#include "services/file_preview/file_preview_cache.h"

#include "core/cancelled.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "core/watched_reply.h"
#include "os/platform_services.h"
#include "os/preference_store.h"
#include "os/private_files.h"
#include "os/standard_dirs.h"
#include "services/apis/api_timeouts.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <limits>

namespace kestrum {

namespace {

// A download is read, and read ahead by the network, a piece at a time.
constexpr qint64 kReadPieceBytes = 256 * 1024;

// File ids the service hands out are plain tokens; anything else is hashed
// before it becomes part of a file name.
bool isPlainId(const QString &fileId)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return plain.match(fileId).hasMatch();
}

QString idPart(const QString &fileId)
{
    if (isPlainId(fileId))
        return fileId;
    // The dot keeps hashed ids apart from every plain id.
    const QByteArray digest = QCryptographicHash::hash(fileId.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("h.") + QString::fromLatin1(digest.left(32));
}

// The longest start of `text` whose UTF-8 form fits in `maxBytes`, without
// cutting a character.
QString fitUtf8(const QString &text, int maxBytes)
{
    if (maxBytes <= 0)
        return {};
    if (text.toUtf8().size() <= maxBytes)
        return text;
    QString result;
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            length = 2;
        const QString piece = text.mid(i, length);
        const int pieceBytes = int(piece.toUtf8().size());
        if (bytes + pieceBytes > maxBytes)
            break;
        result += piece;
        bytes += pieceBytes;
        i += length - 1;
    }
    return result;
}

QString describe(QNetworkReply::NetworkError error)
{
    const char *key = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return key ? QString::fromLatin1(key) : QString::number(int(error));
}

bool replaceFile(const QString &from, const QString &to)
{
    // rename(2) replaces the target in one step: a reader sees the old file
    // or the new one, never a half-written one.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

FilePreviewCache::FilePreviewCache(core::Container &container)
    : m_container(container)
{
}

FilePreviewCache::~FilePreviewCache()
{
    *m_alive = false;
    // Each download wakes once its transfer has ended and sees the cache gone.
    const QSet<QNetworkReply *> running = m_running;
    for (QNetworkReply *reply : running)
        reply->abort();
}

QString FilePreviewCache::buildFileId(const QString &url, const QString &documentId)
{
    if (!documentId.isEmpty())
        return documentId;
    // 64-bit FNV-1a of the UTF-8 address: the same in every run.
    quint64 hash = 14695981039346656037ULL;
    for (const char byte : url.toUtf8()) {
        hash ^= quint8(byte);
        hash *= 1099511628211ULL;
    }
    return QString::number(hash);
}

QString FilePreviewCache::safeFileName(const QString &fileName)
{
    QString result = fileName;
    for (QChar &c : result) {
        const char16_t u = c.unicode();
        if (u < 32 || u == u'<' || u == u'>' || u == u':' || u == u'"' || u == u'/' || u == u'\\' || u == u'|'
            || u == u'?' || u == u'*')
            c = QLatin1Char('_');
    }
    return result;
}

QString FilePreviewCache::cachedFileName(const QString &fileId, const QString &fileName)
{
    const QString prefix = idPart(fileId) + QStringLiteral("__");
    const QString safe = safeFileName(fileName);
    const int room = kMaxFileNameBytes - int(prefix.toUtf8().size());
    if (safe.toUtf8().size() <= room)
        return prefix + safe;
    // Too long: shorten the base name and keep a short extension, which
    // tells the preview what kind of file it is.
    const qsizetype dot = safe.lastIndexOf(QLatin1Char('.'));
    QString extension;
    if (dot > 0 && safe.size() - dot <= 16)
        extension = safe.mid(dot);
    const QString base = extension.isEmpty() ? safe : safe.left(dot);
    return prefix + fitUtf8(base, room - int(extension.toUtf8().size())) + extension;
}

QString FilePreviewCache::cacheFolder() const
{
    const auto *dirs = m_container.platform().find<platform::StandardDirs>();
    const QString root = dirs ? dirs->cache() : platform::StandardDirs().cache();
    return root + QLatin1Char('/') + kFolderName;
}

QSettings &FilePreviewCache::settings() const
{
    if (!m_settings) {
        const auto *store = m_container.platform().find<platform::PreferenceStore>();
        m_settings = store ? store->open() : platform::PreferenceStore().open();
    }
    return *m_settings;
}

qint64 FilePreviewCache::nowMs() const
{
    return m_container.clock().now().toMSecsSinceEpoch();
}

json::Json FilePreviewCache::readIndex() const
{
    const QString text = settings().value(kIndexKey).toString();
    if (text.isEmpty())
        return json::Json::object();
    try {
        json::Json index = json::parse(text);
        if (index.is_object())
            return index;
    } catch (const std::exception &) {
    }
    // A damaged index reads as empty; the next write replaces it.
    return json::Json::object();
}

void FilePreviewCache::writeIndex(const json::Json &index)
{
    settings().setValue(kIndexKey, QString::fromUtf8(json::dump(index)));
    platform::writePreferences(settings());
    if (settings().status() != QSettings::NoError)
        qCWarning(lcApp) << "the file-preview index could not be stored";
}

std::optional<json::Json> FilePreviewCache::readEntry(const QString &key) const
{
    const json::Json index = readIndex();
    const auto it = index.find(json::toStd(key));
    if (it == index.end() || !it->is_object())
        return std::nullopt;
    return *it;
}

void FilePreviewCache::writeEntry(const QString &key, json::Json entry)
{
    json::Json index = readIndex();
    index[json::toStd(key)] = std::move(entry);
    writeIndex(index);
}

void FilePreviewCache::removeEntry(const QString &key)
{
    json::Json index = readIndex();
    if (index.erase(json::toStd(key)) > 0)
        writeIndex(index);
}

bool FilePreviewCache::isFresh(const json::Json &entry) const
{
    const auto it = entry.find("timestampMs");
    if (it == entry.end() || !it->is_number_integer())
        return false;
    // A time in the future counts as fresh.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max()))
        return true;
    const qint64 written = it->get<qint64>();
    return written > nowMs() - kFreshForMs;
}

void FilePreviewCache::deleteCachedFile(const json::Json &entry) const
{
    const auto it = entry.find("path");
    if (it == entry.end() || !it->is_string())
        return;
    const QString path = json::toQString(it->get<std::string>());
    // Only ever delete inside the cache folder, whatever the index says.
    if (!platform::private_files::isInside(path, cacheFolder()))
        return;
    if (QFile::exists(path) && !QFile::remove(path))
        qCDebug(lcApp) << "a cached preview file could not be deleted";
    // The pages a preview wrote beside it go with it: its page, and a
    // workbook's page for each sheet.
    QFile::remove(path + QStringLiteral(".page.html"));
    for (int sheet = 0; QFile::remove(path + QStringLiteral(".sheet-%1.html").arg(sheet)); ++sheet) {
    }
}

void FilePreviewCache::removeStalePartialFiles(const QString &folder) const
{
    // File times come from the system clock, so the age does too.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QFileInfoList parts = QDir(folder).entryInfoList({QLatin1Char('*') + kPartialSuffix},
                                                         QDir::Files | QDir::Hidden | QDir::System);
    // Only the temporary files' own names: "<cached name>.XXXXXX.part".
    static const QRegularExpression partialName(QStringLiteral("\\.[A-Za-z0-9]{6}\\.part$"));
    for (const QFileInfo &part : parts) {
        if (!partialName.match(part.fileName()).hasMatch() || m_activeParts.contains(part.absoluteFilePath()))
            continue;
        if (part.lastModified().msecsTo(now) < kStalePartialAgeMs)
            continue;
        if (!QFile::remove(part.filePath()))
            qCDebug(lcApp) << "a partial preview file could not be deleted";
    }
}

QCoro::Task<std::optional<QFileInfo>> FilePreviewCache::getCachedFile(QString fileId)
{
    const std::optional<json::Json> entry = readEntry(fileId);
    if (!entry || !isFresh(*entry))
        co_return std::nullopt;
    const auto path = entry->find("path");
    if (path == entry->end() || !path->is_string())
        co_return std::nullopt;
    const QString filePath = json::toQString(path->get<std::string>());
    const QFileInfo info(filePath);
    if (platform::private_files::isInside(filePath, cacheFolder()) && info.isFile())
        co_return info;
    co_await invalidate(fileId);
    co_return std::nullopt;
}

QCoro::Task<void> FilePreviewCache::invalidate(QString fileId)
{
    if (const std::optional<json::Json> entry = readEntry(fileId))
        deleteCachedFile(*entry);
    removeEntry(fileId);
    co_return;
}

QCoro::Task<void> FilePreviewCache::markAccessVerified(QString key)
{
    json::Json entry = json::Json::object();
    entry["timestampMs"] = nowMs();
    writeEntry(key, std::move(entry));
    co_return;
}

QCoro::Task<bool> FilePreviewCache::isCacheValid(QString key)
{
    const std::optional<json::Json> entry = readEntry(key);
    co_return entry && isFresh(*entry);
}

void FilePreviewCache::clearAll()
{
    const QSet<QNetworkReply *> running = m_running;
    for (QNetworkReply *reply : running)
        reply->abort();
    m_activeParts.clear();
    const QString folder = cacheFolder();
    if (QFileInfo::exists(folder) && !QDir(folder).removeRecursively())
        qCWarning(lcApp) << "the preview cache folder could not be deleted entirely";
    settings().remove(kIndexKey);
    platform::writePreferences(settings());
}

void FilePreviewCache::prune()
{
    json::Json index = readIndex();
    struct Kept {
        std::string key;
        qint64 writtenMs;
        qint64 bytes;
    };
    std::vector<Kept> kept;
    bool changed = false;
    for (auto it = index.begin(); it != index.end();) {
        if (!it->is_object() || !isFresh(*it)) {
            if (it->is_object())
                deleteCachedFile(*it);
            it = index.erase(it);
            changed = true;
            continue;
        }
        const auto path = it->find("path");
        if (path != it->end() && path->is_string()) {
            const auto written = it->find("timestampMs");
            const qint64 writtenMs = written->is_number_integer() && !written->is_number_unsigned()
                ? written->get<qint64>()
                : std::numeric_limits<qint64>::max();
            kept.push_back({it.key(), writtenMs, QFileInfo(json::toQString(path->get<std::string>())).size()});
        }
        ++it;
    }
    qint64 total = 0;
    for (const Kept &entry : kept)
        total += entry.bytes;
    std::sort(kept.begin(), kept.end(), [](const Kept &a, const Kept &b) { return a.writtenMs < b.writtenMs; });
    for (const Kept &entry : kept) {
        if (total <= m_maxTotalBytes)
            break;
        deleteCachedFile(index[entry.key]);
        index.erase(entry.key);
        total -= entry.bytes;
        changed = true;
    }
    if (changed)
        writeIndex(index);
}

QCoro::Task<QFileInfo> FilePreviewCache::downloadAndCacheFile(QString fileId, QString fileName, QUrl url,
                                                               Progress onReceiveProgress, Headers headers,
                                                               std::optional<qint64> maxBytes)
{
    // Anything but http(s) would let an address from outside copy local
    // files (file:, qrc:) into the cache.
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        throw FilePreviewDownloadError("Download failed: only http and https addresses can be previewed", 0,
                                       QNetworkReply::ProtocolUnknownError);
    const QString folder = cacheFolder();
    if (!platform::private_files::ensureFolder(folder))
        throw FilePreviewDownloadError("the preview cache folder cannot be created", 0,
                                       QNetworkReply::UnknownContentError);
    removeStalePartialFiles(folder);
    const QString target = folder + QLatin1Char('/') + cachedFileName(fileId, fileName);
    if (!platform::private_files::isInside(target, folder))
        throw FilePreviewDownloadError("the preview file name is not usable", 0, QNetworkReply::UnknownContentError);

    // The bytes arrive in a private temporary file beside the target and
    // replace it only once complete.
    QTemporaryFile part(target + QStringLiteral(".XXXXXX") + kPartialSuffix);
    if (!part.open())
        throw FilePreviewDownloadError("the preview file cannot be written", 0, QNetworkReply::UnknownContentError);
    const QString partPath = QFileInfo(part.fileName()).absoluteFilePath();
    m_activeParts.insert(partPath);
    const std::shared_ptr<bool> alive = m_alive;
    const auto forgetPart = qScopeGuard([this, alive, partPath] {
        if (*alive)
            m_activeParts.remove(partPath);
    });

    QNetworkRequest request = core::storageRequest(url);
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    // The same time limits as the service's requests; the clock is the
    // container's.
    // The size limit is the file's: it is applied here, once the answer's
    // status says that its body is the file.
    const core::ReplyLimits limits = api::ApiTimeouts().replyLimits();
    core::WatchedReply watched(m_network.get(request), limits, m_container.clock());
    QNetworkReply *reply = watched.reply();
    m_running.insert(reply);
    const auto forgetReply = qScopeGuard([this, alive, reply] {
        if (*alive)
            m_running.remove(reply);
    });

    // The network reads no further ahead than one piece: a body larger
    // than allowed is stopped once its count passes the limit, with little
    // more off the connection than that.
    core::limitReadAhead(reply, kReadPieceBytes);
    bool writeFailed = false;
    bool tooLarge = false;
    bool refused = false;
    qint64 written = 0;
    // A refusal (an expired address, a file gone) is told by its status:
    // its body is not the file, is not counted against the file's size and
    // is not kept. The reply is stopped a turn later: stopped inside this
    // signal, a refusal's reply would report its end twice.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        if (watched.end() != core::WatchedReply::End::Open)
            return;
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400) {
            refused = true;
            QMetaObject::invokeMethod(reply, [stop = watched.canceller()] { stop.cancel(); }, Qt::QueuedConnection);
            return;
        }
        bool declared = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&declared);
        if (maxBytes && declared && length > *maxBytes) {
            tooLarge = true;
            watched.cancel();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        if (refused) {
            reply->skip(reply->bytesAvailable());
            return;
        }
        while (!writeFailed && watched.end() == core::WatchedReply::End::Open && reply->bytesAvailable() > 0) {
            const QByteArray bytes = reply->read(kReadPieceBytes);
            written += bytes.size();
            if (maxBytes && written > *maxBytes) {
                tooLarge = true;
                watched.cancel(); // no byte past the limit is kept; told as too large below
                return;
            }
            if (part.write(bytes) != bytes.size()) {
                writeFailed = true;
                reply->abort();
            }
        }
    });
    if (onReceiveProgress) {
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [&onReceiveProgress](qint64 received, qint64 total) {
                             if (total <= 0)
                                 return;
                             try {
                                 onReceiveProgress(received, total);
                             } catch (const std::exception &error) {
                                 qCWarning(lcApp) << "preview progress report failed:" << error.what();
                             }
                         });
    }

    co_await watched.finished();
    if (!*alive)
        throw core::Cancelled(); // the cache is gone: touch nothing of it

    // What came with the end; `part` removes the partial file when it goes
    // out of scope.
    const QByteArray rest = reply && !writeFailed && !refused && watched.end() == core::WatchedReply::End::Finished
        ? reply->readAll()
        : QByteArray();
    written += rest.size();
    if (tooLarge || (maxBytes && written > *maxBytes)) {
        // An earlier download of the file is no longer what the file is.
        co_await invalidate(fileId);
        throw FilePreviewDownloadError::largerThanAllowed();
    }
    if (watched.end() == core::WatchedReply::End::TimedOut)
        throw FilePreviewDownloadError(
            QStringLiteral("Download failed: %1").arg(describe(QNetworkReply::TimeoutError)).toStdString(), 0,
            QNetworkReply::TimeoutError);
    if (!rest.isEmpty())
        writeFailed = part.write(rest) != rest.size();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    if (writeFailed)
        throw FilePreviewDownloadError("the preview file cannot be written", status, error);
    if (error != QNetworkReply::NoError) {
        const std::string message = status > 0
            ? QStringLiteral("Download failed with HTTP status %1").arg(status).toStdString()
            : QStringLiteral("Download failed: %1").arg(describe(error)).toStdString();
        throw FilePreviewDownloadError(message, status, error);
    }
    if (!part.flush())
        throw FilePreviewDownloadError("the preview file cannot be written", status, error);
    part.close();
    if (!replaceFile(part.fileName(), target))
        throw FilePreviewDownloadError("the preview file cannot be stored", status, error);
    part.setAutoRemove(false);
    QFile::setPermissions(target, platform::private_files::kFilePermissions);

    json::Json entry = json::Json::object();
    entry["path"] = json::toStd(target);
    entry["timestampMs"] = nowMs();
    writeEntry(fileId, std::move(entry));
    prune();
    co_return QFileInfo(target);
}

} // namespace kestrum
