// The desktop list controls as views: the page bar, the filter and sort
// buttons and the date range picker.

#include "generated/locale_controller.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"

#include <QAccessible>
#include <QTest>

using namespace kestrum;

namespace {

// The scene every test here loads. Each action writes its own value into sorted or filtered, so a
// test can tell which entry ran: sorted 2 means "Oldest", 3 means "A to Z". filterItems is a
// binding on root.chosen, so offerByName() gets a new filter array just by changing chosen, while
// sortSections is assigned outright. JavaScript months count from zero: new Date(2026, 10, 3) is 3
// November.
const QByteArray kListControlsQml = R"(
import QtQuick
import Kestrum

Column {
    id: root
    property int sorted: 0
    property string filtered
    // The lists as an owner makes them: anew at every change of its screen.
    property int chosen: 1
    property var filterItems: [{ label: "All", selected: root.chosen === 0, action: () => root.filtered = "all" },
                               { label: "Custom", selected: root.chosen === 1, action: () => root.filtered = "custom" }]
    property var sortSections: [{ title: "Order", items: [{ label: "Newest", selected: true, action: () => root.sorted = 1 },
                                                          { label: "Oldest", selected: false, action: () => root.sorted = 2 }] }]
    function offerByName() {
        root.chosen = 0;
        root.sortSections = [{ title: "Name", items: [{ label: "A to Z", selected: false, action: () => root.sorted = 3 },
                                                      { label: "Z to A", selected: true, action: () => root.sorted = 4 }] }];
    }
    spacing: 16
    width: 600
    DesktopPagination {
        objectName: "pageBar"
        width: 600
        currentPage: 4
        totalPages: 10
        onPageRequested: (page) => currentPage = page
    }
    Row {
        x: 16
        spacing: 8
        DesktopFilterButton {
            objectName: "filterButton"
            label: "Type"
            active: true
            items: root.filterItems
        }
        DesktopSortButton {
            objectName: "sortButton"
            label: "Sort"
            sections: root.sortSections
        }
    }
    DesktopDateRangePicker {
        id: picker
        objectName: "picker"
        x: 16
        width: 280
        property int taps: 0
        start: new Date(2026, 10, 3, 15, 30)
        end: new Date(2026, 10, 6)
        initialMonth: new Date(2026, 10, 3)
        onDayTapped: (day) => {
            picker.taps += 1
            const next = DesktopListControls.rangeAfterTap(picker.start, picker.end, day)
            picker.start = next.start
            picker.end = next.end
        }
    }
}
)";

// Gives the item's middle in scene coordinates, which are what a click on the window takes. A null
// item gives (-1, -1), outside the window, because QTest reads a null QPoint as the centre of the
// window and would click whatever stands there.
QPoint controlCentre(QQuickItem *item)
{
    return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint() : QPoint(-1, -1);
}

// Takes the first match only, so a caller that expects a rebuilt item must let the old one go
// first. Null when nothing has the name.
QQuickItem *controlNamed(QQuickItem *root, const QString &name)
{
    const auto items = testing::itemsNamed(root, name);
    return items.isEmpty() ? nullptr : items.first();
}

} // namespace

