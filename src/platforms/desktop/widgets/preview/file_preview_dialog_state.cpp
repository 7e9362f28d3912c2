#include "platforms/desktop/widgets/preview/file_preview_dialog_state.h"

#include "app/utils/time_format.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/env.h"
#include "core/logging.h"
#include "core/watched_reply.h"
#include "os/platform_services.h"
#include "os/standard_dirs.h"
#include "os/url_opener.h"
#include "pages/knowledge/knowledge_enums.h"
#include "pages/file_preview/presentation_outline.h"
#include "pages/file_preview/locked_page.h"
#include "pages/file_preview/preview_download.h"
#include "pages/file_preview/preview_rules.h"
#include "services/apis/api_timeouts.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "services/file_preview/docx/docx_html_converter.h"
#include "services/file_preview/file_preview_cache.h"
#include "services/file_preview/office/office_archive.h"
#include "services/file_preview/sheet/csv_snapshot.h"
#include "services/file_preview/sheet/xlsx_snapshot.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QQmlEngine>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

#include <algorithm>
#include <chrono>

namespace kestrum::preview {

namespace {

const QString kSheetUnavailable = QStringLiteral("Preview unavailable");

QString placeholderFor(const QString &fileName)
{
    switch (mime_type::fromFileName(fileName)) {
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

QString failedDocumentPage(const QString &message)
{
    QString escaped = message.toHtmlEscaped();
    return QStringLiteral("<html><body style=\"font-family:sans-serif;text-align:center;padding-top:48px\">"
                          "<div style=\"color:#dc2626;font-size:16px\">Failed to load document</div>"
                          "<div style=\"color:#dc2626;font-size:12px;margin-top:8px\">%1</div></body></html>")
        .arg(escaped);
}

} // namespace

struct FilePreviewDialogState::Attempt {
    bool started = true;
};

FilePreviewDialogState::FilePreviewDialogState(QObject *parent)
    : core::Notifier<FilePreviewUIModel>(core::Scope::Workspace, FilePreviewUIModel::getDefault(), parent)
    , m_page(new LockedPage(this))
{
    connectPage();
}

FilePreviewDialogState::FilePreviewDialogState(core::Container &container, QObject *parent)
    : core::Notifier<FilePreviewUIModel>(container, core::Scope::Workspace, FilePreviewUIModel::getDefault(), parent)
    , m_page(new LockedPage(this))
{
    connectPage();
}

void FilePreviewDialogState::connectPage()
{
    connect(m_page, &LockedPage::loaded, this, &FilePreviewDialogState::pageLoaded);
    connect(m_page, &LockedPage::failed, this, &FilePreviewDialogState::pageFailed);
    connect(m_page, &LockedPage::linkClicked, this, [this](const QUrl &link) { openLink(link.toString()); });
}

FilePreviewDialogState::~FilePreviewDialogState() = default;

void FilePreviewDialogState::open(const QVariantMap &request)
{
    Request next;
    next.fileName = request.value(QStringLiteral("fileName")).toString();
    next.fileUrl = request.value(QStringLiteral("fileUrl")).toString();
    next.documentId = request.value(QStringLiteral("documentId")).toString();
    next.documentStatus = request.value(QStringLiteral("documentStatus")).toString();
    next.ragFlag = request.value(QStringLiteral("ragFlag"), true).toBool();
    next.addsToChat = request.value(QStringLiteral("addsToChat"), false).toBool();
    next.slides = request.value(QStringLiteral("slides")).toStringList();
    next.fileSize = request.value(QStringLiteral("fileSize")).toLongLong();
    open(std::move(next));
}

void FilePreviewDialogState::open(Request request)
{
    m_request = std::move(request);
    reload();
}

void FilePreviewDialogState::reload()
{
    m_attempt = std::make_shared<Attempt>();
    m_localPath.clear();
    m_tooLargeAddress.clear();
    clearViewers();
    FilePreviewUIModel next;
    next.fileName = m_request.fileName;
    next.placeholder = placeholderFor(m_request.fileName);
    next.showAddToChat = m_request.addsToChat && m_request.ragFlag && m_request.documentStatus != u"failed";
    next.unsupportedFileText = QStringLiteral("File: ") + m_request.fileName;
    setState(std::move(next));
    run(load(), [] {});
}

void FilePreviewDialogState::close()
{
    m_loadLane.take();
    m_attempt.reset();
}

void FilePreviewDialogState::clearViewers()
{
    m_workbook.clear();
    m_deck.setDeck(nullptr);
    m_outline.setRows({});
    m_pager.setSlides({});
}

QCoro::Task<void> FilePreviewDialogState::load()
{
    if (!container())
        co_return;
    FilePreviewCache &cache = container()->get<FilePreviewCache>();
    const std::shared_ptr<Attempt> attempt = m_attempt;
    QString fileUrl = m_request.fileUrl;
    const QString key = fileUrl.isEmpty() ? FilePreviewCache::buildFileId(QString(), m_request.documentId)
                                          : FilePreviewCache::buildFileId(fileUrl);
    if (!key.isEmpty()) {
        const auto cached = co_await guarded(m_loadLane, cache.getCachedFile(key));
        if (!cached)
            co_return;
        if (*cached) {
            setUp(cached->value().absoluteFilePath());
            co_return;
        }
    }
    bool askedForAddress = false;
    if (fileUrl.isEmpty()) {
        askedForAddress = true;
        const auto found = co_await guarded(m_loadLane, documentAddress(*container(), m_request.documentId));
        if (!found)
            co_return;
        fileUrl = *found;
    }
    if (fileUrl.isEmpty() || key.isEmpty()) {
        showError(kPreviewDownloadFailed);
        co_return;
    }
    // Progress of this attempt only.
    const FilePreviewCache::Progress progress = whileAlive([this, attempt](qint64 received, qint64 total) {
        if (attempt != m_attempt || total <= 0)
            return;
        const double fraction = std::clamp(double(received) / double(total), 0.0, 1.0);
        update([fraction](FilePreviewUIModel &model) {
            model.downloadProgress = fraction;
            model.progressText = progressText(fraction);
        });
    });
    const QUrl address = downloadAddress(*container(), fileUrl);
    // No more than the viewer shows, nor more than the file is listed with.
    qint64 maxBytes = previewByteLimit(chooseViewer(m_request.fileName, !m_request.slides.isEmpty()));
    if (m_request.fileSize > 0)
        maxBytes = std::min(maxBytes, m_request.fileSize);
    auto fetched = co_await guarded(m_loadLane, fetchPreviewFile(cache, key, m_request.fileName, address, progress, maxBytes));
    if (!fetched)
        co_return;
    // A refused storage address has expired or was revoked: the service
    // signs a fresh one. No credentials ever go to the storage host.
    if (fetched->refused() && !askedForAddress && !m_request.documentId.isEmpty()) {
        fetched = co_await guarded(m_loadLane, fetchSignedAgain(*container(), cache, std::move(*fetched), key, m_request.fileName,
                                                                m_request.documentId, QString(), progress, maxBytes));
        if (!fetched)
            co_return;
    }
    if (fetched->tooLarge) {
        showTooLarge(address);
        co_return;
    }
    if (!fetched->file) {
        qCDebug(lcState) << "FilePreview Error:" << fetched->error;
        showError(kPreviewDownloadFailed);
        co_return;
    }
    setUp(fetched->file->absoluteFilePath());
}

void FilePreviewDialogState::showTooLarge(const QUrl &address)
{
    m_tooLargeAddress = address;
    update([](FilePreviewUIModel &model) {
        model.unsupportedTitle = QStringLiteral("File Too Large to Preview");
        model.unsupportedMessage = QStringLiteral("This file is larger than a preview can show. Download it to open it.");
    });
    showBody(QStringLiteral("unsupported"));
}

void FilePreviewDialogState::showError(const QString &message)
{
    update([&message](FilePreviewUIModel &model) {
        model.isLoading = false;
        model.errorMessage = message;
        model.body = QStringLiteral("error");
        model.localFileUrl = QUrl();
    });
}

void FilePreviewDialogState::showBody(const QString &body)
{
    update([&body, this](FilePreviewUIModel &model) {
        model.isLoading = false;
        model.body = body;
        model.localFileUrl = QUrl::fromLocalFile(m_localPath);
    });
}

void FilePreviewDialogState::setUp(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        showError(kPreviewSetUpFailed);
        return;
    }
    m_localPath = path;
    const QString &name = m_request.fileName;
    try {
        switch (chooseViewer(name, !m_request.slides.isEmpty())) {
        case PreviewViewer::Unsupported:
            showBody(QStringLiteral("unsupported"));
            return;
        case PreviewViewer::Video:
            showBody(QStringLiteral("video"));
            return;
        case PreviewViewer::Audio:
            showBody(QStringLiteral("audio"));
            return;
        case PreviewViewer::Pdf:
            showBody(QStringLiteral("pdf"));
            return;
        case PreviewViewer::Image: {
            QImageReader reader(path);
            showBody(reader.canRead() ? QStringLiteral("image") : QStringLiteral("unsupported"));
            return;
        }
        case PreviewViewer::Markdown: {
            const QString text = QString::fromUtf8(readCachedCopy(path));
            update([&text](FilePreviewUIModel &model) { model.markdownContent = text; });
            showBody(QStringLiteral("markdown"));
            return;
        }
        case PreviewViewer::Text: {
            const QString text = QString::fromUtf8(readCachedCopy(path));
            const QString language = codeLanguage(name);
            update([&](FilePreviewUIModel &model) {
                model.textContent = text;
                model.codeLanguage = language;
                model.lineNumbers = language.isEmpty() ? QString() : lineNumbers(text);
            });
            showBody(QStringLiteral("text"));
            return;
        }
        case PreviewViewer::Docx: {
            QString page;
            try {
                office::OfficeArchive archive(readCachedCopy(path));
                page = docx::convertDocxToHtml(archive);
            } catch (const std::exception &error) {
                qCDebug(lcState) << "Error rendering DOCX:" << error.what();
                page = failedDocumentPage(QString::fromUtf8(error.what()));
            }
            showPage(page);
            return;
        }
        case PreviewViewer::Sheet:
        case PreviewViewer::Csv: {
            const QByteArray bytes = readCachedCopy(path);
            std::shared_ptr<sheet::SheetWorkbook> workbook;
            try {
                workbook = std::make_shared<sheet::SheetWorkbook>(
                    chooseViewer(name, false) == PreviewViewer::Csv ? sheet::CsvSnapshot::parse(bytes, name)
                                                                    : sheet::XlsxSnapshot::parse(bytes, name));
            } catch (const std::exception &error) {
                qCDebug(lcState) << "Preview unavailable:" << error.what();
            }
            if (!workbook || workbook->isEmpty()) {
                showError(kSheetUnavailable);
                return;
            }
            if (workbook->cellCount() > sheet::kMaxPreviewCells) {
                showBody(QStringLiteral("unsupported"));
                return;
            }
            m_workbook.setWorkbook(std::move(workbook));
            showBody(QStringLiteral("sheet"));
            return;
        }
        case PreviewViewer::SlideImages:
            m_pager.setSlides(m_request.slides);
            showBody(QStringLiteral("slides"));
            return;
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
                showBody(QStringLiteral("unsupported"));
                return;
            }
            m_outline.setRows(QList<OutlineSlide>(outline.begin(), outline.end()));
            showBody(QStringLiteral("outline"));
            return;
        }
        }
    } catch (const std::exception &error) {
        qCDebug(lcState) << "Error initializing viewer:" << error.what();
        showError(kPreviewSetUpFailed);
    }
}

