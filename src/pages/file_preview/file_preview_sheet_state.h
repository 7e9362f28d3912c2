#pragma once

// The state of the phone's file preview sheet: fetches one file into the
// preview cache (or takes the fresh cached copy), chooses the viewer from
// the file's name and prepares what it shows: an image, a clip or a
// recording, a code file, a PDF, a page built from the file in the locked
// web view, or the unsupported view. Every open attempt is its own request:
// an answer of an earlier attempt, of a closed sheet or of another
// workspace is dropped. Closing the sheet does not stop its download: the
// file still lands in the cache.

#include "core/notifier.h"
#include "pages/file_preview/locked_page.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <qqmlintegration.h>

namespace kestrum::preview {

struct FilePreviewSheetUIModel {
    Q_GADGET
    QML_VALUE_TYPE(filePreviewSheetUIModel)
    Q_PROPERTY(QString fileName MEMBER fileName)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(QString errorMessage MEMBER errorMessage)
    Q_PROPERTY(double downloadProgress MEMBER downloadProgress)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QUrl localFileUrl MEMBER localFileUrl)
    Q_PROPERTY(bool zoomable MEMBER zoomable)
    Q_PROPERTY(QStringList codeLines MEMBER codeLines)
    Q_PROPERTY(bool codeIsBlank MEMBER codeIsBlank)
    Q_PROPERTY(QString codeLanguage MEMBER codeLanguage)
    Q_PROPERTY(int codeLongestLine MEMBER codeLongestLine)
    Q_PROPERTY(QUrl pageUrl MEMBER pageUrl)
    Q_PROPERTY(bool pageCovered MEMBER pageCovered)
    Q_PROPERTY(int pageWidth MEMBER pageWidth)
    Q_PROPERTY(QStringList sheetNames MEMBER sheetNames)
    Q_PROPERTY(int currentSheet MEMBER currentSheet)
    Q_PROPERTY(QString unsupportedIcon MEMBER unsupportedIcon)
    Q_PROPERTY(bool showAddToChat MEMBER showAddToChat)
public:
    QString fileName;
    bool isLoading = true;
    QString errorMessage;
    double downloadProgress = 0; // 0 to 1, once the size is known
    // "loading", "error", "image", "video", "audio", "code", "pdf", "page"
    // or "unsupported".
    QString body = QStringLiteral("loading");
    QUrl localFileUrl; // the cached copy
    bool zoomable = false; // an image with the zoom buttons
    QStringList codeLines;
    bool codeIsBlank = false;
    QString codeLanguage;
    int codeLongestLine = 0; // index of the longest line, for the width
    QUrl pageUrl; // the page written beside the cached copy
    bool pageCovered = false; // the page has not loaded yet
    // The CSS width a page is laid out at (the positioned slides), for the
    // view to zoom it to its own width; 0: the page follows the view.
    int pageWidth = 0;
    // A workbook's visible sheets, a tab each over the page of the current one.
    QStringList sheetNames;
    int currentSheet = 0;
    QString unsupportedIcon = QStringLiteral("assets/app/svg/file_icon.svg");
    bool showAddToChat = true;

    static FilePreviewSheetUIModel getDefault() { return {}; }
    bool operator==(const FilePreviewSheetUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class FilePreviewSheetState : public kestrum::core::NotifierBase {
#else
class FilePreviewSheetState : public core::Notifier<FilePreviewSheetUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::preview::FilePreviewSheetUIModel state READ state NOTIFY stateChanged)
    // The page in the locked web view, for the body's Loader.
    Q_PROPERTY(kestrum::preview::LockedPage *page READ page CONSTANT)

public:
    static constexpr int kAddToChatDelayMs = 200;
    static constexpr qint64 kMaxCodeBytes = 1048576;

    struct Request {
        QString fileName;
        QString fileUrl; // a web address or a storage path; may be empty
        QString documentId;
        QString storagePath; // asks for a signed address of the stored file
        bool addsToChat = true;
        // The size the file is listed with, in bytes; 0 when unknown. A
        // file that turns out larger is not previewed.
        qint64 fileSize = 0;
    };

    explicit FilePreviewSheetState(QObject *parent = nullptr);
    FilePreviewSheetState(core::Container &container, QObject *parent = nullptr);
    ~FilePreviewSheetState() override;

    // Opens `request` (the launcher's keys) and starts fetching it.
    Q_INVOKABLE void open(const QVariantMap &request);
    void open(Request request);
    // "Retry": the same file from the start; a fresh cached copy is taken
    // without a new download.
    Q_INVOKABLE void reload();
    // The sheet closed: whatever is still on its way is dropped (a running
    // download still completes into the cache).
    Q_INVOKABLE void close();
    // "Add to Chat": the sheet closes; the launcher tells it once it has.
    Q_INVOKABLE void chooseAddToChat();
    // The next zoom of an image: one step of 0.5 from `scale`, within 0.5 to 5.
    Q_INVOKABLE static double zoomed(double scale, int steps);
    // "1:02:05" and "03:25" for the players.
    Q_INVOKABLE static QString formatTime(qint64 ms);

    LockedPage *page() const { return m_page; }
    // A tap on a workbook's sheet tab: that sheet's page shows.
    Q_INVOKABLE void showSheet(int index);

    const Request &request() const { return m_request; }

Q_SIGNALS:
    void closeRequested();

protected:
    void onReset() override;

private:
    QCoro::Task<void> load();
    QCoro::Task<void> delayedAddToChat(Request request);
    void setUp(const QString &path);
    void showPage(const QString &html, int width = 0);
    void showSheets(const QStringList &names, const QStringList &pages);
    void showPageUrl(const QUrl &pageUrl, int width);
    void pageLoaded();
    void pageFailed();
    void showFileInPage();
    void showCode(const QString &path);
    void showUnsupported(const QString &icon);
    void showError(const QString &message);
    void showBody(const QString &body);
    void connectPage();

    Request m_request;
    QString m_localPath;
    core::Lane m_loadLane;
    LockedPage *m_page;
    QList<QUrl> m_sheetPages;
};

} // namespace kestrum::preview
