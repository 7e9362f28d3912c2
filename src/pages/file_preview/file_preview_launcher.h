#pragma once

// The one way into the file preview, on both layouts: the chat, the cited
// sources, the exported files and the drive ask here, and the preview that
// the layout's shell holds (the desktop's dialog, the phone's sheet) opens
// with the request. A knowledge document is opened only once the person is
// known to be allowed to open it. Held by the container.

#include "core/container.h"
#include "core/notifier.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <qqmlintegration.h>

namespace kestrum::preview {

struct FilePreviewLauncherState {
    static FilePreviewLauncherState getDefault() { return {}; }
    bool operator==(const FilePreviewLauncherState &) const = default;
};

#ifdef Q_MOC_RUN
class FilePreviewLauncher : public kestrum::core::NotifierBase {
#else
class FilePreviewLauncher : public core::Notifier<FilePreviewLauncherState> {
#endif
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(FilePreviewLauncher)

public:
    // Where a knowledge document was opened from; its name is part of the
    // key that remembers a document the person opened from there.
    enum class PreviewSource { drive, search, shareWithMe, statsUsage };
    Q_ENUM(PreviewSource)

    explicit FilePreviewLauncher(core::Container &container);
    ~FilePreviewLauncher() override;

    // "preview_fastpath::" + the source's name + "::" + the document.
    static QString fastPathKey(PreviewSource source, const QString &documentId);

    // A file by name and address (a web address or a storage path), with
    // the ready slide images of an exported presentation if any.
    Q_INVOKABLE void showFile(const QString &fileName, const QString &fileUrl,
                              const QStringList &slides = QStringList());
    // A file of a chat (an attachment, a cited source, a file-name card):
    // by its document, or by its address or its storage path when it has
    // no document. `addsToChat` offers "Add to Chat" in the preview.
    Q_INVOKABLE void showChatFile(const QString &documentId, const QString &fileName,
                                  const QString &fileUrl = QString(), const QString &storagePath = QString(),
                                  bool addsToChat = true);
    // A knowledge item of the desktop drive: its document, name and (when
    // known) address, processing status and whether the AI may use it.
    Q_INVOKABLE void previewKnowledgeItem(const QString &documentId, const QString &fileName,
                                          const QString &fileUrl = QString(),
                                          const QString &documentStatus = QString(), bool ragFlag = true,
                                          qint64 listedBytes = 0);
    // A knowledge document by its identifier, after the access check: a
    // document opened from `source` in the last five minutes opens at once;
    // otherwise the service is asked for it first (under the app-wide
    // loading cover), and one it does not give (gone, or not the person's
    // to open) shows the file-not-accessible dialog instead.
    Q_INVOKABLE void openDocument(const QString &documentId, const QString &fileName,
                                  kestrum::preview::FilePreviewLauncher::PreviewSource source,
                                  bool addsToChat = true);

    // openDocument, awaitable: done once the preview was asked for, the
    // document was refused, or the attempt gave way to another.
    QCoro::Task<void> openDocumentAndWait(QString documentId, QString fileName, PreviewSource source,
                                          bool addsToChat = true);

    // A phone preview sheet host takes a request: true for the first to
    // ask, so that one sheet opens however many hosts a window holds.
    Q_INVOKABLE bool claim(int requestId);
    // "Add to Chat" was chosen in a preview; told once the preview closed.
    void chooseAddToChat(const QString &documentId, const QString &fileName, const QString &fileUrl);

Q_SIGNALS:
    // For the layout's preview: the keys fileName, fileUrl, documentId,
    // storagePath, documentStatus, ragFlag, addsToChat, slides, fileSize
    // and requestId (see claim).
    void previewRequested(const QVariantMap &request);
    // "Add to Chat" in a phone preview: the file to add to the prompt.
    void addToChatRequested(const QString &documentId, const QString &fileName, const QString &fileUrl);

protected:
    void onReset() override;

private:
    struct Opening {
        QString documentId;
        QString fileName;
        PreviewSource source = PreviewSource::drive;
        bool addsToChat = true;
        QString documentStatus;
        bool ragFlag = true;
        qint64 listedBytes = 0;
    };
    QCoro::Task<void> open(Opening opening);
    void request(const Opening &opening, const QString &fileUrl);
    void emitRequest(QVariantMap request);
    void showNotAccessible();
    void setCovered(bool covered);

    core::Container &m_container;
    core::Lane m_openLane;
    int m_lastRequestId = 0;
    int m_claimedRequestId = 0;
    bool m_covered = false;
};

} // namespace kestrum::preview
