#pragma once

// The desktop usage page: what its filter bar, key figures, chart,
// allocation, top consumers and usage log show, read from the shared
// StatsUsageProvider, and the page's own choices (the log's page, page size
// and event types, the bar under the pointer). Every section that failed to
// load shows its error with a retry, never empty figures.

#include "core/notifier.h"
#include "pages/stats_usage/stats_usage_provider.h"
#include "pages/stats_usage/usage_chart_data.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

namespace kestrum {

struct DesktopStatsUsageModel {
    int page = 1;
    int rowsPerPage = 10;
    QStringList selectedTypes; // empty: all event types
    int hoveredDay = -1;

    static DesktopStatsUsageModel getDefault() { return {}; }
    bool operator==(const DesktopStatsUsageModel &) const = default;
};

#ifdef Q_MOC_RUN
class DesktopStatsUsageState : public kestrum::core::NotifierBase {
#else
class DesktopStatsUsageState : public core::Notifier<DesktopStatsUsageModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    // Filter bar
    Q_PROPERTY(QVariantList modelOptions READ modelOptions NOTIFY viewChanged)
    Q_PROPERTY(QVariantList memberOptions READ memberOptions NOTIFY viewChanged)
    Q_PROPERTY(bool modelsLoading READ modelsLoading NOTIFY viewChanged)
    Q_PROPERTY(bool membersLoading READ membersLoading NOTIFY viewChanged)
    Q_PROPERTY(QStringList selectedModels READ selectedModels NOTIFY viewChanged)
    Q_PROPERTY(QStringList selectedMembers READ selectedMembers NOTIFY viewChanged)
    Q_PROPERTY(QString periodSegment READ periodSegment NOTIFY viewChanged)
    Q_PROPERTY(QString periodTimeRange READ periodTimeRange NOTIFY viewChanged)
    Q_PROPERTY(QString periodStart READ periodStart NOTIFY viewChanged)
    // Chart: "loading", "error", "empty" or "chart"
    Q_PROPERTY(QString chartStatus READ chartStatus NOTIFY viewChanged)
    Q_PROPERTY(QString groupBy READ groupBy NOTIFY viewChanged)
    Q_PROPERTY(QString chartSubtitle READ chartSubtitle NOTIFY viewChanged)
    Q_PROPERTY(bool truncated READ truncated NOTIFY viewChanged)
    Q_PROPERTY(kestrum::UsageChartData chartData READ chartData NOTIFY viewChanged)
    Q_PROPERTY(QVariantList legend READ legend NOTIFY viewChanged)
    Q_PROPERTY(int hoveredDay READ hoveredDay NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap tooltip READ tooltip NOTIFY tooltipChanged)
    // Key figures: "loading", "error" or "ready"
    Q_PROPERTY(QString kpiStatus READ kpiStatus NOTIFY viewChanged)
    Q_PROPERTY(QVariantList kpis READ kpis NOTIFY viewChanged)
    // Allocation and top consumers: "loading", "error" or "ready"
    Q_PROPERTY(QString allocationStatus READ allocationStatus NOTIFY viewChanged)
    Q_PROPERTY(QVariantMap allocation READ allocation NOTIFY viewChanged)
    Q_PROPERTY(QString topStatus READ topStatus NOTIFY viewChanged)
    Q_PROPERTY(QVariantList topConsumers READ topConsumers NOTIFY viewChanged)
    // Usage log: "loading", "error", "empty" or "rows"
    Q_PROPERTY(QString logStatus READ logStatus NOTIFY viewChanged)
    Q_PROPERTY(QVariantList logRows READ logRows NOTIFY viewChanged)
    Q_PROPERTY(int placeholderRows READ placeholderRows NOTIFY viewChanged)
    Q_PROPERTY(QVariantList typeOptions READ typeOptions CONSTANT)
    Q_PROPERTY(QStringList selectedTypes READ selectedTypes NOTIFY stateChanged)
    Q_PROPERTY(bool showsPagination READ showsPagination NOTIFY viewChanged)
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY viewChanged)
    Q_PROPERTY(QVariantList pageButtons READ pageButtons NOTIFY viewChanged)
    Q_PROPERTY(int page READ page NOTIFY stateChanged)
    // How many pages the log has (1 while it loads).
    Q_PROPERTY(int pageCount READ pageCount NOTIFY viewChanged)
    Q_PROPERTY(QString rowsPerPage READ rowsPerPageText NOTIFY stateChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY viewChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY viewChanged)
public:
    explicit DesktopStatsUsageState(QObject *parent = nullptr);
    explicit DesktopStatsUsageState(core::Container &container);

