#pragma once

// The desktop upload panel: a card at the bottom right of the drive that
// runs each upload batch through its progress manager, shows an overall
// ring, counts and the time left for everything in flight and a row per
// file, and cancels the running uploads after a confirmation. A batch
// started while the panel is shown joins it. A change of destination hides
// it; the uploads go on.

#include "core/container.h"
#include "core/list_model.h"
#include "core/notifier.h"
#include "pages/knowledge/file_list_screen_ui_model.h"
#include "pages/knowledge/upload_flow.h"
#include "pages/knowledge/upload_progress_manager.h"

#include <QList>
#include <QSet>
#include <QObject>
#include <QStringList>
#include <qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace kestrum {

class KnowledgeProvider;

// The rows of the upload panel: the knowledge state's upload rows.
class UploadRows : public core::ListModel<FileUploadItem> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows of the uploads")
public:
    enum Role {
        RowIdRole = Qt::UserRole + 1,
        DisplayNameRole,
        FileIconRole,
        ProgressRole,
        IsRunningRole,
        IsDoneRole,
        HasLocationRole,
        IsFailedRole,
        ErrorMessageRole,
        LocationLabelRole
    };
    using core::ListModel<FileUploadItem>::ListModel;
    QHash<int, QByteArray> roleNames() const override;

    // Where a finished file went, once looked up: the finished mark's tip.
    // Rows are known by their document (else knowledge item).
    static QString locationKey(const FileUploadItem &row);
    bool hasLocationLabel(const QString &key) const { return m_locationLabels.contains(key); }
    void setLocationLabel(const QString &key, const QString &label);
    void clearLocationLabels() { m_locationLabels.clear(); }

protected:
    QVariant roleData(const FileUploadItem &row, int role) const override;

private:
    QHash<QString, QString> m_locationLabels;
};

struct UploadPanelUIModel {
    bool shown = false;
    bool expanded = true;
    bool cancelRequested = false; // "Cancel uploads" was confirmed at least once
    bool cancelling = false; // the running uploads are being stopped
    qint64 secondsLeft = 0;

    static UploadPanelUIModel getDefault() { return {}; }
    bool operator==(const UploadPanelUIModel &) const = default;
};

class UploadPanelNotifier : public core::Notifier<UploadPanelUIModel> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(UploadPanelNotifier)
    Q_PROPERTY(bool shown READ shown NOTIFY stateChanged)
    Q_PROPERTY(bool expanded READ expanded NOTIFY stateChanged)
    Q_PROPERTY(bool cancelling READ cancelling NOTIFY stateChanged)
    Q_PROPERTY(QString aggregateState READ aggregateState NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY stateChanged)
    Q_PROPERTY(QString timeLeftText READ timeLeftText NOTIFY stateChanged)
    Q_PROPERTY(QString completedText READ completedText NOTIFY stateChanged)
    Q_PROPERTY(QString failedText READ failedText NOTIFY stateChanged)
    Q_PROPERTY(QString ringText READ ringText NOTIFY stateChanged)
    Q_PROPERTY(qreal ringBlueSweep READ ringBlueSweep NOTIFY stateChanged)
    Q_PROPERTY(qreal ringRedSweep READ ringRedSweep NOTIFY stateChanged)
    Q_PROPERTY(QObject *rows READ rows CONSTANT)
public:
    using RowAction = std::function<void(const FileUploadItem &)>;

    explicit UploadPanelNotifier(core::Container &container);
    ~UploadPanelNotifier() override;

    // Shows the panel and starts the batch; while it is shown the batch
    // joins it (the first call's row actions stay). A finished row tells
    // where its file went ("All files", "Plans > 2025") when `topLevelLabel`
    // names the drive's top level.
    void show(const QStringList &files, RowAction onGoToLocation, std::function<void()> onComplete, UploadPlan plan,
              UploadFlow::BatchIdCall onBatchId, const QStringList &fileNames,
              std::optional<QString> topLevelLabel = std::nullopt);
    // Drops the panel and its managers' timers; running uploads go on.
    Q_INVOKABLE void hide();

    Q_INVOKABLE void toggleExpanded();
    // The close button: asks before stopping running uploads.
    Q_INVOKABLE void close();
    // "Cancel uploads" confirmed: stops every running transfer.
    void cancelUploads();
    Q_INVOKABLE void removeRow(int id);
    Q_INVOKABLE void goToLocation(int id);
    // The pointer came to a finished row's mark: looks up where its file
    // went, unless that is known or being looked up.
    Q_INVOKABLE void ensureLocationLabel(int id);

    bool shown() const { return state().shown; }
    bool expanded() const { return state().expanded; }
    bool cancelling() const { return state().cancelling; }
    QString aggregateState() const;
    QString title() const;
    QString subtitle() const;
    QString timeLeftText() const;
    QString completedText() const;
    QString failedText() const;
    QString ringText() const;
    qreal ringBlueSweep() const;
    qreal ringRedSweep() const;
    QObject *rows() const { return m_rows; }
    // Whether the first batch's manager has a result for every row.
    bool isUploadComplete() const;

    // A long name shortened in its middle to 34 characters, keeping the extension.
    static QString middleTruncate(const QString &name);

protected:
    void onReset() override;

private:
    struct Counts {
        int done = 0;
        int failed = 0;
        int running = 0;
        int total = 0;
    };
    Counts counts() const;
    KnowledgeProvider &provider() const;
    std::shared_ptr<UploadProgressManager> startManager(const QStringList &files, std::function<void()> onComplete,
                                                        UploadPlan plan, UploadFlow::BatchIdCall onBatchId,
                                                        const QStringList &fileNames, bool append);
    void disposeManagers();
    void closeAndReloadIfNeeded();
    void cancelEnded(bool aborted);

    core::Container &m_container;
    UploadRows *m_rows;
    // The cancel's request and the list reload after it.
    UploadFlow *m_flow;
    bool m_cancelHadCompleted = false;
    std::shared_ptr<UploadProgressManager> m_manager;
    QList<std::shared_ptr<UploadProgressManager>> m_batchManagers;
    RowAction m_onGoToLocation;
    std::optional<QString> m_topLevelLabel;
    QSet<QString> m_labelLookups; // rows whose location is being looked up
};

} // namespace kestrum
