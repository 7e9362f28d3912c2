// The groups and tags pages through the real shell: a group is created with
// three members, renamed, loses a member and is deleted; a member list that
// fails to load offers a retry; tags are searched and renamed.

#include "generated/locale_controller.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/knowledge/group_list_notifier.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "platforms/desktop/pages/setting/desktop_setting_screen_state.h"
#include "widgets/commons/toast_helper.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

const QString kShellMinji = QStringLiteral("usr_01HX3K9M2A");
const QString kShellDaniel = QStringLiteral("usr_01HX3KA7QF");
const QString kShellSora = QStringLiteral("usr_01HX3KB0ZC");
const QString kShellGroups = QStringLiteral("/v1/permissions/groups");
// The ":id" stays literal: requests() and failWith() are given the route's pattern, so it also
// matches a group whose id is only known once the test has created it.
const QString kShellMembersOf = QStringLiteral("/v1/permissions/groups/:id/members");

// One signed-in app, driven through its items' object names. Helpers that can fail answer with a
// bool for the test to put in QVERIFY: that macro returns from the function it stands in, so used
// in here it would leave only the helper and let the test run on.
class GroupsFixture : public testing::SignedInApp {
public:
    explicit GroupsFixture(const QString &locale = QStringLiteral("en_US"))
        : SignedInApp({.locale = locale})
    {
    }

    // True means that the settings opened and the page was asked for, not that it shows yet.
    // Callers wait for an item of the page themselves, as openGroups() does for the row of grp_01.
    bool openSettingsAt(DesktopSettingScreenState::Page page)
    {
        if (!openDestination(QStringLiteral("settings"), QStringLiteral("desktopSettingsContent")))
            return false;
        // Tags is reached through the navigation provider; the other pages by a click on their
        // menu item, whose name ends in the page's enum value. Page and those item names therefore
        // have to change together.
        if (page == DesktopSettingScreenState::Tags)
            container().get<DesktopNavigationProvider>().navigateToSettings(SettingPageType::Tags);
        else
            click(QStringLiteral("settingMenuItem_%1").arg(int(page)));
        return true;
    }
    bool openGroups()
    {
        return openSettingsAt(DesktopSettingScreenState::Groups)
               && QTest::qWaitFor([this] { return find(QStringLiteral("groupRow_grp_01")); }, 10000);
    }
    // Types into the named field, replacing what it holds.
    bool typeInto(const QString &name, const QString &text)
    {
        // Looked up once, without waiting: a field that has not been created yet is an immediate
        // false, so callers first wait for the dialog that holds it.
        QQuickItem *field = find(name);
        if (!field)
            return false;
        // A dialog takes clicks once it has grown in.
        if (!QTest::qWaitFor([&] { return click(field) && field->hasActiveFocus(); }, 5000))
            return false;
        // Backspace removes the selection in one go, and an empty field needs none. A field
        // holding "Launch" ends up with "Launch team", not "LaunchLaunch team".
        QTest::keySequence(&window(), QKeySequence::SelectAll);
        if (!field->property("text").toString().isEmpty())
            QTest::keyClick(&window(), Qt::Key_Backspace);
        testing::typeText(window(), text);
        // The comparison is exact, spaces included: after typing " Launch " the field must still
        // hold all 8 characters. Trimming is looked for in the request, not here.
        if (field->property("text").toString() != text)
            qWarning() << "typed" << text << "into" << name << "but it holds" << field->property("text").toString();
        return field->property("text").toString() == text;
    }
    // Picks one user from the search. typeInto() replaces the previous search, so picks can follow
    // one another without the words running together.
    bool pickMember(const QString &search, const QString &id)
    {
        if (!typeInto(QStringLiteral("groupMemberSearchField"), search))
            return false;
        if (!QTest::qWaitFor([&] { return find(QStringLiteral("groupSearchResult_") + id); }, 5000))
            return false;
        // The click alone proves little; the pick counts once the user's entry among the picked
        // members exists.
        return click(QStringLiteral("groupSearchResult_") + id)
               && QTest::qWaitFor([&] { return find(QStringLiteral("groupPickedMember_") + id); }, 5000);
    }
    QString groupNamed(const QString &name)
    {
        // The service hands out the id of a new group, so it is read back from the notifier's
        // state. With two groups of one name the first wins. An empty answer means the list does
        // not hold the group yet, which is why the test polls for a non-empty id before building
        // item names from it.
        for (const auto &group : container().get<GroupListNotifier>().state().groups) {
            if (group.name == name)
                return group.id;
        }
        return QString();
    }
    // Whether the group's row has entered: the first rows of a fresh table
    // fade and slide in one after another (after a pause that shows nothing
    // yet), and a click aimed before that lands beside the options icon.
    bool rowSettled(const QString &groupId)
    {
        // A single look that never waits, meant to be polled with QTRY_VERIFY. A row or button
        // that does not exist yet simply counts as not settled.
        QQuickItem *row = find(QStringLiteral("groupRow_") + groupId);
        QQuickItem *options = find(QStringLiteral("groupRowOptions_") + groupId);
        if (!row || !options || !options->parentItem() || row->opacity() < 1)
            return false;
        // Slid in: the cells stand where their row puts them.
        const qreal inCells = options->parentItem()->x() + options->x();
        // mapToItem() includes transforms on the way up to the row, while x() does not: a button
        // placed at 900 but still shifted by 20 maps to 920 and fails. The 1 is added to both
        // sides because qFuzzyCompare compares relatively and is of no use when one value is 0.
        return qFuzzyCompare(options->mapToItem(row, QPointF()).x() + 1, inCells + 1);
    }
    QString lastToast()
    {
        // The guard keeps an empty toast list from being asked for index -1.
        const ToastHelper &toasts = container().get<ToastHelper>();
        return toasts.count() ? toasts.messageAt(toasts.count() - 1) : QString();
    }
    bool doubleClick(const QString &name)
    {
        QQuickItem *item = find(name);
        if (!item)
            return false;
        // A third across and halfway down keeps the press away from the options button near the
        // right end: in a row 900 by 60 it lands at 300, 30. QTest wants window coordinates, hence
        // the mapping to the scene.
        const QPoint at = item->mapToScene(QPointF(item->width() / 3, item->height() / 2)).toPoint();
        QTest::mouseDClick(&window(), Qt::LeftButton, Qt::NoModifier, at);
        return true;
    }
};

} // namespace

