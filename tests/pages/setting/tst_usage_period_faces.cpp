// The usage cards through both layouts' pages on the real shell. The
// period's one arithmetic: December of last year picked from each page's
// period picker asks the service for its 31 days, the chart has a bar for
// each, and the period reads as its month: in English on the phone
// whatever the language, in the interface language on the desktop. The top
// user: named by the member's name, else by the e-mail.

#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/setting/setting_page_type.h"
#include "pages/stats_usage/stats_usage_dashboard_state.h"
#include "pages/stats_usage/usage_chart_data.h"
#include "platforms/desktop/pages/setting/stats_usage/desktop_stats_usage_state.h"

#include <QLocale>
#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

const QString kDailyUsage = QStringLiteral("/v1/billing/credits/summary");

// Hides the difference between the two layouts: each helper branches on m_device, so a test body
// runs the same steps on desktop and phone.
class UsagePage : public testing::SignedInApp {
public:
    UsagePage(DeviceType device, const QString &locale)
        : SignedInApp({.deviceType = device, .locale = locale})
        , m_device(device)
        , m_language(locale.left(2))
    {
        // The stand-in's usage ends on the fake clock's day.
        standin().data()[QStringLiteral("billing")]["today"] = clock().now().date().toString(Qt::ISODate).toStdString();
    }

    // The steps are chained with &&, so the first one that fails ends the walk with false. Both
    // branches end by waiting up to ten seconds until the chart has days and the window is still,
    // so a caller starts from a loaded page.
    bool open()
    {
        if (m_device == DeviceType::Desktop) {
            return openDestination(QStringLiteral("settings"), QStringLiteral("desktopSettingsContent"))
                && click(QStringLiteral("settingMenuItem_%1").arg(int(SettingPageType::StatsUsage)))
                && waitFor(QStringLiteral("desktopStatsUsageContent"))
                && QTest::qWaitFor([this] { return days() > 0 && testing::waitUntilStill(window()); }, 10000);
        }
        // The tabs are looked up only after the navigator has settled on the home screen.
        if (!waitFor(QStringLiteral("homeScreen")) || !QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000))
            return false;
        const auto tabs = testing::itemsNamed(window().contentItem(), QStringLiteral("bottomTab"));
        // The size check comes first because && stops there on a mismatch, which keeps at(2), the
        // third tab, within range.
        return tabs.size() == 5 && click(tabs.at(2)) && waitFor(QStringLiteral("settingMenuItem_statsUsage"))
            && click(QStringLiteral("settingMenuItem_statsUsage")) && waitFor(QStringLiteral("statsUsageDashboardPage"))
            && QTest::qWaitFor([this] { return days() > 0 && testing::waitUntilStill(window()); }, 10000);
    }
    bool clickShown(const QString &name) { return testing::clickNamed(window(), window().contentItem(), name); }
    // The last month of last year, from the layout's picker.
    bool pickDecember()
    {
        // Only the clicks and the wait for the year button decide the result. The stillness wait
        // and the screenshot are cast to void, so a failure there does not fail the pick.
        if (m_device == DeviceType::Desktop) {
            if (!click(QStringLiteral("statsPeriodPicker")) || !waitFor(QStringLiteral("statsPeriodPrevYear"))
                || !click(QStringLiteral("statsPeriodPrevYear")) || !click(QStringLiteral("statsPeriodMonth_12")))
                return false;
            (void)testing::waitUntilStill(window());
            (void)testing::grabScreenshot(window(), QStringLiteral("stats-usage-period-picker-desktop-") + m_language);
            return click(QStringLiteral("statsPeriodApply"));
        }
        // The phone's month items count from 0, so December is periodMonth_11 here and
        // statsPeriodMonth_12 on the desktop.
        return clickShown(QStringLiteral("statsUsagePeriodChip")) && waitFor(QStringLiteral("periodSheet"))
            && clickShown(QStringLiteral("periodYearPrevious")) && clickShown(QStringLiteral("periodMonth_11"))
            && clickShown(QStringLiteral("periodSheetApply"));
    }
    // The bars of the chart, and the period as the page names it.
    int days()
    {
        // Gives 0 while the page is missing or its status is not "chart", so callers can poll it.
        // The status is tested before result is dereferenced.
        if (m_device == DeviceType::Desktop) {
            QQuickItem *content = find(QStringLiteral("desktopStatsUsageContent"));
            auto *page = content ? content->property("pageState").value<DesktopStatsUsageState *>() : nullptr;
            return page && page->chartStatus() == u"chart" ? int(page->chartData().result->days.size()) : 0;
        }
        QQuickItem *page = find(QStringLiteral("statsUsageDashboardPage"));
        auto *usage = page ? page->findChild<StatsUsageDashboardState *>() : nullptr;
        return usage && usage->chartStatus() == u"chart" ? int(usage->days().size()) : 0;
    }
    // The name the top consumers give the top user.
    QString topUser()
    {
        if (m_device == DeviceType::Desktop)
            return textOf(QStringLiteral("statsTop_userName"));
        // The name is searched inside this one row, so another row's name cannot be returned. A
        // missing row gives an empty string, which the test keeps waiting on.
        QQuickItem *row = find(QStringLiteral("statsUsageTop_2"));
        const auto names = row ? testing::itemsNamed(row, QStringLiteral("statsUsageTopName")) : QList<QQuickItem *>();
        return names.isEmpty() ? QString() : names.first()->property("text").toString();
    }
    QString periodText()
    {
        if (m_device == DeviceType::Desktop)
            return textOf(QStringLiteral("statsPeriodPickerText"));
        // Takes the visible chip and reads its value property; with no visible chip the text is
        // empty and a polling compare tries again.
        QQuickItem *chip = testing::firstVisible(window().contentItem(), QStringLiteral("statsUsagePeriodChip"));
        return chip ? chip->property("value").toString() : QString();
    }

