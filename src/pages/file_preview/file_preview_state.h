#pragma once

// What both layouts' file previews share (the desktop's dialog, the phone's
// sheet): one open attempt of one file, fetched into the preview cache (or
// taken from its fresh copy), its address asked of the service or signed
// again when the storage refuses it, a file larger than its viewer shows
// told as such, the page written for the locked web view and its cover, and
// "Add to Chat" after the preview has closed. Every open attempt is its own
// request: an answer of an earlier attempt, of a closed preview or of
// another workspace is dropped, and a failed attempt never leaves the
// previous file on screen. Closing does not stop a download: the file still
// lands in the cache. Each layout's face chooses its viewers for the cached
// copy and adds its texts.

#include "core/notifier.h"
#include "pages/file_preview/locked_page.h"
#include "pages/file_preview/preview_rules.h"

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
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QUrl localFileUrl MEMBER localFileUrl)
    Q_PROPERTY(QUrl pageUrl MEMBER pageUrl)
    Q_PROPERTY(bool pageCovered MEMBER pageCovered)
    Q_PROPERTY(bool showAddToChat MEMBER showAddToChat)
    Q_PROPERTY(bool tooLarge MEMBER tooLarge)
public:
    QString fileName;
    bool isLoading = true;
    QString errorMessage;
    double downloadProgress = 0; // 0 to 1, once the size is known
    // The body shown: "loading", "error", "unsupported", "page", or the
    // name of one of the face's own viewers.
    QString body = QStringLiteral("loading");
    QUrl localFileUrl; // the cached copy the viewer shows
    QUrl pageUrl; // the page written beside the cached copy
    bool pageCovered = false; // a white cover lies over the page until it has loaded
    bool showAddToChat = false;
    // The file is larger than a preview shows (body "unsupported").
    bool tooLarge = false;

    static FilePreviewUIModel getDefault() { return {}; }
    bool operator==(const FilePreviewUIModel &) const = default;
};

// Where the two layouts' previews differ, each face's choice.
struct FilePreviewRules {
    // The cache key of a file given by its address is the address, also
    // when it has a document (else the document, whenever there is one).
    bool keyByAddress = false;
    // A request that does not say whether it adds to the chat does.
    bool addsToChatUnlessTold = false;
    // The ready slide images of an exported presentation are shown as they
    // are (else the presentation itself is read).
    bool showsSlideImages = false;
    // A page's cover goes after this long even when the page never tells it
    // has loaded; 0: only when it has.
    int pageCoverLimitMs = 0;
};

#ifdef Q_MOC_RUN
class FilePreviewState : public kestrum::core::NotifierBase {
#else
class FilePreviewState : public core::Notifier<FilePreviewUIModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(kestrum::preview::FilePreviewUIModel state READ state NOTIFY stateChanged)
    // The page in the locked web view, for the body's Loader.
    Q_PROPERTY(kestrum::preview::LockedPage *page READ page CONSTANT)

public:
    static constexpr int kAddToChatDelayMs = 200;

    // What a caller hands the preview (the launcher's keys). `fileUrl` is a
    // full web address or a storage path under the storage base address;
    // without one, the address is asked of the service for `documentId`.
    struct Request {
        QString fileName;
        QString fileUrl;
        QString documentId;
        QString storagePath; // asks for a signed address of the stored file
        QString documentStatus; // "failed": no "Add to Chat"
        bool ragFlag = true; // false: no "Add to Chat"
        bool addsToChat = false;
        QStringList slides; // ready slide images of an exported presentation
        // The size the file is listed with, in bytes; 0 when unknown. A
        // file that turns out larger is not previewed.
        qint64 fileSize = 0;
        // The launcher's request this is (0: another's): "Add to Chat" goes
        // back to the launcher's caller.
        int requestId = 0;
    };

    ~FilePreviewState() override;

    // Opens `request` (keys fileName, fileUrl, documentId, storagePath,
    // documentStatus, ragFlag, addsToChat, slides, fileSize, requestId) and
    // starts fetching it.
    Q_INVOKABLE void open(const QVariantMap &request);
    void open(Request request);
    // Refresh, "Retry" and "Try again": the same file from the start; a
    // fresh cached copy is taken without a new download.
    Q_INVOKABLE void reload();
    // The preview closed: whatever is still on its way is dropped (a running
    // download still completes into the cache).
    Q_INVOKABLE void close();
    // "Add to Chat": the preview closes; once it has, addToChat follows and
    // a request of FilePreviewLauncher's goes back to its caller there.
    Q_INVOKABLE void chooseAddToChat();
    // A link in a page or a document: opened in the browser when it is
    // http, https or mailto; anything else is refused.
    Q_INVOKABLE bool openLink(const QString &url);
    // "1:02:05" and "03:25" for the players.
    Q_INVOKABLE static QString formatTime(qint64 ms);

    LockedPage *page() const { return m_page; }
    const Request &request() const { return m_request; }
    QString localFilePath() const { return m_localPath; }
    const FilePreviewRules &rules() const { return m_rules; }

Q_SIGNALS:
    void closeRequested();
    // Add the previewed file to the chat (its document, or its address).
    void addToChat(const QString &documentId, const QString &fileName, const QString &fileUrl);

protected:
    FilePreviewState(FilePreviewRules rules, QObject *parent);
    FilePreviewState(FilePreviewRules rules, core::Container &container, QObject *parent);

    // The face's viewer `viewer` for the cached copy at `path` (which
    // exists): one of showBody, showPage, showUnsupported or showError. A
    // clip, a recording and a PDF are shown alike by both (their bodies
    // "video", "audio" and "pdf"). A thrown error shows the set-up failure.
    virtual void setUp(const QString &path, PreviewViewer viewer)
    {
        Q_UNUSED(path) Q_UNUSED(viewer) showUnsupported();
    }
    // A new attempt, a failure or a reset: the face's viewers let go of
    // what they show.
    virtual void clearViewers() {}

    void showBody(const QString &body);
    void showUnsupported() { showBody(QStringLiteral("unsupported")); }
    void showError(const QString &message);
    // `html` written beside the cached copy as `name`, shown in the locked
    // web view under its cover.
    void showPage(const QString &html, const QString &name = QStringLiteral("page"));
    void showPageUrl(const QUrl &pageUrl);
    // A face's own view record `view` becomes `next`; its watchers hear it
    // as a change of the state.
    template <class View>
    void changeView(View &view, View next)
    {
        if (next == view)
            return;
        view = std::move(next);
        Q_EMIT stateChanged();
    }
    // The address of a file too large to preview, for its download.
    QUrl tooLargeAddress() const { return m_tooLargeAddress; }

    void onReset() override;

private:
    struct Attempt;
    QCoro::Task<void> load();
    void prepare(const QString &path);
    QCoro::Task<void> delayedAddToChat(Request request);
    QCoro::Task<void> uncoverLater();
    void pageLoaded();
    void pageFailed();
    void connectPage();

    FilePreviewRules m_rules;
    Request m_request;
    QString m_localPath;
    QUrl m_tooLargeAddress;
    std::shared_ptr<Attempt> m_attempt;
    core::Lane m_loadLane;
    core::Lane m_coverLane;
    LockedPage *m_page;
};

} // namespace kestrum::preview
