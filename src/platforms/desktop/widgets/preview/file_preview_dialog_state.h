#pragma once

// The state of the desktop file preview dialog: fetches one file into the
// preview cache (or takes the fresh cached copy), chooses the viewer from
// the file's name and prepares what that viewer shows. Every open attempt
// is its own request: an answer of an earlier attempt, of a closed dialog or
// of another workspace is dropped, and a failed attempt never leaves the
// previous file on screen or in "Add to Chat".

#include "core/notifier.h"
#include "pages/file_preview/locked_page.h"
#include "platforms/desktop/widgets/preview/sheet_grid.h"
#include "platforms/desktop/widgets/preview/slide_views.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum::preview {

struct FilePreviewUIModel {
    Q_GADGET
    QML_VALUE_TYPE(filePreviewUIModel)
    Q_PROPERTY(QString fileName MEMBER fileName)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(QString errorMessage MEMBER errorMessage)
    Q_PROPERTY(double downloadProgress MEMBER downloadProgress)
    Q_PROPERTY(QString progressText MEMBER progressText)
    Q_PROPERTY(QString placeholder MEMBER placeholder)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QUrl localFileUrl MEMBER localFileUrl)
    Q_PROPERTY(QString textContent MEMBER textContent)
    Q_PROPERTY(QString codeLanguage MEMBER codeLanguage)
    Q_PROPERTY(QString lineNumbers MEMBER lineNumbers)
    Q_PROPERTY(QString markdownContent MEMBER markdownContent)
    Q_PROPERTY(QString pageHtml MEMBER pageHtml)
    Q_PROPERTY(QUrl pageUrl MEMBER pageUrl)
    Q_PROPERTY(bool pageCovered MEMBER pageCovered)
    Q_PROPERTY(bool showAddToChat MEMBER showAddToChat)
    Q_PROPERTY(QString unsupportedFileText MEMBER unsupportedFileText)
    Q_PROPERTY(QString unsupportedTitle MEMBER unsupportedTitle)
    Q_PROPERTY(QString unsupportedMessage MEMBER unsupportedMessage)
