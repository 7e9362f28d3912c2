/*
 * Carries a canvas from the export service to a file on disk. exportAndSave asks for the export's
 * address and hands it to downloadAndSave, which builds the name, asks for the place and only then
 * fetches, streaming the body into a QSaveFile. saveFile does the last part for bytes already in
 * memory. Outcomes travel back as result values: a cancelled dialog is the marker text kCancelled,
 * and exceptions from the dialog become error results through saveFailed. Until commit() succeeds
 * the chosen place keeps its former content.
 */
#include "pages/canvas/canvas_download.h"

#include "core/logging.h"
#include "core/shared_network.h"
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

// The labels are read in the language current at the call, so a list kept across a language change
// shows the old one.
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
    // Boundaries count UTF-16 units while the limit counts UTF-8 bytes, so each prefix is encoded
    // to measure it. With "ae" plus a combining acute (4 bytes) and a limit of 3, the prefix "a"
    // fits, the next one is 4 bytes, and "a" is returned.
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

// Replaces, lower-cases, strips leading dots and then cuts: "..My  Plan: v2" gives "my_plan__v2",
// the two spaces becoming one "_", the colon and the space after it one each. An empty title gives
// an empty base.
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
    // Cut last, since lower-casing can change the byte count; a suffix of 255 bytes or more leaves
    // an empty name rather than a negative limit.
    return cutToBytes(name, std::max(0, kMaxFileNameBytes - suffixBytes));
}

// The suffix is measured first so that the title alone gives way: "_1700000000000.pdf" is 18
// bytes, which leaves the title at most 237.
QString fileNameFor(const QString &title, const QString &extension, qint64 epochMs)
{
    const QString suffix = QStringLiteral("_%1.%2").arg(QString::number(epochMs), extension);
    return sanitizeFileName(title, int(suffix.toUtf8().size())) + suffix;
}

namespace {

// The place the person chose in the save dialog for `fileName`; none when
// cancelled. Throws when there is no dialog or the place is not a file.
QCoro::Task<std::optional<QString>> chooseSavePath(core::Container &container, QString extension, QString fileName)
{
    auto *picker = container.platform().find<platform::FilePicker>();
    if (!picker)
        throw platform::FileDialogError("no save dialog on this machine");
    platform::SaveFileRequest request;
    request.title = QStringLiteral("Save %1 file").arg(extension);
    request.suggestedName = fileName;
    const std::optional<QUrl> chosen = co_await picker->saveFile(request);
    if (!chosen || chosen->isEmpty())
        co_return std::nullopt;
    if (!chosen->isLocalFile())
        throw std::runtime_error("the chosen place is not a local file");
    co_return chosen->toLocalFile();
}

FileSaveResult saveFailed(const std::exception &error)
{
    qCDebug(lcState) << "FileSaver error:" << error.what();
    return FileSaveResult::error(QStringLiteral("Failed to save file: %1").arg(QString::fromUtf8(error.what())));
}

} // namespace

QCoro::Task<FileSaveResult> saveFile(core::Container &container, QByteArray bytes, QString extension, QString baseName)
{
    const QString fileName = baseName + u'.' + extension;
    try {
        const std::optional<QString> path = co_await chooseSavePath(container, extension, fileName);
        if (!path)
            co_return FileSaveResult{false, {}, {}, FileSaveResult::kCancelled};
        QSaveFile out(*path);
        // commit() is reached only after a full write; a shorter one counts as a failure, and
        // leaving without commit() discards the temporary file.
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            throw std::runtime_error(out.errorString().toStdString());
        co_return FileSaveResult{true, *path, fileName, {}};
    } catch (const std::exception &error) {
        co_return saveFailed(error);
    }
}

