#pragma once

// The usage cards of both layouts: the filter options, key figures, chart,
// allocation, top consumers and usage log, what each shows and what loads
// them. Every request the cards need starts here, and every card is built
// here, one builder a card; each layout's page derives from it and adds
// its texts (the period's words, the log's counts) and its view state.
//
// The two layouts read the service through different paths, named by
// `Look::source`:
// - Kept answers (the desktop): the filters and the answers live in
//   StatsUsageProvider, kept per request key for the application's life; a
//   card of a key seen before shows at once. The log goes page by page.
// - The profile state (the handheld): the filters belong to the page and
//   start again with it; the answers travel through the profile state. No
//   request leaves without a workspace: each first waits for the current
//   workspace (every 150 ms, at most 3 s) and, when none is known by then,
//   shows an error with a retry instead. The log grows by a page at a time.
// A switch of workspace puts the filters back to their start, drops the
// loaded log and asks again.

#include "core/clock.h"
#include "core/notifier.h"
#include "models/remote/usage_response/recent_activity_response.h"
#include "models/remote/usage_response/usage_history_response.h"
#include "pages/stats_usage/stats_usage_period.h"
#include "pages/stats_usage/usage_chart_data.h"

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
class StatsUsageProvider;
struct StatsFilterState;
struct StatsLogParams;

namespace stats_usage {

// From "all" (empty), toggling one id gives every other; a list grown to
// every option is "all" again.
QStringList toggleFilterOption(const QStringList &pending, const QStringList &allIds, const QString &id);

// The name shown for the top user: the user's name, else (where the
// member names are known) the name the member list gives the id, else the
// e-mail; empty when none of them is given.
QString topUserName(const std::optional<QString> &userName, const QString &userId, const std::optional<QString> &email,
                    const QHash<QString, QString> &memberNames);

} // namespace stats_usage

struct StatsUsageCardsModel {
    // The handheld's filters (the desktop's live in StatsUsageProvider).
    QString preset = QStringLiteral("last_90_days");
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    QStringList models;
    QStringList memberIds;
    QString groupBy = QStringLiteral("model");
    bool isLoadingOptions = false;
    // No workspace was known in time: nothing was asked for.
    bool noWorkspace = false;
    // The chart's day under the pointer or tapped; -1 when none.
    int selectedDay = -1;

    // The usage log: its event types (empty: all) and page.
    QStringList activityTypes;
    int page = 1;
    // The desktop's page size.
    int rowsPerPage = 10;
    // The handheld's rows loaded so far.
    QList<models::ActivityItem> loadedRows;
    qint64 total = 0;
    bool isLoadingRecords = false;
    bool isLoadingMore = false;
    QString recordsError;
    // The last next page failed: shown under the rows with a retry.
    QString moreError;
    // The first page has taken longer than 8 s.
    bool isSlowLoad = false;

    static StatsUsageCardsModel getDefault() { return {}; }
    bool operator==(const StatsUsageCardsModel &) const = default;
};

#ifdef Q_MOC_RUN
class StatsUsageCardsState : public kestrum::core::NotifierBase {
#else
class StatsUsageCardsState : public core::Notifier<StatsUsageCardsModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
    // Filters
    Q_PROPERTY(QStringList selectedModels READ selectedModels NOTIFY viewChanged)
    Q_PROPERTY(QStringList selectedMembers READ selectedMembers NOTIFY viewChanged)
    Q_PROPERTY(QVariantList modelOptions READ modelOptions NOTIFY viewChanged)
    Q_PROPERTY(QVariantList memberOptions READ memberOptions NOTIFY viewChanged)
    Q_PROPERTY(QString groupBy READ groupBy NOTIFY viewChanged)
    // Key figures: "loading", "error" or "ready"
    Q_PROPERTY(QString kpiStatus READ kpiStatus NOTIFY viewChanged)
    Q_PROPERTY(QVariantList kpis READ kpis NOTIFY viewChanged)
    // Chart: "loading", "error", "empty" or "chart"
    Q_PROPERTY(QString chartStatus READ chartStatus NOTIFY viewChanged)
    Q_PROPERTY(bool truncated READ truncated NOTIFY viewChanged)
    // Allocation and top consumers: "loading", "error" or "ready"
    Q_PROPERTY(QString allocationStatus READ allocationStatus NOTIFY viewChanged)
    Q_PROPERTY(QVariantMap allocation READ allocation NOTIFY viewChanged)
    Q_PROPERTY(QString topStatus READ topStatus NOTIFY viewChanged)
    Q_PROPERTY(QVariantList topConsumers READ topConsumers NOTIFY viewChanged)
    // Usage log: "loading", "error", "empty" or "rows"
    Q_PROPERTY(QString logStatus READ logStatus NOTIFY viewChanged)
    Q_PROPERTY(QVariantList logRows READ logRows NOTIFY viewChanged)
    Q_PROPERTY(QVariantList typeOptions READ typeOptions NOTIFY viewChanged)
    Q_PROPERTY(QStringList selectedTypes READ selectedTypes NOTIFY stateChanged)
public:
    // Which path a layout's cards read the service through (see above).
    enum class Source { KeptAnswers, ProfileState };
    // How a layout shows the cards.
    struct Look {
        Source source = Source::KeptAnswers;
    };

