// Member groups: the group list, the members of a group, the group requests
// and answers, and the share form of a group member.

#include "core/json_record.h"
#include "harness/metatypes.h"
#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/remote/knowledge_request/create_group_request.h"
#include "models/remote/knowledge_response/access_share_group_member.h"
#include "models/remote/knowledge_response/create_group_response.h"
#include "models/remote/knowledge_response/group_data.h"
#include "models/remote/knowledge_response/member_detail.h"
#include "models/remote/member_response/members_response.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

using namespace kestrum::json;
using namespace kestrum::models;
using kestrum::testing::decodeOutcome;
using namespace kestrum::models::group_knowledge;


namespace {

using GroupDecoder = std::function<Json(const QByteArray &)>;

// Maps the names in the decoder column to functions that decode a body and write the record back,
// so each row exercises reading and writing together. The share member decoder takes a parsed
// object instead of a body, which is why its entry calls parseObject first. A new decoder needs an
// entry here before rows can name it.
const std::map<QString, GroupDecoder> &groupDecoderTable()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and there is no dependence on start-up order between source files.
    static const std::map<QString, GroupDecoder> table{
        {"groups", [](const QByteArray &b) { return listGroupResponseFromJson(b).toJson(); }},
        {"members", [](const QByteArray &b) { return listMemberResponseFromJson(b).toJson(); }},
        {"create", [](const QByteArray &b) { return createGroupResponseFromJson(b).toJson(); }},
        {"update", [](const QByteArray &b) { return updateGroupResponseFromJson(b).toJson(); }},
        {"changeMembers", [](const QByteArray &b) { return updateMembersGroupResponseFromJson(b).toJson(); }},
        {"delete", [](const QByteArray &b) { return deleteGroupResponseFromJson(b).toJson(); }},
        {"shareMember",
         [](const QByteArray &b) { return list_access_share::GroupMember::fromJson(parseObject(b)).toJson(); }},
    };
    return table;
}

} // namespace

