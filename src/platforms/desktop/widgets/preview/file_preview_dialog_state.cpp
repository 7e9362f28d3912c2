/*
 * Turns the cached copy of a file into what the preview dialog shows, and saves files to the
 * Downloads folder. For the viewers built here, setUp() reads and parses the copy, fills m_view or
 * one of the four models, then names the body to show; content that cannot be used ends in an
 * error page, an error or the unsupported view. clearViewers() empties the view and the models
 * again. Saving runs apart from this, in its own lane: save() copies the cached file, or has
 * downloadTo() fetch one that was too large to preview, and reports by toast.
 */
#include "platforms/desktop/widgets/preview/file_preview_dialog_state.h"

#include "app/theme/app_colors.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "core/shared_network.h"
#include "core/watched_reply.h"
#include "generated/l10n.h"
#include "os/platform_services.h"
#include "os/standard_dirs.h"
#include "pages/file_preview/presentation_outline.h"
#include "pages/file_preview/preview_download.h"
#include "pages/file_preview/preview_rules.h"
#include "pages/knowledge/knowledge_enums.h"
#include "services/apis/api_timeouts.h"
#include "services/file_preview/docx/docx_html_converter.h"
#include "services/file_preview/office/html_text.h"
#include "services/file_preview/office/office_archive.h"
#include "services/file_preview/sheet/csv_snapshot.h"
#include "services/file_preview/sheet/xlsx_snapshot.h"
#include "services/rendering/markdown_html.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSaveFile>

