#pragma once

#include "core/json.h"

#include <QCoro/QCoroTask>
#include <QFileInfo>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QSettings;

namespace kestrum {

namespace core {
class Container;
}

// A preview download that did not complete. `statusCode` is the HTTP status
// when the server answered (0 otherwise). The message never holds the
// address, which may be pre-signed.
class FilePreviewDownloadError : public std::runtime_error {
public:
    FilePreviewDownloadError(const std::string &message, int statusCode, QNetworkReply::NetworkError error)
        : std::runtime_error(message)
        , m_statusCode(statusCode)
        , m_error(error)
    {
    }
    int statusCode() const { return m_statusCode; }
    QNetworkReply::NetworkError networkError() const { return m_error; }
    // The file is larger than the download allowed.
    bool tooLarge() const { return m_tooLarge; }
    static FilePreviewDownloadError largerThanAllowed()
    {
        FilePreviewDownloadError error("Download stopped: the file is larger than a preview shows", 0,
                                       QNetworkReply::OperationCanceledError);
        error.m_tooLarge = true;
        return error;
    }

private:
    int m_statusCode;
    QNetworkReply::NetworkError m_error;
    bool m_tooLarge = false;
};

// Recently downloaded preview files, so that opening the same knowledge file
// again within five minutes does not download it again.
//
// Files live in the per-user cache folder "file_preview_cache" (folder 0700,
// files 0600) under names built from the file id and the file name that can
// never leave the folder. The index is one JSON object text in the
// preferences under "file_preview_cache_meta": entry key -> {"path", "timestampMs"}
// for a downloaded file, {"timestampMs"} for an access mark of the preview
// launcher. Index updates run one at a time on the UI thread, so two of them
// never lose each other's entries.
class FilePreviewCache : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kFreshForMs = 300000;
    static constexpr int kMaxFileNameBytes = 200;
    static inline const QString kIndexKey = QStringLiteral("file_preview_cache_meta");
    static inline const QString kFolderName = QStringLiteral("file_preview_cache");
    // A download writes "<cached name>.XXXXXX.part" first. One left by a
    // download that was killed is deleted once it is this old.
    static inline const QString kPartialSuffix = QStringLiteral(".part");
    static constexpr qint64 kStalePartialAgeMs = 600000;

    // What the cache keeps at most: files are downloaded again once stale
    // (kFreshForMs), so nothing older is kept, and of the fresh ones no more
    // than kMaxTotalBytes, the oldest going first.
    static constexpr qint64 kMaxTotalBytes = 256LL * 1024 * 1024;

    // Received and total bytes; called only when the total size is known.
    using Progress = std::function<void(qint64 received, qint64 total)>;
    using Headers = QMap<QString, QString>;

    explicit FilePreviewCache(core::Container &container);
    ~FilePreviewCache() override;

    // `documentId` when it is not empty, else the decimal text of a stable
    // hash of `url`.
    static QString buildFileId(const QString &url, const QString &documentId = {});

    // The fresh cached file of `fileId`, or nothing. An entry whose file is
    // gone is removed.
    QCoro::Task<std::optional<QFileInfo>> getCachedFile(QString fileId);
    // Downloads `url` (http or https only; only `headers` are sent) into
    // the cache under `fileId` and gives the file. On failure nothing of the
    // download is left behind, an earlier cached file stays as it was, and
    // the failure (FilePreviewDownloadError) reaches the caller. A download
    // that stands still longer than the service's requests may (connecting,
    // waiting for the answer, between two pieces of it) fails with
    // TimeoutError.
    // With `maxBytes`, a file that is (or says it is) larger fails with a
    // FilePreviewDownloadError whose tooLarge() is set, as soon as it is
    // known: nothing more of it is downloaded, and an earlier download
    // of `fileId` goes (its entry and its file). A refusal (a status of 400
    // or more) fails with its status whatever its body's length: that body
    // is not the file.
    QCoro::Task<QFileInfo> downloadAndCacheFile(QString fileId, QString fileName, QUrl url,
                                                Progress onReceiveProgress = {}, Headers headers = {},
                                                std::optional<qint64> maxBytes = std::nullopt);
    // Forgets everything (sign-out): stops the downloads under way and
    // deletes the folder with every file in it and the index.
    void clearAll();
    // Deletes the stale entries and their files, then the oldest fresh
    // ones while the files together pass the cap (kMaxTotalBytes).
    void prune();

    // Deletes the cached file of the entry and removes the entry.
    QCoro::Task<void> invalidate(QString fileId);
    // Writes the access mark {"timestampMs": now} under `key`.
    QCoro::Task<void> markAccessVerified(QString key);
    // Whether a fresh entry exists under `key`.
    QCoro::Task<bool> isCacheValid(QString key);

    QString cacheFolder() const;
    // The cap of the fresh files (tests make it small).
    void setMaxTotalBytes(qint64 bytes) { m_maxTotalBytes = bytes; }
    // `fileName` with < > : " / \ | ? * and the control characters 0-31
    // replaced by "_".
    static QString safeFileName(const QString &fileName);
    // The name of the cached file: the file id (a hash of it when it holds
    // anything but letters, digits, "-" and "_", or is long), "__", and the
    // safe file name, shortened (keeping its extension) to at most
    // kMaxFileNameBytes bytes of UTF-8.
    static QString cachedFileName(const QString &fileId, const QString &fileName);

private:
    json::Json readIndex() const;
    void writeIndex(const json::Json &index);
    std::optional<json::Json> readEntry(const QString &key) const;
    void writeEntry(const QString &key, json::Json entry);
    void removeEntry(const QString &key);
    bool isFresh(const json::Json &entry) const;
    qint64 nowMs() const;
    QSettings &settings() const;
    void deleteCachedFile(const json::Json &entry) const;
    void removeStalePartialFiles(const QString &folder) const;

    core::Container &m_container;
    qint64 m_maxTotalBytes = kMaxTotalBytes;
    mutable std::unique_ptr<QSettings> m_settings;
    // Partial files of the downloads under way in this run.
    QSet<QString> m_activeParts;
    // The transfers under way: stopped when the cache goes (sign-out of the
    // last window, the end of the program), whose downloads then end
    // without touching it.
    QSet<QNetworkReply *> m_running;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    // Every download's, for the cache's life: its replies go with it.
    QNetworkAccessManager m_network;
};

} // namespace kestrum
