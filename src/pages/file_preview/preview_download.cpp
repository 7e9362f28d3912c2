/*
 * Finds the download address of a file and fetches the file into the preview cache.
 * downloadAddress works from a given web address or path without a request, while documentAddress
 * and signedStorageAddress ask the service; fetchPreviewFile then takes the address. The
 * coroutines turn exceptions into an empty string or a Fetched without a file, so callers test the
 * result.
 */
#include "pages/file_preview/preview_download.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "core/env.h"
#include "core/logging.h"
#include "services/apis/chat/chat_api.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QFile>

#include <stdexcept>

namespace kestrum::preview {

QByteArray readCachedCopy(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the cached copy cannot be read");
    return file.readAll();
}

// The strings and the address are taken by value so that they live on in the coroutine across the
// wait; the cache is a reference and must outlive it.
QCoro::Task<Fetched> fetchPreviewFile(FilePreviewCache &cache, QString key, QString fileName, QUrl address,
                                      FilePreviewCache::Progress progress, qint64 maxBytes)
{
    Fetched result;
    try {
        // No headers: the address itself is the key to the file.
        result.file = co_await cache.downloadAndCacheFile(key, fileName, address, progress, {}, maxBytes);
    } catch (const FilePreviewDownloadError &error) {
        // Only this error type brings a status, and refused() depends on it: 403 or 404 counts as
        // a refusal, while other errors leave it 0.
        result.status = error.statusCode();
        result.error = QString::fromUtf8(error.what());
        result.tooLarge = error.tooLarge();
    } catch (const std::exception &error) {
        result.error = QString::fromUtf8(error.what());
    }
    co_return result;
}

QCoro::Task<QString> documentAddress(core::Container &container, QString documentId)
{
    api::KnowledgeApi api(container);
    try {
        const auto answer = co_await api.getDocumentDetail(documentId);
        // An answer without a good status falls through to the empty result, like a failed
        // request.
        if (answer.status)
            co_return answer.data.fileUrl;
    } catch (const std::exception &error) {
        qCDebug(lcState) << "FilePreview Error: no address for the document:" << error.what();
    }
    co_return QString();
}

QCoro::Task<QString> signedStorageAddress(core::Container &container, QString path)
{
    const QString workspaceId = container.get<CacheAuth>().xOrgId();
    // A file added from an answer's sources may carry its web address where
    // the storage key goes: that is no key the service can sign.
    if (workspaceId.isEmpty() || path.isEmpty() || path.startsWith(u"http://") || path.startsWith(u"https://"))
        co_return QString();
    api::ChatApi api(container);
    try {
        const auto answer = co_await api.getPreSignedDownloadUrl(workspaceId, path);
        // Both the data and the address in it are optional, so each is tested before it is read.
        if (answer.data && answer.data->preSignedUrl)
            co_return *answer.data->preSignedUrl;
    } catch (const std::exception &error) {
        qCDebug(lcState) << "FilePreview Error: no signed address:" << error.what();
    }
    co_return QString();
}

QUrl downloadAddress(const core::Container &container, const QString &fileUrl)
{
    if (fileUrl.startsWith(u"http"))
        return QUrl(fileUrl);
    return QUrl(container.env().storageBaseUrl + u'/' + fileUrl);
}

} // namespace kestrum::preview
