// The invitation list: addresses checked with the service, role labels of
// either language turned into role ids, and the one request that sends
// them; an entry whose role matches no role stays behind with its message.

#include "generated/locale_controller.h"
#include "generated/l10n.h"
#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/sign_in_fixtures.h"
#include "harness/test_registry.h"
#include "pages/setting/members/add_members_notifier.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kSendInvite = QStringLiteral("/v1/otp/send-invite");
const QString kListRoles = QStringLiteral("/v1/organization/list-role");

QStringList emailsOf(const AddMembersNotifier &list)
{
    QStringList emails;
    for (const InviteItem &item : list.state().items)
        emails << item.email;
    return emails;
}

} // namespace

class TestAddMembersNotifier : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Members are refused, pending invitees may be invited again, and an
    // address is listed trimmed, once.
    void checksAddressesWithTheService_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("new, with blanks") << QStringLiteral("  jun@example.com ") << int(VerifyResult::success)
                                          << QStringList{QStringLiteral("jun@example.com")};
        QTest::newRow("a member") << QStringLiteral("daniel.park@kestrum-labs.example") << int(VerifyResult::alreadyMember)
                                  << QStringList();
        QTest::newRow("invited before") << QStringLiteral("new.hire@kestrum-labs.example")
                                        << int(VerifyResult::alreadyInvited)
                                        << QStringList{QStringLiteral("new.hire@kestrum-labs.example")};
        QTest::newRow("blank") << QStringLiteral("  ") << int(VerifyResult::invalid) << QStringList();
    }

    void checksAddressesWithTheService()
    {
        QFETCH(QString, typed);
        ApiTestEnv env;
        auto &list = env.container().get<AddMembersNotifier>();
        QTEST(int(run(list.verifyAndAddEmail(typed))), "result");
        QTEST(emailsOf(list), "listed");
        QVERIFY(!list.state().isVerifying);
        if (!emailsOf(list).isEmpty())
            QCOMPARE(int(run(list.verifyAndAddEmail(typed))), int(VerifyResult::alreadyInList));
    }

    // A checked address keeps the account found for it until it is listed;
    // addresses differing in letter case are two entries.
    void aCheckedAddressIsListedWithItsAccount()
    {
        ApiTestEnv env;
        env.auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace));
        auto &list = env.container().get<AddMembersNotifier>();
        const QString daniel = QStringLiteral("daniel.park@kestrum-labs.example");
        QCOMPARE(run(list.verifyEmailOnly(daniel)), VerifyResult::success);
        QVERIFY(list.state().items.isEmpty());
        list.addEmailToList(daniel);
        list.addEmailToList(QStringLiteral("Daniel.Park@kestrum-labs.example"));
        list.addEmailToList(daniel);
        QCOMPARE(list.state().items.size(), 2);
        QCOMPARE(list.state().items.first().user->nameText(), QStringLiteral("Daniel Park"));
        QVERIFY(!list.state().items.last().user);
    }

    // The Korean label of Admin is kept as "Admin" and sent as the admin
    // role's id; the send empties the list.
    void aKoreanLabelSendsItsRole()
    {
        ApiTestEnv env;
        testing::LocaleScope korean(env.container(), QStringLiteral("ko_KR"));
        auto &list = env.container().get<AddMembersNotifier>();
        waitForTask(list.loadRoles());
        QCOMPARE(run(list.verifyAndAddEmail(QStringLiteral("jun@example.com"))), VerifyResult::success);
        QVERIFY(S::current().user_role_admin() != QStringLiteral("Admin"));
        list.updateRoleLabel(QStringLiteral("jun@example.com"), S::current().user_role_admin());
        list.updateUsingAi(QStringLiteral("jun@example.com"), true);
        korean.restore();
        QCOMPARE(list.state().items.first().roleLabel, QStringLiteral("Admin"));
        QCOMPARE(run(list.submitInvites()), QStringList{QStringLiteral("jun@example.com")});
        QCOMPARE(env.last().body, QByteArray(R"({"invites":[{"email":"jun@example.com","roleId":"role_admin","usingAi":true}]})"));
        QVERIFY(list.state().items.isEmpty());
        QVERIFY(!list.state().isSubmitting);
    }

    // An entry whose role the workspace does not have is not sent, not
    // answered as invited, and stays with its message; the others go.
    void anUnknownRoleStaysInTheList()
    {
        ApiTestEnv env;
        env.standin().faults().failWith("GET", kListRoles, 200,
                                        R"({"data":[{"id":"role_admin","name":"admin"},{"id":"","name":"member"}]})");
        auto &list = env.container().get<AddMembersNotifier>();
        waitForTask(list.loadRoles());
        for (const QString email : {QStringLiteral("jun@example.com"), QStringLiteral("ara@example.com")})
            QCOMPARE(run(list.verifyAndAddEmail(email)), VerifyResult::success);
        list.updateRoleLabel(QStringLiteral("ara@example.com"), QStringLiteral("Admin"));

        QCOMPARE(run(list.submitInvites()), QStringList{QStringLiteral("ara@example.com")});
        QCOMPARE(env.count("POST", kSendInvite), 1);
        QCOMPARE(env.last().body, QByteArray(R"({"invites":[{"email":"ara@example.com","roleId":"role_admin","usingAi":false}]})"));
        QCOMPARE(emailsOf(list), QStringList{QStringLiteral("jun@example.com")});
        QCOMPARE(list.state().items.first().problem, AddMembersNotifier::unknownRoleMessage(QStringLiteral("Member")));

        // Nothing left that could go: no request at all.
        QVERIFY(run(list.submitInvites()).isEmpty());
        QCOMPARE(env.count("POST", kSendInvite), 1);
        // Another role clears the message and the entry goes.
        list.updateRoleLabel(QStringLiteral("jun@example.com"), QStringLiteral("Admin"));
        QVERIFY(list.state().items.first().problem.isEmpty());
        QCOMPARE(run(list.submitInvites()), QStringList{QStringLiteral("jun@example.com")});
    }

    // A failed send keeps the list for another try; without roles nothing
    // is sent.
    void aFailedSendKeepsTheList()
    {
        ApiTestEnv env;
        auto &list = env.container().get<AddMembersNotifier>();
        QCOMPARE(run(list.verifyAndAddEmail(QStringLiteral("jun@example.com"))), VerifyResult::success);
        QVERIFY(run(list.submitInvites()).isEmpty());
        QCOMPARE(env.count("POST", kSendInvite), 0);
        waitForTask(list.loadRoles());
        env.standin().faults().failWith("POST", kSendInvite, 500);
        QVERIFY(run(list.submitInvites()).isEmpty());
        QCOMPARE(emailsOf(list), QStringList{QStringLiteral("jun@example.com")});
        QVERIFY(!list.state().isSubmitting);
        list.reset();
        QCOMPARE(list.state(), AddMembersState::getDefault());
    }
};

KESTRUM_REGISTER_TEST(TestAddMembersNotifier)
#include "tst_add_members_notifier.moc"
