// The members page through the real shell: the counts and the table, an
// invitation of two addresses (one already a member), a role change and a
// removal; the rows' list model; the page in both languages.

#include "generated/l10n.h"
#include "generated/locale_controller.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/api_test_env.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/setting/members/members_provider.h"
#include "platforms/desktop/pages/setting/desktop_members_content_state.h"
#include "platforms/desktop/pages/setting/desktop_setting_screen_state.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>

using namespace kestrum;

namespace {

const QString kDaniel = QStringLiteral("usr_01HX3KA7QF");
const QString kSora = QStringLiteral("usr_01HX3KB0ZC");

// Adds to the signed-in app the way to this page and two lookups in MembersProvider's state, so a
// test can compare what the window shows with what the provider holds.
class MembersFixture : public testing::SignedInApp {
public:
    // English is the default because several tests compare English texts, such as "1 Group",
    // letter by letter.
    explicit MembersFixture(const QString &locale = QStringLiteral("en_US"))
        : SignedInApp({.locale = locale})
    {
    }

    // Gives false as soon as a step fails, so callers wrap it in QVERIFY and never click on a page
    // that has not come up.
    bool openMembers()
    {
        if (!openDestination(QStringLiteral("settings"), QStringLiteral("desktopSettingsContent")))
            return false;
        // The entry's object name ends in the enum's integer value, so the menu has to number its
        // entries by the same enum.
        click(QStringLiteral("settingMenuItem_%1").arg(int(DesktopSettingScreenState::Members)));
        // Every answer of the page in, so no later one makes the rows again
        // under a menu opened on them.
        return QTest::qWaitFor([this] {
            // All three conditions are needed: an empty count text would pass the check for a
            // leading "0", and a row can be there while another load still runs. The stillness
            // wait comes last, since a row that is still moving could be missed by a click.
            return find(QStringLiteral("memberRow_") + kSora) && !textOf(QStringLiteral("membersAllCount")).startsWith(u'0')
                && !container().get<MembersProvider>().state().isLoading;
        }, 10000) && testing::waitUntilStill(window());
    }
    // Null means that no row has the id, which is how the tests see a removal. Look the row up
    // again for each check instead of keeping the pointer, since a change to the provider's list
    // can leave it stale.
    const models::MembersResponse *member(const QString &id)
    {
        for (const models::MembersResponse &row : container().get<MembersProvider>().state().members) {
            if (row.id == id)
                return &row;
        }
        return nullptr;
    }
    // Searches by address for an invitation just sent, whose id the test does not know. The whole
    // address has to match, case included.
    bool listsEmail(const QString &email)
    {
        for (const models::MembersResponse &row : container().get<MembersProvider>().state().members) {
            if (row.emailText() == email)
                return true;
        }
        return false;
    }
};

} // namespace

