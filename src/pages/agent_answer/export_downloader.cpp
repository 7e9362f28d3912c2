/*
 * Brings an exported file from its storage address to a folder on disk. download() gets the folder
 * from the picker and hands over to saveInto(), which settles address and path before fetchInto()
 * streams the body; freshAddress() steps in when the address is missing or has expired. The steps
 * are coroutines that use this object's network manager and container, so the downloader must
 * outlive a download in progress.
 */
#include "pages/agent_answer/export_downloader.h"

#include "core/container.h"
#include "core/logging.h"
#include "core/watched_reply.h"
#include "generated/l10n.h"
#include "os/file_picker.h"
#include "os/platform_services.h"
#include "services/apis/api_timeouts.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "services/chat_engine/file_export_kind.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

namespace kestrum::agentview {

namespace {

// Pre-signed storage answers these when the address has expired.
bool looksExpired(int status)
{
    return status == 403 || status == 400;
}

} // namespace

ExportDownloader::ExportDownloader(core::Container &container, QObject *parent)
    : QObject(parent)
    , m_container(container)
{
}

ExportDownloader::ExportDownloader(core::Container &container, qint64 maxBytes, QObject *parent)
    : QObject(parent)
    , m_container(container)
    , m_maxBytes(maxBytes)
{
}

QString ExportDownloader::sanitizedFileName(const QString &name, const QString &fallback)
{
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        // Each refused character becomes one underscore, so "../a:b.pdf" turns into ".._a_b.pdf"
        // here and into "_a_b.pdf" once the leading dots are gone.
        const bool refused = u < 32 || u == 127 || u == u'<' || u == u'>' || u == u':' || u == u'"' || u == u'/'
            || u == u'\\' || u == u'|' || u == u'?' || u == u'*';
        safe += refused ? QChar(u'_') : c;
    }
    // No hidden file, no "." or "..", nothing a file system trims away.
    while (!safe.isEmpty() && (safe.front() == u'.' || safe.front().isSpace()))
        safe.remove(0, 1);
    while (!safe.isEmpty() && (safe.back() == u'.' || safe.back().isSpace()))
        safe.chop(1);
    // Names stay within the 255 bytes most file systems allow.
    while (safe.toUtf8().size() > 200) {
        const qsizetype dot = safe.lastIndexOf(u'.');
        // Drops the character before the extension when the part from the last dot is at most 16
        // long, else the last one. A name of 206 ASCII letters plus ".pdf" is 210 bytes and loses
        // ten letters, ending at 200 with ".pdf" intact. The size is measured in UTF-8 because one
        // character can take several bytes.
        const qsizetype cut = dot > 0 && safe.size() - dot <= 16 ? dot - 1 : safe.size() - 1;
        safe.remove(cut, 1);
    }
    return safe.isEmpty() ? fallback : safe;
}

QString ExportDownloader::freePathIn(const QDir &folder, const QString &name)
{
    QString candidate = folder.filePath(name);
    // Only the last dot counts, and a leading one starts no extension: a taken "a.tar.gz" is
    // followed by "a.tar (1).gz".
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = folder.filePath(base + QStringLiteral(" (") + QString::number(n) + u')' + extension);
    return candidate;
}