// Three slots read the group_list answer file and one reads member_list, with expected values
// spelled out in the slots. Changing either file means changing those values as well.
class TestGroupRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void groupListDecodes()
    {
        const ListGroupResponse list = listGroupResponseFromJson(kestrum::testing::answerFile("group_list"));
        QCOMPARE(list.data.size(), 2);
        const GroupData &design = list.data[0];
        // The expected count is that of the memberships in the decoded group, and the lines below
        // index both of them.
        QCOMPARE(design.memberCount(), 2);
        // Metadata is free-form JSON and is kept as it came, nested array included, so it is
        // compared as a JSON value.
        QCOMPARE(design.metadata, Json::parse(R"({"colour":"teal","order":[3,1]})"));
        QCOMPARE(design.members[0].addedBy, std::nullopt);
        QCOMPARE(design.members[0].user->avatar, std::nullopt);
        // The role is plain text with an empty default, while addedBy, avatar and user are
        // optional and compare with nullopt.
        QCOMPARE(design.members[1].role, QString());
        QCOMPARE(design.members[1].user, std::nullopt);
        QCOMPARE(design.createdByUser->name, QStringLiteral("Ann Lee"));

        const GroupData &empty = list.data[1];
        QVERIFY(empty.members.isEmpty());
        // Each kind of missing value has its own written form: texts become "", the member list
        // becomes [], and the creator becomes null.
        QCOMPARE(QString::fromUtf8(dump(empty.toJson())),
                 QStringLiteral(R"({"id":"g-2","orgId":"","name":"Empty","description":"","metadata":[1,"two"],)"
                                R"("createdAt":"","updatedAt":"","createdBy":"","members":[],"createdByUser":null})"));
        // Reading the written list must give an equal one, so a field lost or altered on the way
        // out fails here even if no line above names it.
        QCOMPARE(listGroupResponseFromJson(dump(list.toJson())), list);
    }

    void decoders_data()
    {
        QTest::addColumn<QString>("decoder");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("written"); // "!path" when the decode fails there

        auto row = [](const char *name, const char *decoder, const char *body, const char *written) {
            QTest::newRow(name) << QString(decoder) << QByteArray(body) << QString(written);
        };
        // The error path names list positions as well as keys, so "data[0].members" points at the
        // first group's member list.
        row("group members an object", "groups", R"({"data":[{"members":{}}]})", "!data[0].members");
        row("group name a number", "groups", R"({"data":[{"name":7}]})", "!data[0].name");
        row("membership role a boolean", "groups", R"({"data":[{"members":[{"role":true}]}]})", "!data[0].members[0].role");
        // Nested records extend the path at each level, here through the group, the membership and
        // its user.
        row("membership user id a number", "groups", R"({"data":[{"members":[{"user":{"id":1}}]}]})",
            "!data[0].members[0].user.id");
        row("creator not an object", "groups", R"({"data":[{"createdByUser":"u-1"}]})", "!data[0].createdByUser");
        // Metadata accepts a bare number where the name above does not. The absent page details
        // are written as null.
        row("metadata a number is kept", "groups", R"({"data":[{"id":"g","metadata":12.5}]})",
            R"({"data":[{"id":"g","orgId":"","name":"","description":"","metadata":12.5,"createdAt":"","updatedAt":"",)"
            R"("createdBy":"","members":[],"createdByUser":null}],"meta":null})");
        // An absent avatar becomes an empty string in this record, although the avatar of a
        // membership's user is optional.
        row("group member", "members",
            R"({"data":[{"id":"u-1","name":"Ann","email":"a@b.test","role":"owner","joinDate":"2024-01-02"}],"meta":{"page":1}})",
            R"({"data":[{"id":"u-1","name":"Ann","email":"a@b.test","avatar":"","role":"owner","joinDate":"2024-01-02"}],)"
            R"("meta":{"page":1,"take":null,"total":null,"prev":null,"next":null}})");
        row("group member email a number", "members", R"({"data":[{"email":1}]})", "!data[0].email");
        row("create without data", "create", R"({"status":true})", "!data: required key is missing");
        // A null data key is reported exactly like an absent one, while a value of another type
        // gets a different message, as the next row shows.
        row("create with data null", "create", R"({"data":null,"status":true})", "!data: required key is missing");
        row("create with data an array", "create", R"({"data":[],"status":true})", "!data: expected object");
        // An empty object is enough for data: every text in it defaults to "". This form of a
        // group has no members or createdByUser keys.
        row("create with empty data", "create", R"({"data":{},"status":true})",
            R"({"data":{"id":"","orgId":"","name":"","description":"","metadata":null,"createdAt":"","updatedAt":"",)"
            R"("createdBy":""},"status":true})");
        // A missing status counts as false, so an answer must state success itself.
        row("create status absent is false", "create", R"({"data":{"id":"g-3","metadata":{"k":1}}})",
            R"({"data":{"id":"g-3","orgId":"","name":"","description":"","metadata":{"k":1},"createdAt":"","updatedAt":"",)"
            R"("createdBy":""},"status":false})");
        // The text "true" is refused rather than converted, and the path is just "status" since
        // the key lies at the top level.
        row("create status a text", "create", R"({"data":{},"status":"true"})", "!status");
        row("update name a number", "update", R"({"data":{"name":1},"status":true})", "!data.name");
        row("member change without data", "changeMembers", R"({"status":true})", "!data");
        // The two flags are read independently: success inside data can be true while the outer
        // status is false, and the next row has the reverse.
        row("delete", "delete", R"({"data":{"success":true},"status":false})", R"({"data":{"success":true},"status":false})");
        row("delete without success", "delete", R"({"data":{},"status":true})", R"({"data":{"success":false},"status":true})");
        row("delete without data", "delete", "{}", "!data");
        row("delete success a number", "delete", R"({"data":{"success":1}})", "!data.success");
        // This record converts instead of refusing, so the number 12 becomes "12". A null name
        // turns into "" but a null avatar stays null.
        row("share member keeps numbers as text", "shareMember", R"({"userId":12,"name":null})",
            R"({"userId":"12","name":"","email":"","avatar":null})");
        // Booleans and numbers are turned into their JSON spelling, giving "true" and "5".
        row("share member of any kinds", "shareMember", R"({"userId":"u-1","name":"Ann","email":true,"avatar":5})",
            R"({"userId":"u-1","name":"Ann","email":"true","avatar":"5"})");
    }

    void decoders()
    {
        QFETCH(QString, decoder);
        QFETCH(QByteArray, body);
        QFETCH(QString, written);
        // A decoder name missing from the table makes at() throw instead of adding an empty entry.
        const QString outcome = decodeOutcome(groupDecoderTable().at(decoder), body);
        // Failing rows compare only the start of the message, so a row may give just the path. One
        // that adds the reason, such as "!data: required key is missing", checks that too.
        if (written.startsWith(u'!'))
            QVERIFY2(outcome.startsWith(written), qPrintable(outcome));
        else
            QCOMPARE(outcome, written);
    }

    // Deleting is judged by the success flag inside data, and creating or changing members by the
    // outer status. The first two checks set the flags against each other, so reading the wrong
    // one fails.
    void judgingSuccess()
    {
        QVERIFY(deleteGroupResponseFromJson(R"({"data":{"success":true},"status":false})").data.success);
        QVERIFY(!deleteGroupResponseFromJson(R"({"data":{},"status":true})").data.success);
        QVERIFY(createGroupResponseFromJson(R"({"data":{},"status":true})").status);
        // A null status reads as false, the same as an absent one.
        QVERIFY(!updateMembersGroupResponseFromJson(R"({"data":{},"status":null})").status);
    }

    void requests_data()
    {
        // The column holds finished JSON, because the rows use different request types that could
        // not share a column otherwise.
        QTest::addColumn<Json>("request");
        QTest::addColumn<QString>("json");
        // Only the page is given, so take shows its default of 10. The next row shows that the
        // page defaults to 1.
        QTest::newRow("group list") << ListGroupRequest{.page = 2}.toJson() << QStringLiteral(R"({"page":2,"take":10})");
        QTest::newRow("group list with keyword")
            << ListGroupRequest{.keyword = "ops"}.toJson() << QStringLiteral(R"({"page":1,"take":10,"keyword":"ops"})");
        // An empty keyword leaves the key out instead of sending an empty filter.
        QTest::newRow("group list with empty keyword")
            << ListGroupRequest{.keyword = QString()}.toJson() << QStringLiteral(R"({"page":1,"take":10})");
        // The member list has its own default page size of 30, and its empty search is left out as
        // well.
        QTest::newRow("group members with empty search")
            << ListGroupMemberRequest{.search = QString()}.toJson() << QStringLiteral(R"({"page":1,"take":30})");
        // The member list is written even when empty, whereas an unset description has no key.
        QTest::newRow("create without members")
            << CreateGroupRequest{.name = "Ops"}.toJson() << QStringLiteral(R"({"name":"Ops","memberIds":[]})");
        // On creation an empty description is treated like an unset one. Updating differs, as the
        // rows below show.
        QTest::newRow("create with empty description")
            << CreateGroupRequest{.name = "Ops", .description = QString(), .memberIds = {"u-1", "u-2"}}.toJson()
            << QStringLiteral(R"({"name":"Ops","memberIds":["u-1","u-2"]})");
        QTest::newRow("create with description")
            << CreateGroupRequest{.name = "Ops", .description = "On call"}.toJson()
            << QStringLiteral(R"({"name":"Ops","description":"On call","memberIds":[]})");
        QTest::newRow("update without description")
            << UpdateGroupRequest{.name = "Ops"}.toJson() << QStringLiteral(R"({"name":"Ops"})");
        // An update keeps unset and empty apart: unset leaves the key out, while empty writes "",
        // so the request can carry a cleared description.
        QTest::newRow("update with emptied description")
            << UpdateGroupRequest{.name = "Ops", .description = QString()}.toJson()
            << QStringLiteral(R"({"name":"Ops","description":""})");
        QTest::newRow("update with description")
            << UpdateGroupRequest{.name = "Ops", .description = "d"}.toJson()
            << QStringLiteral(R"({"name":"Ops","description":"d"})");
        // Both lists are written even if only one has entries, the other as [].
        QTest::newRow("remove one member")
            << UpdateMembersGroupRequest{.removeMemberIds = {"u-2"}}.toJson()
            << QStringLiteral(R"({"addMemberIds":[],"removeMemberIds":["u-2"]})");
    }

    void requests()
    {
        QFETCH(Json, request);
        QFETCH(QString, json);
        QCOMPARE(QString::fromUtf8(dump(request)), json);
    }

    void groupsBuiltLocally()
    {
        // Copied by value because the list is a temporary; a reference to its first element would
        // dangle after this statement.
        const MembersResponse ann = listMembersResponseFromJson(kestrum::testing::answerFile("member_list")).data[0];
        // The numeric group id from a membership becomes the text "17". Fields that the short form
        // lacks take their defaults, including an empty member list.
        const GroupData opened = GroupData::fromGroupResponse(*ann.groupMemberships->at(0).group);
        QCOMPARE(QString::fromUtf8(dump(opened.toJson())),
                 QStringLiteral(R"({"id":"17","orgId":"","name":"Design","description":"","metadata":null,"createdAt":"",)"
                                R"("updatedAt":"","createdBy":"","members":[],"createdByUser":null})"));

        // A picked member has no membership id yet, so id stays empty. The role starts as "member"
        // and addedBy as null.
        const GroupMember picked = GroupMember::forMember(QStringLiteral("g-1"), ann);
        QCOMPARE(QString::fromUtf8(dump(picked.toJson())),
                 QStringLiteral(R"({"id":"","groupId":"g-1","userId":"u-1","role":"member","addedBy":null,)"
                                R"("user":{"id":"u-1","name":"Ann Lee","avatar":null}})"));
        // A member without id or name still yields a user entry, with empty texts in place of the
        // missing values.
        const GroupMember nameless = GroupMember::forMember(QStringLiteral("g-1"), MembersResponse{});
        QCOMPARE(nameless.userId, QString());
        QCOMPARE(nameless.user->name, QString());
    }

    void groupCopyWith()
    {
        const GroupData design = listGroupResponseFromJson(kestrum::testing::answerFile("group_list")).data[0];
        // One call can change several fields, given as pairs of member pointer and value. An empty
        // optional as the value means "keep the present one", so the description survives while
        // the name changes.
        const GroupData renamed = design.copyWith(&GroupData::name, QStringLiteral("UX"), &GroupData::description,
                                                  std::optional<QString>());
        QCOMPARE(renamed.name, QStringLiteral("UX"));
        QCOMPARE(renamed.description, design.description);
        QCOMPARE(renamed.members, design.members);
        // Restoring the name gives back an equal group, so nothing else was altered.
        QCOMPARE(renamed.copyWith(&GroupData::name, design.name), design);
    }

    void screensReadGroups()
    {
        // Declared first so that it is destroyed last: the component and the created object both
        // depend on the engine.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The binding joins seven properties into one text. A property QML can't find reads as
        // undefined and leaves a gap between the bars, so the comparison below exposes it.
        component.setData(R"(
            import QtQml
            QtObject {
                property var group
                property var member
                readonly property string text: [group.id, group.name, group.description, group.updatedAt,
                    group.memberCount, member.name, member.joinDate].join("|")
            })",
                          QUrl());
        const GroupData design = listGroupResponseFromJson(kestrum::testing::answerFile("group_list")).data[0];
        const MemberDetail member = MemberDetail::fromJson(Json::parse(R"({"name":"Ann","joinDate":"2024-01-02"})"));
        // The records are passed at creation so that they are set when the text binding is
        // evaluated; reading group.id from an undefined group would raise a type error. The caller
        // owns the created object, hence the unique_ptr.
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            {{"group", QVariant::fromValue(design)}, {"member", QVariant::fromValue(member)}}));
        // A QML error gives a null object, so this must come before the property is read, and it
        // reports the cause.
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("text").toString(),
                 QStringLiteral("g-1|Design|Product design|2024-02-03T04:05:06.789Z|2|Ann|2024-01-02"));
    }
};

KESTRUM_REGISTER_TEST(TestGroupRecords)
#include "tst_group_records.moc"
