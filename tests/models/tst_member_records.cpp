// Workspace members, member counts per role bucket, roles and invitation
// cancelling, with the paged list envelope they arrive in.

#include "core/json_record.h"
#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/remote/count_member_response/count_member_response.h"
#include "models/remote/member_response/cancel_invite_response.h"
#include "models/remote/member_response/members_response.h"
#include "models/remote/role_response/list_roles_response.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <memory>

using namespace kestrum::json;
using namespace kestrum::models;

namespace {

// The start of a decode failure's message, or the empty text when it decodes.
template <class F>
QString failureOf(F &&decode)
{
    try {
        decode();
    } catch (const DecodeError &error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

} // namespace

class TestMemberRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void memberListDecodes()
    {
        const ListMembersResponse list = listMembersResponseFromJson(kestrum::testing::answerFile("member_list"));
        QCOMPARE(list.data.size(), 3);
        QVERIFY(list.meta);
        QCOMPARE(list.meta->total, 3);
        QCOMPARE(list.meta->next, std::nullopt);

        const MembersResponse &ann = list.data[0];
        QCOMPARE(ann.avatar, std::nullopt);
        QCOMPARE(ann.groupMemberships->size(), 2);
        QCOMPARE(ann.groupMemberships->at(0).group->id, QStringLiteral("17"));
        QCOMPARE(ann.groupMemberships->at(0).group->description, std::nullopt);
        QCOMPARE(ann.groupMemberships->at(1).group, std::nullopt);
        QCOMPARE(ann.roles->at(0).role->name, QStringLiteral("admin"));
        QCOMPARE(ann.organizations->at(1).status, QStringLiteral("2"));
        QVERIFY(ann.otps && ann.otps->isEmpty());

        // No lists sent: none held, and none written back.
        const MembersResponse &bo = list.data[2];
        QCOMPARE(bo.groupMemberships, std::nullopt);
        QCOMPARE(bo.roles, std::nullopt);
        QCOMPARE(bo.otps, std::nullopt);
        QCOMPARE(bo.organizations, std::nullopt);
        QCOMPARE(QString::fromUtf8(dump(bo.toJson())),
                 QStringLiteral(R"({"id":"u-3","name":"Bo","email":null,"avatar":null,"language":null,"status":null,)"
                                R"("groupMemberships":null,"emailVerifiedAt":null,"lastLoginAt":null,"roles":null,)"
                                R"("otps":null,"userRole":"owner","canUpdateOrg":null,"isTemporary":null,)"
                                R"("organizations":null,"membershipStatus":null})"));

        QCOMPARE(listMembersResponseFromJson(dump(list.toJson())), list);
    }

    void accessAndInvitations_data()
    {
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<bool>("invitee");
        QTest::addColumn<bool>("aiAccess");
        QTest::addColumn<bool>("pending");
        QTest::newRow("invitee takes AI access from its invitation")
            << QByteArray(R"({"otps":[{"usingAi":true}],"roles":[{"usingAi":false}]})") << true << true << false;
        QTest::newRow("invitation without AI flag") << QByteArray(R"({"otps":[{"id":"x"}],"roles":[{"usingAi":true}]})")
                                                    << true << false << false;
        QTest::newRow("empty invitations: AI access from roles")
            << QByteArray(R"({"otps":[],"roles":[{"usingAi":null},{"usingAi":true}]})") << false << true << false;
        QTest::newRow("no lists") << QByteArray("{}") << false << false << false;
        QTest::newRow("pending in capitals") << QByteArray(R"({"membershipStatus":"PENDING"})") << false << false << true;
        QTest::newRow("other status") << QByteArray(R"({"membershipStatus":"pending-review"})") << false << false << false;
    }

    void accessAndInvitations()
    {
        QFETCH(QByteArray, member);
        QFETCH(bool, invitee);
        QFETCH(bool, aiAccess);
        QFETCH(bool, pending);
        const MembersResponse decoded = MembersResponse::fromJson(Json::parse(member.toStdString()));
        QCOMPARE(decoded.isInvitee(), invitee);
        QCOMPARE(decoded.hasAiAccess(), aiAccess);
        QCOMPARE(decoded.isPending(), pending);
    }

    void memberListFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure"); // start of the error; empty: decodes
        auto row = [](const char *name, const char *body, const char *failure) {
            QTest::newRow(name) << QByteArray(body) << QString(failure);
        };
        row("empty answer", "{}", "");
        row("data and meta null", R"({"data":null,"meta":null})", "");
        row("data an object", R"({"data":{}})", "data: expected array");
        row("data holding a number", R"({"data":[{"id":"a"},1]})", "data[1]: expected object");
        row("meta not an object", R"({"data":[],"meta":[]})", "meta: expected object");
        row("page number with a fraction", R"({"meta":{"page":1.0}})", "meta.page: expected integer");
        row("groups not a list", R"({"data":[{"groupMemberships":{}}]})", "data[0].groupMemberships");
        row("group membership not an object", R"({"data":[{"groupMemberships":[1]}]})", "data[0].groupMemberships[0]");
        row("roles element not an object", R"({"data":[{"roles":["admin"]}]})", "data[0].roles[0]");
        row("invitations a text", R"({"data":[{"otps":"x"}]})", "data[0].otps");
        row("organizations element not an object", R"({"data":[{"organizations":[null]}]})",
            "data[0].organizations[0]");
        row("name a number", R"({"data":[{"name":5}]})", "data[0].name: expected text");
        row("temporary flag a text", R"({"data":[{"isTemporary":"false"}]})", "data[0].isTemporary");
        row("group id of any kind", R"({"data":[{"groupMemberships":[{"group":{"id":true,"name":[1]}}]}]})", "");
    }

