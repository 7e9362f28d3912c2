/*
 * Takes a preview request from an address or a document to something on screen. Both forms of
 * open() lead to reload(), which starts an attempt: load() looks in the cache, resolves an address
 * if needed, downloads, and hands the local path to prepare(), which shows video, audio and PDF
 * itself and leaves the other viewers to the layout's setUp(). The outcome is published in the UI
 * model, whose body names what is shown. The waits of load() are tied to m_loadLane and the page
 * cover's timer to m_coverLane, so that close() can stop both.
 */
#include "pages/file_preview/file_preview_state.h"

#include "app/utils/time_format.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "os/platform_services.h"
#include "os/url_opener.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "pages/file_preview/preview_download.h"
#include "pages/file_preview/preview_rules.h"
#include "services/file_preview/file_preview_cache.h"

#include <QCoro/QCoroTask>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <optional>

namespace kestrum::preview {

// One open attempt: the progress of an earlier one is not this one's.
struct FilePreviewState::Attempt {
    bool started = true;
};

FilePreviewState::FilePreviewState(FilePreviewRules rules, QObject *parent)
    : core::Notifier<FilePreviewUIModel>(core::Scope::Workspace, FilePreviewUIModel::getDefault(), parent)
    , m_rules(rules)
    , m_page(new LockedPage(this))
{
    connectPage();
}

FilePreviewState::FilePreviewState(FilePreviewRules rules, core::Container &container, QObject *parent)
    : core::Notifier<FilePreviewUIModel>(container, core::Scope::Workspace, FilePreviewUIModel::getDefault(), parent)
    , m_rules(rules)
    , m_page(new LockedPage(this))
{
    connectPage();
}

FilePreviewState::~FilePreviewState() = default;

void FilePreviewState::connectPage()
{
    // The page reports back asynchronously, so pageLoaded() and pageFailed() first check that a
    // page is still the body. A link clicked inside the page is handed to openLink() for the
    // system to open.
    connect(m_page, &LockedPage::loaded, this, &FilePreviewState::pageLoaded);
    connect(m_page, &LockedPage::failed, this, &FilePreviewState::pageFailed);
    connect(m_page, &LockedPage::linkClicked, this, [this](const QUrl &link) { openLink(link.toString()); });
}

void FilePreviewState::open(const QVariantMap &request)
{
    Request next;
    next.fileName = request.value(QStringLiteral("fileName")).toString();
    next.fileUrl = request.value(QStringLiteral("fileUrl")).toString();
    next.documentId = request.value(QStringLiteral("documentId")).toString();
    next.storagePath = request.value(QStringLiteral("storagePath")).toString();
    next.documentStatus = request.value(QStringLiteral("documentStatus")).toString();
    // Absent keys need care here: a missing ragFlag counts as true and a missing addsToChat
    // follows the layout's rule, while the remaining fields become empty or 0.
    next.ragFlag = request.value(QStringLiteral("ragFlag"), true).toBool();
    next.addsToChat = request.value(QStringLiteral("addsToChat"), m_rules.addsToChatUnlessTold).toBool();
    if (m_rules.showsSlideImages)
        next.slides = request.value(QStringLiteral("slides")).toStringList();
    next.fileSize = request.value(QStringLiteral("fileSize")).toLongLong();
    next.requestId = request.value(QStringLiteral("requestId")).toInt();
    open(std::move(next));
}

void FilePreviewState::open(Request request)
{
    // The request is kept whole, so reload() can start again from it without the caller.
    m_request = std::move(request);
    reload();
}

void FilePreviewState::reload()
{
    // A new attempt object comes first, so that progress still arriving for the previous download
    // no longer matches m_attempt. The old path, cover timer and viewers go before the fresh model
    // is set, which keeps the last file from showing under the new name.
    m_attempt = std::make_shared<Attempt>();
    m_localPath.clear();
    m_tooLargeAddress.clear();
    m_coverLane.take();
    clearViewers();
    FilePreviewUIModel next;
    next.fileName = m_request.fileName;
    // All three must hold: a document whose status is "failed", or whose ragFlag is false, offers
    // no "Add to Chat" even if the request asked for it.
    next.showAddToChat = m_request.addsToChat && m_request.ragFlag && m_request.documentStatus != u"failed";
    setState(std::move(next));
    run(load(), [] {});
}

void FilePreviewState::close()
{
    // Taking the lanes ends the pending waits, and dropping the attempt makes late progress
    // reports fail their comparison.
    m_loadLane.take();
    m_coverLane.take();
    m_attempt.reset();
}

QCoro::Task<void> FilePreviewState::load()
{
    if (!container())
        co_return;
    FilePreviewCache &cache = container()->get<FilePreviewCache>();
    // The progress callback keeps this pointer and compares it with m_attempt. Holding a share
    // also keeps the object alive, so a later attempt cannot be allocated at the same address and
    // be mistaken for it.
    const std::shared_ptr<Attempt> attempt = m_attempt;
    QString fileUrl = m_request.fileUrl;
    // Computed once from the request, before any address is signed. A copy fetched through a newly
    // signed address is therefore filed under the key that the next opening of the same request
    // looks up.
    const QString key = m_rules.keyByAddress && !fileUrl.isEmpty()
                            ? FilePreviewCache::buildFileId(fileUrl)
                            : FilePreviewCache::buildFileId(fileUrl, m_request.documentId);
    if (!key.isEmpty()) {
        const auto cached = co_await guarded(m_loadLane, cache.getCachedFile(key));
        // Two layers are checked: an empty outer result means the wait was given up and load()
        // ends silently, while an empty inner one means only that the cache has no copy.
        if (!cached)
            co_return;
        if (*cached) {
            prepare(cached->value().absoluteFilePath());
            co_return;
        }
    }
    bool askedForDocument = false;
    if (fileUrl.isEmpty() && !m_request.documentId.isEmpty()) {
        askedForDocument = true;
        const auto found = co_await guarded(m_loadLane, documentAddress(*container(), m_request.documentId));
        if (!found)
            co_return;
        fileUrl = *found;
    }
    // Skipped when the service was just asked for the document's address. An empty signed address
    // leaves the request's own address in use.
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
    // Progress of this attempt only, while it still loads.
    const FilePreviewCache::Progress progress = whileAlive([this, attempt](qint64 received, qint64 total) {
        // A total of 0 or less means the size is unknown and would spoil the division. Otherwise
        // 512 of 2048 bytes gives 0.25, and the clamp below holds the fraction at 1 if more
        // arrives than was announced.
        if (attempt != m_attempt || total <= 0 || state().body != u"loading")
            return;
        const double fraction = std::clamp(double(received) / double(total), 0.0, 1.0);
        update([fraction](FilePreviewUIModel &model) { model.downloadProgress = fraction; });
    });
    const QUrl address = downloadAddress(*container(), fileUrl);
    // No more than the viewer shows, nor more than the file is listed with.
    qint64 maxBytes = previewByteLimit(chooseViewer(m_request.fileName, !m_request.slides.isEmpty()));
    // A size of 0 is what open() stores when none was listed, so it must not become the limit.
    // With a viewer limit of 100 bytes and a listed size of 40, the limit is 40.
    if (m_request.fileSize > 0)
        maxBytes = std::min(maxBytes, m_request.fileSize);
    auto fetched = co_await guarded(m_loadLane, fetchPreviewFile(cache, key, m_request.fileName, address, progress, maxBytes));
    if (!fetched)
        co_return;
    // A refused storage address has expired or was revoked: the service
    // signs a fresh one (unless it has just given this one). No credentials
    // ever go to the storage host.
    const bool signsAgain = (!askedForDocument && !m_request.documentId.isEmpty()) || !m_request.storagePath.isEmpty();
    if (fetched->refused() && signsAgain) {
        // Each step awaited on its own, so that a preview closed while its
        // address is signed again downloads nothing more. One await per
        // statement: a conditional expression with an await in each branch
        // crashed.
        std::optional<QString> renewed;
        if (!m_request.documentId.isEmpty())
            renewed = co_await guarded(m_loadLane, documentAddress(*container(), m_request.documentId));
        else
            renewed = co_await guarded(m_loadLane, signedStorageAddress(*container(), m_request.storagePath));
        if (!renewed)
            co_return;
        // If no new address comes back, the refused result stays in place and ends in the download
        // error below. The retry reuses the same key and byte limit, and is made once.
        if (!renewed->isEmpty()) {
            fetched = co_await guarded(m_loadLane, fetchPreviewFile(cache, key, m_request.fileName,
                                                                    downloadAddress(*container(), *renewed), progress, maxBytes));
            if (!fetched)
                co_return;
        }
    }
    if (fetched->tooLarge) {
        m_tooLargeAddress = address;
        // Set before the unsupported view is shown, because its notice is chosen by this flag.
        // Testing this ahead of the missing file keeps an oversized one from being reported as a
        // failed download.
        update([](FilePreviewUIModel &model) { model.tooLarge = true; });
        showUnsupported();
        co_return;
    }
    if (!fetched->file) {
        qCDebug(lcState) << "FilePreview Error:" << fetched->error;
        showError(kPreviewDownloadFailed);
        co_return;
    }
    prepare(fetched->file->absoluteFilePath());
}

void FilePreviewState::prepare(const QString &path)
{
    // A cached path and a fresh download both arrive here, and the file may have been removed
    // since it was recorded.
    if (!QFileInfo::exists(path)) {
        showError(kPreviewSetUpFailed);
        return;
    }
    // Must precede the viewers: showBody() builds the file address from it, and showPage() writes
    // its page beside it.
    m_localPath = path;
    const PreviewViewer viewer = chooseViewer(m_request.fileName, !m_request.slides.isEmpty());
    switch (viewer) {
    case PreviewViewer::Video:
        showBody(QStringLiteral("video"));
        return;
    case PreviewViewer::Audio:
        showBody(QStringLiteral("audio"));
        return;
    case PreviewViewer::Pdf:
        showBody(QStringLiteral("pdf"));
        return;
    default:
        break;
    }
    try {
        setUp(path, viewer);
    } catch (const std::exception &error) {
        qCDebug(lcState) << "Error initializing viewer:" << error.what();
        showError(kPreviewSetUpFailed);
    }
}

void FilePreviewState::showBody(const QString &body)
{
    update([&body, this](FilePreviewUIModel &model) {
        model.isLoading = false;
        model.body = body;
        model.localFileUrl = QUrl::fromLocalFile(m_localPath);
    });
}

void FilePreviewState::showError(const QString &message)
{
    // Stops the cover timer and empties the viewers, so that neither a late uncovering nor parts
    // of a half-built view remain behind the error.
    m_coverLane.take();
    clearViewers();
    update([&message](FilePreviewUIModel &model) {
        model.isLoading = false;
        model.errorMessage = message;
        model.body = QStringLiteral("error");
        model.localFileUrl = QUrl();
        model.pageUrl = QUrl();
    });
}

void FilePreviewState::showPage(const QString &html, const QString &name)
{
    showPageUrl(writePageBeside(m_localPath, html, name));
}

void FilePreviewState::showPageUrl(const QUrl &pageUrl)
{
    m_page->show(pageUrl);
    update([&pageUrl](FilePreviewUIModel &model) {
        model.pageUrl = pageUrl;
        // The cover goes on with each page, including a change of sheet, and stays until
        // pageLoaded() or, where the layout sets a limit, uncoverLater() lifts it.
        model.pageCovered = true;
    });
    showBody(QStringLiteral("page"));
    if (m_rules.pageCoverLimitMs > 0)
        run(m_coverLane, uncoverLater(), [] {});
}

QCoro::Task<void> FilePreviewState::uncoverLater()
{
    const bool waited = co_await guarded(m_coverLane, container()->clock().sleep(m_rules.pageCoverLimitMs));
    // The wait is cut short when m_coverLane is taken, as by pageLoaded(), showError() or
    // reload(); they settle the cover themselves, so nothing is changed here.
    if (!waited)
        co_return;
    update([](FilePreviewUIModel &model) { model.pageCovered = false; });
}

void FilePreviewState::pageLoaded()
{
    if (state().body != u"page")
        return;
    // Without this, the timer of a page that has already loaded could later uncover a different
    // one.
    m_coverLane.take();
    update([](FilePreviewUIModel &model) { model.pageCovered = false; });
}

void FilePreviewState::pageFailed()
{
    if (state().body == u"page")
        showError(QStringLiteral("Unable to preview the file. The page could not be loaded."));
}

void FilePreviewState::chooseAddToChat()
{
    if (!state().showAddToChat)
        return;
    // Copied because the wait outlasts the closing, and another open() may replace m_request in
    // the meantime.
    const Request chosen = m_request;
    Q_EMIT closeRequested();
    run(core::acrossResets, delayedAddToChat(chosen), [] {});
}

QCoro::Task<void> FilePreviewState::delayedAddToChat(Request request)
{
    // After the closing transition.
    const bool waited = co_await guarded(container()->clock().sleep(kAddToChatDelayMs));
    if (!waited)
        co_return;
    // The identifier is 0 when the request carried none, and then only the signal below is sent;
    // otherwise the launcher is told first.
    if (request.requestId > 0)
        container()->get<FilePreviewLauncher>().chooseAddToChat(request.documentId, request.fileName, request.fileUrl);
    Q_EMIT addToChat(request.documentId, request.fileName, request.fileUrl);
}

bool FilePreviewState::openLink(const QString &url)
{
    auto *opener = container() ? container()->platform().find<platform::UrlOpener>() : nullptr;
    // False means nothing was opened: there is no container, the platform offers no opener, or the
    // opener declined.
    return opener && opener->openExternalLink(QUrl(url));
}

QString FilePreviewState::formatTime(qint64 ms)
{
    // Negative positions count as the start: -250 is formatted as 0.
    return formatPlaybackDuration(std::chrono::milliseconds(std::max<qint64>(0, ms)));
}

void FilePreviewState::onReset()
{
    // Nothing of one workspace stays on screen in the next.
    m_attempt.reset();
    m_localPath.clear();
    clearViewers();
    Q_EMIT closeRequested();
}

} // namespace kestrum::preview
