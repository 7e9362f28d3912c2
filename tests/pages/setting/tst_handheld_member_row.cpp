// The phone's member row through the real shell: its group cell (the count,
// the arrow and the list of groups that leads to a group's page) for each
// viewer's role, and its menus kept inside the window.

#include "app/storage/cache_auth.h"
#include "generated/l10n.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/handheld_settings.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;
using standin::Json;

namespace handheld_member_row {

// Signed in as Minji on a phone, seen as a viewer of `role` in her
// workspace, where Sora also belongs to a group the service gives no name.
class PhoneMembers : public testing::SignedInApp {
public:
    PhoneMembers(const QString &locale, const QString &role)
        : SignedInApp({.deviceType = DeviceType::Mobile, .locale = locale, .userId = testing::kMinjiId})
        , m_lang(locale.left(2))
    {
        Json &groups = standin().data()[QStringLiteral("organization")]["groups"][testing::kLabsWorkspace.toStdString()];
        groups[testing::kSoraId.toStdString()].push_back(Json{{"id", "grp_09"}, {"name", ""}, {"description", "Unnamed"}});
        CacheAuth &auth = container().get<CacheAuth>();
        models::OrgInviteResponse workspace = auth.originalWorkspace();
        workspace.userRole = role;
        auth.saveOriginalWorkspace(workspace, false);
    }

    bool openMembers()
    {
        return testing::openHandheldSettingsPage(*this, QStringLiteral("members"))
               && waitFor(QStringLiteral("memberRow_") + testing::kSoraId) && testing::waitUntilStill(window());
    }
    QQuickItem *part(const QString &id, const QString &name)
    {
        QQuickItem *row = find(QStringLiteral("memberRow_") + id);
        return row ? testing::firstVisible(row, name) : nullptr;
    }
    bool tap(QQuickItem *item) { return testing::tapItem(window(), item); }
    // The window's box holds the popup that shows `item`, a margin clear of
    // either side.
    bool insideWindow(QQuickItem *item)
    {
        const QRectF box = testing::popupRect(item);
        return box.left() >= 4 && box.right() <= window().width() - 4;
    }
    void look(const QString &what)
    {
        testing::waitUntilStill(window());
        QVERIFY(!testing::grabScreenshot(window(), QStringLiteral("member-row-%1-handheld-%2").arg(what, m_lang)).isEmpty());
    }

private:
    QString m_lang;
};

} // namespace handheld_member_row

using namespace handheld_member_row;