QCoro::Task<FileSaveResult> downloadAndSave(core::Container &container, QString url, QString extension, QString title,
                                            qint64 maxBytes)
{
    const QUrl address(url);
    // Checked before the dialog, so that nobody picks a place for a download that cannot start.
    if (address.scheme() != u"http" && address.scheme() != u"https") {
        qCDebug(lcState) << "Download error: the export has no web address";
        co_return FileSaveResult::error(S::current().error_download_file_failed());
    }
    const qint64 now = container.clock().now().toMSecsSinceEpoch();
    const QString suffix = QStringLiteral("_%1").arg(now);
    // The 1 is the dot: with a 13-digit time and "pdf" the title leaves room for 14 + 1 + 3 = 18
    // bytes. The time is already part of the base, so only the extension is added below.
    const QString base = sanitizeFileName(title, int(suffix.toUtf8().size() + 1 + extension.toUtf8().size())) + suffix;
    const QString fileName = base + u'.' + extension;
    std::optional<QString> path;
    try {
        path = co_await chooseSavePath(container, extension, fileName);
    } catch (const std::exception &error) {
        co_return saveFailed(error);
    }
    if (!path)
        co_return FileSaveResult{false, {}, {}, FileSaveResult::kCancelled};

    // The file goes straight into the chosen place as it arrives (written
    // aside and put there only once whole): the memory holds a piece of it
    // at a time, and a failed download leaves what was there before.
    QSaveFile out(*path);
    if (!out.open(QIODevice::WriteOnly))
        co_return saveFailed(std::runtime_error(out.errorString().toStdString()));
    int status = 0;
    bool failed = false;
    bool tooLarge = false;
    bool writeFailed = false;
    {
        // The reply lives only in this block and is gone before the file is committed or cancelled
        // below.
        const QNetworkRequest request = core::storageRequest(address);
        core::ReplyLimits limits;
        limits.firstByte = std::chrono::seconds(120);
        limits.betweenPieces = std::chrono::seconds(120);
        core::WatchedReply watched(container.get<core::SharedNetwork>().get(request), limits, container.clock());
        QNetworkReply *reply = watched.reply();
        const core::BodyWritten written = co_await core::writeBodyTo(&watched, &out, maxBytes);
        tooLarge = written.tooLarge;
        writeFailed = written.writeFailed;
        // Only a body written without trouble is judged by how the reply ended; a reply that broke
        // off fails with the status still 0.
        if (!tooLarge && !writeFailed) {
            if (watched.end() != core::WatchedReply::End::Finished || !watched.reply()) {
                failed = true;
            } else {
                status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                failed = reply->error() != QNetworkReply::NoError || status < 200 || status > 299;
            }
        }
    }
    if (tooLarge) {
        qCDebug(lcState) << "Download error: the export is larger than" << maxBytes << "bytes";
        out.cancelWriting();
        co_return FileSaveResult::error(S::current().error_download_too_large());
    }
    if (writeFailed) {
        // Read first, as cancelling may change the file's error text.
        const QString reason = out.errorString();
        out.cancelWriting();
        co_return saveFailed(std::runtime_error(reason.toStdString()));
    }
    if (failed) {
        // The address is pre-signed: only the status goes to the log.
        qCDebug(lcState) << "Download error: status" << status;
        out.cancelWriting();
        co_return FileSaveResult::error(S::current().error_download_file_failed());
    }
    // Answers from 201 to 299 pass the check above but are not taken as the file, so they get the
    // message about the server.
    if (status != 200) {
        out.cancelWriting();
        co_return FileSaveResult::error(S::current().error_download_file_from_server());
    }
    if (!out.commit())
        co_return saveFailed(std::runtime_error(out.errorString().toStdString()));
    co_return FileSaveResult{true, *path, fileName, {}};
}

QCoro::Task<ExportResult> exportAndSave(core::Container &container, QString canvasId, QString format, QString title)
{
    CanvasPageProvider &page = container.get<CanvasPageProvider>();
    const std::optional<QString> url = co_await page.exportCanvas(canvasId, format);
    // The error text is read right after the export returns, before another wait could let the
    // state change.
    if (!url || url->isEmpty())
        co_return ExportResult{ExportResult::Outcome::ExportRefused, page.state().errorText()};
    const QString address = *url;
    // The format key doubles as the file extension.
    const FileSaveResult saved = co_await downloadAndSave(container, address, format, title);
    if (saved.saved())
        co_return ExportResult{ExportResult::Outcome::Saved, {}};
    // Cancelling is asked about before failing, because both have success false and differ only in
    // the text.
    if (saved.cancelled())
        co_return ExportResult{ExportResult::Outcome::Cancelled, {}};
    co_return ExportResult{ExportResult::Outcome::Failed, saved.errorMessage};
}

} // namespace kestrum::canvas_download