namespace kestrum::preview {

namespace {

constexpr FilePreviewRules kDialogRules{.keyByAddress = true,
                                        .addsToChatUnlessTold = false,
                                        .showsSlideImages = true,
                                        .pageCoverLimitMs = FilePreviewDialogState::kPageCoverMs};

const QString kSheetUnavailable = QStringLiteral("Preview unavailable");

// The message may quote text from the document, so it is escaped before it enters the markup. Both
// values go in through one arg() call, which fills the places in a single pass: a "%1" inside the
// message stays as it is.
QString failedDocumentPage(const QString &message)
{
    QString escaped = message.toHtmlEscaped();
    return QStringLiteral("<html><body style=\"font-family:%1;text-align:center;padding-top:48px\">"
                          "<div style=\"color:#dc2626;font-size:16px\">Failed to load document</div>"
                          "<div style=\"color:#dc2626;font-size:12px;margin-top:8px\">%2</div></body></html>")
        .arg(office::pageFontStack(), escaped);
}

} // namespace

// The converter's HTML (links
// and pictures kept to the schemes they may use) with a document's room
// between blocks, code blocks on a grey panel, tables ruled and task-list
// items with their boxes.
QString markdownViewerHtml(const QString &markdown)
{
    QString body = rendering::markdownToHtml(markdown);
    const QString panel = AppColors::gray100().name();
    const QString rule = AppColors::gray300().name();
    const QString quote = AppColors::gray500().name();
    body.replace(QStringLiteral("<table>"),
                 QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"6\" "
                                "style=\"border-collapse: collapse; border-color: %1;\">")
                     .arg(rule));
    // A code block's last line break would draw an empty line on its panel.
    body.replace(QStringLiteral("\n</code></pre>"), QStringLiteral("</code></pre>"));
    // The match is lazy, so two code blocks get a panel each instead of one panel running from the
    // first opening tag to the last closing one. The dot has to match line breaks too, or blocks
    // of several lines would be passed over.
    static const QRegularExpression code(QStringLiteral("<pre>(.*?)</pre>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    // Qt's rich text pads table cells but not a pre block, so a table of one cell forms the panel.
    // The percent sign in "100%" has no digit after it, so arg() leaves it alone.
    body.replace(code, QStringLiteral("<table class=\"code\" width=\"100%\" cellspacing=\"0\" cellpadding=\"12\" "
                                      "bgcolor=\"%1\"><tr><td><pre>\\1</pre></td></tr></table>")
                           .arg(panel));
    static const QRegularExpression task(
        QStringLiteral("<input type=\"checkbox\" class=\"task-list-item-checkbox\" disabled( checked)?>"));
    // Each replacement shortens the text and makes later offsets stale, so the search runs afresh
    // from where the last box stood. The loop ends because the box characters do not match the
    // pattern. Group 1 holds " checked" for a ticked item, giving the ticked box, and has length 0
    // otherwise.
    for (auto match = task.match(body); match.hasMatch(); match = task.match(body, match.capturedStart()))
        body.replace(match.capturedStart(), match.capturedLength(),
                     match.capturedLength(1) > 0 ? QStringLiteral("\u2611 ") : QStringLiteral("\u2610 "));
    const QString css = QStringLiteral(
        "p, ul, ol, blockquote, table { margin-top: 0px; margin-bottom: 12px; }\n"
        "li { margin-bottom: 4px; }\n"
        "h1 { font-size: 28px; margin-top: 8px; margin-bottom: 12px; }\n"
        "h2 { font-size: 22px; margin-top: 20px; margin-bottom: 10px; }\n"
        "h3, h4, h5, h6 { font-size: 18px; margin-top: 16px; margin-bottom: 8px; }\n"
        "code { font-family: 'JetBrains Mono', monospace; font-size: 14px; background-color: %1; }\n"
        "pre { margin-top: 0px; margin-bottom: 0px; font-family: 'JetBrains Mono', monospace; font-size: 14px; }\n"
        "blockquote { margin-left: 16px; color: %2; }\n")
                            .arg(panel, quote);
    // The body is joined with + and not put in by arg(), so a "%1" written in the markdown reaches
    // the viewer unchanged.
    return QStringLiteral("<html><head><style>") + css + QStringLiteral("</style></head><body>") + body
        + QStringLiteral("</body></html>");
}

FilePreviewDialogState::FilePreviewDialogState(QObject *parent)
    : FilePreviewState(kDialogRules, parent)
{
}

FilePreviewDialogState::FilePreviewDialogState(core::Container &container, QObject *parent)
    : FilePreviewState(kDialogRules, container, parent)
{
}

FilePreviewDialogState::~FilePreviewDialogState() = default;

// Goes by the file name alone, so it can answer before there is a copy to look into. A type not
// listed here gets the page shape.
QString FilePreviewDialogState::placeholder() const
{
    switch (mime_type::fromFileName(state().fileName)) {
    case MimeType::pdf:
        return QStringLiteral("pdf");
    case MimeType::jpg:
    case MimeType::jpeg:
    case MimeType::png:
    case MimeType::gif:
    case MimeType::webp:
        return QStringLiteral("image");
    case MimeType::xlsx:
    case MimeType::xls:
        return QStringLiteral("sheet");
    default:
        return QStringLiteral("page");
    }
}

QString FilePreviewDialogState::progressText() const
{
    return preview::progressText(state().downloadProgress);
}

QString FilePreviewDialogState::unsupportedTitle() const
{
    return state().tooLarge ? QStringLiteral("File Too Large to Preview") : QStringLiteral("Unsupported File Format");
}

QString FilePreviewDialogState::unsupportedMessage() const
{
    return state().tooLarge ? QStringLiteral("This file is larger than a preview can show. Download it to open it.")
                            : QStringLiteral("This file type cannot be previewed.");
}

// setUp() fills just what its own viewer needs, so whatever an earlier file left in the other
// models stays there until this runs. A new viewer with a model of its own needs a line here as
// well.
void FilePreviewDialogState::clearViewers()
{
    changeView(m_view, FilePreviewDialogView());
    m_workbook.clear();
    m_deck.setDeck(nullptr);
    m_outline.setRows({});
    m_pager.setSlides({});
}

// Each case returns by itself after choosing what is shown. The content is put in place before
// showBody() names the body, so the viewer finds its data when it appears.
void FilePreviewDialogState::setUp(const QString &path, PreviewViewer viewer)
{
    const QString &name = request().fileName;
    switch (viewer) {
    case PreviewViewer::Unsupported:
        showUnsupported();
        return;
    case PreviewViewer::Video:
    case PreviewViewer::Audio:
    case PreviewViewer::Pdf:
        return; // shown alike by both layouts
    case PreviewViewer::Image: {
        // canRead() is a quick test of the data that does not decode the picture: a file with a
        // picture's name but other content is turned away here, while a damaged picture can still
        // pass and fail later on.
        QImageReader reader(path);
        showBody(reader.canRead() ? QStringLiteral("image") : QStringLiteral("unsupported"));
        return;
    }
    case PreviewViewer::Markdown: {
        // Built from scratch and not changed in place, so the text, code and page fields of an
        // earlier file are empty once this view takes over.
        FilePreviewDialogView view;
        view.markdownContent = QString::fromUtf8(readCachedCopy(path));
        view.markdownHtml = markdownViewerHtml(view.markdownContent);
        changeView(m_view, std::move(view));
        showBody(QStringLiteral("markdown"));
        return;
    }
    case PreviewViewer::Text: {
        FilePreviewDialogView view;
        view.textContent = QString::fromUtf8(readCachedCopy(path));
        view.codeLanguage = codeLanguage(name);
        view.lineNumbers = view.codeLanguage.isEmpty() ? QString() : lineNumbers(view.textContent);
        changeView(m_view, std::move(view));
        showBody(QStringLiteral("text"));
        return;
    }
    case PreviewViewer::Docx: {
        QString page;
        // Opening the archive and converting it can both throw. Either way a page is shown: the
        // converted document, or the error page with the exception's message.
        try {
            office::OfficeArchive archive(readCachedCopy(path));
            page = docx::convertDocxToHtml(archive);
        } catch (const std::exception &error) {
            qCDebug(lcState) << "Error rendering DOCX:" << error.what();
            page = failedDocumentPage(QString::fromUtf8(error.what()));
        }
        showDocumentPage(page);
        return;
    }
    case PreviewViewer::Sheet:
    case PreviewViewer::Csv: {
        const QByteArray bytes = readCachedCopy(path);
        std::shared_ptr<sheet::SheetWorkbook> workbook;
        // A parser that throws leaves the workbook null, so the check below treats an unreadable
        // file and an empty one alike.
        try {
            workbook = std::make_shared<sheet::SheetWorkbook>(chooseViewer(name, false) == PreviewViewer::Csv
                                                                   ? sheet::CsvSnapshot::parse(bytes, name)
                                                                   : sheet::XlsxSnapshot::parse(bytes, name));
        } catch (const std::exception &error) {
            qCDebug(lcState) << "Preview unavailable:" << error.what();
        }
        if (!workbook || workbook->isEmpty()) {
            showError(kSheetUnavailable);
            return;
        }
        // The number of cells is known only once the file is parsed, so the limit is applied here,
        // before the grid's model gets the workbook.
        if (workbook->cellCount() > sheet::kMaxPreviewCells) {
            showUnsupported();
            return;
        }
        // CSV carries no column widths, so they are worked out from the texts in the application's
        // font. This has to come before the workbook is moved into the model, as the pointer is
        // empty afterwards.
        if (chooseViewer(name, false) == PreviewViewer::Csv)
            preview::fitColumnsToTexts(*workbook, QGuiApplication::font());
        m_workbook.setWorkbook(std::move(workbook));
        showBody(QStringLiteral("sheet"));
        return;
    }
    // The pictures come with the request, so the copy at the path is not read.
    case PreviewViewer::SlideImages:
        m_pager.setSlides(request().slides);
        showBody(QStringLiteral("slides"));
        return;
    // Falls back in steps: slides drawn by their layout if the deck parses and has one to render,
    // else an outline of the same bytes, else the unsupported view.
    case PreviewViewer::Presentation: {
        const QByteArray bytes = readCachedCopy(path);
        std::optional<pptx::PptxDeck> deck = pptx::parsePptxDeck(bytes);
        if (deck && deck->hasRenderableLayout()) {
            m_deck.setDeck(std::make_shared<const pptx::PptxDeck>(std::move(*deck)));
            showBody(QStringLiteral("deck"));
            return;
        }
        std::vector<OutlineSlide> outline = presentationOutline(bytes);
        if (outline.empty()) {
            showUnsupported();
            return;
        }
        m_outline.setRows(QList<OutlineSlide>(outline.begin(), outline.end()));
        showBody(QStringLiteral("outline"));
        return;
    }
    }
}

void FilePreviewDialogState::showDocumentPage(const QString &html)
{
    FilePreviewDialogView view;
    view.pageHtml = html;
    changeView(m_view, std::move(view));
    showPage(html);
}

// The closing callback is empty because save() shows its own toasts.
void FilePreviewDialogState::saveToDownloads()
{
    run(m_saveLane, save(), [] {});
}

// Failures are gathered as text and handled in one place at the end: the detail goes to the log,
// the user gets a short toast. An empty text at that point means the file was saved.
QCoro::Task<void> FilePreviewDialogState::save()
{
    // With neither a cached copy nor the address of a file too large to preview, there is nothing
    // to save, and it ends without a toast.
    if ((localFilePath().isEmpty() && tooLargeAddress().isEmpty()) || !container())
        co_return;
    auto &toasts = container()->get<ToastHelper>();
    const auto *dirs = container()->platform().find<platform::StandardDirs>();
    QString folder = dirs ? dirs->downloads() : QString();
    if (folder.isEmpty() && dirs)
        folder = dirs->documents();
    QString failure;
    QString savedName;
    bool tooLarge = false;
    // mkpath() also succeeds when the folder is already there. The folder is empty when the
    // platform offers no standard folders, or names neither Downloads nor Documents.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        failure = QStringLiteral("no Downloads folder");
    } else {
        savedName = freeSaveName(folder, request().fileName);
        if (localFilePath().isEmpty()) {
            // Never previewed (too large): fetched straight into the folder.
            const QString target = QDir(folder).filePath(savedName);
            auto downloading = downloadTo(tooLargeAddress(), target, core::downloadLimitFor(request().fileSize));
            // Not in the save's lane: run() takes the lane's turn once
            // save() has begun, so a wait in that lane would hold an older
            // turn and its answer would always be dropped.
            const auto saved = co_await guarded(std::move(downloading));
            // Without a value from guarded() there is no outcome to report, so neither toast is
            // shown.
            if (!saved)
                co_return;
            tooLarge = *saved == Fetched::TooLarge;
            if (*saved == Fetched::TooLarge)
                failure = QStringLiteral("the file is larger than it is listed");
            else if (*saved != Fetched::Saved)
                failure = QStringLiteral("the download did not complete");
        } else {
            // QFile::copy never replaces an existing file.
            QFile source(localFilePath());
            if (!source.copy(QDir(folder).filePath(savedName)))
                failure = source.errorString();
        }
    }
    if (!failure.isEmpty()) {
        qCDebug(lcState) << "Save to Downloads failed:" << failure;
        toasts.showError(tooLarge ? S::current().error_download_too_large() : QStringLiteral("Download failed"));
        co_return;
    }
    toasts.showSuccess(QStringLiteral("Saved to Downloads: ") + savedName);
}

// QSaveFile writes to a temporary file and puts it at the target only on commit(), so a download
// that breaks off leaves no partial file under the final name. The address and target are taken by
// value because the coroutine still needs them after it has been suspended.
QCoro::Task<FilePreviewDialogState::Fetched> FilePreviewDialogState::downloadTo(QUrl address, QString target,
                                                                                qint64 maxBytes)
{
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        co_return Fetched::Failed;
    core::WatchedReply watched(container()->get<core::SharedNetwork>().get(core::storageRequest(address)),
                               api::ApiTimeouts().replyLimits(), container()->clock());
    QNetworkReply *reply = watched.reply();
    // Written as it arrives: the memory holds one piece at a time, and a
    // file larger than allowed stops with little more off the connection.
    const core::BodyWritten written = co_await core::writeBodyTo(&watched, &out, maxBytes);
    const bool tooLarge = written.tooLarge;
    const bool writeFailed = written.writeFailed;
    // Tested before the other failures: a transfer stopped at the limit may not count as finished
    // either, and would then be reported as a plain failure.
    if (tooLarge) {
        out.cancelWriting();
        co_return Fetched::TooLarge;
    }
    // The order matters: the pointer taken before the wait is used only after watched.reply()
    // shows that the reply is still there.
    if (watched.end() != core::WatchedReply::End::Finished || !watched.reply() || writeFailed
        || reply->error() != QNetworkReply::NoError) {
        out.cancelWriting();
        co_return Fetched::Failed;
    }
    // commit() can still fail, for instance when the last data cannot be written, so only its
    // success counts as saved.
    co_return out.commit() ? Fetched::Saved : Fetched::Failed;
}

} // namespace kestrum::preview
