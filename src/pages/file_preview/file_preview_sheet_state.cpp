#include "pages/file_preview/file_preview_sheet_state.h"

#include "app/utils/time_format.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "os/url_opener.h"
#include "os/platform_services.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "pages/file_preview/locked_page.h"
#include "pages/file_preview/presentation_outline.h"
#include "pages/file_preview/preview_download.h"
#include "pages/file_preview/preview_pages.h"
#include "pages/file_preview/preview_rules.h"
#include "services/file_preview/file_kinds.h"
#include "services/file_preview/file_preview_cache.h"
#include "services/file_preview/pptx/pptx_deck.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QStringDecoder>

#include <algorithm>
#include <chrono>

namespace kestrum::preview {

namespace {

QString utf8Text(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw std::runtime_error("the file is not UTF-8 text");
    return text;
}

QString categoryIcon(const QString &fileName)
{
    switch (getFileTypeCategory(fileName)) {
    case FileTypeCategory::Video:
        return QStringLiteral("assets/app/svg/video_icon.svg");
    case FileTypeCategory::Audio:
        return QStringLiteral("assets/app/svg/audio_icon.svg");
    case FileTypeCategory::Compressed:
        return QStringLiteral("assets/app/svg/compressed_icon.svg");
    default:
        return QStringLiteral("assets/app/svg/file_icon.svg");
    }
}

} // namespace

FilePreviewSheetState::FilePreviewSheetState(QObject *parent)
    : core::Notifier<FilePreviewSheetUIModel>(core::Scope::Workspace, FilePreviewSheetUIModel::getDefault(), parent)
    , m_page(new LockedPage(this))
{
    connectPage();
}

FilePreviewSheetState::FilePreviewSheetState(core::Container &container, QObject *parent)
    : core::Notifier<FilePreviewSheetUIModel>(container, core::Scope::Workspace, FilePreviewSheetUIModel::getDefault(),
                                              parent)
    , m_page(new LockedPage(this))
{
    connectPage();
}

void FilePreviewSheetState::connectPage()
{
    connect(m_page, &LockedPage::loaded, this, &FilePreviewSheetState::pageLoaded);
    connect(m_page, &LockedPage::failed, this, &FilePreviewSheetState::pageFailed);
    connect(m_page, &LockedPage::linkClicked, this, [this](const QUrl &link) {
        if (!container())
            return;
        if (auto *opener = container()->platform().find<platform::UrlOpener>())
            opener->openExternalLink(link);
    });
}

FilePreviewSheetState::~FilePreviewSheetState() = default;

void FilePreviewSheetState::open(const QVariantMap &request)
{
    Request next;
    next.fileName = request.value(QStringLiteral("fileName")).toString();
    next.fileUrl = request.value(QStringLiteral("fileUrl")).toString();
    next.documentId = request.value(QStringLiteral("documentId")).toString();
    next.storagePath = request.value(QStringLiteral("storagePath")).toString();
    next.addsToChat = request.value(QStringLiteral("addsToChat"), true).toBool();
    next.fileSize = request.value(QStringLiteral("fileSize")).toLongLong();
    open(std::move(next));
}

void FilePreviewSheetState::open(Request request)
{
    m_request = std::move(request);
    reload();
}

void FilePreviewSheetState::reload()
{
    m_localPath.clear();
    m_sheetPages.clear();
    FilePreviewSheetUIModel next;
    next.fileName = m_request.fileName;
    next.showAddToChat = m_request.addsToChat;
    setState(std::move(next));
    run(load(), [] {});
}

void FilePreviewSheetState::close()
{
    m_loadLane.take();
}

QCoro::Task<void> FilePreviewSheetState::load()
{
    if (!container())
        co_return;
    FilePreviewCache &cache = container()->get<FilePreviewCache>();
    const QString key = FilePreviewCache::buildFileId(m_request.fileUrl, m_request.documentId);
    if (!key.isEmpty()) {
        const auto cached = co_await guarded(m_loadLane, cache.getCachedFile(key));
        if (!cached)
            co_return;
        if (*cached) {
            setUp(cached->value().absoluteFilePath());
            co_return;
        }
    }
    QString fileUrl = m_request.fileUrl;
    bool askedForDocument = false;
    if (fileUrl.isEmpty() && !m_request.documentId.isEmpty()) {
        askedForDocument = true;
        const auto found = co_await guarded(m_loadLane, documentAddress(*container(), m_request.documentId));
        if (!found)
            co_return;
        fileUrl = *found;
    }
    if (!m_request.storagePath.isEmpty() && !askedForDocument) {
        const auto signedAddress = co_await guarded(m_loadLane, signedStorageAddress(*container(), m_request.storagePath));
        if (!signedAddress)
            co_return;
        if (!signedAddress->isEmpty())
            fileUrl = *signedAddress;
    }
    if (fileUrl.isEmpty() || key.isEmpty()) {
        showError(kPreviewDownloadFailed);
        co_return;
    }
    const FilePreviewCache::Progress progress = whileAlive([this](qint64 received, qint64 total) {
        if (total <= 0 || state().body != u"loading")
            return;
        const double fraction = std::clamp(double(received) / double(total), 0.0, 1.0);
        update([fraction](FilePreviewSheetUIModel &model) { model.downloadProgress = fraction; });
    });
    // No more than the viewer shows, nor more than the file is listed with.
    qint64 maxBytes = previewByteLimit(chooseViewer(m_request.fileName, false));
    if (m_request.fileSize > 0)
        maxBytes = std::min(maxBytes, m_request.fileSize);
    auto fetched = co_await guarded(
        m_loadLane, fetchPreviewFile(cache, key, m_request.fileName, downloadAddress(*container(), fileUrl), progress, maxBytes));
    if (!fetched)
        co_return;
    // A refused storage address has expired or was revoked: the service
    // signs a fresh one. No credentials ever go to the storage host.
    if (fetched->refused() && (!m_request.documentId.isEmpty() || !m_request.storagePath.isEmpty())) {
        fetched = co_await guarded(m_loadLane, fetchSignedAgain(*container(), cache, std::move(*fetched), key, m_request.fileName,
                                                                m_request.documentId, m_request.storagePath, progress, maxBytes));
        if (!fetched)
            co_return;
    }
    if (fetched->tooLarge) {
        showUnsupported(chooseViewer(m_request.fileName, false) == PreviewViewer::Text
                            ? QStringLiteral("assets/app/svg/file_icon.svg")
                            : categoryIcon(m_request.fileName));
        co_return;
    }
    if (!fetched->file) {
        qCDebug(lcState) << "FilePreview Error:" << fetched->error;
        showError(kPreviewDownloadFailed);
        co_return;
    }
    setUp(fetched->file->absoluteFilePath());
}

void FilePreviewSheetState::setUp(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        showError(kPreviewSetUpFailed);
        return;
    }
    m_localPath = path;
    const QString &name = m_request.fileName;
    try {
        switch (chooseViewer(name, false)) {
        case PreviewViewer::Unsupported:
        case PreviewViewer::SlideImages:
            showUnsupported(categoryIcon(name));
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
        case PreviewViewer::Image:
            update([&name](FilePreviewSheetUIModel &model) { model.zoomable = isNativePreviewImage(name); });
            showBody(QStringLiteral("image"));
            return;
        case PreviewViewer::Markdown:
            showPage(markdownPage(utf8Text(readCachedCopy(path))));
            return;
        case PreviewViewer::Text:
            showCode(path);
            return;
        case PreviewViewer::Docx:
            showPage(docxPage(readCachedCopy(path), name));
            return;
        case PreviewViewer::Sheet: {
            const SpreadsheetPages sheets = spreadsheetPages(readCachedCopy(path), name);
            showSheets(sheets.names, sheets.pages);
            return;
        }
        case PreviewViewer::Csv:
            showPage(csvPage(readCachedCopy(path), name));
            return;
        case PreviewViewer::Presentation: {
            const QByteArray bytes = readCachedCopy(path);
            const std::optional<pptx::PptxDeck> deck = pptx::parsePptxDeck(bytes);
            if (deck && deck->hasRenderableLayout()) {
                showPage(deckPage(*deck), kDeckPageWidth);
                return;
            }
            const std::vector<OutlineSlide> outline = presentationOutline(bytes);
            if (outline.empty()) {
                showUnsupported(categoryIcon(name));
                return;
            }
            showPage(outlinePage(outline));
            return;
        }
        }
    } catch (const std::exception &error) {
        qCDebug(lcState) << "Error initializing WebView:" << error.what();
        showError(kPreviewSetUpFailed);
    }
}

