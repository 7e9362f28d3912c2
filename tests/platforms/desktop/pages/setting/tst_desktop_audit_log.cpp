// The desktop audit-log page: paging figures, entry ages, the filter and
// date choices and what they send, the search pause, the error with Retry,
// and the page through the real shell (filter by type and a custom range,
// page to the end) in both languages.

#include "generated/l10n.h"
#include "generated/locale_controller.h"
#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/audit_log/audit_log_provider.h"
#include "platforms/desktop/pages/setting/audit_log/desktop_audit_log_content_state.h"
#include "platforms/desktop/pages/setting/desktop_setting_screen_state.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace kestrum;
using namespace kestrum::testing;
using standin::Json;

namespace {

// Only requests to exactly this path count as log requests: the overview's request goes to a
// longer path below it and leaves logRequests() at 1 after the first load.
const QString kLogs = QStringLiteral("/v1/permissions/audit-logs");

// A page state over the stand-in on the fake clock, with its first page in.
class PageFixture {
public:
    // The page is built over the container of a fake-clock environment, so tests can step through
    // the search pause and know what "today" is.
    PageFixture()
        : env({.fakeClock = true})
        , page(env.container())
    {
    }
    // Waits for both first answers, the log's and the overview's. A test that starts earlier could
    // take a late first answer for the effect of its own action.
    bool loaded()
    {
        return env.settle([this] { return page.showsRows() && page.showsOverview(); });
    }
    int logRequests() { return env.count("GET", kLogs); }
    // Reads the newest request of any path, so a test first waits until logRequests() has gone up
    // and then looks at what was sent.
    QString sent(const char *key) { return env.last().queryValue(QString::fromLatin1(key)); }
    // Counts the values of the key rather than reading one, so a key that was left out is told
    // apart from a key sent with a blank value.
    bool sends(const char *key) { return env.last().queryValues(QString::fromLatin1(key)).size() > 0; }

    // Must stay declared before the page: members are built in this order and destroyed in
    // reverse, so the container outlives the page state that was made from it.
    ApiTestEnv env;
    DesktopAuditLogContentState page;
};

// Drives the audit-log page inside the signed-in app, finding items by object name. Most helpers
// first call grabWindow() to have a frame made, because item positions read before that can still
// be those of the old layout. Positions are taken in scene coordinates and used as window
// coordinates for the mouse events.
class AuditScreen : public SignedInApp {
public:
    explicit AuditScreen(const QString &locale)
        : SignedInApp({.locale = locale})
    {
    }

