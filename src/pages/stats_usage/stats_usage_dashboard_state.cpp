/*
 * Turns the state kept by the cards base into what the handheld page shows, and turns its taps
 * into changes of that state. The readers compute their result anew at each call from the base's
 * filters, day list and log rows, and store nothing here. Taps on the chart go through the base's
 * selectDay, whose index the tooltip then reads back. A log row that leads to a conversation comes
 * in through the base's virtual hook and leaves through the providers of the home page.
 */
#include "pages/stats_usage/stats_usage_dashboard_state.h"

#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/home/providers/page_index_provider.h"
#include "pages/home/providers/pending_conversation_open_provider.h"
#include "pages/stats_usage/usage_labels.h"
#include "widgets/commons/toast_helper.h"

#include <QLocale>

#include <algorithm>

namespace kestrum {

using namespace stats_usage;

StatsUsageDashboardState::StatsUsageDashboardState(QObject *parent)
    : StatsUsageCardsState({.source = Source::ProfileState}, parent)
{
    connect(this, &StatsUsageCardsState::planRefreshFailed, this,
            [this] { container()->get<ToastHelper>().showError(S::current().stats_usage_allocation_refresh_failed()); });
}

StatsUsageDashboardState::StatsUsageDashboardState(core::Container &container)
    : StatsUsageCardsState({.source = Source::ProfileState}, container)
{
    // Connected before started(), so a failed plan refresh raised during start-up still gives its
    // toast. The parameter hides the method of the same name, hence this-> in the lambda.
    connect(this, &StatsUsageCardsState::planRefreshFailed, this,
            [this] { this->container()->get<ToastHelper>().showError(S::current().stats_usage_allocation_refresh_failed()); });
    started();
}

void StatsUsageDashboardState::showConversation(const std::optional<QString> &id, const QString &title)
{
    // The conversation is handed over before the switch to home, so the request is already there
    // when that page shows. A missing id goes on as an empty string.
    container()->get<PendingConversationOpenProvider>().open(id.value_or(QString()), title);
    container()->get<PageIndexProvider>().navigateToHome();
}

QString StatsUsageDashboardState::periodLabel() const
{
    return stats_usage::periodLabel({state().preset, state().startDate, state().endDate}, kPhonePeriods);
}

QVariantMap StatsUsageDashboardState::tooltip() const
{
    const int index = state().selectedDay;
    const QVariantList shown = days();
    // The selected index can outlive the day list it was chosen from, so both ends are checked; no
    // selection (-1) gives an empty map.
    if (index < 0 || index >= shown.size())
        return {};
    QVariantMap day = shown[index].toMap();
    QVariantList rows;
    QVariantList segments = day.value(QStringLiteral("segments")).toList();
    // Largest first; equal values keep their chart order, so 2, 5, 5 becomes 5, 5, 2 with the two
    // fives as they stood.
    std::stable_sort(segments.begin(), segments.end(), [](const QVariant &a, const QVariant &b) {
        return a.toMap().value(QStringLiteral("value")).toDouble() > b.toMap().value(QStringLiteral("value")).toDouble();
    });
    for (const QVariant &segment : segments) {
        const QVariantMap piece = segment.toMap();
        if (piece.value(QStringLiteral("value")).toDouble() > 0)
            rows.append(piece);
    }
    // "2024-03-05" shows as "Mar 5, 2024" whatever the system language; text that is no ISO date
    // is shown unchanged.
    const QDate date = QDate::fromString(day.value(QStringLiteral("date")).toString(), Qt::ISODate);
    return {{QStringLiteral("date"), date.isValid() ? QLocale(QLocale::English).toString(date, QStringLiteral("MMM d, yyyy"))
                                                    : day.value(QStringLiteral("date")).toString()},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("total"), formatCredits(day.value(QStringLiteral("total")).toDouble())},
            {QStringLiteral("index"), index}};
}

QString StatsUsageDashboardState::logCount() const
{
    return S::current().stats_usage_log_loaded_of_total(formatCount(state().loadedRows.size()), formatCount(state().total));
}

QStringList StatsUsageDashboardState::toggled(const QStringList &pending, const QVariantList &options, const QString &id) const
{
    QStringList all;
    for (const QVariant &option : options)
        all.append(option.toMap().value(QStringLiteral("id")).toString());
    // With options a, b, c and nothing pending (all), toggling b leaves a and c; toggling it again
    // returns the empty list.
    return toggleFilterOption(pending, all, id);
}

QVariantMap StatsUsageDashboardState::monthPeriod(int year, int monthIndex) const
{
    const QDate today = container() ? container()->clock().now().toUTC().date() : QDate::currentDate();
    // The index counts from 0, so 0 is January, whereas currentMonth() counts from 1.
    const StatsUsagePeriod month = stats_usage::monthPeriod(year, monthIndex + 1, today, kPhonePeriods);
    return {{QStringLiteral("startDate"), month.startDate.value_or(QString())},
            {QStringLiteral("endDate"), month.endDate.value_or(QString())}};
}

QString StatsUsageDashboardState::periodLabelOf(const QString &preset, const QString &startDate) const
{
    // An empty start becomes "none" rather than an empty date.
    return stats_usage::periodLabel({preset, startDate.isEmpty() ? std::nullopt : std::optional<QString>(startDate), std::nullopt},
                                    kPhonePeriods);
}

int StatsUsageDashboardState::currentYear() const
{
    return (container() ? container()->clock().now().toLocalTime().date() : QDate::currentDate()).year();
}

int StatsUsageDashboardState::currentMonth() const
{
    return (container() ? container()->clock().now().toLocalTime().date() : QDate::currentDate()).month();
}

void StatsUsageDashboardState::tapDay(int index)
{
    // A tap on a day without usage leaves the open tooltip as it is.
    if (!dayHasUsage(index))
        return;
    // With day 3 shown, tapping 3 gives -1 and tapping 5 moves to 5.
    selectDay(state().selectedDay == index ? -1 : index);
}

void StatsUsageDashboardState::dismissTooltip()
{
    selectDay(-1);
}

} // namespace kestrum