void FilePreviewSheetState::showCode(const QString &path)
{
    const QString &name = m_request.fileName;
    if (QFileInfo(path).size() > kMaxCodeBytes) {
        showUnsupported(categoryIcon(name));
        return;
    }
    QString text;
    try {
        text = utf8Text(readCachedCopy(path));
    } catch (const std::exception &error) {
        qCDebug(lcState) << "Error reading code file:" << error.what();
        showUnsupported(categoryIcon(name));
        return;
    }
    switch (textPresentation(name)) {
    case TextPresentation::Page:
        // An HTML file is shown as the page it is, in the locked view.
        showPage(text);
        return;
    case TextPresentation::Plain:
        showPage(plainTextPage(text));
        return;
    case TextPresentation::Code:
        break;
    }
    QStringList lines = text.split(u'\n');
    int longest = 0;
    for (int i = 1; i < lines.size(); ++i) {
        if (lines.at(i).size() > lines.at(longest).size())
            longest = i;
    }
    const QString language = codeLanguageLabel(name);
    update([&](FilePreviewSheetUIModel &model) {
        model.codeLines = std::move(lines);
        model.codeIsBlank = text.trimmed().isEmpty();
        model.codeLanguage = language;
        model.codeLongestLine = longest;
    });
    showBody(QStringLiteral("code"));
}

