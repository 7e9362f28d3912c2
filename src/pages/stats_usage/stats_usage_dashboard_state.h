#pragma once

// The handheld usage dashboard over the usage cards: the period's words,
// the multi-select sheets' toggles and the month grid, the chart's tapped
// day, the log's counts, and the catalogue toast of a plan that failed to
// refresh. The cards read the profile state.

#include "pages/stats_usage/stats_usage_cards_state.h"

namespace kestrum {

// The base is named in full: the QML type tools look it up by that name.
class StatsUsageDashboardState : public kestrum::StatsUsageCardsState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool noWorkspace READ noWorkspace NOTIFY viewChanged)
    Q_PROPERTY(QString preset READ preset NOTIFY viewChanged)
    Q_PROPERTY(QString startDate READ startDate NOTIFY viewChanged)
    Q_PROPERTY(QString periodLabel READ periodLabel NOTIFY viewChanged)
    Q_PROPERTY(bool isLoadingOptions READ isLoadingOptions NOTIFY viewChanged)
    Q_PROPERTY(QString modelOptionsError READ modelOptionsError NOTIFY viewChanged)
    Q_PROPERTY(QString memberOptionsError READ memberOptionsError NOTIFY viewChanged)
    Q_PROPERTY(QVariantList days READ days NOTIFY viewChanged)
    Q_PROPERTY(QVariantList series READ series NOTIFY viewChanged)
    Q_PROPERTY(QStringList yLabels READ yLabels NOTIFY viewChanged)
    Q_PROPERTY(int selectedDay READ selectedDay NOTIFY viewChanged)
    Q_PROPERTY(QVariantMap tooltip READ tooltip NOTIFY viewChanged)
    Q_PROPERTY(QString allocationError READ allocationError NOTIFY viewChanged)
    Q_PROPERTY(QString logError READ logError NOTIFY viewChanged)
    // The log row whose document is being opened (-1: none).
    Q_PROPERTY(int resolvingRow READ resolvingRow NOTIFY viewChanged)
    Q_PROPERTY(QString logCount READ logCount NOTIFY viewChanged)
    Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY viewChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY viewChanged)
    Q_PROPERTY(QString moreError READ moreError NOTIFY viewChanged)
    Q_PROPERTY(bool isSlowLoad READ isSlowLoad NOTIFY viewChanged)
    // The event types could not be loaded and none are known.
    Q_PROPERTY(bool typeOptionsFailed READ typeOptionsFailed NOTIFY viewChanged)
public:
    explicit StatsUsageDashboardState(QObject *parent = nullptr);
    explicit StatsUsageDashboardState(core::Container &container);

    bool noWorkspace() const { return state().noWorkspace; }
    QString preset() const { return state().preset; }
    QString startDate() const { return state().startDate.value_or(QString()); }
    QString periodLabel() const;
    bool isLoadingOptions() const { return state().isLoadingOptions; }
    using StatsUsageCardsState::modelOptionsError;
    using StatsUsageCardsState::memberOptionsError;
    using StatsUsageCardsState::days;
    using StatsUsageCardsState::series;
    using StatsUsageCardsState::yLabels;
    int selectedDay() const { return state().selectedDay; }
    QVariantMap tooltip() const;
    using StatsUsageCardsState::allocationError;
    QString logError() const { return state().recordsError; }
    using StatsUsageCardsState::resolvingRow;
    QString logCount() const;
    bool canLoadMore() const { return state().loadedRows.size() < state().total; }
    bool isLoadingMore() const { return state().isLoadingMore; }
    QString moreError() const { return state().moreError; }
    bool isSlowLoad() const { return state().isSlowLoad; }
    using StatsUsageCardsState::typeOptionsFailed;

    // A toggle in a multi-select sheet's pending list (empty: all).
    Q_INVOKABLE QStringList toggled(const QStringList &pending, const QVariantList &options, const QString &id) const;
    // The period sheet's month cell: {"startDate", "endDate"} of that month.
    Q_INVOKABLE QVariantMap monthPeriod(int year, int monthIndex) const;
    Q_INVOKABLE QString periodLabelOf(const QString &preset, const QString &startDate) const;
    // Today's year and month (1 to 12) in local dates, for the month grid.
    Q_INVOKABLE int currentYear() const;
    Q_INVOKABLE int currentMonth() const;
    // A tap on the chart's day `index` shows its figures; another tap on it
    // hides them.
    Q_INVOKABLE void tapDay(int index);
    Q_INVOKABLE void dismissTooltip();

protected:
    // A conversation opens on the chat tab.
    void showConversation(const std::optional<QString> &id, const QString &title) override;
};

} // namespace kestrum