void FilePreviewDialogState::showPage(const QString &html)
{
    const QUrl pageUrl = writePageBeside(m_localPath, html);
    m_page->show(pageUrl);
    update([&](FilePreviewUIModel &model) {
        model.pageHtml = html;
        model.pageUrl = pageUrl;
        model.pageCovered = true;
    });
    showBody(QStringLiteral("page"));
    run(m_coverLane, uncoverLater(), [] {});
}

QCoro::Task<void> FilePreviewDialogState::uncoverLater()
{
    const bool waited = co_await guarded(m_coverLane, container()->clock().sleep(kPageCoverMs));
    if (!waited)
        co_return;
    update([](FilePreviewUIModel &model) { model.pageCovered = false; });
}

void FilePreviewDialogState::pageLoaded()
{
    m_coverLane.take();
    update([](FilePreviewUIModel &model) { model.pageCovered = false; });
}

void FilePreviewDialogState::pageFailed()
{
    if (state().body != u"page")
        return;
    m_coverLane.take();
    showError(QStringLiteral("Unable to preview the file. The page could not be loaded."));
}

void FilePreviewDialogState::saveToDownloads()
{
    run(m_saveLane, save(), [] {});
}

QCoro::Task<void> FilePreviewDialogState::save()
{
    if ((m_localPath.isEmpty() && m_tooLargeAddress.isEmpty()) || !container())
        co_return;
    auto &toasts = container()->get<ToastHelper>();
    const auto *dirs = container()->platform().find<platform::StandardDirs>();
    QString folder = dirs ? dirs->downloads() : QString();
    if (folder.isEmpty() && dirs)
        folder = dirs->documents();
    QString failure;
    QString savedName;
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        failure = QStringLiteral("no Downloads folder");
    } else {
        savedName = freeSaveName(folder, m_request.fileName);
        if (m_localPath.isEmpty()) {
            // Never previewed (too large): fetched straight into the folder.
            const QString target = QDir(folder).filePath(savedName);
            auto downloading = downloadTo(m_tooLargeAddress, target);
            const auto saved = co_await guarded(m_saveLane, std::move(downloading));
            if (!saved)
                co_return;
            if (!*saved)
                failure = QStringLiteral("the download did not complete");
        } else {
            // QFile::copy never replaces an existing file.
            QFile source(m_localPath);
            if (!source.copy(QDir(folder).filePath(savedName)))
                failure = source.errorString();
        }
    }
    if (!failure.isEmpty()) {
        qCDebug(lcState) << "Save to Downloads failed:" << failure;
        toasts.showError(QStringLiteral("Download failed"));
        co_return;
    }
    toasts.showSuccess(QStringLiteral("Saved to Downloads: ") + savedName);
}