class TestHandheldMemberRow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Owners and admins open a row's groups and go on to one of them; a
    // member reads the count alone. A group without a name counts and
    // shows "?".
    void groupCell_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("opens");
        QTest::newRow("owner, English") << "en_US" << "owner" << true;
        QTest::newRow("owner, Korean") << "ko_KR" << "owner" << true;
        QTest::newRow("admin") << "en_US" << "admin" << true;
        QTest::newRow("member") << "en_US" << "member" << false;
    }
    void groupCell()
    {
        QFETCH(QString, locale);
        QFETCH(QString, role);
        QFETCH(bool, opens);
        PhoneMembers f(locale, role);
        QVERIFY(f.openMembers());
        const S &s = S::current();
        QCOMPARE(f.part(testing::kSoraId, QStringLiteral("memberRowGroups"))->property("text").toString(),
                 s.member_row_group_plural(QStringLiteral("2")));
        QCOMPARE(f.part(testing::kDanielId, QStringLiteral("memberRowGroups"))->property("text").toString(),
                 s.member_row_group_singular(QStringLiteral("1")));
        QCOMPARE(f.part(testing::kMinjiId, QStringLiteral("memberRowGroups"))->property("text").toString(), s.member_row_no_groups());
        QCOMPARE(bool(f.part(testing::kSoraId, QStringLiteral("memberRowGroupsArrow"))), opens);
        QVERIFY(!f.part(testing::kMinjiId, QStringLiteral("memberRowGroupsArrow")));

        QVERIFY(f.tap(f.part(testing::kSoraId, QStringLiteral("memberRowGroups"))));
        if (!opens) {
            testing::drainEvents();
            QVERIFY(!f.find(QStringLiteral("memberRowGroupMenuTitle")));
            return;
        }
        QVERIFY(f.waitFor(QStringLiteral("memberRowGroupMenuTitle")));
        QCOMPARE(f.textOf(QStringLiteral("memberRowGroupMenuTitle")), s.member_row_assigned_groups());
        const auto entries = testing::itemsNamed(f.window().contentItem(), QStringLiteral("memberRowGroupEntry"));
        QCOMPARE(entries.size(), 2);
        QCOMPARE(f.textOf(QStringLiteral("memberRowGroupBadge_grp_02")), QStringLiteral("리"));
        QCOMPARE(f.textOf(QStringLiteral("memberRowGroupBadge_grp_09")), QStringLiteral("?"));
        QVERIFY(f.insideWindow(entries.first()));
        f.look(QStringLiteral("groups"));

        // A group's page comes in over the settings, with one way back:
        // to the members.
        QVERIFY(f.tap(entries.first()));
        QVERIFY(f.waitFor(QStringLiteral("groupDetailPage")));
        QCOMPARE(f.textOf(QStringLiteral("groupDetailName")), QStringLiteral("리서치"));
        QTRY_VERIFY(f.find(QStringLiteral("groupDetailMember_") + testing::kSoraId));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!f.find(QStringLiteral("settingBackIcon")));
        f.look(QStringLiteral("group-page"));
        QVERIFY(f.tap(f.find(QStringLiteral("groupDetailBack"))));
        QTRY_VERIFY(!f.find(QStringLiteral("groupDetailPage")));
        QVERIFY(f.find(QStringLiteral("memberRow_") + testing::kSoraId));
    }

    // A tap that opens a sheet or hands the keyboard back draws no focus
    // ring; the first key draws it where the keyboard is. Inviting someone
    // shows the page's toast and nothing else.
    void ringsWaitForTheKeyboard()
    {
        PhoneMembers f(QStringLiteral("en_US"), QStringLiteral("owner"));
        QVERIFY(f.openMembers());
        const auto ringShown = [&f] { return testing::firstVisible(f.window().contentItem(), QStringLiteral("focusRing")) != nullptr; };
        QVERIFY(f.tap(f.find(QStringLiteral("membersInviteButton"))));
        QVERIFY(f.waitFor(QStringLiteral("addMembersField")));
        QTRY_VERIFY(f.find(QStringLiteral("addMembersField"))->hasActiveFocus());
        testing::typeText(f.window(), QStringLiteral("new.one@orbit.example"));
        f.clock().advance(1000);
        QTRY_VERIFY(f.find(QStringLiteral("addMembersAdd"))->isEnabled());
        QVERIFY(f.tap(f.find(QStringLiteral("addMembersAdd"))));
        QTRY_VERIFY(f.find(QStringLiteral("memberRow_new.one@orbit.example")));
        QVERIFY(f.tap(f.find(QStringLiteral("addMembersSend"))));
        QVERIFY(f.waitFor(QStringLiteral("sendInvitationsDialog")));
        QVERIFY(f.tap(f.find(QStringLiteral("settingDialogPrimary"))));
        QTRY_VERIFY(!f.find(QStringLiteral("addMembersField")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QTRY_VERIFY(f.find(QStringLiteral("membersInviteButton"))->hasActiveFocus());
        QVERIFY(!ringShown());
        QCOMPARE(testing::toastsOnShow(f.window()), QStringList{S::current().setting_members_toast_invitation_sent()});
        f.look(QStringLiteral("invited"));

        // The workspace sheet, opened by a tap, takes the keyboard ringless.
        QVERIFY(f.tap(f.find(QStringLiteral("settingWorkspaceSelector"))));
        QVERIFY(f.waitFor(QStringLiteral("bottomSheetPanel")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.window().activeFocusItem());
        QVERIFY(!ringShown());
        f.look(QStringLiteral("sheet-by-touch"));
        QTest::keyClick(&f.window(), Qt::Key_Tab);
        QTRY_VERIFY(ringShown());
        f.look(QStringLiteral("sheet-by-keyboard"));
    }

    // A row's role menu and its Remove menu open inside the window, clear
    // of its right edge.
    void menusInsideTheWindow()
    {
        PhoneMembers f(QStringLiteral("ko_KR"), QStringLiteral("owner"));
        QVERIFY(f.openMembers());
        QVERIFY(f.tap(f.part(testing::kSoraId, QStringLiteral("memberRowMore"))));
        QVERIFY(f.waitFor(QStringLiteral("memberRowRemove")));
        QVERIFY(f.insideWindow(f.find(QStringLiteral("memberRowRemove"))));
        f.look(QStringLiteral("remove-menu"));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.find(QStringLiteral("memberRowRemove")));
        QVERIFY(f.tap(f.part(testing::kSoraId, QStringLiteral("memberRowRolePicker"))));
        QVERIFY(f.waitFor(QStringLiteral("memberRoleOption_") + S::current().user_role_admin()));
        QVERIFY(f.insideWindow(f.find(QStringLiteral("memberRoleOption_") + S::current().user_role_admin())));
    }
};

KESTRUM_REGISTER_TEST(TestHandheldMemberRow)
#include "tst_handheld_member_row.moc"
