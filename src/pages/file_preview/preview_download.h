#pragma once

// How a preview fetches its file, on both layouts: the address of a file
// given by path or by document, and the download into the preview cache.
// Nothing here ever sends the person's credentials to the storage host, and
// no message holds an address (a signed one is a key to the file).

#include "services/file_preview/file_preview_cache.h"

#include <QCoro/QCoroTask>
#include <QFileInfo>
#include <QString>
#include <QUrl>

#include <optional>

namespace kestrum::core {
class Container;
}

namespace kestrum::preview {

// What a preview says when its file did not arrive, and when it arrived but
// cannot be shown.
inline const QString kPreviewDownloadFailed = QStringLiteral("Unable to download the file. Please try again.");
inline const QString kPreviewSetUpFailed = QStringLiteral("Unable to preview the file. Please try again.");

// The bytes of a cached copy; throws std::runtime_error when it cannot be read.
QByteArray readCachedCopy(const QString &path);

// What one download gave: the cached file, or the HTTP status of a refusal.
struct Fetched {
    std::optional<QFileInfo> file;
    int status = 0;
    QString error;
    bool tooLarge = false;
    // The storage refused the address: it has expired or was revoked, or
    // names nothing (any more), and the service is asked for a freshly
    // signed one.
    bool refused() const { return !file && (status == 403 || status == 404); }
};

// Downloads `address` into the cache under `key`; never throws.
QCoro::Task<Fetched> fetchPreviewFile(FilePreviewCache &cache, QString key, QString fileName, QUrl address,
                                      FilePreviewCache::Progress progress, qint64 maxBytes);

// The address the service gives for a document now; empty when it gives
// none or the request fails. Never throws.
QCoro::Task<QString> documentAddress(core::Container &container, QString documentId);

// A pre-signed address of a file stored at `path` in the current
// workspace; empty when there is no workspace or the service gives none.
// Never throws.
QCoro::Task<QString> signedStorageAddress(core::Container &container, QString path);

// `fileUrl` as a download address: a web address as it is, a storage path
// under the storage base address.
QUrl downloadAddress(const core::Container &container, const QString &fileUrl);

} // namespace kestrum::preview
