/*
 * Tests the small tag icon and the box of tag names it opens, once on the state object alone and
 * otherwise through real mouse events in a QML scene. Desktop opens the box while the pointer is
 * on the icon, a handheld device by tapping it, so the scene's device type decides which path a
 * test takes. The scene tests find the icon and the box by object name and turn item positions
 * into window positions before they click. Device type and design units are process-wide and are
 * reset after each test.
 */
#include "app/device_type_detector.h"
#include "app/theme/adding_item.h"
#include "app/theme/size_extension.h"
#include "app/theme/tag_color_widget_state.h"
#include "harness/event_loop.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;

namespace {

// A knowledge row with the indicator, and a button elsewhere that counts taps.
const QByteArray kRow = R"(
import QtQuick
import Kestrum
Item {
    id: page
    width: 420; height: 260
    property int outsideTaps: 0
    property var itemTags: [
        { name: "Quarterly report" },
        { name: "Finance" },
        "A tag whose name is much too long to fit into the floating box on one line"
    ]
    Rectangle {
        objectName: "outside"
        x: 300; y: 200; width: 100; height: 40
        color: "#FFEEEEEE"
        TapHandler { onTapped: page.outsideTaps++ }
    }
    Row {
        x: 20; y: 160; spacing: 8
        Text { text: "report.pdf"; font.pixelSize: 14 }
        TagColorWidget { objectName: "tags"; tags: page.itemTags }
    }
}
)";

// Loads the row into a scene and keeps plain pointers to its parts, which belong to the scene; the
// scene must outlive this object. If loading fails all the pointers stay null, so a test checks
// root before it uses the rest.
class Indicator {
public:
    explicit Indicator(testing::Scene &fixture)
        : fixture(fixture)
    {
        root = fixture.load(kRow);
        if (!root)
            return;
        icon = fixture.find(QStringLiteral("tagIcon"));
        // Looked up as a QObject because a popup is not an item itself; its visible part is the
        // content item.
        tooltip = fixture.find<QObject>(QStringLiteral("tagTooltip"));
    }
    // Mouse events need a position in the window, so the middle of the icon, (7, 7) for a 14 x 14
    // icon, is mapped to the scene and rounded to whole pixels.
    QPoint iconCentre() const { return icon->mapToScene(QPointF(icon->width() / 2, icon->height() / 2)).toPoint(); }
    // Read anew on each call, so it can be polled by QTRY_VERIFY.
    bool isOpen() const { return tooltip->property("visible").toBool(); }
    QQuickItem *box() const { return tooltip->property("contentItem").value<QQuickItem *>(); }

    testing::Scene &fixture;
    QQuickItem *root = nullptr;
    QQuickItem *icon = nullptr;
    QObject *tooltip = nullptr;
};

// An object whose name can be read only through the property system, for the case where a tag is a
// QObject.
struct Named : QObject {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name)
public:
    QString name;
};

} // namespace