    bool openAuditLog()
    {
        if (!openDestination(QStringLiteral("settings"), QStringLiteral("desktopSettingsContent")))
            return false;
        // The menu item's name ends in the integer value of the enum entry, so it follows the enum
        // if its entries are reordered.
        click(find(QStringLiteral("settingMenuItem_%1").arg(int(DesktopSettingScreenState::AuditLog))));
        // The row and the card come from two separate requests, so one being there says nothing
        // about the other.
        return QTest::qWaitFor([this] { return find(QStringLiteral("auditLogRow_0")) && find(QStringLiteral("resourceCard_document")); }, 10000);
    }
    // Scrolls the page to its end, where the page row is.
    void scrollToEnd()
    {
        QQuickItem *scroller = find(QStringLiteral("auditLogScroller"));
        // Columns place their items when the next frame is made.
        window().grabWindow();
        // A scroller still in motion would move on from the position set below.
        QVERIFY(QTest::qWaitFor([scroller] { return !scroller->property("moving").toBool(); }, 5000));
        // The furthest scroll position is the content height less the visible height: 2000 of
        // content in a view of 700 gives 1300. Content shorter than the view gives a negative
        // number, which the next line raises to 0.
        const qreal end = scroller->property("contentHeight").toReal() - scroller->height();
        scroller->setProperty("contentY", std::max<qreal>(0, end));
        window().grabWindow();
    }
    // Clicks near the left or right edge of an item, by turns, so that
    // two clicks in a row are never one double click.
    bool clickAside(const QString &name, int turn)
    {
        window().grabWindow();
        QQuickItem *item = find(name);
        if (!item)
            return false;
        // Odd turns hit 6 pixels in from the left edge, even turns 6 pixels in from the right: an
        // item 40 wide is clicked at 6, then at 34. Callers pass a counter that grows by one per
        // click.
        const QPointF at = item->mapToScene(QPointF(turn % 2 ? 6 : item->width() - 6, item->height() / 2));
        QTest::mouseClick(&window(), Qt::LeftButton, {}, at.toPoint());
        return true;
    }
    bool shown(const QString &name)
    {
        // An item that does not exist counts as not shown, so waiting for !shown() works for a
        // panel that is hidden and for one that is unloaded.
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    // Turns the mouse wheel over the page, a notch at a time, until `name`
    // lies wholly inside the window with its bottom edge in the lowest
    // `band` pixels, as a person scrolls to a button near the window's edge.
    bool wheelUntilNearBottom(const QString &name, qreal band)
    {
        QQuickItem *scroller = find(QStringLiteral("auditLogScroller"));
        const QPointF over = scroller->mapToScene(QPointF(scroller->width() / 2, scroller->height() / 2));
        // The limit of 40 notches ends the search when the item can't reach the band, for instance
        // because the page is too short to scroll that far.
        for (int notch = 0; notch < 40; ++notch) {
            window().grabWindow();
            QQuickItem *item = find(name);
            if (!item)
                return false;
            const qreal bottom = item->mapToScene(QPointF(0, item->height())).y();
            // The target is a strip that ends 4 pixels above the window's lower edge. With a
            // window 768 high and a band of 120, the item's bottom must lie between 648 and 764.
            if (bottom <= window().height() - 4 && bottom >= window().height() - band)
                return true;
            // An item too low needs the page scrolled down, which is a negative angle; one too
            // high needs it scrolled back up. 120 is the angle of one notch of a common wheel.
            QWheelEvent wheel(over, window().mapToGlobal(over), QPoint(), QPoint(0, bottom > window().height() - 4 ? -120 : 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&window(), &wheel);
            // The wheel may start a scroll animation, and a position measured in the middle of it
            // would make the next notch overshoot.
            if (!QTest::qWaitFor([scroller] { return !scroller->property("moving").toBool(); }, 5000))
                return false;
        }
        return false;
    }
    // The state object is a child of the page's content item and belongs to it, so the pointer is
    // good only while the page is open. Null means the page was not found.
    DesktopAuditLogContentState *page()
    {
        QQuickItem *content = find(QStringLiteral("desktopAuditLogContent"));
        return content ? content->findChild<DesktopAuditLogContentState *>() : nullptr;
    }
    // Clicks a month arrow of the range calendar until it shows `month`.
    bool showMonth(QDate month)
    {
        QQuickItem *calendar = find(QStringLiteral("rangeCalendar"));
        // 240 clicks reach twenty years either way. The counter also serves as the turn for
        // clickAside(), and a calendar that was not found skips the loop and gives false.
        for (int guard = 0; calendar && guard < 240; ++guard) {
            const QDate shown = calendar->property("displayMonth").toDate();
            if (shown.year() == month.year() && shown.month() == month.month())
                return true;
            // Whole dates are compared, but the months differ by now, so the day has no say in the
            // direction.
            if (!clickAside(shown > month ? QStringLiteral("previousMonth") : QStringLiteral("nextMonth"), guard))
                return false;
            // Reading the month again before the click has taken effect would cause one click too
            // many and step past the goal.
            if (!QTest::qWaitFor([&] { return calendar->property("displayMonth").toDate() != shown; }, 2000))
                return false;
        }
        return false;
    }
    // The events of the fixture of `type` between two local days.
    int eventsOf(const QString &type, QDate first, QDate last)
    {
        const QDateTime from(first, QTime(0, 0));
        const QDateTime to(last, QTime(23, 59, 59));
        int count = 0;
        for (const char *document : {"organization", "audit"}) {
            // The fixture keeps its events in two documents under different keys: "auditLogs" in
            // "organization" and "events" in "audit". The first letter of the document's name
            // picks the key.
            const Json &list = standin().data()[QString::fromLatin1(document)][std::string(*document == 'a' ? "events" : "auditLogs")];
            for (const Json &event : list) {
                // The comparison is between moments in time, so an event stored in UTC is still
                // judged by the local days.
                const QDateTime at = QDateTime::fromString(QString::fromStdString(event.value("createdAt", "")), Qt::ISODateWithMs);
                if (event.value("resourceType", "") == type.toStdString() && at >= from && at <= to)
                    ++count;
            }
        }
        return count;
    }
};

} // namespace

class TestDesktopAuditLog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // For the tests that check English texts without the shell; those that run the shell pass
    // their locale to AuditScreen.
    void initTestCase() { S::load(QStringLiteral("en_US")); }