public:
    QString fileName;
    bool isLoading = true;
    QString errorMessage;
    double downloadProgress = 0; // 0 to 1, once the size is known
    QString progressText = QStringLiteral("Preparing file...");
    // The loading placeholder's shape: "pdf", "image", "sheet" or "page".
    QString placeholder = QStringLiteral("page");
    // The body shown: "loading", "error", "unsupported", "sheet", "slides",
    // "video", "audio", "deck", "outline", "image", "markdown", "text",
    // "pdf" or "page".
    QString body = QStringLiteral("loading");
    QUrl localFileUrl; // the cached copy the viewer shows
    QString textContent;
    QString codeLanguage; // empty: plain text
    QString lineNumbers; // code only
    QString markdownContent;
    QString pageHtml; // the word-processing document as a page
    QUrl pageUrl; // that page written beside the cached copy
    bool pageCovered = false; // a white cover lies over the page until it has loaded
    bool showAddToChat = false;
    QString unsupportedFileText; // "File: " + the name
    // The unsupported view's texts: a kind of file no viewer shows, or a
    // file too large to preview (offered for download instead).
    QString unsupportedTitle = QStringLiteral("Unsupported File Format");
    QString unsupportedMessage = QStringLiteral("This file type cannot be previewed.");

    static FilePreviewUIModel getDefault() { return {}; }
    bool operator==(const FilePreviewUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class FilePreviewDialogState : public kestrum::core::NotifierBase {
#else
class FilePreviewDialogState : public core::Notifier<FilePreviewUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::preview::FilePreviewUIModel state READ state NOTIFY stateChanged)
    Q_PROPERTY(kestrum::preview::SheetWorkbookModel *workbook READ workbook CONSTANT)
    Q_PROPERTY(kestrum::preview::PptxDeckModel *deck READ deck CONSTANT)
    Q_PROPERTY(kestrum::preview::SlideOutlineModel *outline READ outline CONSTANT)
    Q_PROPERTY(kestrum::preview::SlidePagerModel *pager READ pager CONSTANT)
    // The document page in the locked web view, for the body's Loader.
    Q_PROPERTY(kestrum::preview::LockedPage *page READ page CONSTANT)

public:
    static constexpr int kAddToChatDelayMs = 200;
    static constexpr int kPageCoverMs = 6000;

    // What a caller hands the dialog. `fileUrl` is a full web address or a
    // storage path under the storage base address; without one, the
    // address is asked of the service for `documentId`.
    struct Request {
        QString fileName;
        QString fileUrl;
        QString documentId;
        QString documentStatus;
        bool ragFlag = true;
        bool addsToChat = false;
        QStringList slides;
        // The size the file is listed with, in bytes; 0 when unknown. A
        // file that turns out larger is not previewed.
        qint64 fileSize = 0;
    };

    explicit FilePreviewDialogState(QObject *parent = nullptr);
    FilePreviewDialogState(core::Container &container, QObject *parent = nullptr);
    ~FilePreviewDialogState() override;

    SheetWorkbookModel *workbook() { return &m_workbook; }
    PptxDeckModel *deck() { return &m_deck; }
    SlideOutlineModel *outline() { return &m_outline; }
    SlidePagerModel *pager() { return &m_pager; }

    // Opens `request` (keys fileName, fileUrl, documentId, documentStatus,
    // ragFlag, addsToChat, slides) and starts fetching it.
    Q_INVOKABLE void open(const QVariantMap &request);
    void open(Request request);
    // Refresh and "Try again": the same file from the start; a fresh cached
    // copy is taken without a new download.
    Q_INVOKABLE void reload();
    // The dialog closed: whatever is still on its way is dropped (a running
    // download still completes into the cache).
    Q_INVOKABLE void close();
    // Copies the file into the Downloads folder under a name no file there
    // has; fetches it first when there is no copy yet.
    Q_INVOKABLE void saveToDownloads();
    // "Add to Chat": the dialog closes; addToChat follows once it has.
    Q_INVOKABLE void chooseAddToChat();
    // A link in a document: opened in the browser when it is http, https
    // or mailto; anything else is refused.
    Q_INVOKABLE bool openLink(const QString &url);
    // "1:02:05" and "03:25" for the media controls.
    Q_INVOKABLE static QString formatTime(qint64 ms);

    // A link clicked in the page is opened in the browser when it is http,
    // https or mailto.
    LockedPage *page() const { return m_page; }

    const Request &request() const { return m_request; }
    QString localFilePath() const { return m_localPath; }

Q_SIGNALS:
    void closeRequested();
    // Add the previewed file to the chat (its document, or its address).
    void addToChat(const QString &documentId, const QString &fileName, const QString &fileUrl);

protected:
    void onReset() override;

private:
    struct Attempt;
    QCoro::Task<void> load();
    QCoro::Task<void> save();
    // Downloads `address` into `target` as it arrives (no preview, no cap).
    QCoro::Task<bool> downloadTo(QUrl address, QString target);
    void showTooLarge(const QUrl &address);
    QCoro::Task<void> delayedAddToChat(Request request);
    QCoro::Task<void> uncoverLater();
    void showPage(const QString &html);
    void pageLoaded();
    void pageFailed();
    void setUp(const QString &path);
    void showError(const QString &message);
    void showBody(const QString &body);
    void clearViewers();
    void connectPage();

    Request m_request;
    QString m_localPath;
    // The address of a file too large to preview, for "Download".
    QUrl m_tooLargeAddress;
    std::shared_ptr<Attempt> m_attempt;
    core::Lane m_loadLane;
    core::Lane m_saveLane;
    core::Lane m_coverLane;
    LockedPage *m_page;
    SheetWorkbookModel m_workbook;
    PptxDeckModel m_deck;
    SlideOutlineModel m_outline;
    SlidePagerModel m_pager;
};

} // namespace kestrum::preview
