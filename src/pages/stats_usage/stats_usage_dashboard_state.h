#pragma once

// The handheld usage dashboard: its filters (period, models, members, the
// chart's grouping), the option lists of the filter sheets, and what the
// key figures, chart, allocation, top consumers and usage log show. The
// answers travel through the profile state; this state asks for them and
// reads them.
//
// No request leaves without a workspace: each first waits for the current
// workspace (every 150 ms, at most 3 s) and, when none is known by then,
// shows an error with a retry instead. A switch of workspace puts the
// filters back to their start, drops the loaded log and asks again.

#include "core/clock.h"
#include "core/notifier.h"
#include "models/remote/usage_response/recent_activity_response.h"
#include "pages/stats_usage/stats_usage_period.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

struct ProfileUIModel;

namespace stats_usage {

// From "all" (empty), toggling one id gives every other; a list grown to
// every option is "all" again.
QStringList toggleFilterOption(const QStringList &pending, const QStringList &allIds, const QString &id);

} // namespace stats_usage

struct StatsUsageDashboardModel {
    QString preset = QStringLiteral("last_90_days");
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    QStringList models;
    QStringList memberIds;
    QString groupBy = QStringLiteral("model");
    bool isLoadingOptions = false;
    // No workspace was known in time: nothing was asked for.
    bool noWorkspace = false;
    int selectedDay = -1;

    // The usage log.
    QStringList activityTypes;
    int page = 1;
    QList<models::ActivityItem> loadedRows;
    qint64 total = 0;
    bool isLoadingRecords = false;
    bool isLoadingMore = false;
    QString recordsError;
    // The last next page failed: shown under the rows with a retry.
    QString moreError;
    // The first page has taken longer than 8 s.
    bool isSlowLoad = false;

    static StatsUsageDashboardModel getDefault() { return {}; }
    bool operator==(const StatsUsageDashboardModel &) const = default;
};

#ifdef Q_MOC_RUN
class StatsUsageDashboardState : public kestrum::core::NotifierBase {
#else
class StatsUsageDashboardState : public core::Notifier<StatsUsageDashboardModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool noWorkspace READ noWorkspace NOTIFY viewChanged)
    // Filters
    Q_PROPERTY(QString preset READ preset NOTIFY viewChanged)
    Q_PROPERTY(QString startDate READ startDate NOTIFY viewChanged)
    Q_PROPERTY(QString periodLabel READ periodLabel NOTIFY viewChanged)
    Q_PROPERTY(QStringList selectedModels READ selectedModels NOTIFY viewChanged)
    Q_PROPERTY(QStringList selectedMembers READ selectedMembers NOTIFY viewChanged)
    Q_PROPERTY(QVariantList modelOptions READ modelOptions NOTIFY viewChanged)
    Q_PROPERTY(QVariantList memberOptions READ memberOptions NOTIFY viewChanged)
    Q_PROPERTY(bool isLoadingOptions READ isLoadingOptions NOTIFY viewChanged)
    Q_PROPERTY(QString modelOptionsError READ modelOptionsError NOTIFY viewChanged)
    Q_PROPERTY(QString memberOptionsError READ memberOptionsError NOTIFY viewChanged)
    Q_PROPERTY(QString groupBy READ groupBy NOTIFY viewChanged)
    // Key figures: "loading", "error" or "ready"
    Q_PROPERTY(QString kpiStatus READ kpiStatus NOTIFY viewChanged)
    Q_PROPERTY(QVariantList kpis READ kpis NOTIFY viewChanged)
    // Chart: "loading", "error", "empty" or "chart"
    Q_PROPERTY(QString chartStatus READ chartStatus NOTIFY viewChanged)
    Q_PROPERTY(bool truncated READ truncated NOTIFY viewChanged)
    Q_PROPERTY(QVariantList days READ days NOTIFY viewChanged)
    Q_PROPERTY(QVariantList series READ series NOTIFY viewChanged)
    Q_PROPERTY(QStringList yLabels READ yLabels NOTIFY viewChanged)
    Q_PROPERTY(int selectedDay READ selectedDay NOTIFY viewChanged)
    Q_PROPERTY(QVariantMap tooltip READ tooltip NOTIFY viewChanged)
    // Allocation and top consumers: "loading", "error" or "ready"
    Q_PROPERTY(QString allocationStatus READ allocationStatus NOTIFY viewChanged)
    Q_PROPERTY(QString allocationError READ allocationError NOTIFY viewChanged)
    Q_PROPERTY(QVariantMap allocation READ allocation NOTIFY viewChanged)
    Q_PROPERTY(QString topStatus READ topStatus NOTIFY viewChanged)
    Q_PROPERTY(QVariantList topConsumers READ topConsumers NOTIFY viewChanged)
    // Usage log: "loading", "error", "empty" or "rows"
    Q_PROPERTY(QString logStatus READ logStatus NOTIFY viewChanged)
    Q_PROPERTY(QString logError READ logError NOTIFY viewChanged)
    Q_PROPERTY(QVariantList logRows READ logRows NOTIFY viewChanged)
    // The log row whose document is being opened (-1: none).
    Q_PROPERTY(int resolvingRow READ resolvingRow NOTIFY viewChanged)
    Q_PROPERTY(QString logCount READ logCount NOTIFY viewChanged)
    Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY viewChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY viewChanged)
    Q_PROPERTY(QString moreError READ moreError NOTIFY viewChanged)
    Q_PROPERTY(bool isSlowLoad READ isSlowLoad NOTIFY viewChanged)
    // The event types could not be loaded and none are known.
    Q_PROPERTY(bool typeOptionsFailed READ typeOptionsFailed NOTIFY viewChanged)
    Q_PROPERTY(QVariantList typeOptions READ typeOptions NOTIFY viewChanged)
    Q_PROPERTY(QStringList selectedTypes READ selectedTypes NOTIFY viewChanged)
