// Sharing: the shared-with-me list, the share settings of an item, who has
// access, the share search, and the records that change sharing.

#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/remote/knowledge_request/add_member_share_request.h"
#include "models/remote/knowledge_request/share_knowledge_request.h"
#include "models/remote/knowledge_request/share_permission_request.h"
#include "models/remote/knowledge_response/change_permission_response.h"
#include "models/remote/knowledge_response/delete_knowledge_user_share_response.h"
#include "models/remote/knowledge_response/detail_information_share_response.h"
#include "models/remote/knowledge_response/get_share_knowledge_permissions_response.h"
#include "models/remote/knowledge_response/list_access_share_response.h"
#include "models/remote/knowledge_response/list_knowledge_user_share_response.h"
#include "models/remote/knowledge_response/share_permissions_list_user_response.h"
#include "models/remote/knowledge_response/share_with_me_response.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::models;
using kestrum::testing::jsonText;
using kestrum::testing::decodeOutcome;

namespace {

// A bare key and value without outer braces, to be spliced into an object. The "\/" is JSON's
// escape for a slash; the raw literal keeps the backslash, and the decoder turns it back into "/".
const QByteArray owner = R"("owner": {"id": "u_1", "name": "Mina Park", "email": "mina@example.com", "avatar": "https:\/\/cdn.example.com/m.png"})";

// Builds an answer with one item that already has an id and an owner. The comma is added only when
// there are further keys, as a trailing one would be invalid JSON. With "canDelete": false as
// keys, the item reads {"id": "kn_1", "owner": {...}, "canDelete": false}.
QByteArray sharedItem(const QByteArray &keys)
{
    return R"({"data": [{"id": "kn_1", )" + owner + (keys.isEmpty() ? QByteArray() : ", " + keys) + "}]}";
}

} // namespace

