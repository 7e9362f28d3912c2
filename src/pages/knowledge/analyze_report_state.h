#pragma once

// The report of one duplicate analysis: starts its own run when shown,
// shows the figures and groups of the result, rescans the same scope after
// every change made from it, and cancels its run (only its own) when it
// closes. Made by the report dialog.

#include "core/notifier.h"
#include "models/remote/analyze/analyze_report.h"
#include "models/remote/analyze/analyze_scope.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

class AnalyzeRunHandle;
class DuplicateClusterRows;

struct AnalyzeReportUIModel {
    models::AnalyzeScope scope;
    std::optional<models::AnalyzeResult> result;
    bool isScanning = true;
    bool isRescanning = false;
    std::optional<QString> errorText;
    // The phone's words for the failed first scan: the service's refusal
    // with its status, the offline line, or none (the title alone).
    std::optional<QString> shortErrorText;
    QString scopeLabel; // the folder's name for a folder scope, when known
    bool showsSlowHint = false; // the first scan has run 20 s
    bool hadGroups = false; // a finished scan showed groups; never cleared
    bool isApproveOpen = false;
    bool isClosed = false;
    bool sawFocusClusters = false; // a result showed groups touching the new uploads
    bool autoReleased = false; // the held build was let go once none of them was left open

    static AnalyzeReportUIModel getDefault() { return {}; }
    bool operator==(const AnalyzeReportUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class AnalyzeReportState : public kestrum::core::NotifierBase {
#else
class AnalyzeReportState : public core::Notifier<AnalyzeReportUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    // "drive" or "folder" with `folderId`.
    Q_PROPERTY(QString scopeType READ scopeType WRITE setScopeType NOTIFY stateChanged)
    Q_PROPERTY(QString folderId READ folderId WRITE setFolderId NOTIFY stateChanged)
    // "batch" with `batchId`: the check of a finished upload batch.
    Q_PROPERTY(QString batchId READ batchId WRITE setBatchId NOTIFY stateChanged)
    // The folder's name shown in the phone's scope line.
    Q_PROPERTY(QString scopeLabel READ scopeLabel WRITE setScopeLabel NOTIFY stateChanged)
    Q_PROPERTY(bool showsContinueBuilding READ showsContinueBuilding NOTIFY stateChanged)
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool showsScanning READ showsScanning NOTIFY stateChanged)
    Q_PROPERTY(bool showsError READ showsError NOTIFY stateChanged)
    Q_PROPERTY(bool showsResults READ showsResults NOTIFY stateChanged)
    Q_PROPERTY(bool isRescanning READ isRescanning NOTIFY stateChanged)
    Q_PROPERTY(QString errorDetail READ errorDetail NOTIFY stateChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY stateChanged)
    Q_PROPERTY(bool showsApproveAll READ showsApproveAll NOTIFY stateChanged)
    Q_PROPERTY(bool canApproveAll READ canApproveAll NOTIFY stateChanged)
    Q_PROPERTY(QString filesScannedValue READ filesScannedValue NOTIFY stateChanged)
    Q_PROPERTY(QString groupsValue READ groupsValue NOTIFY stateChanged)
    Q_PROPERTY(bool groupsHighlighted READ groupsHighlighted NOTIFY stateChanged)
    Q_PROPERTY(QString groupsTip READ groupsTip NOTIFY stateChanged)
    Q_PROPERTY(QString redundantValue READ redundantValue NOTIFY stateChanged)
    Q_PROPERTY(bool redundantHighlighted READ redundantHighlighted NOTIFY stateChanged)
    Q_PROPERTY(QString wastedValue READ wastedValue NOTIFY stateChanged)
    Q_PROPERTY(QString cappedText READ cappedText NOTIFY stateChanged)
    Q_PROPERTY(bool showsDriveBanner READ showsDriveBanner NOTIFY stateChanged)
    Q_PROPERTY(bool showsFolderResults READ showsFolderResults NOTIFY stateChanged)
    Q_PROPERTY(bool showsNoDuplicates READ showsNoDuplicates NOTIFY stateChanged)
    Q_PROPERTY(QString noDuplicatesTitle READ noDuplicatesTitle NOTIFY stateChanged)
    Q_PROPERTY(QStringList focusIds READ focusIds NOTIFY stateChanged)
    Q_PROPERTY(QString analysisId READ analysisId NOTIFY stateChanged)
    Q_PROPERTY(QString folderTtlText READ folderTtlText NOTIFY stateChanged)
    Q_PROPERTY(QString folderTtlShortText READ folderTtlShortText NOTIFY stateChanged)
    Q_PROPERTY(int exactOpenCount READ exactOpenCount NOTIFY stateChanged)
    Q_PROPERTY(int openCount READ openCount NOTIFY stateChanged)
    // The phone's report: its scope line (the folder's name, cut when long,
    // then the suffix, which never is), the slow-scan hint, the error
    // view's line, and the empty view.
    Q_PROPERTY(QString scopeText READ scopeText NOTIFY stateChanged)
    Q_PROPERTY(QString scopeSuffix READ scopeSuffix NOTIFY stateChanged)
    Q_PROPERTY(QString scopeAccessibleName READ scopeAccessibleName NOTIFY stateChanged)
    Q_PROPERTY(bool showsSlowHint READ showsSlowHint NOTIFY stateChanged)
    Q_PROPERTY(QString shortErrorText READ shortErrorText NOTIFY stateChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY stateChanged)
    Q_PROPERTY(QString emptyBody READ emptyBody NOTIFY stateChanged)
    Q_PROPERTY(QString filesScannedLine READ filesScannedLine NOTIFY stateChanged)

public:
    // After this long the first scan says that large folders take longer.
    static constexpr int kSlowHintMs = 20000;

    explicit AnalyzeReportState(QObject *parent = nullptr);
    explicit AnalyzeReportState(core::Container &container, QObject *parent = nullptr);
    ~AnalyzeReportState() override;

    QString scopeType() const;
    void setScopeType(const QString &type);
    QString folderId() const { return state().scope.folderId.value_or(QString()); }
    void setFolderId(const QString &id);
    QString batchId() const { return state().scope.batchId.value_or(QString()); }
    void setBatchId(const QString &id);
    QString scopeLabel() const { return state().scopeLabel; }
    void setScopeLabel(const QString &label);
    // The report of an upload batch can let its held build go on.
    bool offersContinueBuilding() const { return state().scope.type == models::AnalyzeScopeType::batch; }
    bool showsContinueBuilding() const { return offersContinueBuilding() && !focusIds().isEmpty() && hasClusters(); }
    QAbstractItemModel *rows() const;

    bool showsScanning() const { return state().isScanning && !state().result; }
    bool showsError() const { return !showsScanning() && !state().result; }
    bool showsResults() const { return !showsScanning() && state().result.has_value(); }
    bool isRescanning() const { return state().isRescanning; }
    QString errorDetail() const { return state().errorText.value_or(QString()); }
    QString subtitle() const;
    bool showsApproveAll() const { return !isDrive() && hasClusters(); }
    bool canApproveAll() const { return !state().isApproveOpen && !state().isRescanning; }
    QString filesScannedValue() const;
    QString groupsValue() const;
    bool groupsHighlighted() const { return visibleClusters().size() > 0; }
    QString groupsTip() const;
    QString redundantValue() const;
    bool redundantHighlighted() const { return redundantCount() > 0; }
    QString wastedValue() const;
    QString cappedText() const;
    bool showsDriveBanner() const { return isDrive() && hasClusters(); }
    bool showsFolderResults() const { return !isDrive() && hasClusters(); }
    bool showsNoDuplicates() const { return !hasClusters(); }
    QString noDuplicatesTitle() const;
    QStringList focusIds() const;
    // Unresolved results of a folder scan are cleared after 7 days.
    QString folderTtlText() const;
    // The phone's shorter line of the same.
    QString folderTtlShortText() const;
    QString analysisId() const { return state().result ? state().result->analysisId : QString(); }
    int exactOpenCount() const;
    int openCount() const;
    QString scopeText() const;
    QString scopeSuffix() const;
    QString scopeAccessibleName() const;
    bool showsSlowHint() const { return state().showsSlowHint; }
    QString shortErrorText() const { return state().shortErrorText.value_or(QString()); }
    QString emptyTitle() const;
    QString emptyBody() const;
    QString filesScannedLine() const;

    // The groups the report shows: in focus mode only those touching a
    // focus document.
    QList<models::DuplicateCluster> visibleClusters() const;
    qint64 redundantCount() const;

    // Scans the scope again (after a card's decision or an approval).
    Q_INVOKABLE void rescan();
    Q_INVOKABLE void setApproveOpen(bool open);
    // The dialog closes: its run ends at its next check; a held build goes on.
    Q_INVOKABLE void close();

Q_SIGNALS:
    // The held build of the upload batch may go on (asked again, harmlessly,
    // by the button, the automatic release and the closing).
    void continueBuildingRequested();

protected:
    void started() override;
    void onReset() override;

private:
    bool isDrive() const { return state().scope.type == models::AnalyzeScopeType::drive; }
    bool hasClusters() const { return !visibleClusters().isEmpty(); }
    QCoro::Task<void> scan(bool keepResult);
    void startSlowHint();
    bool hasFolderLabel() const;
    void maybeAutoRelease();
    void publish();

    DuplicateClusterRows *m_rows = nullptr;
    std::shared_ptr<AnalyzeRunHandle> m_handle;
    core::Lane m_slowHintLane;
};

} // namespace kestrum