QCoro::Task<bool> FilePreviewDialogState::downloadTo(QUrl address, QString target)
{
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        co_return false;
    QNetworkAccessManager network;
    core::WatchedReply watched(network.get(QNetworkRequest(address)), api::ApiTimeouts().replyLimits(),
                               container()->clock());
    QNetworkReply *reply = watched.reply();
    bool writeFailed = false;
    // Written as it arrives: the memory holds one piece at a time.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        const QByteArray bytes = reply->readAll();
        if (!writeFailed && out.write(bytes) != bytes.size()) {
            writeFailed = true;
            reply->abort();
        }
    });
    co_await watched.finished();
    if (watched.end() != core::WatchedReply::End::Finished || !watched.reply() || writeFailed
        || reply->error() != QNetworkReply::NoError) {
        out.cancelWriting();
        co_return false;
    }
    const QByteArray rest = reply->readAll();
    co_return out.write(rest) == rest.size() && out.commit();
}

void FilePreviewDialogState::chooseAddToChat()
{
    if (!state().showAddToChat)
        return;
    const Request chosen = m_request;
    Q_EMIT closeRequested();
    run(core::acrossResets, delayedAddToChat(chosen), [] {});
}

QCoro::Task<void> FilePreviewDialogState::delayedAddToChat(Request request)
{
    // After the closing transition.
    const bool waited = co_await guarded(container()->clock().sleep(kAddToChatDelayMs));
    if (!waited)
        co_return;
    Q_EMIT addToChat(request.documentId, request.fileName, request.fileUrl);
}

bool FilePreviewDialogState::openLink(const QString &url)
{
    auto *opener = container() ? container()->platform().find<platform::UrlOpener>() : nullptr;
    return opener && opener->openExternalLink(QUrl(url));
}

QString FilePreviewDialogState::formatTime(qint64 ms)
{
    return formatPlaybackDuration(std::chrono::milliseconds(std::max<qint64>(0, ms)));
}

void FilePreviewDialogState::onReset()
{
    // Nothing of one workspace stays on screen in the next.
    m_attempt.reset();
    m_localPath.clear();
    clearViewers();
    Q_EMIT closeRequested();
}

} // namespace kestrum::preview
