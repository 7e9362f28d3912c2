// The rules of the shared controls: button presets, badges, the switch,
// avatars and role tags, toasts.

#include "app/theme/app_colors.h"
#include "harness/contrast.h"
#include "harness/quick_items.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "os/platform_services.h"
#include "os/url_opener.h"
#include "widgets/commons/app_buttons.h"
#include "widgets/commons/avatars.h"
#include "widgets/commons/spinner_arc.h"
#include "widgets/commons/badges.h"
#include "widgets/commons/toast_helper.h"
#include "widgets/commons/toggle_switches.h"
#include "widgets/commons/url_launcher_utils.h"

#include <QAccessible>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;

// Checks the shared controls on two levels. Plain calls compare what the look, face and role
// functions return, while the scene tests load a few lines of QML, send real mouse and key events
// and read the result back from properties of the QML root. A slot whose name has a `_data` twin
// runs once for each row that twin adds, and fetches the columns by name. Each test builds its own
// scene or container, so counters and toasts do not carry over from one to the next.
class TestControls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The spinner's arc: three quarters from its angle, clockwise, turning
    // inside its box (the gap where the last quarter would be).
    void spinnerArc_data()
    {
        // Angle 0 starts the arc at three o'clock. Three quarters clockwise from there end at
        // twelve, which leaves the top right open; each further 90 degrees moves the gap one
        // corner clockwise.
        QTest::addColumn<qreal>("angle");
        QTest::addColumn<QPoint>("gap");
        QTest::newRow("0: gap at the top right") << 0.0 << QPoint(39, 9);
        QTest::newRow("90: gap at the bottom right") << 90.0 << QPoint(39, 39);
        QTest::newRow("180: gap at the bottom left") << 180.0 << QPoint(9, 39);
    }
    void spinnerArc()
    {
        QFETCH(qreal, angle);
        QFETCH(QPoint, gap);
        SpinnerArc arc;
        arc.setSize(QSizeF(48, 48));
        arc.setColor(Qt::blue);
        arc.setStrokeWidth(4);
        arc.setAngle(angle);
        QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the image's pixels are read.
            QPainter painter(&image);
            arc.paint(&painter);
        }
        // The points sit on the diagonals, roughly 20.5 to 21.9 from the centre of the 48 box. A
        // stroke of 4 drawn inside the box covers radii 20 to 24, so each point falls on the ring
        // unless it is in the gap.
        const QList<QPoint> corners{QPoint(39, 9), QPoint(39, 39), QPoint(9, 39), QPoint(9, 9)};
        for (const QPoint &corner : corners) {
            const bool drawn = qAlpha(image.pixel(corner)) > 128;
            // Checks both ways: the gap's corner has to be empty and the other three painted. The
            // threshold of 128 leaves room for antialiased edges.
            QVERIFY2(drawn == (corner != gap), qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
        }
        // Nothing at the centre: a ring, not a disc.
        QCOMPARE(qAlpha(image.pixel(24, 24)), 0);
    }

    void buttonPresets_data()
    {
        // Kind and size travel as int because the test fetches them as int. The type streamed into
        // a row must match its column exactly, which is why the heights are written 26.0 and not
        // 26.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<qreal>("fontSize");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("label");
        const QColor dark = AppColors::gray900(), white = AppColors::white();
        QTest::newRow("primary sm") << int(AppButtons::Primary) << int(AppButtons::Sm) << 26.0 << 14.0 << dark << white;
        QTest::newRow("primary medium") << int(AppButtons::Primary) << int(AppButtons::Medium) << 28.0 << 16.0 << dark
                                        << white;
        // Height and font size are independent: Xl is the tallest at 46 but keeps the 14 text of
        // Sm, while DisplayXs has 20 text in a height of 36.
        QTest::newRow("primary xl") << int(AppButtons::Primary) << int(AppButtons::Xl) << 46.0 << 14.0 << dark << white;
        QTest::newRow("xlCompact") << int(AppButtons::Primary) << int(AppButtons::XlCompact) << 36.0 << 14.0 << dark
                                   << white;
        QTest::newRow("displayXs") << int(AppButtons::Primary) << int(AppButtons::DisplayXs) << 36.0 << 20.0 << dark
                                   << white;
        QTest::newRow("secondary medium") << int(AppButtons::Secondary) << int(AppButtons::Medium) << 28.0 << 16.0
                                          << white << dark;
        // A ghost button is small whatever size is asked for.
        QTest::newRow("ghost") << int(AppButtons::Ghost) << int(AppButtons::Xl) << 26.0 << 14.0
                               << AppColors::transparent() << dark;
        // Unlike a ghost, a disabled button follows the requested size: Xl still gives 46 here,
        // and only the colours change.
        QTest::newRow("disabled") << int(AppButtons::Disabled) << int(AppButtons::Xl) << 46.0 << 14.0
                                  << AppColors::gray100() << AppColors::gray400();
    }
    void buttonPresets()
    {
        QFETCH(int, kind);
        QFETCH(int, size);
        const ButtonLook look = AppButtons::look(kind, size);
        QTEST(look.height, "height");
        QTEST(look.labelStyle.fontSize, "fontSize");
        QTEST(look.background, "background");
        QTEST(look.label, "label");
        // Font weight and spinner size have no column, since they are the same for every kind and
        // size in the table.
        QCOMPARE(look.labelStyle.fontWeight, 500);
        QCOMPARE(look.spinnerSize, 20.0);
    }

    void secondaryColoursAndFeedback()
    {
        // Background and label are overridden, one as a QColor and one as a "#rrggbb" string, so
        // both forms have to be understood. The empty QVariant between them stands for a border
        // that was not given, which falls back to gray900.
        const ButtonLook custom = AppButtons::lookOf(AppButtons::Secondary, AppButtons::Medium,
                                                     QColor(Qt::red), QVariant(), QStringLiteral("#00ff00"));
        QCOMPARE(custom.background, QColor(Qt::red));
        QCOMPARE(custom.border, AppColors::gray900());
        QCOMPARE(custom.label, QColor(Qt::green));
        // Other kinds keep their own colours.
        QCOMPARE(AppButtons::lookOf(AppButtons::Primary, AppButtons::Sm, QColor(Qt::red), {}, {}).background,
                 AppColors::gray900());
        // With both flags set the stronger value wins; the result is 0.10, not the sum of 0.10 and
        // 0.05.
        QCOMPARE(AppButtons::overlayOpacity(true, true), 0.10);
        QCOMPARE(AppButtons::overlayOpacity(false, true), 0.05);
        QCOMPARE(AppButtons::overlayOpacity(false, false), 0.0);
        // Two separate reasons stop the reaction: the second argument being true, even for a
        // Primary button, and the Disabled kind, even when that argument is false.
        QVERIFY(!AppButtons::reactsToPress(AppButtons::Primary, true));
        QVERIFY(!AppButtons::reactsToPress(AppButtons::Disabled, false));
        QVERIFY(AppButtons::reactsToPress(AppButtons::Ghost, false));
    }

    void loadingButtonIgnoresPresses()
    {
        // The root counts presses, so a press shows up only if the button really emits its clicked
        // signal. The loading state is bound to `busy`, which lets the test switch it from
        // outside.
        testing::Scene window({.size = QSize(480, 320)});
        QQuickItem *root = window.load(R"(
import QtQuick
import Kestrum
Item {
    width: 300; height: 120
    property int presses: 0
    property bool busy: true
    AppButton { objectName: "button"; x: 10; y: 10; kind: AppButtons.Primary; size: AppButtons.Xl
                text: "Save"; loading: parent.busy; onClicked: parent.presses++ }
}
)");
        QVERIFY2(root, qPrintable(window.errors()));
        auto *button = window.find(QStringLiteral("button"));
        // Loading swaps the label for the spinner but must not change the height, which stays at
        // the 46 of the Xl preset.
        QCOMPARE(button->height(), 46.0);
        QVERIFY(window.find(QStringLiteral("buttonSpinner"))->isVisible());
        QVERIFY(!window.find(QStringLiteral("buttonLabel"))->isVisible());
        // Computed once and used for both clicks. The second click counts, which shows that the
        // point does hit the button and that the first one was ignored rather than missed.
        const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, centre);
        QCOMPARE(root->property("presses").toInt(), 0);
        root->setProperty("busy", false);
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, centre);
        QCOMPARE(root->property("presses").toInt(), 1);
        // Keyboard: it takes the focus and Space or Return press it.
        button->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window.window(), Qt::Key_Space);
        QTest::keyClick(&window.window(), Qt::Key_Return);
        // One click plus Space plus Return makes 3, so each key must press exactly once.
        QCOMPARE(root->property("presses").toInt(), 3);
    }

    // The shared clickable: pointer, keyboard and screen reader all press it;
    // Tab reaches it in order, the ring shows only while it holds the focus,
    // and its menu opens by a right press or from the keyboard.
    void clickableByPointerKeysAndReader()
    {
        // The two items cover both sources of the accessible name: the first gives only a text,
        // which becomes its name, and the second sets the name itself. The second is also the next
        // stop for Tab.
        testing::Scene window({.size = QSize(480, 320)});
        QQuickItem *root = window.load(R"(
import QtQuick
import Kestrum
Item {
    width: 300; height: 120
    property int presses: 0
    property int menus: 0
    property bool usable: true
    Clickable { objectName: "first"; x: 10; y: 10; width: 80; height: 30; text: "Open"
                enabled: parent.usable; hasMenu: true
                onClicked: parent.presses++; onMenuRequested: parent.menus++ }
    Clickable { objectName: "second"; x: 100; y: 10; width: 80; height: 30; accessibleName: "Close panel" }
}
)");
        QVERIFY2(root, qPrintable(window.errors()));
        auto *first = window.find(QStringLiteral("first"));
        auto *second = window.find(QStringLiteral("second"));
        QCOMPARE(first->property("accessibleName").toString(), QStringLiteral("Open"));
        QCOMPARE(second->property("accessibleName").toString(), QStringLiteral("Close panel"));

        // The point (30, 20) lies inside the first item, which covers x 10 to 90 and y 10 to 40.
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, QPoint(30, 20));
        QCOMPARE(root->property("presses").toInt(), 1);
        QVERIFY(!first->hasActiveFocus()); // a pointer press shows no ring
        QTest::mouseClick(&window.window(), Qt::RightButton, {}, QPoint(30, 20));
        QCOMPARE(root->property("menus").toInt(), 1);

        // The earlier clicks left the focus alone, so the first Tab has to land on the first item,
        // not the second.
        QTest::keyClick(&window.window(), Qt::Key_Tab);
        QTRY_VERIFY(first->hasActiveFocus());
        QVERIFY(window.find(QStringLiteral("focusRing"))->isVisible());
        QTest::keyClick(&window.window(), Qt::Key_Space);
        QTest::keyClick(&window.window(), Qt::Key_Return);
        // The mouse click gave 1, and Space and Return add one each.
        QCOMPARE(root->property("presses").toInt(), 3);
        // Shift+F10 is the usual keyboard shortcut for a context menu. It raises the menu count
        // only; the presses stay at 3, as the next check of that counter (4 after one more press)
        // confirms.
        QTest::keyClick(&window.window(), Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(root->property("menus").toInt(), 2);
        QTest::keyClick(&window.window(), Qt::Key_Tab);
        QTRY_VERIFY(second->hasActiveFocus());

        // What a screen reader's press does.
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(first);
        // Both pointers are checked before they are used, since an item without accessibility
        // support would give null here and crash the test instead of failing it.
        QVERIFY(reader && reader->actionInterface());
        QCOMPARE(reader->role(), QAccessible::Button);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Open"));
        // The focus is on the second item by now, so this also shows that a reader can press an
        // item that does not hold it.
        reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(root->property("presses").toInt(), 4);

        // Disabled: neither the pointer nor Tab reaches it.
        root->setProperty("usable", false);
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, QPoint(30, 20));
        QCOMPARE(root->property("presses").toInt(), 4);
        // Tab is checked through the property that governs it, not by sending the key.
        QVERIFY(!first->property("activeFocusOnTab").toBool());
    }

    // A screen reader may start before the switch is made or after it.
    void switchReportsWithoutChangingItself_data()
    {
        // The two rows differ in whether accessibility is already active while the QML items are
        // created. What the reader sees afterwards must be the same.
        QTest::addColumn<bool>("readerFirst");
        QTest::newRow("reader started before") << true;
        QTest::newRow("reader started after") << false;
    }
    void switchReportsWithoutChangingItself()
    {
        QFETCH(bool, readerFirst);
        // Has to come before the scene is built, because the row is about the state at the moment
        // the switch is created.
        QAccessible::setActive(readerFirst);
        // The active flag belongs to the whole process. The guard resets it even when a failed
        // check returns early, so later tests do not inherit it.
        const auto readerOff = qScopeGuard([] { QAccessible::setActive(false); });
        testing::Scene window({.size = QSize(480, 320)});
        // The shown value is bound to `on`, and the handler only records what was reported.
        // Nothing in the QML writes `on`, so the switch can move only when the test sets it.
        QQuickItem *root = window.load(R"(
import QtQuick
import Kestrum
Item {
    width: 200; height: 100
    property var reported: []
    property bool on: false
    property bool usable: true
    ToggleSwitch { objectName: "switch"; x: 10; y: 10; value: parent.on; interactive: parent.usable
                   Accessible.name: "Using AI"
                   onToggled: newValue => parent.reported = parent.reported.concat([newValue]) }
}
)");
        QVERIFY2(root, qPrintable(window.errors()));
        auto *toggle = window.find(QStringLiteral("switch"));
        auto *thumb = window.find(QStringLiteral("switchThumb"));
        QCOMPARE(toggle->size(), QSizeF(36, 20));
        // The thumb's x tells the state apart: 2 is off and 18 is on.
        QCOMPARE(thumb->x(), 2.0);
        // A screen reader hears a check box under its own name, off.
        QAccessible::setActive(true);
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(toggle);
        QVERIFY(reader);
        QCOMPARE(reader->role(), QAccessible::CheckBox);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Using AI"));
        QVERIFY(reader->state().checkable);
        QVERIFY(!reader->state().checked);
        const QPoint centre = toggle->mapToScene(QPointF(18, 10)).toPoint();
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, centre);
        // The report carries the value being asked for, the opposite of the one shown: the switch
        // is off, so it reports true.
        QCOMPARE(root->property("reported").toList(), QVariantList{true});
        QCOMPARE(thumb->x(), 2.0); // the owner has not passed the value back
        QVERIFY(!reader->state().checked);
        // Thumb, reader state and `checked` are each compared, because a control that flips its
        // own check mark on a click would break the binding to the owner's value and drift away
        // from it.
        QVERIFY(!toggle->property("checked").toBool());
        root->setProperty("on", true);
        // Polled, which gives the thumb time to travel to its new place.
        QTRY_COMPARE(thumb->x(), 18.0);
        QVERIFY(reader->state().checked);
        // Space, Return and the reader's toggle report the opposite value too,
        // and the shown one stays the owner's.
        toggle->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window.window(), Qt::Key_Space);
        QTest::keyClick(&window.window(), Qt::Key_Return);
        reader->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        // The first true is the click made while off. The other three come from Space, Return and
        // the reader, and all say false because `on` stays true throughout; a switch that changed
        // itself would alternate instead.
        QCOMPARE(root->property("reported").toList(), (QVariantList{true, false, false, false}));
        QVERIFY(reader->state().checked);
        QCOMPARE(thumb->x(), 18.0);
        // The colours are written as 0xAARRGGBB. The leading FF matters with fromRgba, as without
        // it the expected colour would be fully transparent. The last of the three shows that the
        // off track is grey, not a paler blue.
        QCOMPARE(ToggleSwitches::trackColor(ToggleSwitches::Success, true), QColor::fromRgba(0xFF12B76A));
        QCOMPARE(ToggleSwitches::trackColor(ToggleSwitches::Blue, true), QColor::fromRgba(0xFF1570EF));
        QCOMPARE(ToggleSwitches::trackColor(ToggleSwitches::Blue, false), QColor::fromRgba(0xFFE9EAEB));
        // Disabled: no report, same look.
        root->setProperty("usable", false);
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, centre);
        // Still the four reports from before, so the click on the disabled switch added none.
        QCOMPARE(root->property("reported").toList().size(), 4);
        QCOMPARE(toggle->property("opacity").toReal(), 1.0);
    }

    void badges()
    {
        // Both badges use the Small size; the height is checked on the gray one alone.
        const BadgeLook gray = Badges::look(Badges::Gray, Badges::Small);
        QCOMPARE(gray.background, QColor::fromRgba(0xFFE9EAEB));
        QCOMPARE(gray.text, QColor::fromRgba(0xFF717680));
        QCOMPARE(gray.height, 18.0);
        const BadgeLook blue = Badges::look(Badges::Blue, Badges::Small);
        QCOMPARE(blue.background, QColor::fromRgba(0xFFD1E9FF));
        QCOMPARE(blue.text, QColor::fromRgba(0xFF2E90FA));
    }

    void memberFaces_data()
    {
        // `content` says what the circle shows and `initial` is the letter, and the two are
        // decided separately. A face can be a Picture or NonUser and still carry a letter.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("avatar");
        QTest::addColumn<int>("content");
        QTest::addColumn<QString>("initial");
        QTest::newRow("invitee without name or picture") << QString() << u"guest@x.io"_qs << QString()
                                                          << int(Avatars::NonUser) << u"G"_qs;
        // The blanks around the address must not stop it from counting as a picture.
        QTest::newRow("picture, initial kept for failures") << QString() << u"ann@x.io"_qs << u" http://p/a.png "_qs
                                                             << int(Avatars::Picture) << u"A"_qs;
        QTest::newRow("lower-case name") << u"minji"_qs << u"zed@x.io"_qs << QString() << int(Avatars::Initial)
                                         << u"M"_qs;
        // A name of blanks is treated in two ways: as missing for the content, which becomes
        // NonUser, but as present for the letter, which is its first character, a blank, and not
        // the "B" of the email.
        QTest::newRow("blank name counts as a name for the initial") << u"  "_qs << u"bo@x.io"_qs << QString()
                                                                      << int(Avatars::NonUser) << u" "_qs;
        // NonUser needs an email. Without one the face falls back to Initial, here with an empty
        // letter.
        QTest::newRow("nothing at all") << QString() << QString() << QString() << int(Avatars::Initial) << QString();
        // The avatar of three blanks counts as no picture, so the name's first character is shown.
        QTest::newRow("Korean name") << u"김민지"_qs << QString() << u"   "_qs << int(Avatars::Initial) << u"김"_qs;
    }
    void memberFaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, avatar);
        const AvatarFace face = Avatars::memberFace(name, email, avatar);
        QTEST(face.content, "content");
        QTEST(face.initial, "initial");
        // The same from the record as QML passes it.
        const AvatarFace fromMap = Avatars::memberFaceOf(QVariantMap{
            {u"name"_qs, name}, {u"email"_qs, email}, {u"avatar"_qs, avatar}});
        // Compares whole faces, so the map form must agree with the direct call in everything the
        // comparison covers, not just in the two columns.
        QCOMPARE(fromMap, face);
    }

    void workspaceFaces()
    {
        QCOMPARE(Avatars::workspaceFace(u"acme"_qs, QString()).initial, u"A"_qs);
        QCOMPARE(Avatars::workspaceFace(u"acme"_qs, QString()).content, int(Avatars::Initial));
        // A workspace has no email to fall back on, so an empty name leaves the letter empty.
        QCOMPARE(Avatars::workspaceFace(QString(), QString()).initial, QString());
        const AvatarFace logo = Avatars::workspaceFace(u"Acme"_qs, u"https://x/logo.png"_qs);
        QCOMPARE(logo.content, int(Avatars::Picture));
        QCOMPARE(logo.imageUrl, u"https://x/logo.png"_qs);
    }

    void roleTags_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("role");
        // Labels are matched without regard to case or surrounding blanks.
        QTest::newRow("padded admin") << u" Admin "_qs << int(Avatars::Admin);
        QTest::newRow("owner") << u"OWNER"_qs << int(Avatars::Owner);
        QTest::newRow("remove") << u"remove"_qs << int(Avatars::Remove);
        // Any label in this table that is not owner, admin or remove becomes Member, including an
        // empty one and the Korean word for admin: the match is on the English words.
        QTest::newRow("viewer") << u"viewer"_qs << int(Avatars::Member);
        QTest::newRow("empty") << QString() << int(Avatars::Member);
        QTest::newRow("Korean admin") << u"관리자"_qs << int(Avatars::Member);
    }
    void roleTags()
    {
        QFETCH(QString, label);
        QTEST(Avatars::roleFromLabel(label), "role");
    }

    void roleTagColours()
    {
        testing::Scene window({.size = QSize(480, 320)}); // English texts
        const RoleTagLook owner = Avatars::roleTag(Avatars::Owner);
        // fromRgb ignores the alpha part and gives an opaque colour, so these values need no
        // leading FF.
        QCOMPARE(owner.background, QColor::fromRgb(0xEBE9FE));
        QCOMPARE(owner.text, QColor::fromRgb(0x5925DC));
        QCOMPARE(owner.label, u"Owner"_qs);
        QCOMPARE(Avatars::roleTag(Avatars::Admin).text, QColor::fromRgb(0xB54708));
        QCOMPARE(Avatars::roleTag(Avatars::Member).background, QColor::fromRgb(0xD1FADF));
        QCOMPARE(Avatars::roleTag(Avatars::Remove).text, QColor::fromRgb(0xB42318));
        // A number outside the known roles gives the Member tag instead of failing.
        QCOMPARE(Avatars::roleTag(42).role, int(Avatars::Member));
        QCOMPARE(Avatars::roleTag(Avatars::Owner).textStyle.fontSize, 16.0); // desktop
    }

    void launchUrl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://example.test/help" << true;
        QTest::newRow("mail") << "mailto:support@example.test" << true;
        // Blanks around the address are dropped before it is judged.
        QTest::newRow("surrounding blanks") << "  http://example.test  " << true;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("no scheme") << "example.test/help" << false;
        // The blank inside the host makes the address invalid, although its scheme is an accepted
        // one.
        QTest::newRow("unparsable") << "http://exa mple.test" << false;
        QTest::newRow("empty") << "" << false;
    }

    void launchUrl()
    {
        QFETCH(QString, text);
        QFETCH(bool, opened);
        // Stands in for the system's opener, so no browser starts. It counts calls and returns
        // true each time, which means a false from launchURL can only be the launcher's own
        // refusal.
        struct Recording : platform::UrlOpener {
            int count = 0;
            bool open(const QUrl &) override { return ++count > 0; }
        };
        core::Container container;
        platform::PlatformServices services;
        // The services object owns the recorder. The reference is kept to read the count
        // afterwards, and must not be used once `services` is gone.
        auto &opener = services.add(std::make_unique<Recording>());
        container.setPlatform(&services);
        QCOMPARE(container.get<UrlLauncherUtils>().launchURL(text), opened);
        // Checks that a refused address never reaches the opener, beyond the false result, and
        // that an accepted one is opened once, not twice.
        QCOMPARE(opener.count, opened ? 1 : 0);
    }

    // The check of "File saved" on the dark toast is drawn in a colour that
    // stands out from the toast, 3:1 at least (its own grey stroke gave
    // 1.5:1), in both layouts and languages.
    void successCheckStandsOutOnTheToast_data()
    {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QString>("locale");
        QTest::newRow("desktop-en") << false << u"en_US"_qs;
        QTest::newRow("desktop-ko") << false << u"ko_KR"_qs;
        QTest::newRow("handheld-en") << true << u"en_US"_qs;
        QTest::newRow("handheld-ko") << true << u"ko_KR"_qs;
    }
    void successCheckStandsOutOnTheToast()
    {
        QFETCH(bool, phone);
        QFETCH(QString, locale);
        const QSize size = phone ? QSize(390, 844) : QSize(1366, 768);
        testing::Scene window({.size = size, .deviceType = phone ? DeviceType::Mobile : DeviceType::Desktop});
        // The language is set before the QML is loaded and before the message is looked up.
        window.setLocale(locale);
        QQuickItem *root = window.load(QStringLiteral("import QtQuick\nimport Kestrum\nToastOverlay { width: %1; height: %2 }")
                                           .arg(size.width())
                                           .arg(size.height())
                                           .toUtf8());
        QVERIFY2(root, qPrintable(window.errors()));
        // The desktop says it in fixed English, the phone in the interface's language.
        window.container().get<ToastHelper>().showSuccess(phone ? qtTrId("canvas_download_success") : u"File saved"_qs,
                                                          u"assets/app/svg/check_icon.svg"_qs);
        QQuickItem *icon = nullptr;
        // The assignment sits inside the macro so that the search is repeated until the icon
        // appears. The pointer is then ready for the lines below.
        QTRY_VERIFY((icon = testing::firstVisible(root, u"toastIcon"_qs)) != nullptr);
        // A toast that is still moving or fading would mix its colours with the background and
        // falsify the measured contrast.
        QVERIFY(testing::waitUntilStill(window.window()));
        const QImage picture = window.window().grabWindow();
        const QColor toast = QColor::fromRgba(ToastHelper::kSuccessColor);
        // Rounded outwards to whole pixels, then cut to the picture, so the loop never reads
        // outside the image.
        const QRect area = icon->mapRectToScene(QRectF(0, 0, icon->width(), icon->height())).toAlignedRect() & picture.rect();
        // 1 is the lowest contrast ratio there is. The best pixel is what counts, since much of
        // the icon's box shows the toast itself and the edges of the stroke are blended.
        double best = 1;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                best = std::max(best, testing::contrast(picture.pixelColor(x, y), toast));
        }
        QVERIFY2(best >= 3.0, qPrintable(QString::number(best, 'f', 2)));
        // The row's name becomes part of the picture's name, as in "toast-file-saved-desktop-en",
        // so the four runs do not overwrite each other.
        testing::grabScreenshot(window.window(), u"toast-file-saved-"_qs + QString::fromLatin1(QTest::currentDataTag()));
    }

    void toastsStackAndExpireOnTheirOwn()
    {
        testing::Scene window({.size = QSize(800, 600)});
        QQuickItem *root = window.load("import QtQuick\nimport Kestrum\nToastOverlay { width: 800; height: 600 }");
        QVERIFY2(root, qPrintable(window.errors()));
        ToastHelper &toasts = window.container().get<ToastHelper>();
        toasts.showSuccess(u"Saved"_qs);
        // Time moves only when the test advances the scene's clock. The first toast starts at 0
        // and the second at 1500, so they are due at 2000 and 3500.
        window.clock().advance(1500);
        toasts.showError(u"Could not save"_qs);
        QCOMPARE(toasts.count(), 2);
        // Row 0 is the older toast; new ones are added at the end.
        QCOMPARE(toasts.data(toasts.index(0), ToastHelper::ColorRole).value<QColor>(), QColor::fromRgba(0xFF252B37));
        QCOMPARE(toasts.data(toasts.index(1), ToastHelper::ColorRole).value<QColor>(), QColor::fromRgba(0xFFB42318));
        // Without an icon there must be no gap either, or the text would sit off its place.
        QCOMPARE(toasts.data(toasts.index(0), ToastHelper::IconGapRole).toReal(), 0.0);

        // Both are on screen, one beside the other, near the bottom.
        QTRY_COMPARE(testingToasts(root).size(), 2);
        // Taken only after the wait has seen two toasts, as the lines below index both.
        const QList<QQuickItem *> shown = testingToasts(root);
        const auto sceneRect = [](QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
        // The rectangles are worked out anew at each try, so the toasts may still be sliding
        // apart. The fixed copies are taken once they no longer overlap.
        QTRY_VERIFY(!sceneRect(shown[0]).intersects(sceneRect(shown[1])));
        const QRectF first = sceneRect(shown[0]);
        const QRectF second = sceneRect(shown[1]);
        // The window is 600 high and the margin 24, so the lower edge may reach 576; the extra 0.5
        // allows for rounding.
        QVERIFY(second.bottom() <= 600 - 24 + 0.5);
        QVERIFY(first.height() >= 48);
        testing::grabScreenshot(window.window(), u"toasts-desktop"_qs);

        // Each leaves two seconds after its own call.
        window.clock().advance(500);
        // The clock now stands at 2000, when the first toast ends. The second has to survive it
        // and move up to row 0.
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.messageAt(0), u"Could not save"_qs);
        // Brings the clock to 3499, one millisecond before the second toast is due. The single
        // step after it reaches 3500, which pins the limit exactly.
        window.clock().advance(1499);
        QCOMPARE(toasts.count(), 1);
        window.clock().advance(1);
        QCOMPARE(toasts.count(), 0);
    }

    void errorToastsHaveNoIcon()
    {
        testing::Scene window({.size = QSize(480, 320)});
        ToastHelper &toasts = window.container().get<ToastHelper>();
        toasts.showSuccess(u"Copied"_qs, u"assets/app/svg/check_icon.svg"_qs);
        toasts.showError(u"Failed"_qs);
        // The flag and the gap go together: an icon brings a gap of 8 before the text, and no icon
        // means 0.
        QVERIFY(toasts.data(toasts.index(0), ToastHelper::HasIconRole).toBool());
        QCOMPARE(toasts.data(toasts.index(0), ToastHelper::IconGapRole).toReal(), 8.0);
        QVERIFY(!toasts.data(toasts.index(1), ToastHelper::HasIconRole).toBool());
        QCOMPARE(toasts.data(toasts.index(1), ToastHelper::IconGapRole).toReal(), 0.0);
    }

private:
    // Walks the item tree depth first and returns the matches in child order. Hidden toasts are
    // included, since only the object name is compared.
    static QList<QQuickItem *> testingToasts(QQuickItem *root)
    {
        QList<QQuickItem *> found;
        // A lambda cannot name itself, so it receives itself as `self`. The void return type has
        // to be written out, because the body calls `self` before the compiler could deduce one.
        const auto walk = [&found](auto &&self, QQuickItem *item) -> void {
            for (QQuickItem *child : item->childItems()) {
                // The whole name must match, so parts of a toast such as "toastIcon" are not
                // counted.
                if (child->objectName() == u"toast")
                    found << child;
                self(self, child);
            }
        };
        walk(walk, root);
        return found;
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file;
// without it the link fails for want of its meta-object code.
KESTRUM_REGISTER_TEST(TestControls)
#include "tst_controls.moc"