QCoro::Task<ExportDownloader::Fetched> ExportDownloader::fetchInto(QString address, QString path)
{
    // QSaveFile writes to a temporary file and puts it at the path only on commit(), so each exit
    // before that leaves the path untouched.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        throw ExportDownloadError("The file could not be saved in the chosen folder.");
    const QNetworkRequest request = core::storageRequest(QUrl(address));
    core::WatchedReply watched(m_network.get(request), api::ApiTimeouts().replyLimits(), m_container.clock());
    QNetworkReply *reply = watched.reply();
    // A file larger than allowed stops with little more off the connection
    // than the limit.
    const core::BodyWritten written = co_await core::writeBodyTo(&watched, &out, m_maxBytes);
    const bool tooLarge = written.tooLarge;
    const bool writeFailed = written.writeFailed;
    if (tooLarge) {
        out.cancelWriting();
        qCWarning(lcNet) << "Export download stopped: more than" << m_maxBytes << "bytes";
        throw ExportDownloadError(S::current().error_download_too_large().toStdString());
    }
    if (writeFailed) {
        out.cancelWriting();
        throw ExportDownloadError("The file could not be saved in the chosen folder.");
    }
    // The reply was fetched before the wait and may be gone by now, so this test has to pass
    // before it is read below.
    if (watched.end() != core::WatchedReply::End::Finished || !watched.reply()) {
        out.cancelWriting();
        throw ExportDownloadError("The download did not finish.");
    }
    Fetched fetched;
    fetched.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Only a failure without an HTTP status throws here. An answer such as 403 also sets a reply
    // error, but its status must be returned so that saveInto() can ask for a new address.
    if (reply->error() != QNetworkReply::NoError && fetched.status == 0) {
        // The reply's own error text holds the address: keep it out of the log.
        qCWarning(lcNet) << "Export download failed:" << reply->error();
        out.cancelWriting();
        throw ExportDownloadError("The file could not be downloaded.");
    }
    if (fetched.status < 200 || fetched.status > 299) {
        out.cancelWriting();
        co_return fetched;
    }
    if (!out.commit())
        throw ExportDownloadError("The file could not be saved in the chosen folder.");
    fetched.saved = true;
    co_return fetched;
}

// Gives an empty string for a missing id and for a failed request alike, so callers test one value
// and report the failure in their own words.
QCoro::Task<QString> ExportDownloader::freshAddress(QString documentId)
{
    if (documentId.isEmpty())
        co_return QString();
    api::KnowledgeApi api(m_container);
    try {
        const auto detail = co_await api.getDocumentDetail(documentId);
        co_return detail.data.fileUrl;
    } catch (const std::exception &) {
        co_return QString();
    }
}

QCoro::Task<QString> ExportDownloader::saveInto(models::FileExportInfo file, QString folder)
{
    const QDir target(folder);
    if (folder.isEmpty() || !target.exists())
        throw ExportDownloadError("The chosen folder does not exist.");
    QString address = file.downloadUrl.value_or(QString());
    if (address.isEmpty())
        address = co_await freshAddress(file.documentId);
    if (address.isEmpty())
        throw ExportDownloadError("The file has no download address.");
    // The name falls back in two steps: to the file's id when nothing usable is left of it, then
    // to "download" when the id leaves nothing either.
    const QString name = sanitizedFileName(chat::FileExportTypeResolver::resolvePreviewFileName(file),
                                            sanitizedFileName(file.id, QStringLiteral("download")));
    const QString path = freePathIn(target, name);
    // The path must stay inside the chosen folder whatever the name held.
    if (QFileInfo(path).absoluteDir().canonicalPath() != target.canonicalPath())
        throw ExportDownloadError("The file name is not usable.");
    Fetched fetched = co_await fetchInto(address, path);
    if (looksExpired(fetched.status)) {
        qCInfo(lcNet) << "Export download address expired; asking for a fresh one";
        const QString fresh = co_await freshAddress(file.documentId);
        // The same address would be refused again, so the download ends here instead of repeating
        // the request.
        if (fresh.isEmpty() || fresh == address)
            throw ExportDownloadError("The download link has expired.");
        // The refused attempt was never committed, so the same path is used again. This second try
        // is the last: another 403 falls to the check below.
        fetched = co_await fetchInto(fresh, path);
    }
    if (!fetched.saved)
        throw ExportDownloadError("The file could not be downloaded.");
    co_return path;
}

QCoro::Task<std::optional<QString>> ExportDownloader::download(models::FileExportInfo file)
{
    auto *picker = m_container.platform().find<platform::FilePicker>();
    if (!picker)
        throw ExportDownloadError("No folder dialog is available.");
    const std::optional<QUrl> folder = co_await pickFolder(*picker);
    if (!folder)
        co_return std::nullopt;
    // An address that is not a local file gives an empty path, which saveInto() refuses as a
    // missing folder.
    QString path = folder->toLocalFile();
    const QString saved = co_await saveInto(std::move(file), std::move(path));
    co_return saved;
}

QCoro::Task<std::optional<QUrl>> ExportDownloader::pickFolder(platform::FilePicker &picker)
{
    try {
        QString title;
        const std::optional<QUrl> folder = co_await picker.openFolder(std::move(title));
        co_return folder;
    } catch (const platform::FileDialogError &) {
        throw ExportDownloadError("No folder dialog is available.");
    }
}

} // namespace kestrum::agentview
