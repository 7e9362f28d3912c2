// The usage page through the real shell: open it from the settings, change
// the period and the models, point at a bar, page the log; the page as it
// looks in both languages.

#include "generated/locale_controller.h"
#include "harness/fast_animations.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/profile/providers/profile_provider.h"
#include "platforms/desktop/pages/setting/desktop_setting_screen_state.h"
#include "platforms/desktop/pages/setting/stats_usage/desktop_stats_usage_state.h"
#include "pages/stats_usage/usage_chart_item.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

class UsageFixture : public testing::SignedInApp {
public:
    explicit UsageFixture(const QString &locale)
        : SignedInApp({.locale = locale})
    {
        // The stand-in's usage ends on the fake clock's day.
        standin().data()[QStringLiteral("billing")]["today"] = clock().now().date().toString(Qt::ISODate).toStdString();
    }

    // The settings from the sidebar, then "Stats & Usage" from their menu.
    void openUsage()
    {
        QVERIFY(openDestination(QStringLiteral("settings"), QStringLiteral("desktopSettingsContent")));
        QVERIFY(click(QStringLiteral("settingMenuItem_%1").arg(int(DesktopSettingScreenState::StatsUsage))));
        QVERIFY(waitFor(QStringLiteral("desktopStatsUsageContent")));
    }
    DesktopStatsUsageState *page()
    {
        QQuickItem *content = find(QStringLiteral("desktopStatsUsageContent"));
        return content ? content->property("pageState").value<DesktopStatsUsageState *>() : nullptr;
    }
    bool settled()
    {
        const bool done = QTest::qWaitFor([this] {
            DesktopStatsUsageState *state = page();
            return state && state->chartStatus() == u"chart" && state->logStatus() == u"rows"
                && state->kpiStatus() == u"ready";
        }, 10000);
        if (!done && page())
            qWarning() << "the usage page shows" << page()->chartStatus() << page()->kpiStatus() << page()->logStatus();
        return done;
    }
    void scrollTo(const QString &name)
    {
        testing::scrollIntoView(find(QStringLiteral("desktopStatsUsageContent")), find(name));
        (void)window().grabWindow();
    }
};

} // namespace

class TestDesktopStatsUsageScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void throughTheShell_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void throughTheShell()
    {
        QFETCH(QString, locale);
        // The bars' dimming is looked at on its way: the animations keep
        // the wall's pace.
        testing::FastAnimations wallPace(1);
        UsageFixture f(locale);
        f.openUsage();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(f.settled());
        QVERIFY(testing::waitUntilStill(f.window()));
        const QString suffix = locale.left(2);
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-stats-usage-") + suffix).isEmpty());

        // The period: a segment, then a month of last year from the picker.
        QVERIFY(f.click(QStringLiteral("statsPeriodSegment_last_30_days")));
        QTRY_COMPARE(f.page()->periodSegment(), QStringLiteral("last_30_days"));
        QVERIFY(f.settled());
        QCOMPARE(f.textOf(QStringLiteral("statsPeriodPickerText")), qtTrId("statsUsagePeriodLast30"));
        QVERIFY(f.click(QStringLiteral("statsPeriodPicker")));
        QVERIFY(f.waitFor(QStringLiteral("statsPeriodPrevYear")));
        QVERIFY(f.click(QStringLiteral("statsPeriodPrevYear")));
        QVERIFY(f.click(QStringLiteral("statsPeriodMonth_12")));
        QVERIFY(f.click(QStringLiteral("statsPeriodApply")));
        QTRY_COMPARE(f.page()->periodStart(), QStringLiteral("2025-12-01"));
        QVERIFY(f.settled());
        QVERIFY(f.page()->periodSegment().isEmpty());

        // The models: tick one in the popover and apply.
        QVERIFY(f.click(QStringLiteral("statsModelFilter")));
        QVERIFY(f.waitFor(QStringLiteral("statsModelFilterOption_gpt-4.1")));
        QVERIFY(f.click(QStringLiteral("statsModelFilterOption_gpt-4.1")));
        QVERIFY(f.click(QStringLiteral("statsModelFilterApply")));
        QTRY_COMPARE(f.page()->selectedModels(), QStringList{QStringLiteral("gpt-4.1")});
        QCOMPARE(f.textOf(QStringLiteral("statsModelFilterValue")), QStringLiteral("GPT-4.1"));
        QVERIFY(f.settled());

        // A bar with usage: the others dim and its tooltip shows the day.
        auto *chart = qobject_cast<UsageChartItem *>(f.find(QStringLiteral("statsUsageChart")));
        QVERIFY(chart);
        const auto &days = chart->chartData().result->days;
        const auto used = std::find_if(days.begin(), days.end(), [](const auto &day) { return day.total > 0; });
        QVERIFY(used != days.end());
        const int index = int(used - days.begin());
        (void)f.window().grabWindow();
        QTest::mouseMove(&f.window(), chart->mapToScene(QPointF(chart->barCentre(index), 300)).toPoint());
        QTRY_COMPARE(chart->hoveredIndex(), index);
        // The others dim over a moment, not at once, and light up again
        // when the pointer leaves.
        QVERIFY(chart->dimming() < 1);
        QTRY_COMPARE(chart->dimming(), 1.0);
        QVERIFY(f.find(QStringLiteral("statsChartTooltip")));
        QVERIFY(!f.textOf(QStringLiteral("statsChartTooltipDate")).isEmpty());
        QVERIFY(!f.textOf(QStringLiteral("statsChartTooltipTotal")).isEmpty());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-stats-usage-hover-") + suffix).isEmpty());
        QTest::mouseMove(&f.window(), QPoint(5, 5));
        QTRY_COMPARE(chart->hoveredIndex(), -1);
        QTRY_COMPARE(chart->dimming(), 0.0);
        // A pointer that lands on the bar in one move, while nothing else in
        // the window moves (nothing for the window to deliver the hover
        // again for), points at it at once.
        QVERIFY(testing::waitUntilStill(f.window()));
        QTest::mouseMove(&f.window(), chart->mapToScene(QPointF(chart->barCentre(index), 300)).toPoint());
        QCOMPARE(chart->hoveredIndex(), index);
        QTest::mouseMove(&f.window(), QPoint(5, 5));
        QTRY_COMPARE(chart->hoveredIndex(), -1);

        // The log: the next page.
        f.scrollTo(QStringLiteral("statsLogPage_2"));
        QVERIFY(f.click(QStringLiteral("statsLogPage_2")));
        QTRY_COMPARE(f.page()->page(), 2);
        QVERIFY(f.settled());
        QCOMPARE(f.textOf(QStringLiteral("statsLogRange")), f.page()->rangeText());
        QVERIFY(f.textOf(QStringLiteral("statsLogRange")).contains(QStringLiteral("11–20")));
        f.scrollTo(QStringLiteral("statsLogRange"));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-stats-usage-log-") + suffix).isEmpty());
    }

    // A failed load shows what failed and a Retry, never "no usage" or zeros.
    void aFailedLoadOffersRetry()
    {
        UsageFixture f(QStringLiteral("en_US"));
        f.openUsage();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(f.settled());
        f.standin().faults().failWith("GET", QStringLiteral("/v1/billing/credits/summary"), 500);
        QVERIFY(f.click(QStringLiteral("statsPeriodSegment_last_7_days")));
        QTRY_VERIFY(f.find(QStringLiteral("statsChartError")));
        QVERIFY(f.find(QStringLiteral("statsKpiError")));
        QVERIFY(!f.find(QStringLiteral("statsChartEmpty")));
        QVERIFY(!f.find(QStringLiteral("statsKpi_credits")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-stats-usage-error-en")).isEmpty());
        QVERIFY(f.click(QStringLiteral("statsChartRetry")));
        QVERIFY(f.settled());
        QVERIFY(f.find(QStringLiteral("statsUsageChart")));
        QVERIFY(f.find(QStringLiteral("statsKpi_credits")));
    }
    // The storage taken comes with the workspace's detail, apart from the
    // usage's own answers: until it comes the allocation loads (it never
    // reads "0 B"), and when it comes after them the card shows it.
    // The plan's billing period is the month of today: on a day of March
    // 2027 the allocation card says March 2027, not a month of another
    // year.
    void thePlanPeriodIsTheCurrentMonth_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void thePlanPeriodIsTheCurrentMonth()
    {
        QFETCH(QString, locale);
        UsageFixture f(locale);
        const QDate today(2027, 3, 10);
        f.clock().setNow(QDateTime(today, QTime(9, 0), Qt::UTC));
        f.standin().data()[QStringLiteral("billing")]["today"] = today.toString(Qt::ISODate).toStdString();
        f.openUsage();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(f.settled());
        QTRY_VERIFY(f.find(QStringLiteral("statsAllocationCycle")));
        const QString cycle = f.textOf(QStringLiteral("statsAllocationCycle"));
        const QLocale shown;
        const QString march = shown.toString(QDate(2027, 3, 1), QStringLiteral("MMM d"));
        const QString end = shown.toString(QDate(2027, 3, 31), QStringLiteral("MMM d, yyyy"));
        QVERIFY2(cycle.endsWith(march + QStringLiteral(" \u2013 ") + end), qPrintable(cycle));
        f.scrollTo(QStringLiteral("statsAllocationCycle"));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-stats-usage-period-") + locale.left(2)).isEmpty());
    }

    void theStorageFollowsTheWorkspaceDetail()
    {
        UsageFixture f(QStringLiteral("en_US"));
        f.standin().faults().delay("GET", QStringLiteral("/v1/organization"), 1500, 4);
        f.openUsage();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(f.settled());
        if (f.container().get<ProfileProvider>().state().isLoadingOrganization
            && !f.container().get<ProfileProvider>().state().organizationDetail) {
            QCOMPARE(f.page()->allocationStatus(), QStringLiteral("loading"));
            QVERIFY(f.find(QStringLiteral("statsAllocationSkeleton")));
            QVERIFY(!f.find(QStringLiteral("statsStorageUsed")));
        }
        QTRY_COMPARE_WITH_TIMEOUT(f.textOf(QStringLiteral("statsStorageUsed")), QStringLiteral("700.0 MB"), 15000);
        QVERIFY(!f.find(QStringLiteral("statsAllocationSkeleton")));
    }
};

KESTRUM_REGISTER_TEST(TestDesktopStatsUsageScreen)
#include "tst_desktop_stats_usage_screen.moc"