private:
    QString m_language;
    DeviceType m_device;
};

} // namespace

class TestUsagePeriodFaces : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aMonthIsItsDays_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("label");
        // Same pattern as "Dec 2025", but with the Korean month name. Only the desktop row expects
        // it; the Korean phone row expects the English label.
        const QString december = QLocale(QStringLiteral("ko_KR")).toString(QDate(2025, 12, 1), QStringLiteral("MMM yyyy"));
        QTest::newRow("desktop, en") << DeviceType::Desktop << "en_US" << "Dec 2025";
        QTest::newRow("desktop, ko") << DeviceType::Desktop << "ko_KR" << december;
        QTest::newRow("handheld, en") << DeviceType::Mobile << "en_US" << "Dec 2025";
        QTest::newRow("handheld, ko") << DeviceType::Mobile << "ko_KR" << "Dec 2025";
    }
    void aMonthIsItsDays()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(QString, locale);
        QFETCH(QString, label);
        UsagePage f(deviceType, locale);
        QVERIFY(f.open());
        // The dates below are written out for 2025, and the picker goes back one year from the
        // clock's. With another year on the clock this line fails first and shows why.
        QCOMPARE(f.clock().now().date().year(), 2026);
        // Counted after open(), so requests sent while the page loaded cannot satisfy the wait
        // below. If there were 2 before the pick, the wait ends at 3.
        const qsizetype before = f.standin().requests("GET", kDailyUsage).size();
        QVERIFY(f.pickDecember());
        QTRY_VERIFY(f.standin().requests("GET", kDailyUsage).size() > before);
        // The list cannot be empty here, since its size has just exceeded an earlier count.
        const standin::Request daily = f.standin().requests("GET", kDailyUsage).constLast();
        QCOMPARE(daily.queryValue(QStringLiteral("timeRange")), QStringLiteral("custom"));
        QCOMPARE(daily.queryValue(QStringLiteral("startDate")), QStringLiteral("2025-12-01"));
        QCOMPARE(daily.queryValue(QStringLiteral("endDate")), QStringLiteral("2025-12-31"));
        // Both ends count: 1 to 31 December gives 31 bars. The compare polls because the answer
        // arrives after the request was seen.
        QTRY_COMPARE(f.days(), 31);
        QTRY_COMPARE(f.periodText(), label);
    }

    void theTopUserIsNamed_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<bool>("named");
        QTest::newRow("desktop, named") << DeviceType::Desktop << true;
        QTest::newRow("desktop, no names") << DeviceType::Desktop << false;
        QTest::newRow("handheld, named") << DeviceType::Mobile << true;
        QTest::newRow("handheld, no names") << DeviceType::Mobile << false;
    }
    void theTopUserIsNamed()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(bool, named);
        UsagePage f(deviceType, QStringLiteral("en_US"));
        auto &people = f.standin().data()[QStringLiteral("billing")]["people"];
        QStringList expected;
        for (auto &person : people) {
            if (!named)
                person["name"] = "";
            // Collects the one field that may be shown in this row. Without names the list holds
            // only e-mails, so a page showing anything else fails.
            expected.append(QString::fromStdString(person.value(named ? "name" : "email", "")));
        }
        QVERIFY(f.open());
        // Waits past the empty text and the dash, so neither can be taken for a user, even if a
        // person lacks the field and adds an empty entry to the list.
        QTRY_VERIFY(!f.topUser().isEmpty() && f.topUser() != u"—");
        // Any listed person is accepted, as the test checks which field is shown and not who ranks
        // first. On failure the shown text is printed.
        QVERIFY2(expected.contains(f.topUser()), qPrintable(f.topUser()));
    }
};

KESTRUM_REGISTER_TEST(TestUsagePeriodFaces)
#include "tst_usage_period_faces.moc"
