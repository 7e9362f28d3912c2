#pragma once

// The desktop usage page over the usage cards: the filter bar's segment
// and period, the chart's subtitle and the tooltip of the bar under the
// pointer, and the log's pagination (page, size, the range shown). The
// cards read the answers kept by StatsUsageProvider; every section that
// failed to load shows its error with a retry, never empty figures.

#include "pages/stats_usage/stats_usage_cards_state.h"
#include "pages/stats_usage/stats_usage_provider.h"

namespace kestrum {

// The base is named in full: the QML type tools look it up by that name.
class DesktopStatsUsageState : public kestrum::StatsUsageCardsState {
    Q_OBJECT
    QML_ELEMENT
    // Filter bar
    Q_PROPERTY(bool modelsLoading READ modelsLoading NOTIFY viewChanged)
    Q_PROPERTY(bool membersLoading READ membersLoading NOTIFY viewChanged)
    Q_PROPERTY(QString periodSegment READ periodSegment NOTIFY viewChanged)
    Q_PROPERTY(QString periodTimeRange READ periodTimeRange NOTIFY viewChanged)
    Q_PROPERTY(QString periodStart READ periodStart NOTIFY viewChanged)
    // Chart
    Q_PROPERTY(QString chartSubtitle READ chartSubtitle NOTIFY viewChanged)
    Q_PROPERTY(kestrum::UsageChartData chartData READ chartData NOTIFY viewChanged)
    Q_PROPERTY(QVariantList legend READ legend NOTIFY viewChanged)
    Q_PROPERTY(int hoveredDay READ hoveredDay NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap tooltip READ tooltip NOTIFY tooltipChanged)
    // Usage log
    Q_PROPERTY(int placeholderRows READ placeholderRows NOTIFY viewChanged)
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

    using StatsUsageCardsState::modelsLoading;
    using StatsUsageCardsState::membersLoading;
    QString periodSegment() const;
    QString periodTimeRange() const { return period().timeRange; }
    QString periodStart() const { return period().startDate.value_or(QString()); }
    QString chartSubtitle() const;
    using StatsUsageCardsState::chartData;
    using StatsUsageCardsState::legend;
    int hoveredDay() const { return state().selectedDay; }
    QVariantMap tooltip() const;
    int placeholderRows() const { return std::clamp(state().rowsPerPage, 1, 10); }
    bool showsPagination() const { return logTotal() > 0; }
    QString rangeText() const;
    QVariantList pageButtons() const;
    int page() const { return state().page; }
    using StatsUsageCardsState::pageCount;
    QString rowsPerPageText() const { return QString::number(state().rowsPerPage); }
    bool canGoBack() const { return state().page > 1; }
    bool canGoForward() const { return state().page < pageCount(); }

    // A segment of the filter bar: "last_7_days", "last_30_days" or "last_90_days".
    Q_INVOKABLE void selectSegment(const QString &timeRange) { selectPeriod(timeRange, {}, {}); }
    // The period picker's Apply: a preset key, or "custom" with its days.
    Q_INVOKABLE void applyPeriod(const QString &timeRange, const QString &startDate, const QString &endDate)
    {
        selectPeriod(timeRange, startDate, endDate);
    }
    Q_INVOKABLE void setTypes(const QStringList &types) { setActivityTypes(types); }
    Q_INVOKABLE void setRowsPerPage(const QString &rows);
    // The bar under the pointer; -1 when none.
    Q_INVOKABLE void hoverDay(int index);

Q_SIGNALS:
    void tooltipChanged();

protected:
    // Conversations and exported files open in the chat destination,
    // documents switch to the drive.
    void showConversation(const std::optional<QString> &id, const QString &title) override;
    void showDrive() override;
};

} // namespace kestrum
