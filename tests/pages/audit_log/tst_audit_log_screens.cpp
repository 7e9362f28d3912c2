// The handheld audit log through the real shell on a phone over the
// stand-in: the menu, the overview with a resource's sheet, the activity
// log paged by a swipe, narrowed by a preset range, a resource type and a
// search that waits a second, a failed next page retried where it failed,
// and going back. The date-range sheet's taps, presets and Cancel on its
// state. Every screen looked at in both languages.

#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "widgets/handheld/handheld_touch.h"
#include "pages/audit_log/audit_date_range_sheet_state.h"
#include "pages/audit_log/date_range_utils.h"

#include <QPointingDevice>
#include <QQuickItem>
#include <QTest>
#include <QTimeZone>

using namespace kestrum;

namespace audit_screens {

const QString kLogs = QStringLiteral("/v1/permissions/audit-logs");
const QString kDistribution = QStringLiteral("/v1/permissions/audit-logs/action-distribution");
// The stand-in's recent events run from 9 to 14 January 2026: 12 of them in
// the week up to this morning.
const QDateTime kNow(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC);

class PhoneAudit : public testing::SignedInApp {
public:
    explicit PhoneAudit(const QString &locale)
        : SignedInApp({.deviceType = DeviceType::Mobile, .locale = locale})
        , m_lang(locale.left(2))
    {
        m_touch = QTest::createTouchDevice();
        clock().setNow(kNow);
    }

    bool openAuditLog()
    {
        if (!waitFor(QStringLiteral("homeScreen")) || !QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000))
            return false;
        const auto tabs = testing::itemsNamed(window().contentItem(), QStringLiteral("bottomTab"));
        return tabs.size() == 5 && tap(tabs.at(2)) && waitFor(QStringLiteral("settingMenuItem_auditLog"))
            && tap(find(QStringLiteral("settingMenuItem_auditLog"))) && waitFor(QStringLiteral("auditLogMenu"))
            && testing::waitUntilStill(window());
    }
    bool tap(QQuickItem *item)
    {
        if (!item || !item->isVisible())
            return false;
        window().grabWindow();
        const QPoint at = testing::centreOf(item);
        testing::tapByTouch(window(), at);
        return true;
    }
    bool tapNamed(const QString &name) { return waitFor(name) && tap(find(name)); }
    // A finger drawn up the item, from near its bottom to near its top.
    void swipeUp(QQuickItem *item)
    {
        window().grabWindow();
        const QPointF topLeft = item->mapToScene(QPointF(0, 0));
        const int x = int(topLeft.x() + item->width() / 2);
        const int bottom = int(topLeft.y() + item->height() * 0.9);
        const int top = int(topLeft.y() + item->height() * 0.1);
        QTest::touchEvent(&window(), m_touch).press(0, QPoint(x, bottom));
        for (int step = 1; step <= 10; ++step) {
            QTest::qWait(0);
            QTest::touchEvent(&window(), m_touch).move(0, QPoint(x, bottom - (bottom - top) * step / 10));
        }
        QTest::touchEvent(&window(), m_touch).release(0, QPoint(x, top));
    }
    void look(const QString &what)
    {
        testing::waitUntilStill(window(), {QStringLiteral("appLoading")});
        QVERIFY(!testing::grabScreenshot(window(), QStringLiteral("audit-%1-handheld-%2").arg(what, m_lang)).isEmpty());
    }
    QList<standin::Request> logRequests() { return standin().requests("GET", audit_screens::kLogs); }
    int rows() { return int(testing::itemsNamed(window().contentItem(), QStringLiteral("auditLogActivityItem")).size()); }

private:
    QString m_lang;
    QPointingDevice *m_touch = nullptr;
};

} // namespace audit_screens


class TestAuditLogScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void walk_data()
    {
        kestrum::testing::addLocaleRows();
    }

    // The overview, a resource's sheet, back to the menu at once, then the
    // activity log: its first page with an empty query, the next page by
    // a swipe, a preset range, a resource type and a search a second after
    // the last letter.
    void walk()
    {
        QFETCH(QString, locale);
        audit_screens::PhoneAudit f(locale);
        QVERIFY(f.openAuditLog());
        f.look(QStringLiteral("menu"));

        QVERIFY(f.tapNamed(QStringLiteral("auditLogMenuItem_overview")));
        QVERIFY(f.waitFor(QStringLiteral("auditLogResourceCard")));
        QCOMPARE(f.standin().requests("GET", audit_screens::kDistribution).size(), 1);
        if (locale.startsWith(u"en"))
            QCOMPARE(f.textOf(QStringLiteral("auditLogOverviewTotal")), QStringLiteral("Total: 312 actions"));
        QVERIFY(f.textOf(QStringLiteral("settingTitle")) != QString());
        f.look(QStringLiteral("overview"));
        QVERIFY(f.tap(f.find(QStringLiteral("auditLogResourceCard"))));
        QVERIFY(f.waitFor(QStringLiteral("auditLogResourceAction")));
        f.look(QStringLiteral("resource-sheet"));
        QVERIFY(f.tapNamed(QStringLiteral("auditLogResourceSheetClose")));
        QTRY_VERIFY(!f.find(QStringLiteral("auditLogResourceAction")));

        // Back shows the menu at once, without sliding.
        QVERIFY(f.tapNamed(QStringLiteral("settingTitleRow")));
        QTRY_VERIFY(f.find(QStringLiteral("auditLogMenu")));
        QVERIFY(!f.find(QStringLiteral("auditLogOverviewPage")));

        QVERIFY(f.tapNamed(QStringLiteral("auditLogMenuItem_activityLogs")));
        QTRY_COMPARE(f.logRequests().size(), 1);
        const standin::Request first = f.logRequests().last();
        QCOMPARE(first.queryValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(first.queryValue(QStringLiteral("take")), QStringLiteral("20"));
        for (const char *absent : {"resourceType", "startDate", "endDate", "keyword"})
            QVERIFY2(first.queryValue(QString::fromLatin1(absent)).isEmpty(), absent);
        QVERIFY(f.waitFor(QStringLiteral("auditLogActivityList")));
        QTRY_VERIFY(f.rows() > 0);
        QTRY_VERIFY(f.textOf(QStringLiteral("auditLogRecentTitle")).endsWith(QStringLiteral(" (312)")));
        f.look(QStringLiteral("activity"));

        // Swiped towards its end, the list asks for page 2 and keeps page 1.
        QQuickItem *list = f.find(QStringLiteral("auditLogActivityList"));
        QVERIFY(list);
        QTRY_VERIFY_WITH_TIMEOUT((f.swipeUp(list), f.logRequests().size() >= 2), 10000);
        QCOMPARE(f.logRequests().at(1).queryValue(QStringLiteral("page")), QStringLiteral("2"));
        QTRY_VERIFY(list->property("count").toInt() >= 40);

        // The last seven days, from the sheet's preset.
        QVERIFY(f.tapNamed(QStringLiteral("auditLogDateButton")));
        QVERIFY(f.tapNamed(QStringLiteral("auditLogDatePreset_last7")));
        QVERIFY(f.waitFor(QStringLiteral("auditLogDateApply")));
        f.look(QStringLiteral("date-sheet"));
        const qsizetype before = f.logRequests().size();
        QVERIFY(f.tapNamed(QStringLiteral("auditLogDateApply")));
        QTRY_COMPARE(f.logRequests().size(), before + 1);
        QTRY_VERIFY(!f.find(QStringLiteral("auditLogDatePreset_today")));
        const QDateTime local = audit_screens::kNow.toLocalTime();
        QCOMPARE(f.logRequests().last().queryValue(QStringLiteral("startDate")),
                 DateRangeUtils::formatDateForApi(DateRangeUtils::midnightOf(local.date().addDays(-6), local)));
        QCOMPARE(f.logRequests().last().queryValue(QStringLiteral("page")), QStringLiteral("1"));
        QTRY_VERIFY(f.textOf(QStringLiteral("auditLogRecentTitle")).endsWith(QStringLiteral(" (12)")));
        QCOMPARE(f.textOf(QStringLiteral("auditLogDateButtonText")),
                 local.date().addDays(-6).toString(QStringLiteral("dd/MM")) + QStringLiteral(" - ")
                     + local.date().toString(QStringLiteral("dd/MM/yyyy")));

        // One resource type, marked by the filter's dot.
        QVERIFY(!f.find(QStringLiteral("auditLogFilterDot")));
        QVERIFY(testing::waitUntilStill(f.window(), {QStringLiteral("appLoading")}));
        QVERIFY(f.tapNamed(QStringLiteral("auditLogFilterButton")));
        QVERIFY(f.waitFor(QStringLiteral("auditLogFilterOption_all")));
        QVERIFY(!f.find(QStringLiteral("auditLogFilterApply")));
        QVERIFY(f.tapNamed(QStringLiteral("auditLogFilterOption_document")));
        f.look(QStringLiteral("filter-sheet"));
        QVERIFY(f.tapNamed(QStringLiteral("auditLogFilterApply")));
        QTRY_VERIFY(!f.find(QStringLiteral("auditLogFilterOption_all")));
        QTRY_COMPARE(f.logRequests().last().queryValue(QStringLiteral("resourceType")), QStringLiteral("document"));
        QTRY_VERIFY(f.find(QStringLiteral("auditLogFilterDot")));
        f.look(QStringLiteral("filtered"));

        // Three letters, one request a second after the last.
        QQuickItem *search = f.find(QStringLiteral("auditLogSearchField"));
        QVERIFY(f.click(search));
        QTRY_VERIFY(search->hasActiveFocus());
        const qsizetype typed = f.logRequests().size();
        testing::typeText(f.window(), QStringLiteral("Upl"));
        f.clock().advance(999);
        testing::drainEvents();
        QCOMPARE(f.logRequests().size(), typed);
        f.clock().advance(1);
        QTRY_COMPARE(f.logRequests().size(), typed + 1);
        QCOMPARE(f.logRequests().last().queryValue(QStringLiteral("keyword")), QStringLiteral("Upl"));
        QCOMPARE(f.logRequests().last().queryValue(QStringLiteral("resourceType")), QStringLiteral("document"));
    }

    // The overview's figures come after it has slid in (a slow answer):
    // the keyboard, left on the page itself while it held no card, goes to
    // the first card as the cards come; where the person moved it since, it
    // stays.
    void keyboardLandsOnTheFirstCard_data()
    {
        QTest::addColumn<bool>("movedMeanwhile");
        QTest::newRow("left on the page") << false;
        QTest::newRow("moved back by Shift+Tab") << true;
    }
    void keyboardLandsOnTheFirstCard()
    {
        QFETCH(bool, movedMeanwhile);
        audit_screens::PhoneAudit f(QStringLiteral("en_US"));
        QVERIFY(f.openAuditLog());
        f.standin().faults().delay("GET", audit_screens::kDistribution, 3000);
        QVERIFY(f.tapNamed(QStringLiteral("auditLogMenuItem_overview")));
        QQuickItem *content = f.find(QStringLiteral("auditLogContent"));
        QVERIFY(content);
        QTRY_COMPARE(content->property("shown").toReal(), 1.0);
        if (f.find(QStringLiteral("auditLogResourceCard")))
            QSKIP("the answer came before the page had slid in");
        QCOMPARE(f.window().activeFocusItem(), f.find(QStringLiteral("auditLogOverviewPage")));
        QQuickItem *moved = nullptr;
        if (movedMeanwhile) {
            QTest::keyClick(&f.window(), Qt::Key_Backtab);
            moved = f.window().activeFocusItem();
            QVERIFY(moved && moved != f.find(QStringLiteral("auditLogOverviewPage")));
        }
        QTRY_VERIFY_WITH_TIMEOUT(f.find(QStringLiteral("auditLogResourceCard")), 20000);
        QQuickItem *focused = f.window().activeFocusItem();
        QVERIFY(focused);
        if (movedMeanwhile) {
            QCOMPARE(focused, moved);
        } else {
            QCOMPARE(focused->objectName(), QStringLiteral("auditLogResourceCard"));
            QCOMPARE(focused->property("index").toInt(), 0);
        }
    }

    void calendarKeepsItsPlace_data() { kestrum::testing::addLocaleRows(); }
    // Paging from a month of five weeks to one of six leaves the sheet's
    // height, so the month arrows stay under the finger; quick taps on an
    // arrow each turn a month.
    void calendarKeepsItsPlace()
    {
        QFETCH(QString, locale);
        audit_screens::PhoneAudit f(locale);
        QVERIFY(f.openAuditLog());
        QVERIFY(f.tapNamed(QStringLiteral("auditLogMenuItem_activityLogs")));
        QVERIFY(f.tapNamed(QStringLiteral("auditLogDateButton")));
        QVERIFY(f.waitFor(QStringLiteral("auditLogDateNextMonth")));
        QVERIFY(testing::waitUntilStill(f.window()));
        // Each arrow takes a finger over 40 by 40.
        for (const char *arrow : {"auditLogDatePreviousMonth", "auditLogDateNextMonth"}) {
            QQuickItem *item = f.find(QString::fromLatin1(arrow));
            const QRectF area = item->mapRectToScene(item->boundingRect());
            QVERIFY2(area.width() >= 40 && area.height() >= 40, arrow);
        }
        const auto arrowAt = [&f] {
            return f.find(QStringLiteral("auditLogDatePreviousMonth"))->mapToScene(QPointF(0, 0));
        };
        QCOMPARE(f.textOf(QStringLiteral("auditLogDateMonthTitle")), QStringLiteral("January 2026"));
        const QPointF first = arrowAt();
        for (const QString &month : {QStringLiteral("February 2026"), QStringLiteral("March 2026")}) {
            QVERIFY(f.tapNamed(QStringLiteral("auditLogDateNextMonth")));
            QTRY_COMPARE(f.textOf(QStringLiteral("auditLogDateMonthTitle")), month);
            QVERIFY(testing::waitUntilStill(f.window()));
            QCOMPARE(arrowAt(), first);
        }
        QVERIFY(f.find(QStringLiteral("auditLogDateDay_2026-04-05")));
        QVERIFY(!f.find(QStringLiteral("auditLogDateDay_2026-04-06")));
        f.look(QStringLiteral("date-sheet-six-weeks"));
        QVERIFY(f.tapNamed(QStringLiteral("auditLogDatePreviousMonth")));
        QTRY_COMPARE(f.textOf(QStringLiteral("auditLogDateMonthTitle")), QStringLiteral("February 2026"));
        QVERIFY(testing::waitUntilStill(f.window()));
        QCOMPARE(arrowAt(), first);
        QVERIFY(!f.find(QStringLiteral("auditLogDateDay_2026-03-02")));

        // The first day brings Cancel and Apply and leaves the days where
        // they were, so the next tap takes the day under the finger.
        const auto dayAt = [&f](const QString &day) {
            return f.find(QStringLiteral("auditLogDateDay_") + day)->mapToScene(QPointF(0, 0));
        };
        const QPointF tenth = dayAt(QStringLiteral("2026-02-10"));
        QVERIFY(f.tapNamed(QStringLiteral("auditLogDateDay_2026-02-10")));
        QVERIFY(f.waitFor(QStringLiteral("auditLogDateApply")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QCOMPARE(dayAt(QStringLiteral("2026-02-10")), tenth);
        QCOMPARE(arrowAt(), first);
        f.look(QStringLiteral("date-sheet-first-day"));
        QVERIFY(f.tapNamed(QStringLiteral("auditLogDateDay_2026-02-17")));
        QTRY_VERIFY(testing::propertyOf(f.find(QStringLiteral("auditLogDateDay_2026-02-17")), "checked").toBool());
        QVERIFY(f.find(QStringLiteral("auditLogDateDay_2026-02-10"))->property("checked").toBool());
        QVERIFY(!f.find(QStringLiteral("auditLogDateDay_2026-02-16"))->property("checked").toBool());

        // Eleven quick taps on the month arrow, which Qt Quick takes in
        // pairs as double taps, go back eleven months.
        QVERIFY(testing::waitUntilStill(f.window()));
        const QPoint back = testing::centreOf(f.find(QStringLiteral("auditLogDatePreviousMonth")));
        for (int tap = 0; tap < 11; ++tap) {
            QTest::touchEvent(&f.window(), testing::touchScreen()).press(0, back, &f.window());
            QTest::touchEvent(&f.window(), testing::touchScreen()).release(0, back, &f.window());
        }
        QTRY_COMPARE(f.textOf(QStringLiteral("auditLogDateMonthTitle")), QStringLiteral("March 2025"));
        QVERIFY(testing::waitUntilStill(f.window()));
        QCOMPARE(f.textOf(QStringLiteral("auditLogDateMonthTitle")), QStringLiteral("March 2025"));
        f.look(QStringLiteral("date-sheet-quick-taps"));
    }

    // A next page that fails keeps the rows with the error and its Retry
    // under them; the Retry asks for that same page again.
    void failedNextPageIsRetried_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void failedNextPageIsRetried()
    {
        QFETCH(QString, locale);
        audit_screens::PhoneAudit f(locale);
        QVERIFY(f.openAuditLog());
        QVERIFY(f.tapNamed(QStringLiteral("auditLogMenuItem_activityLogs")));
        QTRY_COMPARE(f.logRequests().size(), 1);
        QVERIFY(f.waitFor(QStringLiteral("auditLogActivityList")));
        QQuickItem *list = f.find(QStringLiteral("auditLogActivityList"));
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 20);
        f.standin().faults().failWith("GET", audit_screens::kLogs, 500);
        QTRY_VERIFY_WITH_TIMEOUT((f.swipeUp(list), f.logRequests().size() == 2), 10000);
        QVERIFY(f.waitFor(QStringLiteral("auditLogMoreRetry")));
        QCOMPARE(list->property("count").toInt(), 20);
        QVERIFY(!f.find(QStringLiteral("auditLogActivityError")));
        // Further swipes ask nothing while the failure shows.
        f.swipeUp(list);
        testing::drainEvents();
        QCOMPARE(f.logRequests().size(), 2);
        // A touch on a list still moving from the swipe stops it and
        // presses nothing.
        QVERIFY(testing::waitUntilStill(f.window()));
        f.look(QStringLiteral("next-page-failed"));
        QVERIFY(f.tapNamed(QStringLiteral("auditLogMoreRetry")));
        QTRY_COMPARE(f.logRequests().size(), 3);
        QCOMPARE(f.logRequests().last().queryValue(QStringLiteral("page")), QStringLiteral("2"));
        QTRY_COMPARE(list->property("count").toInt(), 40);
        QVERIFY(!f.find(QStringLiteral("auditLogMoreRetry")));
        f.look(QStringLiteral("next-page-retried"));
    }
};

// The date-range sheet's pending choice: taps on days, presets matched back,
// Cancel, and the weeks of a month.
class TestAuditDateRangeSheet : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::ApiTestEnv> m_env;
    std::unique_ptr<AuditDateRangeSheetState> m_sheet;

    QString isoDay(int day) const { return QDate(2025, 5, day).toString(Qt::ISODate); }
    QDate chosen(const char *property) const { return m_sheet->property(property).toDateTime().date(); }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<testing::ApiTestEnv>(testing::ApiTestEnv::Options{.fakeClock = true});
        m_env->clock().setNow(QDateTime(QDate(2025, 5, 20), QTime(10, 0)));
        m_sheet = std::make_unique<AuditDateRangeSheetState>(m_env->container());
    }
    void cleanup()
    {
        m_sheet.reset();
        m_env.reset();
    }

    // Each tap after the first moves the far end; before the start it moves
    // the start; on the start it makes a single day again.
    void tapsFormARange()
    {
        m_sheet->begin(QVariant(), QVariant());
        QVERIFY(!m_sheet->hasChanges());
        const struct {
            int tapped, first, last;
        } taps[] = {{12, 12, 12}, {15, 12, 15}, {10, 10, 12}, {20, 10, 20}, {10, 10, 10}};
        for (const auto &tap : taps) {
            m_sheet->tapDay(isoDay(tap.tapped));
            QCOMPARE(chosen("chosenStart"), QDate(2025, 5, tap.first));
            QCOMPARE(chosen("chosenEnd"), QDate(2025, 5, tap.last));
            QCOMPARE(m_sheet->property("chosenStart").toDateTime().time(), QTime(0, 0));
            QCOMPARE(m_sheet->property("chosenEnd").toDateTime().time(), QTime(23, 59, 59));
        }
        QVERIFY(m_sheet->hasChanges());
        QVERIFY(m_sheet->canApply());
    }

    // A preset's check goes as soon as days are tapped, even the same days.
    void presetsAndTaps()
    {
        m_sheet->begin(QVariant(), QVariant());
        m_sheet->selectPreset(QStringLiteral("last7"));
        QCOMPARE(chosen("chosenStart"), QDate(2025, 5, 14));
        QCOMPARE(chosen("chosenEnd"), QDate(2025, 5, 20));
        QVERIFY(m_sheet->presets().at(2).toMap().value(QStringLiteral("checked")).toBool());
        m_sheet->tapDay(isoDay(20));
        m_sheet->tapDay(isoDay(14));
        for (const QVariant &preset : m_sheet->presets())
            QVERIFY(!preset.toMap().value(QStringLiteral("checked")).toBool());
    }

    // Opened with the range of "last30": the month of its start, its check,
    // no changes; Cancel after a change restores it.
    void opensWithARangeAndCancels()
    {
        const DateTimeRange last30 = DateRangeUtils::getDateRangeForPreset(QStringLiteral("last30days"),
                                                                           m_env->clock().now().toLocalTime());
        m_sheet->begin(last30.start, last30.end);
        QVERIFY(m_sheet->opensWithRange());
        QCOMPARE(m_sheet->monthTitle(), QStringLiteral("April 2025"));
        QVERIFY(m_sheet->presets().at(3).toMap().value(QStringLiteral("checked")).toBool());
        QVERIFY(!m_sheet->hasChanges());
        m_sheet->tapDay(isoDay(25));
        QVERIFY(m_sheet->hasChanges());
        m_sheet->cancel();
        QVERIFY(!m_sheet->hasChanges());
        QCOMPARE(chosen("chosenStart"), QDate(2025, 4, 21));
        QVERIFY(m_sheet->presets().at(3).toMap().value(QStringLiteral("checked")).toBool());
        QCOMPARE(m_sheet->monthTitle(), QStringLiteral("April 2025"));
    }

    void weeksOfAMonth_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QDate>("firstCell");
        QTest::addColumn<int>("cells");
        // June 2025 begins on a Sunday and has 30 days: six weeks.
        QTest::newRow("first day a Sunday") << QDate(2025, 6, 1) << QDate(2025, 5, 26) << 42;
        // March 2026 begins on a Sunday and has 31 days.
        QTest::newRow("31 days from a Sunday") << QDate(2026, 3, 1) << QDate(2026, 2, 23) << 42;
        // February 2027 begins on a Monday and has 28 days: four weeks, shown as five.
        QTest::newRow("February from a Monday") << QDate(2027, 2, 1) << QDate(2027, 2, 1) << 35;
        QTest::newRow("May 2025") << QDate(2025, 5, 1) << QDate(2025, 4, 28) << 35;
    }
    void weeksOfAMonth()
    {
        QFETCH(QDate, month);
        QFETCH(QDate, firstCell);
        QFETCH(int, cells);
        const QList<QDate> days = AuditDateRangeSheetState::calendarDays(month);
        QCOMPARE(days.size(), cells);
        QCOMPARE(days.first(), firstCell);
        QCOMPARE(days.first().dayOfWeek(), 1);
        QVERIFY(days.contains(QDate(month.year(), month.month(), month.daysInMonth())));
    }

    void monthsPage()
    {
        m_sheet->begin(QVariant(), QVariant());
        QCOMPARE(m_sheet->monthTitle(), QStringLiteral("May 2025"));
        for (int i = 0; i < 5; ++i)
            m_sheet->previousMonth();
        QCOMPARE(m_sheet->monthTitle(), QStringLiteral("December 2024"));
        m_sheet->nextMonth();
        QCOMPARE(m_sheet->monthTitle(), QStringLiteral("January 2025"));
    }
};

KESTRUM_REGISTER_TEST(TestAuditLogScreens)
KESTRUM_REGISTER_TEST(TestAuditDateRangeSheet)
#include "tst_audit_log_screens.moc"