// Where a behaviour depends on the input, a slot ending in _data fills a table and Qt Test runs
// the slot of the same name once for each row. The column names and types there must match the
// QFETCH lines.
class TestSharingRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sharedItems_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected"); // "<permission> <canDelete> <knowledge canDelete>" or "!path"
        auto row = [](const char *name, const QByteArray &keys, const char *expected) {
            QTest::newRow(name) << sharedItem(keys) << QString(expected);
        };
        // The baseline for the rows below: with no grants the permission falls back to viewer. A
        // missing canDelete counts as true for the item but as false for the knowledge record
        // inside it, which is why both are in the expected text.
        row("without canDelete", "", "viewer true false");
        row("canDelete false", R"("canDelete": false)", "viewer false false");
        // Position decides, not strength: the first grant is editor, so the result is editor
        // although an owner grant follows.
        row("document grants: the first", R"("document": {"documentPermissions": [)"
              R"({"id": "a", "permissionType": "editor", "entityType": "user", "entityId": "u"},)"
              R"({"id": "b", "permissionType": "owner", "entityType": "user", "entityId": "v"}]})",
            "editor true false");
        row("document without grants", R"("document": {"documentPermissions": []})", "viewer true false");
        row("no document", R"("mimeType": "application/pdf")", "viewer true false");
        // For a folder the first grant with isInherited false wins over earlier inherited ones.
        // Here editor comes first but is inherited, so viewer is chosen.
        row("folder: the first grant not inherited", R"("mimeType": "folder", "folder": {"folderPermissions": [)"
              R"({"permissionType": "editor", "isInherited": true}, {"permissionType": "viewer", "isInherited": false}]})",
            "viewer true false");
        // With no direct grant to prefer, the choice falls back to the first in the list, here
        // editor.
        row("folder: all inherited gives the first", R"("mimeType": "folder", "folder": {"folderPermissions": [)"
              R"({"permissionType": "editor", "isInherited": true}, {"permissionType": "viewer", "isInherited": true}]})",
            "editor true false");
        // Only an explicit false marks a grant as direct. The viewer grant says nothing about it,
        // so no grant counts as direct and the first one, owner, is taken. Reading a missing flag
        // as false would give viewer instead.
        row("folder: a grant without isInherited is not taken as not inherited",
            R"("mimeType": "folder", "folder": {"folderPermissions": [)"
              R"({"permissionType": "owner", "isInherited": true}, {"permissionType": "viewer"}]})",
            "owner true false");
        // The mime type decides which grants are looked at. This item is a folder, so its
        // document's editor grant is ignored and the default viewer remains.
        row("a folder with only a document", R"("mimeType": "folder", "document": {"documentPermissions": [)"
              R"({"id": "a", "permissionType": "editor", "entityType": "user", "entityId": "u"}]})",
            "viewer true false");
        // A grant that is picked but names no permission gives the same default as having no
        // grant. A permission of the wrong type, as in the next row, is an error instead.
        row("a grant without a permission", R"("mimeType": "folder", "folder": {"folderPermissions": [{"entityId": "u"}]})",
            "viewer true false");
        row("a permission as number fails", R"("mimeType": "folder", "folder": {"folderPermissions": [{"permissionType": 2}]})",
            "!data[0].folder.folderPermissions[0].permissionType");
        row("canDelete as text fails", R"("canDelete": "yes")", "!data[0].canDelete");
        // Written out by hand because sharedItem always adds an owner. The reported path goes down
        // to the missing id even though it is the whole owner that is null.
        QTest::newRow("an item without owner fails") << QByteArray(R"({"data": [{"owner": null}]})")
                                                     << QStringLiteral("!data[0].owner.id");
    }

    void sharedItems()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QString actual;
        try {
            const ShareWithMeItem item = shareWithMeResponseFromJson(body).data.at(0);
            // The permission is worked out by the decoder from the grants, whereas the two
            // canDelete values come from the item and from its inner knowledge record.
            actual = QStringLiteral("%1 %2 %3").arg(item.permissionType, item.canDelete ? "true" : "false",
                                                    item.knowledge.canDelete ? "true" : "false");
        } catch (const json::DecodeError &error) {
            // The message of a DecodeError is compared as the bare path, so the expected "!" texts
            // depend on its exact wording. Other exceptions are not caught here and fail the test.
            actual = QLatin1Char('!') + QString::fromUtf8(error.what());
        }
        KESTRUM_COMPARE_OUTCOME(actual, expected);
    }

    void sharedItemWritesItsOwnKeys()
    {
        const ShareWithMeItem item =
            shareWithMeResponseFromJson(sharedItem(R"("sharedAt": "2024-06-01T00:00:00.000Z", "isKnowledgeShared": true)"))
                .data.at(0);
        const json::Json written = item.toJson();
        QCOMPARE(written.items().begin().key(), std::string("id"));
        // The body has no canDelete, so the true written here is the item's own default and not
        // the false held by the inner knowledge record.
        KESTRUM_COMPARE_JSON(jsonText(written.at("canDelete")), QStringLiteral("true"));
        KESTRUM_COMPARE_JSON(jsonText(written.at("isKnowledgeShared")), QStringLiteral("true"));
        // The item adds its own keys after those of the knowledge record, which starts with id, so
        // sharedAt comes last.
        QCOMPARE(kestrum::testing::keysOf(written).constLast(), QStringLiteral("sharedAt"));
        // The permission is derived from the grants while decoding and is not a key of its own in
        // the written item.
        QVERIFY(!written.contains("permissionType"));

        // The sharer is taken from the item's owner, with the owner's id becoming userId.
        const SharerInfo sharer = item.sharedBy();
        const QString expected = QString::fromUtf8(
            R"({"userId":"u_1","name":"Mina Park","email":"mina@example.com","avatar":"https:\/\/cdn.example.com/m.png"})");
        KESTRUM_COMPARE_JSON(jsonText(sharer.toJson()), expected);
        // An unset avatar is left out of the sharer's JSON. Other records in these tests, such as
        // the owner in the share settings, write it as null.
        KESTRUM_COMPARE_JSON(jsonText(SharerInfo{.userId = "u", .name = "n", .email = "e"}.toJson()),
                 QString::fromUtf8(R"({"userId":"u","name":"n","email":"e"})"));
    }

    void shareInformation_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // Shows three ways of treating a gap in one answer: a null expiresAt is dropped, an owner
        // without avatar gets "avatar":null, and a grant without grantedAt gets an empty text.
        QTest::newRow("settings")
            << QByteArray(R"({"status": true, "data": {"shareToken": "tok", "shareUrl": "https:\/\/app.example.com/s/tok",)"
                            R"("accessLevel": "organization", "permissionType": "viewer", "isActive": true,)"
                            R"("sharedAt": "2024-06-01T00:00:00.000Z", "expiresAt": null,)"
                            R"("owner": {"id": "u_1", "name": "Mina Park", "email": "mina@example.com"},)"
                            R"("sharedWith": [{"entityType": "group", "entityId": "g_1", "permissionType": "editor"}]}})")
            << QString::fromUtf8(R"({"status":true,"data":{"shareToken":"tok","shareUrl":"https:\/\/app.example.com/s/tok",)"
                              R"("accessLevel":"organization","permissionType":"viewer","isActive":true,)"
                              R"("sharedAt":"2024-06-01T00:00:00.000Z","owner":{"id":"u_1","name":"Mina Park",)"
                              R"("email":"mina@example.com","avatar":null},"sharedWith":[{"entityType":"group",)"
                              R"("entityId":"g_1","permissionType":"editor","grantedAt":""}]}})");
        // A message takes precedence: once there is one, the shareUrl beside it is not written
        // back. The missing status reads as false.
        QTest::newRow("a message hides the rest")
            << QByteArray(R"({"data": {"message": "Not shared yet", "shareUrl": "https:\/\/app.example.com/s/x"}})")
            << QString::fromUtf8(R"({"status":false,"data":{"message":"Not shared yet"}})");
        // A null message counts as none, so the other settings are kept. Settings that were absent
        // are left out and not filled with defaults.
        QTest::newRow("message null: the settings") << QByteArray(R"({"data": {"message": null, "isActive": false}})")
                                                    << QString::fromUtf8(R"({"status":false,"data":{"isActive":false}})");
        // An empty list is kept as such. It differs from a missing sharedWith, which in the row
        // above leaves no key at all.
        QTest::newRow("shared with nobody") << QByteArray(R"({"data": {"sharedWith": []}})")
                                            << QString::fromUtf8(R"({"status":false,"data":{"sharedWith":[]}})");
        QTest::newRow("a message as number fails") << QByteArray(R"({"data": {"message": 404}})")
                                                   << QStringLiteral("!data.message");
        QTest::newRow("no data fails") << QByteArray(R"({"status": true})") << QStringLiteral("!data");
    }

    void shareInformation()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        // Called without a key, decodeOutcome gives the whole answer written back as JSON, or "!"
        // and the path when decoding fails.
        KESTRUM_COMPARE_OUTCOME(
            decodeOutcome([](const QByteArray &b) { return shareInformationResponseFromJson(b); }, body), expected);
    }

    void accessList_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // Covers the lenient side of the decoder. The text "junk" among the permissions is
        // skipped, the numeric ids 501, 12 and 3 become texts, and an object in place of the
        // members list gives an empty list. Missing names and emails become empty text, while
        // missing avatars and dates become null. The entity type keeps its letter case.
        QTest::newRow("an item with the workspace, a group and a user")
            << QByteArray(R"({"data": [{"knowledgeId": 501, "knowledgeType": "document", "name": "Plan", "permission": true,)"
                 R"("organizationPermission": {"id": "op_1", "permissionType": "viewer", "organizationId": "org_7", "organizationName": "Acme"},)"
                 R"("permissions": ["junk",)"
                   R"({"id": "p1", "permissionType": "owner", "entityType": "user", "entityId": "u_1", "entityName": "Mina Park",)"
                    R"("entityEmail": "mina@example.com", "entityAvatar": null, "grantedAt": "2024-06-01T00:00:00.000Z"},)"
                   R"({"id": "p2", "permissionType": "editor", "entityType": "group", "entityId": 12, "entityName": "Sales",)"
                    R"("members": [{"userId": 3, "name": "Joon Lee", "email": "joon@example.com"}]},)"
                   R"({"id": "p3", "permissionType": "viewer", "entityType": "Organization", "entityId": "org_7", "members": {}}]}]})")
            << QString::fromUtf8(R"({"data":[{"knowledgeId":"501","knowledgeType":"document","name":"Plan","permission":true,)"
                              R"("organizationPermission":{"id":"op_1","permissionType":"viewer","organizationId":"org_7",)"
                              R"("organizationName":"Acme","organizationLogo":null},"permissions":[)"
                              R"({"id":"p1","permissionType":"owner","entityType":"user","entityId":"u_1","entityName":"Mina Park",)"
                              R"("entityEmail":"mina@example.com","entityAvatar":null,"grantedAt":"2024-06-01T00:00:00.000Z","expiresAt":null,"members":[]},)"
                              R"({"id":"p2","permissionType":"editor","entityType":"group","entityId":"12","entityName":"Sales",)"
                              R"("entityEmail":"","entityAvatar":null,"grantedAt":null,"expiresAt":null,)"
                              R"("members":[{"userId":"3","name":"Joon Lee","email":"joon@example.com","avatar":null}]},)"
                              R"({"id":"p3","permissionType":"viewer","entityType":"Organization","entityId":"org_7","entityName":"",)"
                              R"("entityEmail":"","entityAvatar":null,"grantedAt":null,"expiresAt":null,"members":[]}]}]})");
        // Only a JSON boolean counts for permission; the text "true" gives false without an error.
        // The row also shows the defaults of an item that has no other keys.
        QTest::newRow("permission as text is false")
            << QByteArray(R"({"data": [{"permission": "true"}]})")
            << QString::fromUtf8(R"({"data":[{"knowledgeId":"","knowledgeType":"","name":"","permission":false,"organizationPermission":null,"permissions":[]}]})");
        QTest::newRow("no data fails") << QByteArray("{}") << QStringLiteral("!data");
        QTest::newRow("data null fails") << QByteArray(R"({"data": null})") << QStringLiteral("!data");
        // Stricter than the permissions list inside an item, where an element that is no object is
        // skipped: here it ends the decode.
        QTest::newRow("an element that is no object fails") << QByteArray(R"({"data": [1]})") << QStringLiteral("!data[0]");
        // The permissions container must be a list when present, although its stray elements are
        // tolerated.
        QTest::newRow("permissions an object fails") << QByteArray(R"({"data": [{"permissions": {}}]})")
                                                     << QStringLiteral("!data[0].permissions");
        QTest::newRow("workspace grant a text fails") << QByteArray(R"({"data": [{"organizationPermission": "org"}]})")
                                                      << QStringLiteral("!data[0].organizationPermission");
        // Inside a members list a stray element is an error again, unlike a members value that is
        // an object, which is read as empty.
        QTest::newRow("a number among members fails")
            << QByteArray(R"({"data": [{"permissions": [{"members": [1]}]}]})")
            << QStringLiteral("!data[0].permissions[0].members[0]");
    }

    void accessList()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        KESTRUM_COMPARE_OUTCOME(decodeOutcome([](const QByteArray &b) { return listAccessShareResponseFromJson(b); }, body),
                                expected);
    }

    // The comparison ignores case but the stored text is not changed, so code that needs to know
    // whether an entry is the workspace should ask isOrganization and not compare entityType
    // directly.
    void aWorkspaceEntryIsToldInAnyLetterCase()
    {
        const ListAccessShareResponse answer = listAccessShareResponseFromJson(
            R"({"data": [{"permissions": [{"entityType": "ORGANIZATION"}, {"entityType": "group"}]}]})");
        QVERIFY(answer.data[0].permissions[0].isOrganization());
        QVERIFY(!answer.data[0].permissions[1].isOrganization());
    }

    void popoverPermissions_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count"); // -1: the decode fails
        QTest::addColumn<bool>("status");
        // The list sits two levels deep, under data.data. The number 7 is passed over, which
        // leaves a count of 2 from three elements.
        QTest::newRow("two items, junk skipped") << QByteArray(R"({"status": true, "data": {"data": [{"knowledgeId": "a"}, 7, {"knowledgeId": "b"}]}})")
                                                 << 2 << true;
        // A missing outer data gives an empty list, and a status that is the text "true" is read
        // as false instead of failing.
        QTest::newRow("no data: empty") << QByteArray(R"({"status": "true"})") << 0 << false;
        QTest::newRow("inner data null") << QByteArray(R"({"data": {"data": null}})") << 0 << false;
        // A missing or null list is read as empty, but a container of the wrong kind is an error,
        // at either level. In these rows the status column is not looked at.
        QTest::newRow("inner data an object fails") << QByteArray(R"({"data": {"data": {}}})") << -1 << false;
        QTest::newRow("data a list fails") << QByteArray(R"({"data": []})") << -1 << false;
    }

    void popoverPermissions()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        QFETCH(bool, status);
        try {
            const GetShareKnowledgePermissionsResponse answer = getShareKnowledgePermissionsResponseFromJson(body);
            // Also catches a decode that succeeds when it should have failed: a size cannot equal
            // the -1 expected by such a row.
            QCOMPARE(answer.permissions().size(), count);
            QCOMPARE(answer.status, status);
        } catch (const json::DecodeError &error) {
            // Passes only for rows that expect a failure. For the others the error's own text
            // becomes the test message, which shows where the decode stopped.
            QVERIFY2(count < 0, error.what());
        }
    }

    void shareSearch_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected"); // "<groups> <members> <status>" or "!path"
        // Traced through: g_1 is the one group. Members are u_2 and also u_3, because an entity
        // without a type is taken for a user. The bot goes into neither list, so four entities
        // give "1 2".
        QTest::newRow("four entities")
            << QByteArray(R"({"status": true, "data": {"entities": [)"
                 R"({"type": "group", "id": "g_1", "name": "Sales", "memberCount": 5, "isShared": true},)"
                 R"({"type": "user", "id": "u_2", "name": "Joon Lee", "email": "joon@example.com"},)"
                 R"({"type": "bot", "id": "b_1", "name": "Helper"},)"
                 R"({"id": "u_3", "name": "Sora Kim", "email": "sora@example.com"}]}})")
            << QStringLiteral("1 2 true");
        // The status is optional here, so a missing one stays apart from false and is shown as
        // "none".
        QTest::newRow("no status is not taken for true") << QByteArray(R"({"data": {"entities": []}})")
                                                         << QStringLiteral("0 0 none");
        QTest::newRow("no data") << QByteArray(R"({"status": false})") << QStringLiteral("0 0 false");
        // The entity type is matched with its letter case, so "Group" is dropped like any unknown
        // type. This is unlike isOrganization on an access entry, which ignores case.
        QTest::newRow("type in capitals is another type") << QByteArray(R"({"data": {"entities": [{"type": "Group", "id": "g"}]}})")
                                                          << QStringLiteral("0 0 none");
        QTest::newRow("data a list fails") << QByteArray(R"({"data": []})") << QStringLiteral("!data");
        QTest::newRow("entities an object fails") << QByteArray(R"({"data": {"entities": {}}})")
                                                  << QStringLiteral("!data.entities");
        // An entity that is no object ends the decode, whereas an object with an unknown type is
        // merely left out.
        QTest::newRow("an entity that is no object fails") << QByteArray(R"({"data": {"entities": ["g"]}})")
                                                           << QStringLiteral("!data.entities[0]");
        QTest::newRow("a type as number fails") << QByteArray(R"({"data": {"entities": [{"type": 1}]}})")
                                                << QStringLiteral("!data.entities[0].type");
        QTest::newRow("a member count as text fails")
            << QByteArray(R"({"data": {"entities": [{"type": "group", "memberCount": "5"}]}})")
            << QStringLiteral("!data.entities[0].memberCount");
        // A status of the wrong type is an error here, while the popover permissions read it as
        // false.
        QTest::newRow("status as text fails") << QByteArray(R"({"status": "ok"})") << QStringLiteral("!status");
    }

    void shareSearch()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QString actual;
        try {
            const ListUserShareKnowledgeResponse answer = listUserShareKnowledgeResponseFromJson(body);
            // Chained arg calls fill the lowest remaining place marker, so their order must stay
            // groups, members, status. The nested choice tells an unset status from a set one
            // before reading its value.
            actual = QStringLiteral("%1 %2 %3")
                         .arg(answer.data.groups.size())
                         .arg(answer.data.members.size())
                         .arg(answer.status ? (*answer.status ? "true" : "false") : "none");
            // Written back and read again, both lists come back alike.
            QCOMPARE(ListUserShareKnowledgeResponse::fromJson(answer.toJson()).data, answer.data);
        } catch (const json::DecodeError &error) {
            actual = QLatin1Char('!') + QString::fromUtf8(error.what());
        }
        KESTRUM_COMPARE_OUTCOME(actual, expected);
    }

    // Decoding splits the entities into two lists and writing joins them again with the groups
    // first, so the input order is not kept: u_3 came first and is written last. It also gains
    // "type":"user", and the group gains a member count of 0. The explicit types let a second read
    // sort them into the same lists.
    void shareSearchWritesTypedEntities()
    {
        const ListUserShareKnowledgeResponse answer = listUserShareKnowledgeResponseFromJson(
            R"({"status": true, "data": {"entities": [{"id": "u_3", "name": "Sora", "email": "s@example.com"},)"
                                                      R"({"type": "group", "id": "g_1", "name": "Sales"}]}})");
        KESTRUM_COMPARE_JSON(jsonText(answer.toJson()),
                 QString::fromUtf8(R"({"data":{"entities":[{"id":"g_1","name":"Sales","avatar":null,"type":"group","memberCount":0,"isShared":false},)"
                                R"({"id":"u_3","name":"Sora","avatar":null,"email":"s@example.com","type":"user","isShared":false}]},"status":true})"));
    }

    // One table serves four decoders, with kind choosing between them. Rows that expect JSON also
    // pin the key order of each answer, which differs: shares and changes write status first,
    // removals and general access write data first.
    void shareChangeAnswers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *name, const char *kind, const char *body, const char *expected) {
            QTest::newRow(name) << QString(kind) << QByteArray(body) << QString(expected);
        };
        row("shared", "share", R"({"status": true, "data": {"success": true, "permissions": [{"knowledgeId": "kn_1", "permission": true}]}, "message": "ok"})",
            R"({"status":true,"data":{"success":true,"permissions":[{"knowledgeId":"kn_1","permission":true}]},"message":"ok"})");
        // A missing permissions list is left out when written, while the empty list in the next
        // row is kept, so the two cases remain distinct.
        row("shared without a permission list", "share", R"({"status": true, "data": {"success": true}})",
            R"({"status":true,"data":{"success":true}})");
        row("shared with an empty permission list", "share", R"({"data": {"permissions": []}})",
            R"({"status":false,"data":{"success":false,"permissions":[]}})");
        // Without data the share answer is still accepted and no data key is written back. The
        // change answer is stricter and fails with "!data".
        row("share answer empty", "share", "{}", R"({"status":false})");
        row("share message as number fails", "share", R"({"message": 1})", "!message");
        row("changed", "change", R"({"status": true, "data": {"data": true, "permission": true, "shareUrl": "https:\/\/app.example.com/s/t"}})",
            R"({"status":true,"data":{"data":true,"permission":true,"shareUrl":"https:\/\/app.example.com/s/t"}})");
        // An empty data object counts as a change that went through: the inner data defaults to
        // true, whereas the inner permission defaults to false. The outer object itself must be
        // there, as the row without it shows.
        row("change data empty", "change", R"({"status": true, "data": {}})",
            R"({"status":true,"data":{"data":true,"permission":false}})");
        row("change without data fails", "change", R"({"status": true})", "!data");
        row("removed", "remove", R"({"status": true, "data": {"message": "success"}})",
            R"({"data":{"message":"success"},"status":true})");
        // Of the four answers only the removal insists on a status; the others read a missing one
        // as false. Null is refused in the same way.
        row("remove without status fails", "remove", R"({"data": {"message": "success"}})", "!status");
        row("remove status null fails", "remove", R"({"data": {}, "status": null})", "!status");
        row("remove data a list fails", "remove", R"({"data": [], "status": true})", "!data");
        row("general access", "access", R"({"status": true, "data": {"success": true, "message": "updated"}})",
            R"({"data":{"success":true,"message":"updated"},"status":true})");
        // Missing data is filled in with success false and a null message, and is written back in
        // full, unlike in the share answer.
        row("general access without data", "access", R"({"status": true})",
            R"({"data":{"success":false,"message":null},"status":true})");
        row("general access data a text fails", "access", R"({"data": "ok"})", "!data");
    }

    void shareChangeAnswers()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QString actual;
        // The final branch has no test of its own, so every kind other than the first three,
        // including "access", goes to the general access decoder.
        if (kind == u"share")
            actual = decodeOutcome([](const QByteArray &b) { return sharePermissionsListUserResponseFromJson(b); }, body);
        else if (kind == u"change")
            actual = decodeOutcome([](const QByteArray &b) { return changePermissionResponseFromJson(b); }, body);
        else if (kind == u"remove")
            actual = decodeOutcome([](const QByteArray &b) { return deleteUserShareResponseFromJson(b); }, body);
        else
            actual = decodeOutcome([](const QByteArray &b) { return knowledgeShareResponseFromJson(b); }, body);
        KESTRUM_COMPARE_OUTCOME(actual, expected);
    }

    void outcomesOfShareChanges()
    {
        // A change succeeds only when status and the inner data are both true. Here the inner data
        // is missing and defaults to true; the next two checks turn off one of the pair each, and
        // both then report no success.
        QVERIFY(changePermissionResponseFromJson(R"({"status": true, "data": {}})").succeeded());
        QVERIFY(!changePermissionResponseFromJson(R"({"status": true, "data": {"data": false}})").succeeded());
        QVERIFY(!changePermissionResponseFromJson(R"({"data": {}})").succeeded());
        // Builds a ready-made failure with both flags false, so that succeeded() cannot be true
        // for it even though a missing inner data would default to true.
        KESTRUM_COMPARE_JSON(jsonText(ChangePermissionResponse::failedChange().toJson()),
                 QString::fromUtf8(R"({"status":false,"data":{"data":false,"permission":false}})"));

        // For a removal the message decides and the status is not consulted: "SUCCESS" with status
        // false succeeds, in any letter case, while "done" with status true does not.
        QVERIFY(deleteUserShareResponseFromJson(R"({"status": false, "data": {"message": "SUCCESS"}})").data.success());
        QVERIFY(!deleteUserShareResponseFromJson(R"({"status": true, "data": {"message": "done"}})").data.success());

        // The general access changed only when the service says so.
        QVERIFY(knowledgeShareResponseFromJson(R"({"status": true})").succeeded());
        // The status alone counts for general access. A success of true inside data does not make
        // up for a missing status, which reads as false.
        QVERIFY(!knowledgeShareResponseFromJson(R"({"data": {"success": true}})").succeeded());
        QVERIFY(!knowledgeShareResponseFromJson("{}").succeeded());
    }

    void changeRequestsNameOnlyKnownEntities_data()
    {
        QTest::addColumn<QString>("entityType");
        QTest::addColumn<QString>("expected"); // the request, or empty when none is made
        QTest::newRow("user") << QStringLiteral("user")
                              << QString::fromUtf8(R"({"entityId":"e_1","entityType":"user","permissionType":"editor"})");
        // The kind is recognised in any letter case but sent in lower case, so "GROUP" goes out as
        // "group".
        QTest::newRow("group in capitals") << QStringLiteral("GROUP")
                                           << QString::fromUtf8(R"({"entityId":"e_1","entityType":"group","permissionType":"editor"})");
        QTest::newRow("the workspace") << QStringLiteral("organization")
                                       << QString::fromUtf8(R"({"entityId":"e_1","entityType":"organization","permissionType":"editor"})");
        // An unknown or empty kind gives no request at all. Falling back to a user would send a
        // change for the wrong sort of entity under the same id.
        QTest::newRow("an unknown kind is not sent as a user") << QStringLiteral("team") << QString();
        QTest::newRow("no kind") << QString() << QString();
    }

    void changeRequestsNameOnlyKnownEntities()
    {
        QFETCH(QString, entityType);
        QFETCH(QString, expected);
        PermissionDetail detail;
        detail.entityId = QStringLiteral("e_1");
        detail.entityType = entityType;
        // The detail supplies only who is meant. The new permission comes from the second
        // argument, so the one stored in the detail, left unset here, plays no part in the
        // request.
        const std::optional<ChangePermissionRequest> request =
            ChangePermissionRequest::forDetail(detail, SharePermissionType::editor);
        // A written request is a JSON object and so not empty, which lets an empty text stand for
        // "no request" without a further column.
        QCOMPARE(request ? jsonText(request->toJson()) : QString(), expected);
    }

    // The requests are built and written while the table is filled, so a row holds finished text
    // and records of different types can share one test.
    void requests_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");
        // An untouched request asks for the first page of 30, newest share first. The unset
        // keyword and tagsIds do not appear as keys.
        QTest::newRow("shared-with-me, first page") << jsonText(ShareWithMeRequest{}.toJson())
                                                    << QString::fromUtf8(R"({"page":1,"take":30,"sort":"sharedAt","order":"desc"})");
        // Clearing sort or order does not remove the key: nullopt is written as null. The take of
        // 30 is a default that stays in force when only the page is changed.
        QTest::newRow("shared-with-me, sort unset")
            << jsonText(ShareWithMeRequest{.keyword = "plan", .tagsIds = "a,b", .page = 2, .sort = std::nullopt, .order = std::nullopt}.toJson())
            << QString::fromUtf8(R"({"keyword":"plan","tagsIds":"a,b","page":2,"take":30,"sort":null,"order":null})");
        QTest::newRow("access list") << jsonText(ListAccessShareRequest{.knowledgeIds = "kn_1,kn_2"}.toJson())
                                     << QString::fromUtf8(R"({"knowledgeIds":"kn_1,kn_2"})");
        // The inner braces initialise a nested aggregate that holds knowledgeIds. The nesting does
        // not show in the JSON, which is as flat as that of the access list.
        QTest::newRow("popover permissions") << jsonText(GetShareKnowledgePermissionsRequest{{.knowledgeIds = "kn_1"}}.toJson())
                                             << QString::fromUtf8(R"({"knowledgeIds":"kn_1"})");
        // An empty keyword is left out instead of being sent as empty text. When set, as in the
        // next row, it follows page and take, whereas the shared-with-me request writes it before
        // them.
        QTest::newRow("search with an empty keyword") << jsonText(ListUserShareKnowledgeRequest{.take = 100}.toJson())
                                                      << QString::fromUtf8(R"({"page":1,"take":100})");
        QTest::newRow("search") << jsonText(ListUserShareKnowledgeRequest{.keyword = "min"}.toJson())
                                << QString::fromUtf8(R"({"page":1,"take":30,"keyword":"min"})");
        // Items and targets are two separate lists, so two items and two targets make a single
        // request and not four. Designated initialisers must follow the order in which the fields
        // are declared.
        QTest::newRow("share two items with a group and a user")
            << jsonText(SharePermissionsListUserRequest{
                        .dataSourceIds = {"kn_1", "kn_2"},
                        .targets = {{.entityId = "g_1", .entityType = "group", .permissionType = "editor"},
                                    {.entityId = "u_2", .entityType = "user", .permissionType = "viewer"}}}
                        .toJson())
            << QString::fromUtf8(R"({"dataSourceIds":["kn_1","kn_2"],"targets":[{"entityId":"g_1","entityType":"group","permissionType":"editor"},)"
                              R"({"entityId":"u_2","entityType":"user","permissionType":"viewer"}]})");
        // Targets of a removal name only the entity, without a permissionType, since the access is
        // taken away whatever it was.
        QTest::newRow("remove a group from three items")
            << jsonText(DeleteUserShareRequest{.knowledgeIds = {"a", "b", "c"}, .targets = {{.entityId = "g_1", .entityType = "group"}}}.toJson())
            << QString::fromUtf8(R"({"knowledgeIds":["a","b","c"],"targets":[{"entityId":"g_1","entityType":"group"}]})");
        // Fields left at their defaults are still written here: sendEmail goes out as false and
        // shareAccess as an empty list.
        QTest::newRow("general access")
            << jsonText(KnowledgeShareRequest{.knowledgeId = "kn_1", .accessLevel = "organization", .permissionType = "viewer"}.toJson())
            << QString::fromUtf8(R"({"knowledgeId":"kn_1","accessLevel":"organization","permissionType":"viewer","sendEmail":false,"shareAccess":[]})");
    }

    void requests()
    {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        KESTRUM_COMPARE_JSON(written, expected);
    }
};

KESTRUM_REGISTER_TEST(TestSharingRecords)
#include "tst_sharing_records.moc"