    QVariantList modelOptions() const { return m_modelOptions; }
    QVariantList memberOptions() const { return m_memberOptions; }
    bool modelsLoading() const { return m_modelsLoading; }
    bool membersLoading() const { return m_membersLoading; }
    QStringList selectedModels() const;
    QStringList selectedMembers() const;
    QString periodSegment() const;
    QString periodTimeRange() const;
    QString periodStart() const;
    QString chartStatus() const { return m_chartStatus; }
    QString groupBy() const;
    QString chartSubtitle() const;
    bool truncated() const { return m_truncated; }
    UsageChartData chartData() const { return m_chartData; }
    QVariantList legend() const { return m_legend; }
    int hoveredDay() const { return state().hoveredDay; }
    QVariantMap tooltip() const;
    QString kpiStatus() const { return m_kpiStatus; }
    QVariantList kpis() const { return m_kpis; }
    QString allocationStatus() const { return m_allocationStatus; }
    QVariantMap allocation() const { return m_allocation; }
    QString topStatus() const { return m_topStatus; }
    QVariantList topConsumers() const { return m_topConsumers; }
    QString logStatus() const { return m_logStatus; }
    QVariantList logRows() const { return m_logRows; }
    int placeholderRows() const;
    QVariantList typeOptions() const;
    QStringList selectedTypes() const { return state().selectedTypes; }
    bool showsPagination() const { return m_logTotal > 0; }
    QString rangeText() const;
    QVariantList pageButtons() const;
    int page() const { return state().page; }
    int pageCount() const { return m_pageCount; }
    QString rowsPerPageText() const { return QString::number(state().rowsPerPage); }
    bool canGoBack() const { return state().page > 1; }
    bool canGoForward() const { return state().page < m_pageCount; }

    // The log's current request key.
    StatsLogParams logKey() const;

    Q_INVOKABLE void setGroupBy(const QString &groupBy);
    // A segment of the filter bar: "last_7_days", "last_30_days" or "last_90_days".
    Q_INVOKABLE void selectSegment(const QString &timeRange);
    // The period picker's Apply: a preset key, or "custom" with its days.
    Q_INVOKABLE void applyPeriod(const QString &timeRange, const QString &startDate, const QString &endDate);
    Q_INVOKABLE void setModels(const QStringList &models);
    Q_INVOKABLE void setMembers(const QStringList &userIds);
    Q_INVOKABLE void setTypes(const QStringList &types);
    Q_INVOKABLE void goToPage(int page);
    Q_INVOKABLE void setRowsPerPage(const QString &rows);
    // The bar under the pointer; -1 when none.
    Q_INVOKABLE void hoverDay(int index);
    // A click on log row `index`: opens its conversation or the drive.
    Q_INVOKABLE void openRow(int index);
    // Loads again every section whose last load failed.
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void viewChanged();
    void tooltipChanged();

protected:
    void started() override;
    void onReset() override;

private:
    StatsUsageProvider &provider() const;
    void filtersChanged();
    void requestAll();
    void refresh();
    void refreshFilterBar(const StatsFilterState &filters);
    void refreshChart(const StatsFilterState &filters);
    void refreshKpis(const StatsFilterState &filters);
    void refreshAllocation();
    void refreshTop(const StatsFilterState &filters);
    void refreshLog();

    StatsUsageProvider *m_provider = nullptr;
    StatsFilterState m_lastFilters;
    QString m_lastLogKey;
    QVariantList m_modelOptions;
    QVariantList m_memberOptions;
    bool m_modelsLoading = false;
    bool m_membersLoading = false;
    QString m_chartStatus = QStringLiteral("loading");
    bool m_truncated = false;
    UsageChartData m_chartData;
    QVariantList m_legend;
    QString m_kpiStatus = QStringLiteral("loading");
    QVariantList m_kpis;
    QString m_allocationStatus = QStringLiteral("loading");
    QVariantMap m_allocation;
    QString m_topStatus = QStringLiteral("loading");
    QVariantList m_topConsumers;
    QString m_logStatus = QStringLiteral("loading");
    QVariantList m_logRows;
    QList<models::UsageRecord> m_records;
    qint64 m_logTotal = 0;
    int m_pageCount = 1;
};

} // namespace kestrum