    void paging_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("range");
        // An empty log still has one page, and its range reads from 1 to 0.
        QTest::newRow("no rows") << qint64(0) << 1 << 1 << "1-0 of 0";
        QTest::newRow("seven rows") << qint64(7) << 1 << 1 << "1-7 of 7";
        QTest::newRow("ten rows") << qint64(10) << 1 << 1 << "1-10 of 10";
        // 25 rows make two full pages and a third of five rows, so the range ends at the total and
        // not at 30.
        QTest::newRow("last of three") << qint64(25) << 3 << 3 << "21-25 of 25";
        // 100000 rows would fill 10000 pages, but the count stops at 9999. That page starts at
        // 9998 * 10 + 1 = 99981 and ends at 99990, short of the total.
        QTest::newRow("capped") << qint64(100000) << 9999 << 9999 << "99981-99990 of 100000";
    }
    void paging()
    {
        QFETCH(qint64, total);
        QFETCH(int, page);
        QFETCH(int, pages);
        QFETCH(QString, range);
        QCOMPARE(DesktopAuditLogContentState::pageCount(total), pages);
        QCOMPARE(DesktopAuditLogContentState::rangeTextOf(page, total), range);
    }

    void entryAges_data()
    {
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("text");
        QTest::newRow("59 seconds") << qint64(59) << "Just now";
        // A negative age, as when the server's clock runs ahead, is treated like a fresh entry.
        QTest::newRow("in the future") << qint64(-3600) << "Just now";
        QTest::newRow("61 seconds") << qint64(61) << "1 minute ago";
        QTest::newRow("59 minutes") << qint64(59 * 60) << "59 minutes ago";
        // Ages are cut down to whole units, not rounded: 119 minutes are one full hour.
        QTest::newRow("119 minutes") << qint64(119 * 60) << "1 hour ago";
        QTest::newRow("23 hours") << qint64(23 * 3600) << "23 hours ago";
        // 30 hours hold one full day, which has a word of its own instead of a count.
        QTest::newRow("30 hours") << qint64(30 * 3600) << "Yesterday";
        QTest::newRow("6 days 23 hours") << qint64(6 * 86400 + 23 * 3600) << "6 days ago";
        // From seven full days on, the date takes the place of the age: 15 January less 7 days is
        // 8 January.
        QTest::newRow("7 days") << qint64(7 * 86400) << "Jan 8, 2026";
    }
    void entryAges()
    {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, text);
        // Passing the present moment in keeps the rows independent of the machine's clock. 09:00
        // UTC, seven days back, is 8 January in any zone from nine hours behind UTC to fourteen
        // ahead.
        const QDateTime now(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC);
        const QString created = now.addSecs(-secondsAgo).toString(Qt::ISODateWithMs);
        QCOMPARE(DesktopAuditLogContentState::formatLogTimestamp(created, now), text);
        // A missing or unreadable time gives no text at all, rather than "Just now".
        QCOMPARE(DesktopAuditLogContentState::formatLogTimestamp(QString(), now), QString());
        QCOMPARE(DesktopAuditLogContentState::formatLogTimestamp(QStringLiteral("soon"), now), QString());
    }

    // The page asks for the overview, then page 1 of ten rows; every filter
    // change asks for page 1 again with the filter; "All" is no filter.
    void filtersGoOutWithPageOne()
    {
        PageFixture f;
        QVERIFY(f.loaded());
        QCOMPARE(f.logRequests(), 1);
        QCOMPARE(f.sent("take"), QStringLiteral("10"));
        QVERIFY(!f.page.canGoPrevious());
        QVERIFY(f.page.canGoNext());
        f.page.nextPage();
        // The count goes up when the request is made and the rows show once it is answered, so
        // both are waited for.
        QVERIFY(f.env.settle([&] { return f.logRequests() == 2 && f.page.showsRows(); }));
        QCOMPARE(f.sent("page"), QStringLiteral("2"));
        // Page 2 starts at (2 - 1) * 10 + 1 = 11.
        QCOMPARE(f.page.rangeText(), QStringLiteral("11-20 of 312"));

        // Applied while page 2 is on show, so the "1" checked below proves that the filter puts
        // the page back.
        f.page.applyResourceType(QStringLiteral("tag"));
        QVERIFY(f.env.settle([&] { return f.logRequests() == 3 && f.page.showsRows(); }));
        QCOMPARE(f.sent("page"), QStringLiteral("1"));
        QCOMPARE(f.sent("resourceType"), QStringLiteral("tag"));
        QVERIFY(f.page.filterActive());
        // The selected option: the last row's second cell.
        const auto &options = static_cast<const AuditLogCardModel &>(*f.page.filterOptions());
        QCOMPARE(options.valueAt(16, "selected").toBool(), true);
        QCOMPARE(options.valueAt(4, "selected").toBool(), false);

        f.page.applyResourceType(QStringLiteral("all"));
        QVERIFY(f.env.settle([&] { return f.logRequests() == 4; }));
        QVERIFY(!f.sends("resourceType"));
        QVERIFY(!f.page.filterActive());
        // The reference taken before is still the model in use, and the mark has moved back to the
        // "all" option at 4.
        QCOMPARE(options.valueAt(4, "selected").toBool(), true);

        f.page.choosePreset(QStringLiteral("last7days"));
        QVERIFY(f.env.settle([&] { return f.logRequests() == 5; }));
        // The range is worked out from the fake clock, turned to local time because the presets
        // mean the user's days.
        const QDateTime now = f.env.clock().now().toLocalTime();
        // Today is one of the seven days, hence 6 days back: on the 15th the range runs from the
        // 9th at 00:00 to the 15th at 23:59:59.
        QCOMPARE(f.sent("startDate"),
                 DateRangeUtils::formatDateForApi(QDateTime(now.date().addDays(-6), QTime(0, 0))));
        QCOMPARE(f.sent("endDate"), DateRangeUtils::formatDateForApi(QDateTime(now.date(), QTime(23, 59, 59))));
        QVERIFY(f.page.showsDateClear());

        // Asking for the custom range opens the dialog and sends nothing.
        QSignalSpy dialog(&f.page, &DesktopAuditLogContentState::customRangeRequested);
        // The panel is opened first so that the check on dateOpen() below shows that asking for
        // the custom range closes it.
        f.page.toggleDate();
        f.page.openCustomRange();
        QCOMPARE(dialog.count(), 1);
        QVERIFY(!f.page.dateOpen());
        // Lets queued work run before counting; without it a request still waiting in the event
        // loop would go unnoticed.
        drainEvents();
        QCOMPARE(f.logRequests(), 5);

        f.page.clearRange();
        QVERIFY(f.env.settle([&] { return f.logRequests() == 6; }));
        QVERIFY(!f.sends("startDate"));
        QCOMPARE(f.page.dateButtonLabel(), QStringLiteral("Date"));
    }

    // One request 600 ms after the last keystroke; blanks are sent as
    // typed, an emptied field sends no keyword.
    void searchWaitsForAPause()
    {
        PageFixture f;
        QVERIFY(f.loaded());
        f.page.setSearchText(QStringLiteral("u"));
        f.env.clock().advance(300);
        f.page.setSearchText(QStringLiteral("up"));
        // This is 599 ms after the second keystroke but 899 ms after the first, so a pause that
        // was not started anew by the second would have ended by now.
        f.env.clock().advance(599);
        drainEvents();
        QCOMPARE(f.logRequests(), 1);
        // The 600th millisecond. The single request carries the whole text, and none was made for
        // "u" alone.
        f.env.clock().advance(1);
        QVERIFY(f.env.settle([&] { return f.logRequests() == 2; }));
        QCOMPARE(f.sent("keyword"), QStringLiteral("up"));
        f.page.setSearchText(QStringLiteral("  "));
        QVERIFY(f.env.settle([&] { return f.logRequests() == 3; }));
        QCOMPARE(f.sent("keyword"), QStringLiteral("  "));
        f.page.setSearchText(QString());
        QVERIFY(f.env.settle([&] { return f.logRequests() == 4; }));
        QVERIFY(!f.sends("keyword"));
    }

    // Without a distribution the overview takes no room, and the log still
    // loads.
    void failedOverviewShowsNothing()
    {
        // PageFixture doesn't fit here: its page sends the first requests as it is built, and the
        // fault has to be in place before that.
        ApiTestEnv env({.fakeClock = true});
        env.standin().faults().failWith("GET", QStringLiteral("/v1/permissions/audit-logs/action-distribution"), 500);
        DesktopAuditLogContentState page(env.container());
        QVERIFY(env.settle([&] { return page.showsRows(); }));
        QVERIFY(!page.showsOverview());
        // The placeholder must go as well, or the failure would look like a load that never ends.
        QVERIFY(!page.showsOverviewSkeleton());
        QCOMPARE(page.resourceCards()->rowCount(), 0);
    }

    // A failed page shows the error, not an empty log; Retry asks for the
    // same page, and the rows come back.
    void failedPageShowsErrorWithRetry()
    {
        PageFixture f;
        QVERIFY(f.loaded());
        // Set after the first page is in, so it is the request for page 2 that fails.
        f.env.standin().faults().failWith("GET", kLogs, 500);
        f.page.nextPage();
        QVERIFY(f.env.settle([&] { return f.page.showsError(); }));
        QVERIFY(!f.page.showsEmpty());
        QVERIFY(!f.page.showsRows());
        // The page number moves on although the load failed, which is how Retry knows to ask for
        // page 2 and not for page 1.
        QCOMPARE(f.page.currentPage(), 2);
        // No fault is cleared before this call: the test relies on failWith() spoiling a single
        // request.
        f.page.retry();
        QVERIFY(f.env.settle([&] { return f.page.showsRows(); }));
        QCOMPARE(f.sent("page"), QStringLiteral("2"));
    }

    // One panel at a time; a button closes its own panel. The filter panel
    // stays inside the window.
    void panels()
    {
        PageFixture f;
        f.page.toggleDate();
        f.page.toggleFilter();
        QVERIFY(f.page.filterOpen());
        QVERIFY(!f.page.dateOpen());
        f.page.toggleFilter();
        QVERIFY(!f.page.filterOpen());
        // The result is the panel's distance from the window's right edge, which lines it up with
        // the button's right side: 1366 - (1200 + 34) = 132.
        QCOMPARE(DesktopAuditLogContentState::filterPanelRight(1366, 1200, 34), 132.0);
        // Lining up would give 1366 - 200 - 34 = 1132 and push the panel out on the left, so the
        // distance is held at 706, which leaves 660 for the panel.
        QCOMPARE(DesktopAuditLogContentState::filterPanelRight(1366, 200, 34), 706.0);
        QCOMPARE(DesktopAuditLogContentState::filterPanelRight(1366, 0, 34), 706.0);
        // Lining up would give 66, but a window 600 wide has no 660 to leave, so the distance
        // drops to 0.
        QCOMPARE(DesktopAuditLogContentState::filterPanelRight(600, 500, 34), 0.0);
    }

    void panelTop_data()
    {
        QTest::addColumn<qreal>("buttonTop");
        QTest::addColumn<qreal>("panelHeight");
        QTest::addColumn<qreal>("top");
        // Below the button: 300 + 34 + 6 = 340, and the panel ends at 540.
        QTest::newRow("room below") << qreal(300) << qreal(200) << qreal(340);
        // 528 + 34 + 6 = 568, and with 200 more the panel ends at exactly 768, which still counts
        // as fitting.
        QTest::newRow("just fits below") << qreal(528) << qreal(200) << qreal(568);
        // Below, the panel would end at 940, so it goes above the button: 700 - 6 - 200 = 494.
        QTest::newRow("above at the lower edge") << qreal(700) << qreal(200) << qreal(494);
        // Below, it would end at 840, and above it would start at -206. It is set against the
        // lower edge instead: 768 - 500 = 268, over the button.
        QTest::newRow("no room either side") << qreal(300) << qreal(500) << qreal(268);
        // Set against the lower edge it would start at -132, so it is held at 0 and runs out at
        // the bottom.
        QTest::newRow("taller than the window") << qreal(300) << qreal(900) << qreal(0);
    }
    // Panels open 6 below their 34-high button in a 768-high window, above
    // it when they do not fit below, and else as far in as it takes.
    void panelTop()
    {
        QFETCH(qreal, buttonTop);
        QFETCH(qreal, panelHeight);
        QFETCH(qreal, top);
        QCOMPARE(DesktopAuditLogContentState::panelY(768, buttonTop, 34, panelHeight), top);
    }

    // A workspace switch puts the page's own choices back too.
    void resetClearsChoices()
    {
        PageFixture f;
        QVERIFY(f.loaded());
        f.page.applyResourceType(QStringLiteral("document"));
        f.page.choosePreset(QStringLiteral("today"));
        f.page.selectResource(QStringLiteral("document"));
        // The page state lives through the reset and must clear itself. The checks follow without
        // a wait, so the choices and the old rows have to be gone as soon as the call returns.
        f.env.container().resetScope(core::Scope::Workspace);
        QVERIFY(!f.page.filterActive());
        QVERIFY(!f.page.hasDateRange());
        QVERIFY(!f.page.showsDetail());
        QVERIFY(!f.page.showsRows());
        QCOMPARE(f.page.currentPage(), 1);
    }

    // The range dialog lies over the resource cards: its month arrows turn
    // the month and nothing under them opens, and the dialog stays where it
    // opened while the months' rows change.
    void rangeDialogKeepsItsClicks()
    {
        AuditScreen f(QStringLiteral("en_US"));
        QVERIFY(f.openAuditLog());
        DesktopAuditLogContentState *page = f.page();
        QVERIFY(page);
        QVERIFY(waitUntilStill(f.window()));
        // Where the page is scrolled to decides what lies beneath the dialog; the search for a
        // card further down depends on it.
        QVERIFY(f.wheelUntilNearBottom(QStringLiteral("auditLogDateButton"), 200));
        QVERIFY(f.click(QStringLiteral("auditLogDateButton")));
        QTRY_VERIFY(f.shown(QStringLiteral("auditLogDatePanel")));
        QVERIFY(f.click(QStringLiteral("dateCustomRange")));
        QTRY_VERIFY(f.shown(QStringLiteral("rangeCalendar")));
        QVERIFY(waitUntilStill(f.window()));

        QQuickItem *arrow = f.find(QStringLiteral("previousMonth"));
        QQuickItem *dialog = f.find(QStringLiteral("auditLogRangeDialogCard"));
        QVERIFY(arrow && dialog);
        const QPoint at = centreOf(arrow);
        QQuickItem *under = nullptr;
        const AuditLogCardModel &cards = static_cast<const AuditLogCardModel &>(*page->resourceCards());
        for (int row = 0; row < cards.rowCount(); ++row) {
            QQuickItem *card = f.find(QStringLiteral("resourceCard_") + cards.valueAt(row, "resourceType").toString());
            // The arrow's centre is turned into the card's own coordinates, so the test holds
            // wherever the card has been scrolled to.
            if (card && card->contains(card->mapFromScene(at)))
                under = card;
        }
        // A precondition, not the point of the test: with no card beneath the arrow, the checks
        // that no detail opens would pass without proving anything.
        QVERIFY2(under, "a resource card lies under the month arrow");
        const QPointF placed = dialog->mapToScene(QPointF(0, 0));
        QQuickItem *calendar = f.find(QStringLiteral("rangeCalendar"));
        for (int turn = 0; turn < 4; ++turn) {
            const QDate shown = calendar->property("displayMonth").toDate();
            QVERIFY(f.clickAside(QStringLiteral("previousMonth"), turn));
            QTRY_VERIFY(calendar->property("displayMonth").toDate() != shown);
            // Gives a click that fell through to the card time to open its detail before the check
            // that none did.
            drainEvents();
            QVERIFY(!page->showsDetail());
            // The new month's rows are laid out with this frame; comparing the position earlier
            // would miss a dialog that moves.
            f.window().grabWindow();
            QCOMPARE(dialog->mapToScene(QPointF(0, 0)), placed);
        }
        // Eleven quick clicks on one spot, which come as double clicks, go
        // back eleven months.
        const QDate before = calendar->property("displayMonth").toDate();
        f.window().grabWindow();
        // Measured once for all eleven clicks, since here they have to land on the same spot,
        // unlike those of clickAside().
        const QPoint arrowAt = centreOf(f.find(QStringLiteral("previousMonth")));
        for (int pair = 0; pair < 5; ++pair)
            QTest::mouseDClick(&f.window(), Qt::LeftButton, {}, arrowAt);
        // Five double clicks and this one make eleven presses. The month must turn on the second
        // press of a pair too, or the calendar would stop about halfway.
        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, arrowAt);
        QTRY_COMPARE(calendar->property("displayMonth").toDate(), before.addMonths(-11));
        drainEvents();
        QVERIFY(!page->showsDetail());
        QVERIFY(f.shown(QStringLiteral("overview_grid")));
    }

    // Borrows the locale rows of the shell test, so both run in the same languages.
    void panelsStayInsideTheWindow_data() { throughTheShell_data(); }
    // Scrolled until the date and filter buttons sit at the window's lower
    // edge, their panels open above them, whole and labelled.
    void panelsStayInsideTheWindow()
    {
        QFETCH(QString, locale);
        AuditScreen f(locale);
        QVERIFY(f.openAuditLog());
        DesktopAuditLogContentState *page = f.page();
        QVERIFY(waitUntilStill(f.window()));
        // With the button's bottom in the lowest 120 pixels, there is too little room below for
        // the panels, which forces them to open above.
        QVERIFY(f.wheelUntilNearBottom(QStringLiteral("auditLogDateButton"), 120));
        const QRectF window(0, 0, f.window().width(), f.window().height());
        const auto insideWindow = [&](const QString &name) {
            // The item's whole rectangle is mapped, so one that sticks out on any side fails, and
            // so does one that was not found.
            QQuickItem *item = f.find(name);
            return item && window.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
        };

        QVERIFY(f.click(QStringLiteral("auditLogFilterButton")));
        QTRY_VERIFY(f.shown(QStringLiteral("auditLogFilterPanel")));
        f.window().grabWindow();
        QVERIFY(insideWindow(QStringLiteral("auditLogFilterPanel")));
        // The filter panel is closed by its own button, so that the date panel is tested from a
        // page with nothing open.
        QVERIFY(f.click(QStringLiteral("auditLogFilterButton")));
        QTRY_VERIFY(!f.shown(QStringLiteral("auditLogFilterPanel")));

        QVERIFY(f.click(QStringLiteral("auditLogDateButton")));
        QTRY_VERIFY(f.shown(QStringLiteral("auditLogDatePanel")));
        QVERIFY(waitUntilStill(f.window()));
        QVERIFY(insideWindow(QStringLiteral("auditLogDatePanel")));
        for (const char *preset : {"today", "yesterday", "last7days", "last30days"}) {
            QQuickItem *row = f.find(QStringLiteral("datePreset_") + QLatin1String(preset));
            QVERIFY(row);
            const QList<QQuickItem *> labels = itemsNamed(row, QStringLiteral("presetLabel"));
            QCOMPARE(labels.size(), 1);
            // The preset's name is passed along so that a failure tells which row of the loop had
            // no text.
            QVERIFY2(!labels.first()->property("text").toString().isEmpty(), preset);
        }
        QVERIFY(!grabScreenshot(f.window(), QStringLiteral("desktop-audit-log-date-panel-") + locale.left(2)).isEmpty());
        QVERIFY(f.click(QStringLiteral("datePreset_last7days")));
        QTRY_VERIFY(!f.shown(QStringLiteral("auditLogDatePanel")));
        QTRY_VERIFY(page->hasDateRange());
    }

    void throughTheShell_data()
    {
        kestrum::testing::addLocaleRows();
    }
    // Settings, audit log: a resource's detail and back, the document
    // filter, a custom range from August to December 2025, then page after
    // page to the end.
    void throughTheShell()
    {
        QFETCH(QString, locale);
        const QString lang = locale.left(2);
        AuditScreen f(locale);
        QVERIFY(f.openAuditLog());
        DesktopAuditLogContentState *page = f.page();
        QVERIFY(page);
        QVERIFY(waitUntilStill(f.window()));
        QVERIFY(!grabScreenshot(f.window(), QStringLiteral("desktop-audit-log-") + lang).isEmpty());

        QVERIFY(f.click(QStringLiteral("resourceCard_document")));
        QTRY_VERIFY(f.shown(QStringLiteral("detail_document")));
        QVERIFY(waitUntilStill(f.window()));
        QVERIFY(!grabScreenshot(f.window(), QStringLiteral("desktop-audit-log-detail-") + lang).isEmpty());
        QVERIFY(f.click(QStringLiteral("auditLogDetailBack")));
        QTRY_VERIFY(f.shown(QStringLiteral("overview_grid")));

        // A short detail above keeps the panels' place below their buttons
        // on the screen.
        QVERIFY(f.click(QStringLiteral("resourceCard_tag")));
        QTRY_VERIFY(f.shown(QStringLiteral("detail_tag")));
        QVERIFY(waitUntilStill(f.window()));
        QVERIFY(f.click(QStringLiteral("auditLogFilterButton")));
        QTRY_VERIFY(f.shown(QStringLiteral("auditLogFilterPanel")));
        QVERIFY(waitUntilStill(f.window()));
        QVERIFY(!grabScreenshot(f.window(), QStringLiteral("desktop-audit-log-filter-") + lang).isEmpty());
        // Has the options laid out before one of them is clicked by its position.
        f.window().grabWindow();
        QVERIFY(f.click(QStringLiteral("filterOption_document")));
        QTRY_VERIFY(!f.shown(QStringLiteral("auditLogFilterPanel")));
        QTRY_VERIFY(f.shown(QStringLiteral("auditLogFilterDot")));

        QVERIFY(f.click(QStringLiteral("auditLogDateButton")));
        QTRY_VERIFY(f.shown(QStringLiteral("auditLogDatePanel")));
        f.window().grabWindow();
        QVERIFY(f.click(QStringLiteral("dateCustomRange")));
        QTRY_VERIFY(f.shown(QStringLiteral("rangeCalendar")));
        // No range has been chosen yet, so the first chip shows its prompt.
        QCOMPARE(f.textOf(QStringLiteral("rangeFromChipValue")), qtTrId("audit_log_date_picker_label_select_date"));
        QVERIFY(f.showMonth(QDate(2025, 8, 1)));
        f.window().grabWindow();
        // The first click on a day starts the range and the second, four months on, ends it, so
        // turning the months in between must keep the start.
        QVERIFY(f.click(QStringLiteral("day1")));
        QVERIFY(f.showMonth(QDate(2025, 12, 1)));
        f.window().grabWindow();
        QVERIFY(f.click(QStringLiteral("day31")));
        QVERIFY(waitUntilStill(f.window()));
        QVERIFY(!grabScreenshot(f.window(), QStringLiteral("desktop-audit-log-range-") + lang).isEmpty());
        QVERIFY(f.click(QStringLiteral("rangeApply")));
        // Both ends lie in the same year, which the label gives once, at the end.
        QTRY_COMPARE(f.textOf(QStringLiteral("auditLogDateLabel")), QStringLiteral("01/08 - 31/12/2025"));

        const int expected = f.eventsOf(QStringLiteral("document"), QDate(2025, 8, 1), QDate(2025, 12, 31));
        // More than 20 rows mean at least three pages, so the loop below turns the page at least
        // twice.
        QVERIFY(expected > 20);
        QTRY_VERIFY(page->showsRows() && page->totalRows() == expected);
        const standin::Request &sent = f.standin().requests().last();
        QCOMPARE(sent.queryValue(QStringLiteral("resourceType")), QStringLiteral("document"));
        QCOMPARE(sent.queryValue(QStringLiteral("startDate")),
                 DateRangeUtils::formatDateForApi(QDateTime(QDate(2025, 8, 1), QTime(0, 0))));
        QCOMPARE(sent.queryValue(QStringLiteral("endDate")),
                 DateRangeUtils::formatDateForApi(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59))));

        // Page to the end.
        int pages = 1;
        while (page->canGoNext()) {
            // The scroller is sent to the end on each round, because new rows can change the
            // page's height and move the button.
            f.scrollToEnd();
            // The page count doubles as the turn, so neighbouring clicks fall on opposite edges of
            // the button.
            QVERIFY(f.clickAside(QStringLiteral("auditLogNextPage"), pages));
            ++pages;
            // Waiting for the rows as well keeps the loop from asking canGoNext() while the page
            // is still loading.
            QTRY_VERIFY(page->currentPage() == pages && page->showsRows());
        }
        QCOMPARE(pages, DesktopAuditLogContentState::pageCount(expected));
        // The last page starts after the full ones and ends at the total: 47 events would give
        // five pages and a range from 41 to 47.
        QCOMPARE(f.textOf(QStringLiteral("auditLogRangeText")),
                 S::current().audit_log_pagination_range((pages - 1) * 10 + 1, expected, expected));
        // Row names start at 0 again on each page, so even the last page has this one.
        QVERIFY(f.find(QStringLiteral("auditLogRow_0")));
        QCOMPARE(f.textOf(QStringLiteral("auditLogResource")), qtTrId("audit_log_resource_document"));
        QVERIFY(waitUntilStill(f.window()));
        QVERIFY(!grabScreenshot(f.window(), QStringLiteral("desktop-audit-log-last-page-") + lang).isEmpty());

        // The close mark on the date button drops the range without opening
        // the date panel; page 1 comes back with the type filter alone.
        QVERIFY(f.click(QStringLiteral("auditLogDateClear")));
        QTRY_COMPARE(f.textOf(QStringLiteral("auditLogDateLabel")), qtTrId("audit_log_date_button_label"));
        QTRY_VERIFY(page->currentPage() == 1 && page->showsRows());
        QVERIFY(!page->dateOpen());
        QVERIFY(!f.shown(QStringLiteral("auditLogDatePanel")));
        // No value for the key means that the start date was left out of the request, not sent
        // empty.
        QVERIFY(!f.standin().requests().last().queryValues(QStringLiteral("startDate")).size());
        QCOMPARE(f.standin().requests().last().queryValue(QStringLiteral("resourceType")), QStringLiteral("document"));
    }
};

KESTRUM_REGISTER_TEST(TestDesktopAuditLog)
#include "tst_desktop_audit_log.moc"