public:
    explicit StatsUsageDashboardState(QObject *parent = nullptr);
    explicit StatsUsageDashboardState(core::Container &container);

    bool noWorkspace() const { return state().noWorkspace; }
    QString preset() const { return state().preset; }
    QString startDate() const { return state().startDate.value_or(QString()); }
    QString periodLabel() const;
    QStringList selectedModels() const { return state().models; }
    QStringList selectedMembers() const { return state().memberIds; }
    QVariantList modelOptions() const { return m_modelOptions; }
    QVariantList memberOptions() const { return m_memberOptions; }
    bool isLoadingOptions() const { return state().isLoadingOptions; }
    QString modelOptionsError() const;
    QString memberOptionsError() const;
    QString groupBy() const { return state().groupBy; }
    QString kpiStatus() const { return m_kpiStatus; }
    QVariantList kpis() const { return m_kpis; }
    QString chartStatus() const { return m_chartStatus; }
    bool truncated() const;
    QVariantList days() const { return m_days; }
    QVariantList series() const { return m_series; }
    QStringList yLabels() const { return m_yLabels; }
    int selectedDay() const { return state().selectedDay; }
    QVariantMap tooltip() const;
    QString allocationStatus() const { return m_allocationStatus; }
    QString allocationError() const { return m_allocationError; }
    QVariantMap allocation() const { return m_allocation; }
    QString topStatus() const { return m_topStatus; }
    QVariantList topConsumers() const { return m_topConsumers; }
    QString logStatus() const { return m_logStatus; }
    QString logError() const { return state().recordsError; }
    QVariantList logRows() const { return m_logRows; }
    int resolvingRow() const { return m_resolvingRow; }
    QString logCount() const;
    bool canLoadMore() const;
    bool isLoadingMore() const { return state().isLoadingMore; }
    QString moreError() const { return state().moreError; }
    bool isSlowLoad() const { return state().isSlowLoad; }
    bool typeOptionsFailed() const;
    QVariantList typeOptions() const { return m_typeOptions; }
    QStringList selectedTypes() const { return state().activityTypes; }

    // A toggle in a multi-select sheet's pending list (empty: all).
    Q_INVOKABLE QStringList toggled(const QStringList &pending, const QVariantList &options, const QString &id) const;
    // The period sheet's month cell: {"startDate", "endDate"} of that month.
    Q_INVOKABLE QVariantMap monthPeriod(int year, int monthIndex) const;
    Q_INVOKABLE QString periodLabelOf(const QString &preset, const QString &startDate) const;
    // Today's year and month (1 to 12) in local dates, for the month grid.
    Q_INVOKABLE int currentYear() const;
    Q_INVOKABLE int currentMonth() const;

    Q_INVOKABLE void selectPeriod(const QString &preset, const QString &startDate, const QString &endDate);
    Q_INVOKABLE void setModels(const QStringList &models);
    Q_INVOKABLE void setMembers(const QStringList &userIds);
    Q_INVOKABLE void setGroupBy(const QString &groupBy);
    Q_INVOKABLE void setActivityTypes(const QStringList &types);
    Q_INVOKABLE void tapDay(int index);
    Q_INVOKABLE void dismissTooltip();
    // The next page of the log, or the same page again after it failed.
    Q_INVOKABLE void loadMore();
    // Loads again what failed: the option lists, figures, allocation and log.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void retryLog();
    Q_INVOKABLE void retryTypeOptions();
    // A tap on the log's row `index`: its conversation opens on the chat
    // tab, or its knowledge document is previewed (the row resolving until
    // the preview is asked for; another tap meanwhile does nothing). A row
    // whose resource is gone or leads nowhere does nothing.
    Q_INVOKABLE void openRow(int index);

Q_SIGNALS:
    void viewChanged();
    // The workspace changed: open sheets close, the figures start again.
    void workspaceReset();

protected:
    void started() override;
    void onReset() override;

private:
    // Waits for the current workspace; false (and the error shown) when
    // none came in time, false alone when the state went or was reset.
    QCoro::Task<bool> waitForWorkspace();
    QCoro::Task<void> loadOptions();
    QCoro::Task<void> loadFigures();
    QCoro::Task<void> loadAllocation();
    QCoro::Task<void> loadRecords(bool append);
    QCoro::Task<void> loadTypeOptions();
    QCoro::Task<void> openDocument(int row, QString documentId, QString title);
    void loadAll();
    void refresh();
    // The plan's figures are shown without error.
    static bool planShown(const ProfileUIModel &profile);
    void watchPlan();
    // The days of the model's period, in the service's dates.
    stats_usage::PeriodRange periodRange(const StatsUsageDashboardModel &model) const;

    int m_optionsRun = 0;
    int m_figuresRun = 0;
    int m_recordsRun = 0;
    int m_resolvingRow = -1;
    int m_typesRun = 0;
    QVariantList m_modelOptions;
    QVariantList m_memberOptions;
    QHash<QString, QString> m_memberNames;
    QString m_kpiStatus = QStringLiteral("loading");
    QVariantList m_kpis;
    QString m_chartStatus = QStringLiteral("loading");
    QVariantList m_days;
    QVariantList m_series;
    QStringList m_yLabels;
    QString m_allocationStatus = QStringLiteral("loading");
    QString m_allocationError;
    QVariantMap m_allocation;
    QString m_topStatus = QStringLiteral("loading");
    QVariantList m_topConsumers;
    QString m_logStatus = QStringLiteral("loading");
    QVariantList m_logRows;
    QVariantList m_typeOptions;
    std::unique_ptr<core::ClockTimer> m_slowLoad;
    bool m_planShown = false;
};

} // namespace kestrum
