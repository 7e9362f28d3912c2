// The handheld controls that give a result or a choice: pages pushed for a
// result, the anchored popover, the date wheels and the pager.

#include "handheld_touch.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/scene.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "widgets/handheld/date_wheels.h"
#include "widgets/handheld/handheld_controls.h"
#include "widgets/handheld/pending_result.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;

namespace {

// Results are gathered with concat, which assigns a new array, so the property changes and C++
// reads the list in order of arrival. The pending property holds whatever push() returned.
// pushChained() stores it for the second page alone, so pending stays null there until the first
// result is heard.
const QByteArray kStackScene = R"(
import QtQuick
import QtQuick.Controls
import Kestrum
Item {
    id: root
    anchors.fill: parent
    property var results: []
    // The shell's rule for the back keys.
    HandheldBackKeys {
        overlay: root.Overlay.overlay
    }
    property var pending: null
    function pushPicker(title) {
        root.pending = stack.push(picker, {title: title}, value => root.results = root.results.concat([value]));
    }
    // The next page is pushed by the first page's caller once it hears.
    function pushChained(title) {
        stack.push(picker, {title: title}, value => {
            root.results = root.results.concat([value]);
            root.pending = stack.push(picker, {title: "next"}, next => root.results = root.results.concat([next]));
        });
    }
    HandheldPageStack {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        focus: true
        initialItem: Item {}
    }
    Component {
        id: picker
        PushedPage {
            id: page
            property string title
            objectName: "pickerPage"
        }
    }
}
)";

// The two boxes differ in the room around them. In a 390 x 844 window the 200 x 120 popover fits
// below the first. At edgeAnchor it would reach x 530 and y 944, so it has to give way on both
// axes.
const QByteArray kPopoverScene = R"(
import QtQuick
import Kestrum
Item {
    id: root
    anchors.fill: parent
    property var results: []
    Rectangle { id: anchorBox; objectName: "anchor"; x: 40; y: 100; width: 120; height: 40; color: Theme.colors.gray100 }
    Rectangle { id: edgeBox; objectName: "edgeAnchor"; x: 330; y: 780; width: 50; height: 40; color: Theme.colors.gray100 }
    AnchoredPopover {
        id: popover
        objectName: "popover"
        width: 200
        height: 120
        onFinished: value => root.results = root.results.concat([value])
    }
}
)";

} // namespace