class TestTagColorWidget : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        DeviceTypeDetector::instance().resetForTesting();
        // The design units outlive a test; without this the doubled size of the handheld test
        // would reach the next one.
        SizeExtension::instance().setWindowSize(QSizeF(390, 844));
    }

    void namesOfAnyTagList()
    {
        Named object;
        object.name = QStringLiteral("from an object");
        AddingItem record;
        record.name = QStringLiteral("from a record");
        // Six entries in the forms a tag can take. The first four yield a name and keep their
        // order; the map without a name and the number 42 are dropped without leaving an empty
        // string.
        const QVariantList tags{QStringLiteral("plain"), QVariantMap{{QStringLiteral("name"), QStringLiteral("from a map")}},
                                QVariant::fromValue(record), QVariant::fromValue(static_cast<QObject *>(&object)),
                                QVariantMap{{QStringLiteral("id"), QStringLiteral("no name")}}, QVariant(42)};
        QCOMPARE(TagColorWidgetState::namesOf(tags),
                 (QStringList{QStringLiteral("plain"), QStringLiteral("from a map"), QStringLiteral("from a record"),
                              QStringLiteral("from an object")}));
        // An invalid value counts as an empty list.
        QVERIFY(TagColorWidgetState::namesOf(QVariant()).isEmpty());
    }

    void withoutTagsItShowsNothing()
    {
        testing::Scene fixture({.size = QSize(480, 320)});
        QQuickItem *widget = fixture.load("import QtQuick\nimport Kestrum\nTagColorWidget { tags: [] }");
        QVERIFY2(widget, qPrintable(fixture.errors()));
        // With an implicit size of 0 x 0 the widget takes up no width of its own in the row it
        // stands in.
        QCOMPARE(widget->implicitWidth(), 0.0);
        QCOMPARE(widget->implicitHeight(), 0.0);
        QVERIFY(!fixture.find(QStringLiteral("tagIcon"))->isVisible());

        // Tags arriving later show the 14 x 14 icon.
        widget->setProperty("tags", QVariantList{QStringLiteral("Finance")});
        QCOMPARE(widget->implicitWidth(), 14.0);
        QCOMPARE(widget->implicitHeight(), 14.0);
        QVERIFY(fixture.find(QStringLiteral("tagIcon"))->isVisible());
    }

    void desktopOpensWhileThePointerIsOnTheIcon()
    {
        testing::Scene fixture({.size = QSize(420, 260)});
        Indicator indicator(fixture);
        QVERIFY2(indicator.root, qPrintable(fixture.errors()));
        QCOMPARE(indicator.icon->size(), QSizeF(14, 14));
        QVERIFY(!indicator.isOpen());

        // The pointer is first placed away from the icon, so the next move really enters it.
        QTest::mouseMove(&fixture.window(), QPoint(5, 5));
        QTest::mouseMove(&fixture.window(), indicator.iconCentre());
        QTRY_VERIFY(indicator.isOpen());
        QQuickItem *box = indicator.box();
        QVERIFY(box);
        QCOMPARE(box->width(), 200.0);
        // Centred above the icon, its bottom 8 above the icon's top (the
        // popup sits on whole pixels).
        const QPointF boxBottom = box->mapToScene(QPointF(box->width() / 2, box->height()));
        const QPointF iconTop = indicator.icon->mapToScene(QPointF(indicator.icon->width() / 2, 0));
        QVERIFY2(qAbs(boxBottom.x() - iconTop.x()) < 2, qPrintable(QString::number(boxBottom.x() - iconTop.x())));
        // The gap is measured from the bottom of the box to the top of the icon: with the icon's
        // top at y = 162, the box should end near 154.
        QVERIFY2(qAbs(boxBottom.y() - (iconTop.y() - 8)) < 2, qPrintable(QString::number(boxBottom.y() - iconTop.y())));

        const QList<QQuickItem *> names = testing::itemsNamed(box, QStringLiteral("tagName"));
        QCOMPARE(names.size(), 3);
        QCOMPARE(names[0]->property("text").toString(), QStringLiteral("Quarterly report"));
        QCOMPARE(names[2]->property("leftPadding").toReal(), 0.0);
        // A long name stays on one line, cut with an ellipsis.
        QVERIFY(names[2]->property("truncated").toBool());
        // Together with the truncated flag this rules out both wrapping and a name that simply
        // fits.
        QCOMPARE(names[2]->property("lineCount").toInt(), 1);
        QVERIFY(names[2]->width() <= 200);
        testing::grabScreenshot(fixture.window(), QStringLiteral("tag-indicator-desktop"));

        // Moving onto the box leaves the icon: it closes.
        QTest::mouseMove(&fixture.window(), box->mapToScene(QPointF(100, 10)).toPoint());
        // On desktop the box does not hold itself open: only the pointer on the icon does.
        QTRY_VERIFY(!indicator.isOpen());
    }

    void handheldTapToggles()
    {
        // Set before the scene is created and independent of its 420 x 260 window, which is not
        // tracked. 780 / 390 and 1688 / 844 are both 2, so the 14-unit icon becomes 28 x 28.
        SizeExtension::instance().setWindowSize(QSizeF(780, 1688));
        testing::Scene fixture({.size = QSize(420, 260), .deviceType = DeviceType::Mobile});
        Indicator indicator(fixture);
        QVERIFY2(indicator.root, qPrintable(fixture.errors()));
        // 14 width units by 14 height units.
        QCOMPARE(indicator.icon->size(), QSizeF(28, 28));

        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, indicator.iconCentre());
        QTRY_VERIFY(indicator.isOpen());
        QQuickItem *box = indicator.box();
        const QList<QQuickItem *> names = testing::itemsNamed(box, QStringLiteral("tagName"));
        // The handheld box pads its names, whereas on desktop the left padding is 0.
        QCOMPARE(names[0]->property("leftPadding").toReal(), 24.0);
        QCOMPARE(names[0]->property("topPadding").toReal(), 8.0);

        // A tap inside the box keeps it open.
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, box->mapToScene(QPointF(100, 12)).toPoint());
        // There is no change to wait for when the box should stay open, so pending events are run
        // first; otherwise a late close would be missed.
        testing::drainEvents();
        QVERIFY(indicator.isOpen());
        // A second tap on the icon closes it.
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, indicator.iconCentre());
        QTRY_VERIFY(!indicator.isOpen());
        // Open again, then a tap elsewhere closes it and still reaches what is there.
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, indicator.iconCentre());
        QTRY_VERIFY(indicator.isOpen());
        // The middle of the "outside" rectangle, which spans 300 to 400 across and 200 to 240
        // down.
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, QPoint(350, 220));
        QTRY_VERIFY(!indicator.isOpen());
        // Exactly one tap: the closing tap is passed on, and none of the earlier ones landed
        // there.
        QCOMPARE(indicator.root->property("outsideTaps").toInt(), 1);
    }

    void stateOperations()
    {
        const testing::DeviceTypeScope deviceType(DeviceType::Desktop);
        TagColorWidgetState state;
        // Counts changes, not calls. The show without tags and the second of the two shows leave
        // the state as it was, so three calls give one signal.
        QSignalSpy opened(&state, &TagColorWidgetState::openChanged);
        state.showTooltip();
        QVERIFY(!state.isOpen()); // nothing to show
        state.setTags(QVariantList{QStringLiteral("A")});
        state.showTooltip();
        state.showTooltip();
        QVERIFY(state.isOpen());
        QCOMPARE(opened.count(), 1);
        state.toggleTooltip();
        QVERIFY(!state.isOpen());
        state.toggleTooltip();
        QVERIFY(state.isOpen());
        // Losing the tags closes the box.
        state.setTags(QVariantList{});
        QVERIFY(!state.isOpen());
        // Without tags the icon's width is 0 in the state as well, matching the empty size seen in
        // the scene.
        QCOMPARE(state.iconWidth(), 0.0);
    }
};

// The moc output included below covers both Q_OBJECT classes of this source, Named as well as the
// test.
KESTRUM_REGISTER_TEST(TestTagColorWidget)
#include "tst_tag_color_widget.moc"