    QStringList selectedModels() const;
    QStringList selectedMembers() const;
    QVariantList modelOptions() const { return m_modelOptions; }
    QVariantList memberOptions() const { return m_memberOptions; }
    QString groupBy() const;
    QString kpiStatus() const { return m_kpiStatus; }
    QVariantList kpis() const { return m_kpis; }
    QString chartStatus() const { return m_chartStatus; }
    bool truncated() const;
    QString allocationStatus() const { return m_allocationStatus; }
    QVariantMap allocation() const { return m_allocation; }
    QString topStatus() const { return m_topStatus; }
    QVariantList topConsumers() const { return m_topConsumers; }
    QString logStatus() const { return m_logStatus; }
    QVariantList logRows() const { return m_logRows; }
    QVariantList typeOptions() const { return m_typeOptions; }
    QStringList selectedTypes() const { return state().activityTypes; }

    // The desktop log's current request key.
    StatsLogParams logKey() const;

    // A period: a preset key, or "custom" with its days.
    Q_INVOKABLE void selectPeriod(const QString &preset, const QString &startDate, const QString &endDate);
    Q_INVOKABLE void setModels(const QStringList &models);
    Q_INVOKABLE void setMembers(const QStringList &userIds);
    Q_INVOKABLE void setGroupBy(const QString &groupBy);
    Q_INVOKABLE void setActivityTypes(const QStringList &types);
    // Loads again what failed.
    Q_INVOKABLE void retry();
    // The desktop log: another page.
    Q_INVOKABLE void goToPage(int page);
    // The handheld log: the next page, or the same page again after it
    // failed; the first page again; the event types again.
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void retryLog();
    Q_INVOKABLE void retryTypeOptions();
    // A click or tap on the log's row `index`: leads to its resource (a row
    // whose resource is gone or leads nowhere does nothing).
    Q_INVOKABLE void openRow(int index);

Q_SIGNALS:
    void viewChanged();
    // The workspace changed: open sheets close, the figures start again.
    void workspaceReset();
    // The plan's figures were shown and failed to refresh; they stay.
    void planRefreshFailed();

protected:
    StatsUsageCardsState(Look look, QObject *parent);
    StatsUsageCardsState(Look look, core::Container &container);

    void started() override;
    void onReset() override;

    // The desktop log's page size.
    void setPageSize(int rows);
    // The chart's day `index` under the pointer or tapped; a day without
    // usage, or -1, is none.
    void selectDay(int index);
    bool dayHasUsage(int index) const;
    // Leads to a conversation of the log, and (the desktop) to the drive.
    virtual void showConversation(const std::optional<QString> &id, const QString &title) = 0;
    virtual void showDrive() {}

    // The desktop's chart and log as loaded.
    const UsageChartData &chartData() const { return m_chartData; }
    QVariantList legend() const { return m_legend; }
    qint64 logTotal() const { return m_logTotal; }
    int pageCount() const { return m_pageCount; }
    bool modelsLoading() const { return m_modelsLoading; }
    bool membersLoading() const { return m_membersLoading; }
    QString allocationError() const { return m_allocationError; }
    // The handheld's chart and the row being opened.
    QVariantList days() const { return m_days; }
    QVariantList series() const { return m_series; }
    QStringList yLabels() const { return m_yLabels; }
    int resolvingRow() const { return m_resolvingRow; }
    bool typeOptionsFailed() const;
    QString modelOptionsError() const;
    QString memberOptionsError() const;
    // The period that is shown.
    stats_usage::StatsUsagePeriod period() const;
    // The days of the handheld's period, in the service's dates.
    stats_usage::PeriodRange periodRange(const StatsUsageCardsModel &model) const;

private:
    bool keptAnswers() const { return m_look.source == Source::KeptAnswers; }
    StatsUsageProvider &provider() const;

    // Kept answers.
    void filtersChanged();
    void requestAll();
    // The profile state.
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
    // The plan's figures are shown without error.
    static bool planShown(const ProfileUIModel &profile);
    void watchPlan();

    // One builder a card.
    void refresh();
    void buildFilterOptions();
    void buildChart();
    void buildKpis();
    void buildAllocation();
    void buildTopConsumers();
    void buildLog();
    void buildTypeOptions();

    Look m_look;
    StatsUsageProvider *m_provider = nullptr;
    QString m_lastFiltersKey;
    QString m_lastLogKey;
    // The workspace's detail as the allocation last read it: whether it
    // was loading, and the storage it takes (-1 for none yet).
    std::pair<bool, qint64> m_lastStorage{false, -1};
    int m_optionsRun = 0;
    int m_figuresRun = 0;
    int m_recordsRun = 0;
    int m_typesRun = 0;
    int m_resolvingRow = -1;
    std::unique_ptr<core::ClockTimer> m_slowLoad;
    bool m_planShown = false;

    QVariantList m_modelOptions;
    QVariantList m_memberOptions;
    QHash<QString, QString> m_memberNames;
    bool m_modelsLoading = false;
    bool m_membersLoading = false;
    QString m_chartStatus = QStringLiteral("loading");
    bool m_truncated = false;
    UsageChartData m_chartData;
    QVariantList m_legend;
    QVariantList m_days;
    QVariantList m_series;
    QStringList m_yLabels;
    // The handheld's per-day figures of the chart, for the key figures.
    QList<double> m_dailyCredits;
    QList<double> m_dailyActivities;
    QString m_kpiStatus = QStringLiteral("loading");
    QVariantList m_kpis;
    QString m_allocationStatus = QStringLiteral("loading");
    QVariantMap m_allocation;
    QString m_allocationError;
    QString m_topStatus = QStringLiteral("loading");
    QVariantList m_topConsumers;
    QString m_logStatus = QStringLiteral("loading");
    QVariantList m_logRows;
    QList<models::UsageRecord> m_records;
    qint64 m_logTotal = 0;
    int m_pageCount = 1;
    QVariantList m_typeOptions;
};

} // namespace kestrum