// Each test builds its own MembersFixture or ApiTestEnv, so a role changed or a member removed in
// one is not seen by the next. The fixture drives the real window by object names; the plain
// environment drives DesktopMembersContentState and the provider directly, where no window is
// needed.
class TestDesktopMembersScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An owner invites two addresses (one belongs to a member and is
    // refused in place), gives a member the admin role and removes another.
    void inviteChangeARoleAndRemove()
    {
        MembersFixture f;
        QVERIFY(f.openMembers());
        // The starting point for the later counts: making kSora an admin raises the admins from 2
        // to 3, and removing kDaniel lowers the members from 3 to 2.
        QCOMPARE(f.textOf(QStringLiteral("membersAllCount")), QStringLiteral("3"));
        QCOMPARE(f.textOf(QStringLiteral("membersAdminCount")), QStringLiteral("2"));

        // Invite.
        QVERIFY(f.click(QStringLiteral("membersInviteButton")));
        QTRY_VERIFY(f.find(QStringLiteral("addMembersEmailField")));
        QTRY_VERIFY(f.find(QStringLiteral("addMembersEmailField"))->hasActiveFocus());
        testing::typeText(f.window(), QStringLiteral("jun@example.com"));
        // The clock has not been moved since the typing, so Return takes the address without
        // waiting out the one-second pause.
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.find(QStringLiteral("memberRow_jun@example.com")));
        const QString verifyEmail = QStringLiteral("/v1/organization/verify-email");
        // Drops whatever the first address caused, so the counts of verify-email requests below
        // belong to the second address alone.
        f.standin().clearRequests();
        // The field has to be empty before more is typed, or the second address would be joined to
        // the first.
        QTRY_COMPARE(f.textOf(QStringLiteral("addMembersEmailField")), QString());

        QVERIFY(f.click(QStringLiteral("addMembersEmailField")));
        testing::typeText(f.window(), QStringLiteral("daniel.park@kestrum-labs.example"));
        // The address is checked once typing has paused for a second.
        f.clock().advance(999);
        // Nothing may be sent at 999 ms, and the next millisecond sends exactly one request.
        // Checking only at 1000 ms would also pass with a shorter pause.
        QVERIFY(!f.standin().requests("POST", verifyEmail).size());
        f.clock().advance(1);
        QTRY_COMPARE(f.textOf(QStringLiteral("addMembersError")), QStringLiteral("This email is already a member"));
        QCOMPARE(f.standin().requests("POST", verifyEmail).size(), 1);
        // Return on the refused address keeps the error in place and adds no row for it.
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.textOf(QStringLiteral("addMembersError")), QStringLiteral("This email is already a member"));
        QVERIFY(!f.find(QStringLiteral("memberRow_daniel.park@kestrum-labs.example")));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-add-members-en")).isEmpty());

        // Send only opens a question; the request goes out once that is confirmed.
        QVERIFY(f.click(QStringLiteral("addMembersSend")));
        QTRY_VERIFY(f.find(QStringLiteral("sendInvitationsDialog")));
        QVERIFY(f.click(QStringLiteral("sendInvitationsConfirm")));
        const QString sendInvite = QStringLiteral("/v1/otp/send-invite");
        QTRY_COMPARE(f.standin().requests("POST", sendInvite).size(), 1);
        // Compared byte for byte, so key order and spacing count too. The body holds the one
        // accepted address with the role role_member, and the refused address must not appear in
        // it.
        QCOMPARE(f.standin().requests("POST", sendInvite).constFirst().body,
                 QByteArray(R"({"invites":[{"email":"jun@example.com","roleId":"role_member","usingAi":false}]})"));
        QTRY_VERIFY(!f.find(QStringLiteral("addMembersEmailField")));
        // The dialog closing does not prove that the list took the invitation, so the provider's
        // rows are checked as well.
        QTRY_VERIFY(f.listsEmail(QStringLiteral("jun@example.com")));
        QTRY_COMPARE(f.textOf(QStringLiteral("toastMessage")).isEmpty(), false);

        // A member becomes an admin.
        QVERIFY(f.click(QStringLiteral("memberRowRole_") + kSora));
        // The menu's entries are told apart by position: 0 is the admin role, as the request below
        // shows, and 2, used further down, asks to remove the member. A new or moved entry changes
        // these numbers.
        QTRY_VERIFY(f.find(QStringLiteral("memberRowRoleItem_0")));
        QVERIFY(f.click(QStringLiteral("memberRowRoleItem_0")));
        const QString role = QStringLiteral("/v1/organization/role");
        QTRY_COMPARE(f.standin().requests("PUT", role).size(), 1);
        QCOMPARE(f.standin().requests("PUT", role).constFirst().json()["roleId"], "role_admin");
        QTRY_COMPARE(f.textOf(QStringLiteral("membersAdminCount")), QStringLiteral("3"));
        // The lookup runs twice in each try, and the first guards against null while the list is
        // being replaced.
        QTRY_VERIFY(f.member(kSora) && f.member(kSora)->userRoleText() == u"admin");

        // A member is removed after the question.
        QTRY_VERIFY(f.find(QStringLiteral("memberRowRole_") + kDaniel));
        QVERIFY(f.click(QStringLiteral("memberRowRole_") + kDaniel));
        QTRY_VERIFY(f.find(QStringLiteral("memberRowRoleItem_2")));
        QVERIFY(f.click(QStringLiteral("memberRowRoleItem_2")));
        QTRY_VERIFY(f.find(QStringLiteral("dialogPrimary")));
        // The question has to name the member about to be removed; a mix-up with the row changed
        // just before would show here.
        QVERIFY(f.textOf(QStringLiteral("dialogMessage")).contains(QStringLiteral("Daniel Park")));
        QVERIFY(f.click(QStringLiteral("dialogPrimary")));
        const QString remove = QStringLiteral("/v2/organization/remove-member");
        QTRY_COMPARE(f.standin().requests("DELETE", remove).size(), 1);
        QTRY_VERIFY(!f.member(kDaniel));
        QTRY_VERIFY(!f.find(QStringLiteral("memberRow_") + kDaniel));
        // One of three members is gone, which leaves 2 although an invitation was added in
        // between: a pending invitation is not counted as a member.
        QTRY_COMPARE(f.textOf(QStringLiteral("membersAllCount")), QStringLiteral("2"));
    }

    // A failed role change shows the row as it was, with no toast.
    // The whole invitation without a mouse: Tab leaves the field for the
    // dialog's named buttons, Return presses them, and the confirmation
    // takes the keyboard while it stands over the dialog.
    void inviteByKeyboard()
    {
        MembersFixture f;
        QVERIFY(f.openMembers());
        QVERIFY(f.click(QStringLiteral("membersInviteButton")));
        QTRY_VERIFY(f.find(QStringLiteral("addMembersEmailField")));
        QTRY_VERIFY(f.find(QStringLiteral("addMembersEmailField"))->hasActiveFocus());
        testing::typeText(f.window(), QStringLiteral("jun@example.com"));
        // Add waits for the address's check, once typing has paused.
        f.clock().advance(1000);
        // Tab passes over disabled items, so without this wait tabTo could miss the Add button.
        QTRY_VERIFY(f.find(QStringLiteral("addMembersAdd"))->isEnabled());
        // The dialog's own node, which holds the keyboard, is named by its title.
        QQuickItem *dialog = f.window().activeFocusItem();
        // Climbs from the focused field to the item directly under the window's overlay, which is
        // the dialog's own node. The overlay is recognised by its class name. If there were none,
        // the climb would end at the topmost item and the name check below would fail.
        while (dialog->parentItem() && !dialog->parentItem()->inherits("QQuickOverlay"))
            dialog = dialog->parentItem();
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Name), S::current().addMembersTitle());
        const auto focusedName = [&] { return f.window().activeFocusItem()->objectName(); };
        // Presses Tab until the named item has the focus, and presses nothing if it already has
        // it. Every stop on the way must have an accessible name, or the result is false. The
        // limit of 12 steps ends the loop when the focus only circles among other items.
        const auto tabTo = [&](const QString &name) {
            for (int step = 0; step < 12 && focusedName() != name; ++step) {
                QTest::keyClick(&f.window(), Qt::Key_Tab);
                QAccessibleInterface *node = QAccessible::queryAccessibleInterface(f.window().activeFocusItem());
                if (!node || node->text(QAccessible::Name).isEmpty())
                    return false;
            }
            return focusedName() == name;
        };
        // The field's clear and Add come next to the field.
        QVERIFY(tabTo(QStringLiteral("addMembersClear")));
        QVERIFY(tabTo(QStringLiteral("addMembersAdd")));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.find(QStringLiteral("memberRow_jun@example.com")));
        QVERIFY(tabTo(QStringLiteral("addMembersSend")));
        QTest::keyClick(&f.window(), Qt::Key_Space);
        // The dialog can be found before it is visible, so both are awaited; the first half also
        // keeps the second from using a null item.
        QTRY_VERIFY(f.find(QStringLiteral("sendInvitationsDialog")) && f.find(QStringLiteral("sendInvitationsDialog"))->isVisible());
        QTRY_COMPARE(focusedName(), QStringLiteral("sendInvitationsConfirm"));
        QVERIFY(tabTo(QStringLiteral("sendInvitationsCancel")));
        QTest::keyClick(&f.window(), Qt::Key_Tab);
        // One more Tab from Cancel has to stay inside the confirmation. Either button will do, so
        // the order is left open, but a focus that slipped to the dialog underneath, for example
        // to addMembersSend, fails.
        QVERIFY(focusedName() == QLatin1String("sendInvitationsConfirm") || focusedName() == QLatin1String("sendInvitationsCancel"));
        // Brings the focus to Confirm from whichever of the two buttons the last Tab reached.
        QVERIFY(tabTo(QStringLiteral("sendInvitationsConfirm")));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.standin().requests("POST", QStringLiteral("/v1/otp/send-invite")).size(), 1);
        QTRY_VERIFY(!f.find(QStringLiteral("addMembersEmailField")));
    }

    void aFailedRoleChangeRestoresTheRow()
    {
        MembersFixture f;
        QVERIFY(f.openMembers());
        // Set once the page is open and before the click, so the loads go through and only the
        // role change is answered with 500.
        f.standin().faults().failWith("PUT", QStringLiteral("/v1/organization/role"), 500);
        QVERIFY(f.click(QStringLiteral("memberRowRole_") + kSora));
        QTRY_VERIFY(f.find(QStringLiteral("memberRowRoleItem_0")));
        QVERIFY(f.click(QStringLiteral("memberRowRoleItem_0")));
        QTRY_COMPARE(f.standin().requests("PUT", QStringLiteral("/v1/organization/role")).size(), 1);
        QTRY_VERIFY(f.find(QStringLiteral("memberRow_") + kSora));
        // This is the role held before the click; "admin" here would mean that the refused change
        // was kept.
        QCOMPARE(f.member(kSora)->userRoleText(), QStringLiteral("member"));
        QVERIFY(f.find(QStringLiteral("memberRowRole_") + kSora));
        QVERIFY(!f.find(QStringLiteral("toast")));
    }

    // A member's groups show in a pop-up; any of them opens the groups page.
    void groupsOpenTheGroupsPage()
    {
        MembersFixture f;
        QVERIFY(f.openMembers());
        // The count is part of the label, and one group takes the singular form.
        QCOMPARE(f.textOf(QStringLiteral("memberRowGroupsLabel_") + kDaniel), QStringLiteral("1 Group"));
        QVERIFY(f.click(QStringLiteral("memberRowGroups_") + kDaniel));
        QTRY_VERIFY(f.find(QStringLiteral("memberRowGroupEntry_0")));
        QVERIFY(f.click(QStringLiteral("memberRowGroupEntry_0")));
        QTRY_VERIFY(f.find(QStringLiteral("desktopGroupsContent")));
    }

    // The rows change in place: loads, pages, changes and removals move
    // rows without ever resetting the model.
    void rowsChangeInPlace()
    {
        testing::ApiTestEnv env;
        DesktopMembersContentState page(env.container());
        // Checks the model's signals and indexes at every change from here on and reports a broken
        // rule as a failure of this test.
        QAbstractItemModelTester tester(page.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Created before the first load has arrived, so that load too has to fill the rows without
        // a reset.
        QSignalSpy resets(page.rows(), &QAbstractItemModel::modelReset);
        QTRY_COMPARE(page.rows()->rowCount(), 5);
        auto &members = env.container().get<MembersProvider>();
        // Asks for page 1 with two rows, so the five rows shrink to 2. Loading more then adds page
        // 2 for 4 rows, and the removal at the end leaves 3.
        testing::waitForTask(members.getMembers(models::PageRequest{1, 2}));
        QCOMPARE(page.rows()->rowCount(), 2);
        testing::waitForTask(members.loadMoreMembers());
        QCOMPARE(page.rows()->rowCount(), 4);
        // Created only now, so signals from the loads are not counted and the role change has to
        // account for exactly one.
        QSignalSpy changed(page.rows(), &QAbstractItemModel::dataChanged);
        QVERIFY(testing::run(members.updateMemberRole(QStringLiteral("role_admin"), kSora)));
        QCOMPARE(changed.size(), 1);
        QVERIFY(testing::run(members.removeMember({kDaniel})));
        QCOMPARE(page.rows()->rowCount(), 3);
        // Covers everything since the first load. A reset would make a view throw away its rows,
        // along with any menu open on one.
        QCOMPARE(resets.size(), 0);
    }

    // A role label of either interface language names its role exactly;
    // any other label names none, and choosing it sends nothing.
    void roleLabelsOfEitherLanguage()
    {
        testing::ApiTestEnv env;
        DesktopMembersContentState page(env.container());
        auto &members = env.container().get<MembersProvider>();
        // The labels are matched against the loaded roles, and chooseRole below needs a loaded
        // member, so both lists have to be in first.
        QTRY_VERIFY(!members.state().roles.isEmpty() && !members.state().members.isEmpty());
        auto &locale = env.container().get<LocaleController>();
        QCOMPARE(page.roleIdOfLabel(QStringLiteral("Admin")), QStringLiteral("role_admin"));
        // Neither the start of a label nor a longer word that begins with it counts as a match;
        // both give an empty id.
        QCOMPARE(page.roleIdOfLabel(QStringLiteral("adm")), QString());
        QCOMPARE(page.roleIdOfLabel(QStringLiteral("Administrator")), QString());
        locale.setLocale(QStringLiteral("ko_KR"));
        const QString koreanMember = S::current().user_role_member();
        // If both languages used the same word, the lookup below would prove nothing about the
        // Korean label.
        QVERIFY(koreanMember != QStringLiteral("Member"));
        QCOMPARE(page.roleIdOfLabel(koreanMember), QStringLiteral("role_member"));
        QCOMPARE(page.roleIdOfLabel(S::current().user_role_admin()), QStringLiteral("role_admin"));
        // S::current() follows this setting and is reached without an environment, so the language
        // is put back for whatever runs next.
        locale.setLocale(QStringLiteral("en_US"));

        page.chooseRole(kSora, QStringLiteral("Manager"));
        // Gives a request sent by mistake the chance to go out before the count is compared with
        // 0. The valid label afterwards shows that the same call does send one when the role is
        // known.
        testing::drainEvents();
        QCOMPARE(env.count("PUT", QStringLiteral("/v1/organization/role")), 0);
        page.chooseRole(kSora, QStringLiteral("Admin"));
        QTRY_COMPARE(env.count("PUT", QStringLiteral("/v1/organization/role")), 1);
        QCOMPARE(env.standin().requests("PUT", QStringLiteral("/v1/organization/role")).constFirst().json()["roleId"],
                 "role_admin");
    }

    // The search runs once typing has paused for 500 ms, trimmed, without a
    // keyword when blank; scrolling near the end asks for the next page of
    // the shown list.
    void searchAndScroll()
    {
        // With the fake clock the pause moves only by advance(), so its edge can be tested to the
        // millisecond.
        testing::ApiTestEnv env({.fakeClock = true});
        DesktopMembersContentState page(env.container());
        auto &members = env.container().get<MembersProvider>();
        QVERIFY(env.settle([&] { return !members.state().members.isEmpty(); }));
        const QString listMembers = QStringLiteral("/v1/organization/list-member");
        // The first load uses the same address as a search, so its request is dropped before
        // counting.
        env.standin().clearRequests();
        page.setSearchText(QStringLiteral("dan"));
        env.clock().advance(300);
        page.setSearchText(QStringLiteral(" daniel "));
        // The second text starts the pause anew: "dan" is set at 0 ms and " daniel " at 300 ms, so
        // at 799 ms nothing has been sent, and the request goes out at 800 ms.
        env.clock().advance(499);
        QCOMPARE(env.count("GET", listMembers), 0);
        env.clock().advance(1);
        QVERIFY(env.settle([&] { return members.state().members.size() == 1; }));
        // One request in all: "dan" was replaced before its pause ended and is never searched for.
        QCOMPARE(env.count("GET", listMembers), 1);
        QCOMPARE(env.last().queryValue(QStringLiteral("search")), QStringLiteral("daniel"));

        page.setSearchText(QStringLiteral("   "));
        env.clock().advance(500);
        QVERIFY(env.settle([&] { return members.state().members.size() == 5; }));
        // A blank search leaves the parameter out altogether instead of sending it empty, and all
        // 5 rows come back.
        QVERIFY(env.last().queryValues(QStringLiteral("search")).isEmpty());

        // Loads only two of the five rows, so that there is a next page to ask for.
        testing::waitForTask(members.getMembers(models::PageRequest{1, 2}));
        page.scrolled(0, 2000, 600); // far from the end: nothing
        QCOMPARE(members.state().members.size(), 2);
        // With 2000 in length and 600 in view, 1400 remain below at position 0 and 400 at position
        // 1000. Only the second is near enough to the end, and it brings page 2 and so 4 rows.
        page.scrolled(1000, 2000, 600);
        QVERIFY(env.settle([&] { return members.state().members.size() == 4; }));
        QCOMPARE(env.last().queryValue(QStringLiteral("page")), QStringLiteral("2"));
    }

    void screens_data()
    {
        // Supplies the "locale" column that screens() fetches; Qt Test runs screens() once for
        // each row.
        kestrum::testing::addLocaleRows();
    }

    // The page as an owner sees it, in both languages, every text whole:
    // the table, a role's menu, an invitation's menu and an invitee of the
    // invite list.
    void screens()
    {
        QFETCH(QString, locale);
        MembersFixture f(locale);
        QVERIFY(f.openMembers());
        QVERIFY(testing::waitUntilStill(f.window()));
        // Comparing with an empty list, instead of testing for emptiness, makes a failure report
        // differ by the texts that were cut.
        QCOMPARE(testing::clippedTexts(f.window()), QStringList());
        // The first two letters, "en" for "en_US", keep the pictures of the two languages apart.
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-members-") + locale.left(2)).isEmpty());
        // An invitation's row goes by an id that starts with "otp_", and its menu opens from a
        // button named differently from a member's.
        QVERIFY(f.click(QStringLiteral("memberRowRoleButton_otp_01HX4C2D9E")));
        QTRY_VERIFY(f.find(QStringLiteral("memberRowRoleItem_0")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QCOMPARE(testing::clippedTexts(f.window()), QStringList());
        // The menu has to lie wholly inside the window, so an entry cannot end up beyond its edge.
        QVERIFY(QRectF(0, 0, f.window().width(), f.window().height()).contains(testing::popupRect(f.find(QStringLiteral("memberRowRoleItem_0")))));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-members-invitation-menu-") + locale.left(2)).isEmpty());
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        // The next menu uses the same entry names, so this one must be gone first or the search
        // below would find its entries.
        QTRY_VERIFY(!f.find(QStringLiteral("memberRowRoleItem_0")));

        QVERIFY(f.click(QStringLiteral("memberRowRole_") + kSora));
        QTRY_VERIFY(f.find(QStringLiteral("memberRowRoleItem_0")));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-members-menu-") + locale.left(2)).isEmpty());
        // A click elsewhere on the page closes the menu too; Escape was the way tried above.
        QVERIFY(f.click(QStringLiteral("membersCounts")));
        QTRY_VERIFY(!f.find(QStringLiteral("memberRowRoleItem_0")));
        QVERIFY(f.click(QStringLiteral("membersInviteButton")));
        QTRY_VERIFY(f.find(QStringLiteral("addMembersEmailField")));
        QTRY_VERIFY(f.find(QStringLiteral("addMembersEmailField"))->hasActiveFocus());
        testing::typeText(f.window(), QStringLiteral("new.hire@kestrum-labs.example"));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.find(QStringLiteral("memberRow_new.hire@kestrum-labs.example")));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-add-members-") + locale.left(2)).isEmpty());
        QVERIFY(testing::waitUntilStill(f.window()));
        QCOMPARE(testing::clippedTexts(f.window()), QStringList());
    }

    // A long address invited at 1366 x 768 wraps onto its second line at
    // one of its own seams (after "@", before a dot, after a hyphen), never
    // inside a name, in either language.
    void aLongInviteeBreaksAtItsSeams_data() { testing::addLocaleRows(); }
    // Lays the shown address out again with the item's own text, font, wrap mode and width to
    // learn where each line starts, then looks at the characters on both sides of each visible
    // break.
    void aLongInviteeBreaksAtItsSeams()
    {
        QFETCH(QString, locale);
        MembersFixture f(locale);
        QVERIFY(f.openMembers());
        QVERIFY(f.click(QStringLiteral("membersInviteButton")));
        QTRY_VERIFY(f.find(QStringLiteral("addMembersEmailField")));
        QTRY_VERIFY(f.find(QStringLiteral("addMembersEmailField"))->hasActiveFocus());
        const QString address = QStringLiteral("seoyeon.kim.product.design.lead.research.and.development@kestrum-labs.example");
        testing::typeText(f.window(), address);
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.find(QStringLiteral("memberRow_") + address));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-add-members-long-") + locale.left(2)).isEmpty());
        QQuickItem *row = f.find(QStringLiteral("memberRow_") + address);
        // value(0) gives null when the row has no such item, so the check below fails cleanly
        // where indexing an empty list would stop the program.
        QQuickItem *email = testing::itemsNamed(row, QStringLiteral("memberRowEmail")).value(0);
        QVERIFY(email);
        // Both rectangles are taken to scene coordinates, since each item measures from its own
        // corner; the wrapped address must not spill out of its row.
        QVERIFY(row->mapRectToScene(QRectF(QPointF(), row->size()))
                    .contains(email->mapRectToScene(QRectF(QPointF(), email->size()))));
        // Its lines as the text lays them out.
        const QString shown = email->property("text").toString();
        QTextLayout layout(shown, email->property("font").value<QFont>());
        QTextOption option;
        // The cast works because the text item's wrap modes share their numbers with QTextOption.
        // Another mode here would break the lines elsewhere than the screen does.
        option.setWrapMode(QTextOption::WrapMode(email->property("wrapMode").toInt()));
        layout.setTextOption(option);
        layout.beginLayout();
        QList<int> starts;
        // The width has to be set before the next createLine(), because it decides where this line
        // ends and the next begins. The loop stops at the invalid line that comes once the text is
        // used up.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(email->width());
            starts.append(line.textStart());
        }
        layout.endLayout();
        // With a single line there would be no break to look at, and the loop below would pass
        // without checking anything.
        QVERIFY2(starts.size() >= 2, "the address fits one line: make it longer");
        // Lines beyond the item's maximum are not shown, so their breaks do not matter: three
        // lines with a maximum of two leave one break to check.
        const int shownLines = std::min(int(starts.size()), email->property("maximumLineCount").toInt());
        // Starts at 1 because the first line begins at position 0 and has no character before it.
        for (int i = 1; i < shownLines; ++i) {
            const int at = starts.at(i);
            // A break is wrong only between two letters or digits. "kestrum-|labs" passes because
            // a hyphen stands before the break, while "kest|rum" fails; the message marks the
            // place with "|".
            QVERIFY2(!(shown.at(at - 1).isLetterOrNumber() && shown.at(at).isLetterOrNumber()),
                     qPrintable(shown.left(at) + u'|' + shown.mid(at)));
        }
    }
};

// The class stands in a .cpp file, so its moc output has to be included below for Qt to know its
// slots.
KESTRUM_REGISTER_TEST(TestDesktopMembersScreen)
#include "tst_desktop_members_screen.moc"