// Each slot builds its own scene or wheels, so no result carries over from one test or data row to
// the next. The QML side is reached by object, method and property names given as strings, so a
// rename there shows at run time, not when this compiles.
class TestHandheldResults : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A page finishes with a value once: the caller hears it, the page
    // leaves; a second value changes nothing.
    void pageGivesItsValueOnce()
    {
        testing::Scene scene({.size = QSize(390, 844), .deviceType = DeviceType::Mobile});
        QQuickItem *root = scene.load(kStackScene);
        QVERIFY2(root, qPrintable(scene.errors()));
        QObject *stack = scene.find(QStringLiteral("stack"));
        // The argument is wrapped as QVariant because a QML function with untyped parameters
        // exposes them as QVariant; a plain QString argument would not match its signature.
        QMetaObject::invokeMethod(root, "pushPicker", Q_ARG(QVariant, QStringLiteral("Sort")));
        // Depth counts the stack's empty initial item too: 1 at rest, 2 with one page pushed.
        QCOMPARE(stack->property("depth").toInt(), 2);
        auto *page = stack->property("currentItem").value<QQuickItem *>();
        QCOMPARE(page->property("title").toString(), QStringLiteral("Sort"));
        auto *result = root->property("pending").value<PendingResult *>();
        QVERIFY(result);
        QMetaObject::invokeMethod(page, "finish", Q_ARG(QVariant, QStringLiteral("name")));
        QMetaObject::invokeMethod(page, "finish", Q_ARG(QVariant, QStringLiteral("date")));
        // No event loop has run since finish(), so this also holds the stack to calling the caller
        // back within that call. The page's leaving may take longer, hence the waiting comparison
        // of the depth below.
        QCOMPARE(root->property("results").toList(), QVariantList{QStringLiteral("name")});
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        // A second result that was merely queued would arrive here, so the list is compared again
        // after the events are drained.
        testing::drainEvents();
        QCOMPARE(root->property("results").toList(), QVariantList{QStringLiteral("name")});
    }

    // Popped by a back key or by C++, a page gives null, once; C++ awaits
    // the same result.
    void backGivesNull_data()
    {
        // Key and modifiers travel as int and are cast back for keyClick(); the type in QFETCH has
        // to be the column's own.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier);
        QTest::newRow("system back") << int(Qt::Key_Back) << int(Qt::NoModifier);
    }
    void backGivesNull()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        testing::Scene scene({.size = QSize(390, 844), .deviceType = DeviceType::Mobile});
        QQuickItem *root = scene.load(kStackScene);
        QVERIFY2(root, qPrintable(scene.errors()));
        QObject *stack = scene.find(QStringLiteral("stack"));
        QMetaObject::invokeMethod(root, "pushPicker", Q_ARG(QVariant, QStringLiteral("Sort")));
        auto *result = root->property("pending").value<PendingResult *>();
        QVERIFY(result);
        // The completion is taken by value so that it lives in the coroutine's frame while the
        // task is suspended; a reference could outlive what it refers to. The lambda captures
        // nothing for the same reason, as captures stay in the lambda object and not in the frame.
        auto awaited = [](core::Completion<QVariant> completion) -> QCoro::Task<QVariant> {
            co_return co_await completion;
        };
        // The stack lets the result go once the page has left: keep the
        // completion a C++ waiter holds.
        const core::Completion<QVariant> completion = result->completion();
        auto *page = stack->property("currentItem").value<QQuickItem *>();
        QVERIFY(page);
        // Key events start at the item with active focus, so the pushed page takes it before the
        // key is sent to the window.
        page->forceActiveFocus();
        QTest::keyClick(&scene.window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        // A JavaScript null reads back as a valid QVariant that holds nullptr, not as an empty
        // QVariant, so the expected list is written with fromValue(nullptr).
        QCOMPARE(root->property("results").toList(), QVariantList{QVariant::fromValue(nullptr)});
        // The C++ waiter sees the same ending as an invalid QVariant. It starts to wait after the
        // page has left, so a completion must also answer a late waiter.
        QVERIFY(!testing::waitForTask(awaited(completion)).isValid());
        // At the first page a back key is left to others.
        QTest::keyClick(&scene.window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(stack->property("depth").toInt(), 1);
        QCOMPARE(root->property("results").toList().size(), 1);
    }

    // A page under another that finishes takes the one above with it: each
    // result comes once, the upper page's null.
    void lowerPageFinishingPopsTheUpper()
    {
        testing::Scene scene({.size = QSize(390, 844), .deviceType = DeviceType::Mobile});
        QQuickItem *root = scene.load(kStackScene);
        QVERIFY2(root, qPrintable(scene.errors()));
        QObject *stack = scene.find(QStringLiteral("stack"));
        QMetaObject::invokeMethod(root, "pushPicker", Q_ARG(QVariant, QStringLiteral("first")));
        auto *lower = stack->property("currentItem").value<QQuickItem *>();
        QMetaObject::invokeMethod(root, "pushPicker", Q_ARG(QVariant, QStringLiteral("second")));
        QCOMPARE(stack->property("depth").toInt(), 3);
        // finish() is called on the page that is not current. The depth then has to fall from 3 to
        // 1, past the upper page, and not just by one.
        QMetaObject::invokeMethod(lower, "finish", Q_ARG(QVariant, 7));
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        // The order counts: the finishing page's 7 is heard first, then the null of the page that
        // was above it.
        QCOMPARE(root->property("results").toList(), (QVariantList{7, QVariant::fromValue(nullptr)}));
    }

    // A caller that hears its page's result and pushes its next page gets
    // that page, over the first page, and later its result: whether the
    // page finished or was popped.
    void pushFromResultStands_data()
    {
        QTest::addColumn<bool>("finished");
        // This column is the first result expected in both rows. In the finished row it is also
        // the value handed to finish(); in the Escape row nothing passes it to the page.
        QTest::addColumn<QVariant>("first");
        QTest::newRow("finished with a value") << true << QVariant(QStringLiteral("review"));
        QTest::newRow("popped by Escape") << false << QVariant::fromValue(nullptr);
    }
    void pushFromResultStands()
    {
        QFETCH(bool, finished);
        QFETCH(QVariant, first);
        testing::Scene scene({.size = QSize(390, 844), .deviceType = DeviceType::Mobile});
        QQuickItem *root = scene.load(kStackScene);
        QVERIFY2(root, qPrintable(scene.errors()));
        QObject *stack = scene.find(QStringLiteral("stack"));
        QMetaObject::invokeMethod(root, "pushChained", Q_ARG(QVariant, QStringLiteral("report")));
        auto *page = stack->property("currentItem").value<QQuickItem *>();
        QCOMPARE(page->property("title").toString(), QStringLiteral("report"));
        if (finished) {
            QMetaObject::invokeMethod(page, "finish", Q_ARG(QVariant, first));
        } else {
            page->forceActiveFocus();
            QTest::keyClick(&scene.window(), Qt::Key_Escape);
        }
        // The title is what tells the pages apart, since the depth is 2 with either of them on
        // top. The current item is read anew at each try; while it is the plain initial item the
        // title is simply empty and the wait goes on.
        QTRY_COMPARE(stack->property("currentItem").value<QQuickItem *>()->property("title").toString(),
                     QStringLiteral("next"));
        QCOMPARE(stack->property("depth").toInt(), 2);
        // The first page may still be on its way out here. Once the window is still and the events
        // are drained, a late pop that took the new page with it would show in the depth.
        QVERIFY(testing::waitUntilStill(scene.window()));
        testing::drainEvents();
        QCOMPARE(stack->property("depth").toInt(), 2);
        // Just the first result so far: the second page has been pushed but has not finished, and
        // its arrival must not be reported as a result.
        QCOMPARE(root->property("results").toList(), QVariantList{first});
        // The next page owes its own result.
        auto *next = stack->property("currentItem").value<QQuickItem *>();
        // Being the stack's current item does not by itself make a page visible, so that is
        // checked apart.
        QVERIFY(next->isVisible());
        QMetaObject::invokeMethod(next, "finish", Q_ARG(QVariant, 3));
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        QCOMPARE(root->property("results").toList(), (QVariantList{first, 3}));
    }

    // Under its anchor, left edges aligned, 4 units below; kept inside the
    // window near an edge.
    void popoverStandsUnderItsAnchor_data()
    {
        // Places are the panel's top left corner in scene coordinates. With room below, y is 100 +
        // 40 + 4 = 144 and x is the anchor's 40. At the corner, x is 390 - 200 = 190, and y is
        // 656, which leaves the same 4 units between the panel's bottom and the anchor's top.
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QPointF>("place");
        QTest::newRow("room below") << QStringLiteral("anchor") << QPointF(40, 144);
        // At the bottom right corner: pulled left into the window, above the anchor.
        QTest::newRow("bottom right") << QStringLiteral("edgeAnchor") << QPointF(190, 780 - 4 - 120);
    }
    void popoverStandsUnderItsAnchor()
    {
        QFETCH(QString, anchor);
        testing::Scene scene({.size = QSize(390, 844), .deviceType = DeviceType::Mobile});
        QQuickItem *root = scene.load(kPopoverScene);
        QVERIFY2(root, qPrintable(scene.errors()));
        QObject *popover = scene.find<QObject>(QStringLiteral("popover"));
        QMetaObject::invokeMethod(popover, "show", Q_ARG(QQuickItem *, scene.find(anchor)));
        // Place and opacity are compared with their final values, so an opening animation has to
        // be over first.
        QVERIFY(testing::waitUntilStill(scene.window()));
        // The popover is handled as a plain QObject; its background is the item that has a place
        // in the scene and can be measured.
        auto *panel = popover->property("background").value<QQuickItem *>();
        QTEST(panel->mapToScene(QPointF(0, 0)), "place");
        QCOMPARE(panel->opacity(), 1.0);
    }

    // A choice completes once with its value; a tap outside or Escape gives
    // null, once each time.
    void popoverCompletesOnce()
    {
        testing::Scene scene({.size = QSize(390, 844), .deviceType = DeviceType::Mobile});
        QQuickItem *root = scene.load(kPopoverScene);
        QVERIFY2(root, qPrintable(scene.errors()));
        QObject *popover = scene.find<QObject>(QStringLiteral("popover"));
        QQuickItem *anchor = scene.find(QStringLiteral("anchor"));
        QMetaObject::invokeMethod(popover, "show", Q_ARG(QQuickItem *, anchor));
        // Both choices come straight after show(), without waiting for the popover to be fully
        // open, so an early choice has to count and the second must be dropped.
        QMetaObject::invokeMethod(popover, "choose", Q_ARG(QVariant, QStringLiteral("rename")));
        QMetaObject::invokeMethod(popover, "choose", Q_ARG(QVariant, QStringLiteral("delete")));
        QTRY_VERIFY(!popover->property("visible").toBool());
        QCOMPARE(root->property("results").toList(), QVariantList{QStringLiteral("rename")});

        QMetaObject::invokeMethod(popover, "show", Q_ARG(QQuickItem *, anchor));
        // A popup's opened property is true only once its enter transition has ended, so the tap
        // meets a popover at rest.
        QTRY_VERIFY(popover->property("opened").toBool());
        // The popover covers x 40 to 240 and y 144 to 264 under this anchor, so the point (300,
        // 600) is well outside it.
        testing::tapByTouch(scene.window(), QPoint(300, 600));
        QTRY_VERIFY(!popover->property("visible").toBool());

        QMetaObject::invokeMethod(popover, "show", Q_ARG(QQuickItem *, anchor));
        QTRY_VERIFY(popover->property("opened").toBool());
        QTest::keyClick(&scene.window(), Qt::Key_Escape);
        QTRY_VERIFY(!popover->property("visible").toBool());
        testing::drainEvents();
        // The list runs over all three showings: the chosen value, then one null for the tap and
        // one for Escape. A doubled completion in any round would make it longer.
        const QVariantList expected{QStringLiteral("rename"), QVariant::fromValue(nullptr), QVariant::fromValue(nullptr)};
        QCOMPARE(root->property("results").toList(), expected);
    }

    // The day wheel is as long as the month: leap years, and the first and
    // last months of the range cut.
    void dayWheelFollowsTheMonth_data()
    {
        // The cut months count both ends: March 15 to 31 gives 31 - 15 + 1 = 17 days starting at
        // "15", and June 1 to 10 gives 10.
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("firstDay");
        QTest::newRow("February of a leap year") << QDate(2024, 2, 10) << 29 << QStringLiteral("1");
        QTest::newRow("February of another year") << QDate(2023, 2, 10) << 28 << QStringLiteral("1");
        QTest::newRow("a century not leap") << QDate(1900, 2, 10) << 28 << QStringLiteral("1");
        QTest::newRow("a long month") << QDate(2023, 7, 4) << 31 << QStringLiteral("1");
        QTest::newRow("the first month of the range") << QDate(2020, 3, 20) << 17 << QStringLiteral("15");
        QTest::newRow("the last month of the range") << QDate(2030, 6, 2) << 10 << QStringLiteral("1");
    }
    void dayWheelFollowsTheMonth()
    {
        QFETCH(QDate, date);
        QFETCH(int, days);
        DateWheels wheels;
        // The year 1900 lies outside the range set here, so that row runs with the default limits;
        // the other rows all get the range.
        const bool ranged = date.year() >= 2020 && date.year() <= 2030;
        if (ranged) {
            wheels.setMinimumDate(QDate(2020, 3, 15));
            wheels.setMaximumDate(QDate(2030, 6, 10));
        }
        // The date is set after the limits because setDate() holds it to them.
        wheels.setDate(date);
        QCOMPARE(wheels.dayCount(), days);
        QCOMPARE(wheels.dayTexts().size(), days);
        QTEST(wheels.dayTexts().first(), "firstDay");
        // The index counts from the first day shown, not from the 1st: March 20th in the list that
        // starts at 15 is at index 5.
        QCOMPARE(wheels.dayTexts().at(wheels.dayIndex()), QString::number(date.day()));
    }

    // Turning the month from January 31st keeps the last day the month has;
    // each turn tells the new date; the range holds.
    void turningKeepsADayTheMonthHas()
    {
        DateWheels wheels;
        wheels.setMinimumDate(QDate(2020, 3, 15));
        wheels.setMaximumDate(QDate(2030, 6, 10));
        wheels.setDate(QDate(2024, 1, 31));
        // The spy is attached after the starting date is set, so it counts the turns below and
        // nothing from the setup.
        QSignalSpy chosen(&wheels, &DateWheels::dateChosen);
        // The pick methods take a row's index, not a number on the calendar: in the full year 2024
        // index 1 is February.
        wheels.pickMonth(1);
        QCOMPARE(wheels.date(), QDate(2024, 2, 29));
        wheels.pickYear(wheels.yearIndex() - 1);
        QCOMPARE(wheels.date(), QDate(2023, 2, 28));
        // The first year of the range starts in March, on the 15th.
        wheels.pickYear(0);
        // February 2020 is before the range, so the month moves on to March, while the 28 is kept
        // because it is not before the 15th.
        QCOMPARE(wheels.date(), QDate(2020, 3, 28));
        QCOMPARE(wheels.monthTexts().first(), QStringLiteral("3"));
        // Index 0 of this cut month is the 15th, the range's very first day.
        wheels.pickDay(0);
        QCOMPARE(wheels.date(), QDate(2020, 3, 15));
        wheels.pickMonth(-1); // a wheel between models
        wheels.pickDay(99);
        QCOMPARE(wheels.date(), QDate(2020, 3, 15));
        // Four signals for four effective turns. The year turn that also moved the month is told
        // once, and the two indexes outside the wheels neither change the date nor send a signal.
        QCOMPARE(chosen.size(), 4);
        QCOMPARE(chosen.last().first().toDate(), QDate(2020, 3, 15));
        wheels.setDate(QDate(2040, 1, 1));
        QCOMPARE(wheels.date(), QDate(2030, 6, 10));
    }

    // The picker's wheels by keys: the day wheel shortens with the month
    // and the chosen date is told.
    void pickerWheelsByKeys()
    {
        testing::Scene scene({.size = QSize(390, 844), .deviceType = DeviceType::Mobile});
        // JavaScript counts months from 0, so the date below is January 31st, 2024.
        QQuickItem *root = scene.load(R"(
import QtQuick
import Kestrum
Item {
    id: root
    anchors.fill: parent
    property var chosen: []
    WheelDatePicker {
        objectName: "picker"
        anchors.centerIn: parent
        date: new Date(2024, 0, 31)
        onDateChosen: date => root.chosen = root.chosen.concat([date])
    }
}
)");
        QVERIFY2(root, qPrintable(scene.errors()));
        QQuickItem *month = scene.find(QStringLiteral("monthWheel"));
        QQuickItem *day = scene.find(QStringLiteral("dayWheel"));
        QCOMPARE(day->property("count").toInt(), 31);
        QCOMPARE(day->property("currentIndex").toInt(), 30);
        month->forceActiveFocus();
        // Down moves the month wheel one row on, to February, which in 2024 cuts the day wheel
        // from 31 rows to 29. The selected row has to fall from index 30 to 28.
        QTest::keyClick(&scene.window(), Qt::Key_Down);
        QTRY_COMPARE(day->property("count").toInt(), 29);
        QCOMPARE(day->property("currentIndex").toInt(), 28);
        QCOMPARE(scene.find(QStringLiteral("picker"))->property("chosenDate").toDate(), QDate(2024, 2, 29));
        const QVariantList chosen = root->property("chosen").toList();
        // The month's turn also moves the day wheel, yet it must be told as one choice, with the
        // day already brought down to 29.
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().toDate(), QDate(2024, 2, 29));
    }

    // The pager moves by arrow keys, a swipe and a tap on a dot, telling
    // each new page once.
    void pagerMoves()
    {
        testing::Scene scene({.size = QSize(390, 844), .deviceType = DeviceType::Mobile});
        QQuickItem *root = scene.load(R"(
import QtQuick
import Kestrum
Item {
    id: root
    anchors.fill: parent
    property var pages: []
    SlidePager {
        objectName: "pager"
        anchors.fill: parent
        focus: true
        onPageChanged: index => root.pages = root.pages.concat([index])
        model: [Theme.colors.gray100, Theme.colors.blue50, Theme.colors.green50]
        delegate: Rectangle {
            required property color modelData
            width: ListView.view.width
            height: ListView.view.height
            color: modelData
        }
    }
}
)");
        QVERIFY2(root, qPrintable(scene.errors()));
        QQuickItem *pager = scene.find(QStringLiteral("pager"));
        // Clears any page told while the scene was loading, so the list holds the moves made
        // below.
        root->setProperty("pages", QVariantList());
        pager->forceActiveFocus();
        QTest::keyClick(&scene.window(), Qt::Key_Right);
        QCOMPARE(pager->property("currentIndex").toInt(), 1);
        QTest::keyClick(&scene.window(), Qt::Key_Left);
        // The second Left is pressed on the first page, which has nothing before it: the index
        // stays 0 and no page is told.
        QTest::keyClick(&scene.window(), Qt::Key_Left);
        QCOMPARE(pager->property("currentIndex").toInt(), 0);
        QVERIFY(testing::waitUntilStill(scene.window()));
        // The finger goes 300 units to the left across a page 390 wide, which brings in the next
        // page.
        testing::dragByTouch(scene.window(), scene.clock(), QPoint(340, 400), QPoint(40, 400), 10, 16);
        QTRY_COMPARE(pager->property("currentIndex").toInt(), 1);
        // The swipe's page settles before the dot is tapped: a snap still
        // under way would take the page back to where it snaps.
        auto *view = scene.find<QQuickItem>(QStringLiteral("slidePagerView"));
        QVERIFY(view);
        QTRY_VERIFY(!view->property("moving").toBool());
        QVERIFY(testing::waitUntilStill(scene.window()));
        scene.window().grabWindow();
        const QList<QQuickItem *> dots = testing::itemsNamed(pager, QStringLiteral("slidePagerDot"));
        QCOMPARE(dots.size(), 3);
        // The middle dot must wear the current page's colour after the swipe to page 1.
        QCOMPARE(dots.at(1)->property("color").value<QColor>(), HandheldControls::dotColor(true));
        // Touches take window coordinates, so a point just inside the third dot is mapped to the
        // scene first.
        testing::tapByTouch(scene.window(), dots.at(2)->mapToScene(QPointF(4, 4)).toPoint());
        QTRY_COMPARE(pager->property("currentIndex").toInt(), 2);
        // One entry for each move that changed the page: Right to 1, Left to 0, the swipe to 1 and
        // the dot to 2.
        QCOMPARE(root->property("pages").toList(), (QVariantList{1, 0, 1, 2}));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it for the meta-object code to be built.
KESTRUM_REGISTER_TEST(TestHandheldResults)

#include "tst_handheld_results.moc"