    void memberListFailures()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        const QString message = failureOf([&] { listMembersResponseFromJson(body); });
        if (failure.isEmpty())
            QVERIFY2(message.isEmpty(), qPrintable(message));
        else
            QVERIFY2(message.startsWith(failure), qPrintable(message));
    }

    void memberCopyWith()
    {
        const MembersResponse ann = listMembersResponseFromJson(kestrum::testing::answerFile("member_list")).data[0];
        const MembersResponse promoted = ann.copyWith(&MembersResponse::userRole, QStringLiteral("member"));
        QCOMPARE(promoted.userRole, QStringLiteral("member"));
        QCOMPARE(promoted.copyWith(&MembersResponse::userRole, ann.userRole), ann);
        QCOMPARE(ann.copyWith(&MembersResponse::name, std::nullopt, &MembersResponse::roles, std::nullopt), ann);
    }

    void memberCounts_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("admins");
        QTest::addColumn<qint64>("members");
        QTest::addColumn<QString>("written");
        auto row = [](const char *name, const char *body, qint64 total, qint64 admins, qint64 members,
                      const char *written) {
            QTest::newRow(name) << QByteArray(body) << total << admins << members << QString(written);
        };
        row("three buckets",
            R"({"data":[{"roleName":"All Members","count":10},{"roleName":"Admin","count":2},{"roleName":"Member","count":8}]})",
            10, 2, 8,
            R"({"data":[{"roleName":"All Members","count":10},{"roleName":"Admin","count":2},{"roleName":"Member","count":8}]})");
        row("bucket text in another case counts for no bucket", R"({"data":[{"roleName":"admin","count":3}]})", 0, 0, 0,
            R"({"data":[{"roleName":"admin","count":3}]})");
        row("unknown bucket before the total", R"({"data":[{"roleName":"Guests","count":4},{"roleName":"All Members","count":9}]})",
            9, 0, 0, R"({"data":[{"roleName":"Guests","count":4},{"roleName":"All Members","count":9}]})");
        row("first of two entries of a bucket", R"({"data":[{"roleName":"Admin","count":1},{"roleName":"Admin","count":5}]})",
            0, 1, 0, R"({"data":[{"roleName":"Admin","count":1},{"roleName":"Admin","count":5}]})");
        row("entry without count", R"({"data":[{"roleName":"Member"}]})", 0, 0, 0,
            R"({"data":[{"roleName":"Member","count":null}]})");
        row("bucket given as number or null is kept", R"({"data":[{"roleName":5,"count":1},{"count":2}]})", 0, 0, 0,
            R"({"data":[{"roleName":5,"count":1},{"roleName":null,"count":2}]})");
        row("no data", "{}", 0, 0, 0, R"({"data":[]})");
    }

    void memberCounts()
    {
        QFETCH(QByteArray, body);
        QFETCH(qint64, total);
        QFETCH(qint64, admins);
        QFETCH(qint64, members);
        QFETCH(QString, written);
        const CountMemberResponse counts = countMemberResponseFromJson(body);
        QCOMPARE(counts.countOf(RoleName::allMembers), total);
        QCOMPARE(counts.countOf(RoleName::admin), admins);
        QCOMPARE(counts.countOf(RoleName::member), members);
        QCOMPARE(QString::fromUtf8(dump(counts.toJson())), written);
        QCOMPARE(countMemberResponseFromJson(written), counts);
    }

    void memberCountFailures()
    {
        QVERIFY(failureOf([] { countMemberResponseFromJson(R"({"data":[{"roleName":"Admin","count":2.0}]})"); })
                    .startsWith(QStringLiteral("data[0].count: expected integer")));
        QVERIFY(failureOf([] { countMemberResponseFromJson(R"({"data":["Admin"]})"); }).startsWith(QStringLiteral("data[0]")));
        QVERIFY(failureOf([] { countMemberResponseFromJson(R"({"data":{}})"); }).startsWith(QStringLiteral("data")));
    }

    void roles()
    {
        const QByteArray body = R"({"data":[{"id":"r-1","name":"owner","description":null},{"id":"r-2","name":"admin"}]})";
        const QList<RoleListResponse> roles = roleResponseListFromJson(body);
        QCOMPARE(roles.size(), 2);
        QCOMPARE(roles[1].name, QStringLiteral("admin"));
        QCOMPARE(roles[1].description, std::nullopt);
        QCOMPARE(listRolesResponseFromJson(body).data, roles);
        QCOMPARE(QString::fromUtf8(dump(listRolesResponseFromJson(R"({"data":[{"id":"r"}]})").toJson())),
                 QStringLiteral(R"({"data":[{"id":"r","name":null,"description":null}]})"));
        QVERIFY(failureOf([] { roleResponseListFromJson(R"({"data":[{"name":3}]})"); }).startsWith(QStringLiteral("data[0].name")));
        QVERIFY(roleResponseListFromJson("{}").isEmpty());
    }

    void cancelInvite_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("success") << QByteArray(R"({"data":{"success":true}})") << true;
        QTest::newRow("refused") << QByteArray(R"({"data":{"success":false}})") << false;
        QTest::newRow("no flag") << QByteArray(R"({"data":{}})") << false;
        QTest::newRow("data null") << QByteArray(R"({"data":null})") << false;
        QTest::newRow("empty answer") << QByteArray("{}") << false;
    }

    void cancelInvite()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, cancelled);
        QCOMPARE(cancelInviteResponseFromJson(body).isCancelled(), cancelled);
    }

    void cancelInviteWithTextFlagFails()
    {
        QVERIFY(failureOf([] { cancelInviteResponseFromJson(R"({"data":{"success":"true"}})"); })
                    .startsWith(QStringLiteral("data.success: expected boolean")));
    }

    void screensReadMembers()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            QtObject {
                property var member
                readonly property string text: [member.id, member.name, member.email, member.userRole,
                    member.isTemporary, member.isInvitee, member.hasAiAccess, member.isPending].join("|")
            })",
                          QUrl());
        const MembersResponse invitee = listMembersResponseFromJson(kestrum::testing::answerFile("member_list")).data[1];
        std::unique_ptr<QObject> object(component.createWithInitialProperties({{"member", QVariant::fromValue(invitee)}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("text").toString(),
                 QStringLiteral("u-2||new@example.test|member|true|true|true|true"));
    }
};

KESTRUM_REGISTER_TEST(TestMemberRecords)
#include "tst_member_records.moc"