void FilePreviewSheetState::showPage(const QString &html, int width)
{
    showPageUrl(writePageBeside(m_localPath, html), width);
}

void FilePreviewSheetState::showSheets(const QStringList &names, const QStringList &pages)
{
    // One page for each sheet, written at once: a tap on a tab only loads it.
    QList<QUrl> urls;
    for (qsizetype i = 0; i < pages.size(); ++i)
        urls.append(writePageBeside(m_localPath, pages.at(i), QStringLiteral("sheet-%1").arg(i)));
    m_sheetPages = urls;
    update([&names](FilePreviewSheetUIModel &model) {
        model.sheetNames = names;
        model.currentSheet = 0;
    });
    showPageUrl(urls.value(0), 0);
}

void FilePreviewSheetState::showSheet(int index)
{
    if (state().body != u"page" || index < 0 || index >= state().sheetNames.size() || index >= m_sheetPages.size()
        || index == state().currentSheet)
        return;
    update([index](FilePreviewSheetUIModel &model) { model.currentSheet = index; });
    showPageUrl(m_sheetPages.at(index), 0);
}

void FilePreviewSheetState::showPageUrl(const QUrl &pageUrl, int width)
{
    m_page->show(pageUrl);
    update([&pageUrl, width](FilePreviewSheetUIModel &model) {
        model.pageUrl = pageUrl;
        model.pageCovered = true;
        model.pageWidth = width;
    });
    showBody(QStringLiteral("page"));
}

void FilePreviewSheetState::showUnsupported(const QString &icon)
{
    update([&icon](FilePreviewSheetUIModel &model) { model.unsupportedIcon = icon; });
    showBody(QStringLiteral("unsupported"));
}

void FilePreviewSheetState::showError(const QString &message)
{
    update([&message](FilePreviewSheetUIModel &model) {
        model.isLoading = false;
        model.errorMessage = message;
        model.body = QStringLiteral("error");
        model.localFileUrl = QUrl();
        model.pageUrl = QUrl();
        model.sheetNames.clear();
    });
}

void FilePreviewSheetState::showBody(const QString &body)
{
    update([&body, this](FilePreviewSheetUIModel &model) {
        model.isLoading = false;
        model.body = body;
        model.localFileUrl = QUrl::fromLocalFile(m_localPath);
    });
}

void FilePreviewSheetState::pageLoaded()
{
    if (state().body == u"page")
        update([](FilePreviewSheetUIModel &model) { model.pageCovered = false; });
}

void FilePreviewSheetState::pageFailed()
{
    if (state().body == u"page")
        showError(QStringLiteral("Unable to preview the file. The page could not be loaded."));
}

void FilePreviewSheetState::chooseAddToChat()
{
    if (!state().showAddToChat)
        return;
    const Request chosen = m_request;
    Q_EMIT closeRequested();
    run(core::acrossResets, delayedAddToChat(chosen), [] {});
}

QCoro::Task<void> FilePreviewSheetState::delayedAddToChat(Request request)
{
    // After the closing transition.
    const bool waited = co_await guarded(container()->clock().sleep(kAddToChatDelayMs));
    if (!waited)
        co_return;
    container()->get<FilePreviewLauncher>().chooseAddToChat(request.documentId, request.fileName, request.fileUrl);
}

double FilePreviewSheetState::zoomed(double scale, int steps)
{
    return std::clamp(scale + 0.5 * steps, 0.5, 5.0);
}

QString FilePreviewSheetState::formatTime(qint64 ms)
{
    return formatPlaybackDuration(std::chrono::milliseconds(std::max<qint64>(0, ms)));
}

void FilePreviewSheetState::onReset()
{
    // Nothing of one workspace stays on screen in the next.
    m_localPath.clear();
    Q_EMIT closeRequested();
}

} // namespace kestrum::preview
