#pragma once

// Downloads of drive files and folders: the service prepares one file for
// the chosen items, the person picks where to save it, and the bytes go
// straight into that file (written aside and put in place only when
// complete, so a failed or cancelled download leaves nothing behind). The
// rows and counters accumulate until the download panel is closed; the
// saved file is shown in the desktop's file manager.

#include "core/container.h"
#include "core/list_model.h"
#include "core/notifier.h"
#include "core/watched_reply.h"
#include "models/remote/knowledge_request/knowledge_download_request.h"
#include "models/remote/knowledge_response/knowledge_download_response.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <qqmlintegration.h>

#include <functional>
#include <optional>

namespace kestrum {

enum class DownloadStatus { Pending, Running, Complete, Failed, Canceled };

struct FileDownloadItem {
    int id = 0; // position in the accumulated list; rows are matched by it
    QString fileName;
    qint64 fileSize = 0;
    int progress = 0; // percent
    DownloadStatus status = DownloadStatus::Pending;
    std::optional<QString> errorMessage;
    QString downloadUrl; // never logged
    std::optional<QString> localPath;
    bool operator==(const FileDownloadItem &) const = default;
};

struct DownloadState {
    QList<FileDownloadItem> downloadItems;
    int completedCount = 0;
    int failedCount = 0;
    int totalFiles = 0;
    bool isDownloading = false;
    std::optional<QDateTime> downloadStartTime;

    static DownloadState getDefault() { return {}; }
    bool operator==(const DownloadState &) const = default;
};

// The rows of the download panel.
class DownloadRows : public core::ListModel<FileDownloadItem> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows of the downloads")
public:
    enum Role {
        DisplayNameRole = Qt::UserRole + 1,
        ProgressRole,
        IsActiveRole,
        IsIndeterminateRole,
        IsCompleteRole,
        IsFailedRole,
        ErrorMessageRole,
        FileNameRole,
        SizeTextRole,
        LocalPathRole
    };
    using core::ListModel<FileDownloadItem>::ListModel;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const FileDownloadItem &row, int role) const override;
};

class DownloadNotifier : public core::Notifier<DownloadState> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(DownloadNotifier)
    Q_PROPERTY(bool overlayShown READ overlayShown NOTIFY stateChanged)
    Q_PROPERTY(bool expanded READ expanded NOTIFY stateChanged)
    Q_PROPERTY(QString transferState READ transferState NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY stateChanged)
    Q_PROPERTY(QString completedText READ completedText NOTIFY stateChanged)
    Q_PROPERTY(QString failedText READ failedText NOTIFY stateChanged)
    Q_PROPERTY(QString ringText READ ringText NOTIFY stateChanged)
    Q_PROPERTY(qreal completedFraction READ completedFraction NOTIFY stateChanged)
    Q_PROPERTY(qreal failedFraction READ failedFraction NOTIFY stateChanged)
    Q_PROPERTY(qreal doneFraction READ doneFraction NOTIFY stateChanged)
    // The ring's blue arc, then its red arc, as parts of the circle.
    Q_PROPERTY(qreal ringBlueSweep READ ringBlueSweep NOTIFY stateChanged)
    Q_PROPERTY(qreal ringRedSweep READ ringRedSweep NOTIFY stateChanged)
    Q_PROPERTY(QObject *rows READ rows CONSTANT)
    // The phone's progress sheet: the files listed, and whether every one
    // of them has ended (the close control shows then).
    Q_PROPERTY(int totalFiles READ totalFiles NOTIFY stateChanged)
    Q_PROPERTY(bool allDone READ allDone NOTIFY stateChanged)
public:
    explicit DownloadNotifier(core::Container &container);
    ~DownloadNotifier() override;

    // Prepares, asks where to save, transfers and reveals; the answer when
    // the file was delivered, else nothing. `onSavePathSelected` runs once
    // the destination is settled, before the transfer.
    QCoro::Task<std::optional<models::KnowledgeDownloadResponse>>
    downloadKnowledge(QList<models::DownloadItem> items, std::function<void(const QString &)> onSavePathSelected = {});

    // For the drive's menus: downloads the files and folders and shows the
    // panel once a place to save is chosen.
    Q_INVOKABLE void download(const QStringList &documentIds, const QStringList &folderIds);
    // Stops a running transfer; its row ends cancelled and nothing is saved.
    Q_INVOKABLE void cancel(int id);
    Q_INVOKABLE void toggleExpanded();
    // Closes the panel and forgets the rows (running transfers go on).
    Q_INVOKABLE void closeOverlay();
    // A tap on a finished file: its place goes to the log; nothing opens.
    Q_INVOKABLE void openDownloadedFile(const QString &path) const;
    void showOverlay();
    // Takes the panel away and keeps its rows: the upload panel is shown in
    // its place, and the next showing brings the rows back.
    void hideOverlay();
    void resetDownloadState();

    bool overlayShown() const { return m_overlayShown; }
    bool expanded() const { return m_expanded; }
    QString transferState() const;
    QString title() const;
    QString subtitle() const;
    QString completedText() const;
    QString failedText() const;
    QString ringText() const;
    qreal completedFraction() const;
    qreal failedFraction() const;
    qreal doneFraction() const;
    qreal ringBlueSweep() const;
    qreal ringRedSweep() const;
    QObject *rows() const { return m_rows; }
    int totalFiles() const { return counts().total; }
    bool allDone() const { return transferState() != u"active"; }

    // The last component of a name from the service; "" when nothing usable is left.
    static QString safeFileName(const QString &name);
    // A long name shortened in its middle to 34 characters, keeping the extension.
    static QString middleTruncate(const QString &name);

protected:
    // Signed out: running transfers stop and leave nothing on disk.
    void onReset() override;

private:
    struct Counts {
        int completed = 0;
        int failed = 0;
        int active = 0;
        int total = 0;
    };
    Counts counts() const;
    int addRow(const models::DownloadData &data);
    void setRow(int id, const std::function<void(FileDownloadItem &)> &change);
    void markFailed(std::optional<int> id, DownloadStatus status = DownloadStatus::Failed);
    QCoro::Task<std::optional<QString>> askSavePath(QString fileName);
    // True when the whole answer is in the file at `path`. An answer of
    // more than `maxBytes` stops there, keeps nothing and marks its row.
    QCoro::Task<bool> transfer(int id, QString url, QString path, qint64 maxBytes);

    core::Container &m_container;
    api::KnowledgeApi m_api;
    QNetworkAccessManager m_network; // the storage's address needs no service headers
    DownloadRows *m_rows;
    QHash<int, core::WatchedReply::Canceller> m_running;
    QSet<int> m_cancelled;
    QSet<int> m_tooLarge; // stopped for bringing more than the file is listed with
    bool m_overlayShown = false;
    bool m_expanded = true;
};

} // namespace kestrum
