#include "pages/canvas/canvas_download.h"

#include "core/logging.h"
#include "core/watched_reply.h"
#include "generated/l10n.h"
#include "os/file_picker.h"
#include "os/platform_services.h"
#include "pages/canvas/canvas_page_provider.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTextBoundaryFinder>

#include <chrono>

namespace kestrum::canvas_download {

QList<DownloadOption> downloadOptions()
{
    const S &texts = S::current();
    return {
        {QStringLiteral("pdf"), texts.canvas_download_option_pdf(), texts.canvas_download_extension_pdf(),
         QStringLiteral("assets/app/svg/pdf_icon.svg"), false},
        {QStringLiteral("docx"), texts.canvas_download_option_docx(), texts.canvas_download_extension_docx(),
         QStringLiteral("assets/app/svg/docx_icon.svg"), false},
    };
}

namespace {

bool replacedByUnderscore(QChar c)
{
    switch (c.unicode()) {
    case '<': case '>': case ':': case '"': case '/': case '\\': case '|': case '?': case '*':
        return true;
    default:
        return false;
    }
}

// The longest start of `text` of at most `maxBytes` UTF-8 bytes that ends
// between two characters as people see them (a letter with its accents, a
// Hangul syllable made of jamo, an emoji sequence stay whole).
QString cutToBytes(const QString &text, int maxBytes)
{
    if (text.toUtf8().size() <= maxBytes)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype fits = 0;
    qsizetype position = finder.toNextBoundary();
    while (position > 0) {
        if (QStringView(text).left(position).toUtf8().size() > maxBytes)
            break;
        fits = position;
        position = finder.toNextBoundary();
    }
    return text.left(fits);
}

} // namespace

QString sanitizeFileName(const QString &title, int suffixBytes)
{
    QString name;
    name.reserve(title.size());
    bool inSpace = false;
    for (const QChar c : title) {
        if (c.isSpace()) {
            if (!inSpace)
                name += u'_';
            inSpace = true;
            continue;
        }
        inSpace = false;
        if (replacedByUnderscore(c))
            name += u'_';
        else if (c.category() == QChar::Other_Control)
            continue;
        else
            name += c;
    }
    name = name.toLower();
    qsizetype dots = 0;
    while (dots < name.size() && name.at(dots) == u'.')
        ++dots;
    name.remove(0, dots);
    return cutToBytes(name, std::max(0, kMaxFileNameBytes - suffixBytes));
}

QString fileNameFor(const QString &title, const QString &extension, qint64 epochMs)
{
    const QString suffix = QStringLiteral("_%1.%2").arg(QString::number(epochMs), extension);
    return sanitizeFileName(title, int(suffix.toUtf8().size())) + suffix;
}

QCoro::Task<FileSaveResult> saveFile(core::Container &container, QByteArray bytes, QString extension, QString baseName)
{
    const QString fileName = baseName + u'.' + extension;
    try {
        auto *picker = container.platform().find<platform::FilePicker>();
        if (!picker)
            throw platform::FileDialogError("no save dialog on this machine");
        platform::SaveFileRequest request;
        request.title = QStringLiteral("Save %1 file").arg(extension);
        request.suggestedName = fileName;
        const std::optional<QUrl> chosen = co_await picker->saveFile(request);
        if (!chosen || chosen->isEmpty())
            co_return FileSaveResult{false, {}, {}, FileSaveResult::kCancelled};
        if (!chosen->isLocalFile())
            throw std::runtime_error("the chosen place is not a local file");
        const QString path = chosen->toLocalFile();
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            throw std::runtime_error(out.errorString().toStdString());
        co_return FileSaveResult{true, path, fileName, {}};
    } catch (const std::exception &error) {
        qCDebug(lcState) << "FileSaver error:" << error.what();
        co_return FileSaveResult::error(QStringLiteral("Failed to save file: %1").arg(QString::fromUtf8(error.what())));
    }
}

QCoro::Task<FileSaveResult> downloadAndSave(core::Container &container, QString url, QString extension, QString title)
{
    const QUrl address(url);
    if (address.scheme() != u"http" && address.scheme() != u"https") {
        qCDebug(lcState) << "Download error: the export has no web address";
        co_return FileSaveResult::error(S::current().error_download_file_failed());
    }
    QByteArray body;
    int status = 0;
    bool failed = false;
    {
        QNetworkAccessManager network;
        QNetworkRequest request(address);
        core::ReplyLimits limits;
        limits.firstByte = std::chrono::seconds(120);
        limits.betweenPieces = std::chrono::seconds(120);
        core::WatchedReply watched(network.get(request), limits, container.clock());
        co_await watched.finished();
        QNetworkReply *reply = watched.reply();
        if (watched.end() != core::WatchedReply::End::Finished || !reply) {
            failed = true;
        } else {
            status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            failed = reply->error() != QNetworkReply::NoError || status < 200 || status > 299;
            body = reply->readAll();
        }
    }
    if (failed) {
        // The address is pre-signed: only the status goes to the log.
        qCDebug(lcState) << "Download error: status" << status;
        co_return FileSaveResult::error(S::current().error_download_file_failed());
    }
    if (status != 200)
        co_return FileSaveResult::error(S::current().error_download_file_from_server());
    const qint64 now = container.clock().now().toMSecsSinceEpoch();
    const QString suffix = QStringLiteral("_%1").arg(now);
    const QString base = sanitizeFileName(title, int(suffix.toUtf8().size() + 1 + extension.toUtf8().size())) + suffix;
    co_return co_await saveFile(container, body, extension, base);
}

QCoro::Task<ExportResult> exportAndSave(core::Container &container, QString canvasId, QString format, QString title)
{
    CanvasPageProvider &page = container.get<CanvasPageProvider>();
    const std::optional<QString> url = co_await page.exportCanvas(canvasId, format);
    if (!url || url->isEmpty())
        co_return ExportResult{ExportResult::Outcome::ExportRefused, page.state().errorText()};
    const QString address = *url;
    const FileSaveResult saved = co_await downloadAndSave(container, address, format, title);
    if (saved.saved())
        co_return ExportResult{ExportResult::Outcome::Saved, {}};
    if (saved.cancelled())
        co_return ExportResult{ExportResult::Outcome::Cancelled, {}};
    co_return ExportResult{ExportResult::Outcome::Failed, saved.errorMessage};
}

} // namespace kestrum::canvas_download