// Each test loads the same QML into its own Scene, so a page, selection or range changed by one
// test is back at its starting value in the next.
class TestDesktopListControlsView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest runs this before looksRight(), which then runs once for each row added.
    void looksRight_data()
    {
        kestrum::testing::addLocaleRows();
    }

    void looksRight()
    {
        QFETCH(QString, locale);
        testing::Scene window({.size = QSize(640, 480)});
        // Set before the QML is loaded, so the controls are built with the texts of this locale
        // from the start.
        window.container().get<LocaleController>().setLocale(locale);
        QQuickItem *root = window.load(kListControlsQml);
        QVERIFY2(root, qPrintable(window.errors()));
        QVERIFY(testing::waitUntilStill(window.window()));
        // The picture's name ends in the first two letters of the locale: "ko_KR" would give
        // desktop-list-controls-ko. Two locales with the same language would share a name.
        QVERIFY(!testing::grabScreenshot(window.window(), QStringLiteral("desktop-list-controls-") + locale.left(2))
                     .isEmpty());
    }

    // The bar asks for the tapped page and follows the owner's answer; the
    // current page and the ellipses do nothing.
    void pageBar()
    {
        testing::Scene window({.size = QSize(640, 480)});
        QQuickItem *root = window.load(kListControlsQml);
        QVERIFY2(root, qPrintable(window.errors()));
        QQuickItem *bar = controlNamed(root, QStringLiteral("pageBar"));
        QVERIFY(bar);
        // On page 4 of 10 the bar leaves out pages in two places, hence two ellipses.
        QCOMPARE(testing::itemsNamed(bar, QStringLiteral("pageEllipsis")).size(), 2);
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, controlCentre(controlNamed(bar, QStringLiteral("page5"))));
        // The click only emits pageRequested; the handler in the QML assigns currentPage, so this
        // value shows the whole round trip.
        QTRY_COMPARE(bar->property("currentPage").toInt(), 5);
        // The bar makes new entries for page 5. Until the old ones are gone, controlNamed() could
        // return the page5 entry of the former row and the click would land in the wrong place.
        testing::drainEvents();
        (void)window.window().grabWindow(); // the entries of page 4 are gone, the new ones placed
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, controlCentre(controlNamed(bar, QStringLiteral("page5"))));
        QCOMPARE(bar->property("currentPage").toInt(), 5);
        QTRY_VERIFY(controlNamed(bar, QStringLiteral("page6")));
        (void)window.window().grabWindow(); // placed where it will be clicked
        // Page 10 equals totalPages, so from here there is nowhere further to go: the next button
        // must go disabled and the previous one stay enabled.
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, controlCentre(controlNamed(bar, QStringLiteral("page10"))));
        QTRY_COMPARE(bar->property("currentPage").toInt(), 10);
        QTRY_VERIFY(!controlNamed(bar, QStringLiteral("nextPage"))->isEnabled());
        QVERIFY(controlNamed(bar, QStringLiteral("previousPage"))->isEnabled());
    }

    // Choosing a sort option runs its action and closes the panel.
    void sortPanel()
    {
        testing::Scene window({.size = QSize(640, 480)});
        QQuickItem *root = window.load(kListControlsQml);
        QVERIFY2(root, qPrintable(window.errors()));
        QQuickItem *button = controlNamed(root, QStringLiteral("sortButton"));
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, controlCentre(button));
        QTRY_VERIFY(button->property("open").toBool());
        QList<QQuickItem *> options;
        // The assignment is inside the retried expression, so each attempt searches again and
        // options ends up holding the items that passed. The search starts at the window's content
        // item, as an open panel need not be a child of its button.
        QTRY_VERIFY((options = testing::itemsNamed(window.window().contentItem(), QStringLiteral("sortOption"))).size() == 2);
        QVERIFY(testing::waitUntilStill(window.window())); // the panel has opened
        // Index 1 is "Oldest", whose action sets sorted to 2. "Newest" would set 1, and 0 would
        // mean that no action ran.
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, controlCentre(options.at(1)));
        QTRY_COMPARE(root->property("sorted").toInt(), 2);
        QTRY_VERIFY(!button->property("open").toBool());
    }

    // The owner's lists made anew (the selection moved, other options and
    // actions): the menu and the panel show them and run the new actions.
    void menusFollowTheirOwner()
    {
        testing::Scene window({.size = QSize(640, 480)});
        QQuickItem *root = window.load(kListControlsQml);
        QVERIFY2(root, qPrintable(window.errors()));
        // Called before either menu has been opened. It moves chosen from 1 to 0 and replaces the
        // sort options, so what the menus show below can only match the new lists.
        QVERIFY(QMetaObject::invokeMethod(root, "offerByName"));
        // Collects the visibility of the check marks in the order the items are found. The length
        // counts too: comparing with two values also shows that each of the two options has a
        // check item, hidden or not.
        const auto visibleChecks = [&window] {
            QList<bool> checks;
            for (QQuickItem *check : testing::itemsNamed(window.window().contentItem(), QStringLiteral("filterOptionCheck")))
                checks << check->isVisible();
            return checks;
        };

        QQuickItem *filter = controlNamed(root, QStringLiteral("filterButton"));
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, controlCentre(filter));
        QList<QQuickItem *> options;
        QTRY_VERIFY((options = testing::itemsNamed(window.window().contentItem(), QStringLiteral("filterOption"))).size() == 2);
        QVERIFY(testing::waitUntilStill(window.window())); // the menu has opened
        // With chosen at 0 "All" carries the check. The first lists, where chosen was 1, would
        // give false, true.
        QCOMPARE(visibleChecks(), (QList<bool>{true, false}));
        // A screen reader hears each entry's label and whether it is the chosen one.
        for (int i = 0; i < 2; ++i) {
            // Null when the item offers nothing to accessibility, so it is checked before use.
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(options.at(i));
            QVERIFY(node);
            QCOMPARE(node->text(QAccessible::Name), i == 0 ? QStringLiteral("All") : QStringLiteral("Custom"));
            // The state is a bit field, so it is converted to a plain bool before the comparison.
            QCOMPARE(bool(node->state().checked), i == 0);
        }
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, controlCentre(options.at(0)));
        QTRY_COMPARE(root->property("filtered").toString(), QStringLiteral("all"));

        QQuickItem *sort = controlNamed(root, QStringLiteral("sortButton"));
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, controlCentre(sort));
        QTRY_VERIFY(sort->property("open").toBool());
        // options still holds the filter entries here and is filled anew with the sort ones.
        QTRY_VERIFY((options = testing::itemsNamed(window.window().contentItem(), QStringLiteral("sortOption"))).size() == 2);
        QVERIFY(testing::waitUntilStill(window.window()));
        QCOMPARE(options.at(0)->property("text").toString(), QStringLiteral("A to Z"));
        QVERIFY(!options.at(0)->property("checked").toBool());
        QVERIFY(options.at(1)->property("checked").toBool());
        // "A to Z" is not the selected option, and its action sets sorted to 3. The first option
        // of the old list would have set 1.
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, controlCentre(options.at(0)));
        QTRY_COMPARE(root->property("sorted").toInt(), 3);
    }

    // A tapped past day goes to the owner, which makes it the new start.
    void pickerTaps()
    {
        testing::Scene window({.size = QSize(640, 480)});
        QQuickItem *root = window.load(kListControlsQml);
        QVERIFY2(root, qPrintable(window.errors()));
        QQuickItem *picker = controlNamed(root, QStringLiteral("picker"));
        // Each day has one cell. The 30 days and the five empty cells make 35, five full weeks.
        QCOMPARE(testing::itemsNamed(picker, QStringLiteral("day30")).size(), 1);
        // November 2026 starts on a Sunday: no leading cell, five after the 30th.
        QCOMPARE(testing::itemsNamed(picker, QStringLiteral("emptyDay")).size(), 5);
        // The range is complete at this point, 3 to 6 November, so the tap on the 10th begins a
        // new one: rangeAfterTap() gives the 10th as start and no end.
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, controlCentre(controlNamed(picker, QStringLiteral("day10"))));
        QTRY_COMPARE(picker->property("taps").toInt(), 1);
        // A cleared end can reach C++ as an invalid variant, a null one or a null date-time. Each
        // of them counts as no end.
        QVERIFY(!picker->property("end").isValid() || picker->property("end").isNull()
                || picker->property("end").toDateTime().isNull());
        // QDate counts months from one, so November is 11 here and 10 in the QML. Only the date is
        // compared; the time of day does not matter.
        QCOMPARE(picker->property("start").toDateTime().date(), QDate(2026, 11, 10));
    }
};

// The class has Q_OBJECT and is defined in a source file, so its moc output must be included
// below, after the class definition.
KESTRUM_REGISTER_TEST(TestDesktopListControlsView)
#include "tst_desktop_list_controls_view.moc"