// Each test builds its own GroupsFixture on the stack, so created groups, planted failures and
// logged requests end with it, even when a failed check returns early.
class TestGroupsScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Create a group with three members, rename it, take one member off
    // and delete it, all through the shell.
    void aGroupFromStartToEnd()
    {
        GroupsFixture f;
        QVERIFY(f.openGroups());
        QCOMPARE(f.textOf(QStringLiteral("groupRowMembers_grp_01")), QStringLiteral("1 member"));

        // Create.
        QVERIFY(f.click(QStringLiteral("groupsCreateButton")));
        QTRY_VERIFY(f.find(QStringLiteral("createGroupName")));
        // The blanks around the name are deliberate: the counter counts what is typed, 8
        // characters, while the request below must carry the trimmed "Launch".
        QVERIFY(f.typeInto(QStringLiteral("createGroupName"), QStringLiteral(" Launch ")));
        QCOMPARE(f.textOf(QStringLiteral("createGroupNameCounter")), QStringLiteral("8 / 100"));
        QVERIFY(f.typeInto(QStringLiteral("createGroupDescription"), QStringLiteral("Release crew")));
        QVERIFY(f.click(QStringLiteral("createGroupMainButton")));
        // The same main button leads on from the first step and later submits, so the invite step
        // must be visible, not merely exist, before anything is picked.
        QTRY_VERIFY(f.find(QStringLiteral("createGroupInvite")) && f.find(QStringLiteral("createGroupInvite"))->isVisible());
        // The order of the picks matters: the request body is compared byte for byte and lists the
        // ids in this order.
        QVERIFY(f.pickMember(QStringLiteral("minji"), kShellMinji));
        QVERIFY(f.pickMember(QStringLiteral("daniel"), kShellDaniel));
        QVERIFY(f.pickMember(QStringLiteral("sora"), kShellSora));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-create-group-en")).isEmpty());
        // Cleared last thing before submitting. The log is not cleared again in this test, so the
        // counts of the later PUT and DELETE start here too.
        f.standin().clearRequests();
        QVERIFY(f.click(QStringLiteral("createGroupMainButton")));
        QTRY_COMPARE(f.standin().requests("POST", kShellGroups).size(), 1);
        QCOMPARE(f.standin().requests("POST", kShellGroups).first().body,
                 QByteArray(R"({"name":"Launch","description":"Release crew","memberIds":["usr_01HX3K9M2A","usr_01HX3KA7QF","usr_01HX3KB0ZC"]})"));
        QTRY_VERIFY(!f.find(QStringLiteral("createGroupName")));
        QTRY_VERIFY(!f.groupNamed(QStringLiteral("Launch")).isEmpty());
        // Kept from here on, because the rename makes a lookup by "Launch" come back empty while
        // the id, and every item name built on it, stays the same.
        const QString launch = f.groupNamed(QStringLiteral("Launch"));
        QTRY_COMPARE(f.textOf(QStringLiteral("groupRowMembers_") + launch), QStringLiteral("3 members"));

        // Rename from its menu, once the rows stand still.
        QTRY_VERIFY(f.rowSettled(launch));
        // rowSettled() judges one row only; this waits for the rest of the window as well, so that
        // nothing moves under the click.
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(QStringLiteral("groupRowOptions_") + launch));
        QTRY_VERIFY(f.find(QStringLiteral("groupOptionsEdit")));
        QVERIFY(f.click(QStringLiteral("groupOptionsEdit")));
        QTRY_VERIFY(f.find(QStringLiteral("editGroupName")));
        QCOMPARE(f.textOf(QStringLiteral("editGroupName")), QStringLiteral("Launch"));
        QVERIFY(f.typeInto(QStringLiteral("editGroupName"), QStringLiteral("Launch team")));
        QVERIFY(f.click(QStringLiteral("editGroupSave")));
        QTRY_COMPARE(f.textOf(QStringLiteral("groupRowName_") + launch), QStringLiteral("Launch team"));
        // The dialog must be gone before the double click below, which is aimed at a point in the
        // window and not at an item.
        QTRY_VERIFY(!f.find(QStringLiteral("editGroupName")));

        // Take Daniel off in the group's member list.
        QVERIFY(f.doubleClick(QStringLiteral("groupRow_") + launch));
        QTRY_VERIFY(f.find(QStringLiteral("groupMemberRow_") + kShellSora));
        QCOMPARE(f.textOf(QStringLiteral("groupMembersTitle")), QStringLiteral("Launch team"));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-group-members-en")).isEmpty());
        QVERIFY(f.click(QStringLiteral("groupMemberMore_") + kShellDaniel));
        QTRY_VERIFY(f.find(QStringLiteral("groupMemberMenuRemove")));
        QVERIFY(f.click(QStringLiteral("groupMemberMenuRemove")));
        QTRY_VERIFY(f.find(QStringLiteral("dialogPrimary")));
        // Removing a member and deleting a group both confirm through an item named dialogPrimary;
        // the title tells which question is being answered.
        QCOMPARE(f.textOf(QStringLiteral("dialogTitle")), QStringLiteral("Remove this member?"));
        QVERIFY(f.click(QStringLiteral("dialogPrimary")));
        QTRY_COMPARE(f.standin().requests("PUT", kShellMembersOf).size(), 1);
        // A removal sends only the ids that change, not the members who remain, and the empty list
        // of additions is still present.
        QCOMPARE(f.standin().requests("PUT", kShellMembersOf).first().body,
                 QByteArray(R"({"addMemberIds":[],"removeMemberIds":["usr_01HX3KA7QF"]})"));
        QTRY_VERIFY(!f.find(QStringLiteral("groupMemberRow_") + kShellDaniel));
        QVERIFY(f.click(QStringLiteral("groupMembersBack")));
        // The table must pick up the change made in the member list: 3 members less Daniel.
        QTRY_COMPARE(f.textOf(QStringLiteral("groupRowMembers_") + launch), QStringLiteral("2 members"));

        // Delete it from its menu, once the rows stand still.
        QTRY_VERIFY(f.rowSettled(launch));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(QStringLiteral("groupRowOptions_") + launch));
        QTRY_VERIFY(f.find(QStringLiteral("groupOptionsRemove")));
        QVERIFY(f.click(QStringLiteral("groupOptionsRemove")));
        QTRY_VERIFY(f.find(QStringLiteral("dialogPrimary")));
        QCOMPARE(f.textOf(QStringLiteral("dialogTitle")), QStringLiteral("Delete this group?"));
        QVERIFY(f.click(QStringLiteral("dialogPrimary")));
        QTRY_COMPARE(f.standin().requests("DELETE", kShellGroups + QStringLiteral("/:id")).size(), 1);
        QTRY_VERIFY(!f.find(QStringLiteral("groupRow_") + launch));
        QTRY_COMPARE(f.lastToast(), QStringLiteral("Group deleted successfully"));
    }

    // The member searches take typing as soon as they show: the create
    // dialog's second step and the add-members dialog, without a click.
    void memberSearchesTakeTyping()
    {
        GroupsFixture f;
        QVERIFY(f.openGroups());
        QVERIFY(f.click(QStringLiteral("groupsCreateButton")));
        QTRY_VERIFY(f.find(QStringLiteral("createGroupName")));
        QVERIFY(f.typeInto(QStringLiteral("createGroupName"), QStringLiteral("Launch")));
        QVERIFY(f.click(QStringLiteral("createGroupMainButton")));
        QTRY_VERIFY(f.find(QStringLiteral("groupMemberSearchField")));
        // The wait above comes first because find() gives null until the field exists, and this
        // line dereferences it.
        QTRY_VERIFY(f.find(QStringLiteral("groupMemberSearchField"))->hasActiveFocus());
        // Typed straight at the window: typeInto() would click the field first and so hide a
        // missing focus.
        testing::typeText(f.window(), QStringLiteral("sora"));
        QTRY_VERIFY(f.find(QStringLiteral("groupSearchResult_") + kShellSora));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        // The add-members dialog below uses the same search field name. If this one lingered, the
        // next wait for it would be met by the wrong field.
        QTRY_VERIFY(!f.find(QStringLiteral("createGroupName")) && !f.find(QStringLiteral("groupMemberSearchField")));

        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.doubleClick(QStringLiteral("groupRow_grp_01")));
        QTRY_VERIFY(f.find(QStringLiteral("groupMembersAdd")));
        QVERIFY(f.click(QStringLiteral("groupMembersAdd")));
        QTRY_VERIFY(f.find(QStringLiteral("groupMemberSearchField")));
        QTRY_VERIFY(f.find(QStringLiteral("groupMemberSearchField"))->hasActiveFocus());
        testing::typeText(f.window(), QStringLiteral("sora"));
        QTRY_VERIFY(f.find(QStringLiteral("groupSearchResult_") + kShellSora));
    }

    // A member list that fails to load says so and offers a retry.
    // A row's menu opens whole inside the window, though the row's menu
    // button sits near the window's right edge.
    void optionsMenuStaysInsideTheWindow()
    {
        GroupsFixture f;
        QVERIFY(f.openGroups());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(QStringLiteral("groupRowOptions_grp_01")));
        QTRY_VERIFY(f.find(QStringLiteral("groupOptionsEdit")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QQuickItem *menu = f.find(QStringLiteral("groupOptionsEdit"));
        // Climbs from the menu entry to the outermost item below the overlay, the layer Qt Quick
        // Controls puts popups in. That item is the whole popup, so its size covers every entry
        // and not just the one found.
        while (menu->parentItem() && !menu->parentItem()->inherits("QQuickOverlay"))
            menu = menu->parentItem();
        const QRectF placed = menu->mapRectToScene(QRectF(0, 0, menu->width(), menu->height()));
        // Touching the edge still passes. In a window 1366 wide, a menu 160 wide fits at 1200 (it
        // ends at 1360) but not at 1210 (1370).
        QVERIFY2(QRectF(0, 0, f.window().width(), f.window().height()).contains(placed),
                 qPrintable(QStringLiteral("the menu lies at %1, %2 (%3 wide)").arg(placed.x()).arg(placed.y()).arg(placed.width())));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-group-menu-en")).isEmpty());
    }

    void aFailedMemberListOffersARetry()
    {
        GroupsFixture f;
        QVERIFY(f.openGroups());
        // Planted once and not lifted again, yet the retry is expected to load: the failure is
        // used up by the first request for the members.
        f.standin().faults().failWith("GET", kShellMembersOf, 500);
        QVERIFY(f.doubleClick(QStringLiteral("groupRow_grp_01")));
        QTRY_COMPARE(f.textOf(QStringLiteral("groupMembersEmpty")), QStringLiteral("Failed to load members"));
        QVERIFY(f.find(QStringLiteral("groupMembersRetry"))->isVisible());
        QVERIFY(f.click(QStringLiteral("groupMembersRetry")));
        QTRY_VERIFY(f.find(QStringLiteral("groupMemberRow_") + kShellDaniel));
        QTRY_VERIFY(!f.find(QStringLiteral("groupMembersEmpty")));
    }

    // Tags are searched once typing pauses, and renamed from a row's menu.
    // The groups table, one group's members and the tags page, in both
    // languages.
    void screens_data()
    {
        // screens() runs once for each row added here, each time with a fresh app in that row's
        // locale.
        kestrum::testing::addLocaleRows();
    }
    void screens()
    {
        QFETCH(QString, locale);
        // "en_US" becomes "en", which keeps the pictures of the languages apart by file name.
        const QString lang = locale.left(2);
        GroupsFixture f(locale);
        QVERIFY(f.openGroups());
        testing::waitUntilStill(f.window());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-groups-") + lang).isEmpty());
        QVERIFY(f.doubleClick(QStringLiteral("groupRow_grp_01")));
        QTRY_VERIFY(f.find(QStringLiteral("groupMembersBack")));
        testing::waitUntilStill(f.window());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-group-detail-") + lang).isEmpty());
        // Goes to the tags straight from the open member list, without stepping back to the table
        // first.
        f.container().get<DesktopNavigationProvider>().navigateToSettings(SettingPageType::Tags);
        QTRY_VERIFY(f.find(QStringLiteral("tagRow_tag_l1")));
        testing::waitUntilStill(f.window());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-tags-") + lang).isEmpty());
    }

    void tagsSearchAndEdit()
    {
        GroupsFixture f;
        QVERIFY(f.openSettingsAt(DesktopSettingScreenState::Tags));
        QTRY_VERIFY(f.find(QStringLiteral("tagRow_tag_l1")));
        QCOMPARE(f.textOf(QStringLiteral("tagsCount")), QStringLiteral("1 tags"));
        QCOMPARE(f.textOf(QStringLiteral("tagRowCount_tag_l1")), QStringLiteral("0 items"));

        // Loading the page may already have asked for the tags; from here on only the search's own
        // requests are counted.
        f.standin().clearRequests();
        QVERIFY(f.typeInto(QStringLiteral("tagsSearchField"), QStringLiteral("zzz")));
        // The pause is 500 on the fake clock, however long the typing really takes: at 499 nothing
        // may have been sent, and one more sends it.
        f.clock().advance(499);
        QCOMPARE(f.standin().requests("GET", QStringLiteral("/v1/knowledge/tags")).size(), 0);
        f.clock().advance(1);
        QTRY_COMPARE(f.textOf(QStringLiteral("tagsEmpty")), QStringLiteral("No tags found"));
        // Three keystrokes, one request: each key starts the pause afresh, and only the finished
        // word is sent.
        QCOMPARE(f.standin().requests("GET", QStringLiteral("/v1/knowledge/tags")).size(), 1);
        QCOMPARE(f.standin().requests("GET", QStringLiteral("/v1/knowledge/tags")).first().queryValue(QStringLiteral("keyword")),
                 QStringLiteral("zzz"));
        // Lower case on purpose: "road" has to bring back "Roadmap", whose row the search before
        // had emptied from the page.
        QVERIFY(f.typeInto(QStringLiteral("tagsSearchField"), QStringLiteral("road")));
        f.clock().advance(500);
        QTRY_VERIFY(f.find(QStringLiteral("tagRow_tag_l1")));

        QVERIFY(f.click(QStringLiteral("tagRow_tag_l1")));
        QTRY_VERIFY(f.find(QStringLiteral("tagOptionsEdit")));
        QVERIFY(f.click(QStringLiteral("tagOptionsEdit")));
        QTRY_VERIFY(f.find(QStringLiteral("updateTagName")));
        QCOMPARE(f.textOf(QStringLiteral("updateTagName")), QStringLiteral("Roadmap"));
        // Typed with a blank at the end, 13 characters; the request must carry the 12 of "Roadmap
        // 2027".
        QVERIFY(f.typeInto(QStringLiteral("updateTagName"), QStringLiteral("Roadmap 2027 ")));
        QVERIFY(f.click(QStringLiteral("updateTagSave")));
        QTRY_COMPARE(f.standin().requests("PUT", QStringLiteral("/v1/knowledge/tags/:id")).size(), 1);
        // The default makes a body without a name fail as a plain mismatch with "".
        QCOMPARE(f.standin().requests("PUT", QStringLiteral("/v1/knowledge/tags/:id")).first().json().value("name", ""),
                 std::string("Roadmap 2027"));
        QTRY_VERIFY(!f.find(QStringLiteral("updateTagName")));
        QTRY_COMPARE(f.lastToast(), QStringLiteral("Tag updated successfully"));
        // The search for "road" is still in force, and the new name matches it too, so the row
        // stays in the list to be read.
        QTRY_COMPARE(f.textOf(QStringLiteral("tagRowName_tag_l1")), QStringLiteral("Roadmap 2027"));
    }

    // A row's menu, opened by the options button near the window's right
    // edge, keeps as clear of that edge as the other menus (8), whole and
    // beside its button.
    void optionsMenuKeepsClearOfTheEdge_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void optionsMenuKeepsClearOfTheEdge()
    {
        QFETCH(QString, locale);
        GroupsFixture f(locale);
        QVERIFY(f.openGroups());
        QVERIFY(testing::waitUntilStill(f.window()));
        // Held on to because its position is needed again once the menu is open.
        QQuickItem *button = f.find(QStringLiteral("groupRowOptions_grp_01"));
        QVERIFY(button);
        QVERIFY(f.click(button));
        QTRY_VERIFY(f.find(QStringLiteral("groupOptionsRemove")));
        QVERIFY(testing::waitUntilStill(f.window()));
        const QRectF menu = testing::popupRect(f.find(QStringLiteral("groupOptionsRemove")));
        // Stricter than lying inside the window: at a width of 1366 the menu may reach 1358 at
        // most.
        QVERIFY2(menu.left() >= 8 && menu.right() <= f.window().width() - 8,
                 qPrintable(QStringLiteral("the menu spans %1 to %2").arg(menu.left()).arg(menu.right())));
        // Keeps the menu from passing by simply opening far to the left. With the button ending at
        // 1340, the menu's right side has to reach at least 1332.
        QVERIFY(menu.right() >= button->mapToScene(QPointF(button->width(), 0)).x() - 8);
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-group-menu-edge-") + locale.left(2)).isEmpty());
    }
};

// Q_OBJECT stands in a .cpp here, so the moc output is included below the class; without it the
// class's meta-object would be undefined when linking.
KESTRUM_REGISTER_TEST(TestGroupsScreen)
#include "tst_groups_screen.moc"
