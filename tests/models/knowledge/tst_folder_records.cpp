// The folder list, the answers of creating, moving and renaming, the folder
// tree of a folder upload, and the requests of these calls.

#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/remote/knowledge_request/folder_knowledge_request.h"
#include "models/remote/knowledge_response/folder_batch_response.h"
#include "models/remote/knowledge_response/list_folder_knowledge_response.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::models;
using kestrum::testing::jsonText;
using kestrum::testing::decodeOutcome;

namespace {

// Loaded once at static initialisation and not modified by the test.
const QByteArray folderListAnswer = kestrum::testing::answerFile("folder_list");

} // namespace

// Covers both directions: answers are decoded and compared through their written JSON or a derived
// map, and requests are compared by the JSON they would send. Failures are again expected texts
// with a leading exclamation mark and a key path.
class TestFolderRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodesAFolderList()
    {
        const ListFolderKnowledgeResponse list = listFolderKnowledgeResponseFromJson(folderListAnswer);
        QCOMPARE(list.data.size(), 2);
        // The reference points into the list's storage, so the list has to stay alive and
        // unchanged while it is used.
        const FolderData &sales = list.data[0];
        QCOMPARE(sales.name, QStringLiteral("Sales"));
        // The time stays a text exactly as received; nothing parses it, so its format and
        // milliseconds must survive.
        QCOMPARE(sales.createdAt, QStringLiteral("2024-01-10T02:00:00.000Z")); // kept as sent
        QCOMPARE(sales.childCount(), 3);
        // The field can also be unset, as the second folder's null shows, so this checks for an
        // explicit false.
        QCOMPARE(sales.canMoveToRoot, false);
        QCOMPARE(sales.folderPermissions[0].permissionType, QStringLiteral("owner"));
        QCOMPARE(sales.tags[0].colorCode, QStringLiteral("F79009"));

        // A folder with only an identifier.
        KESTRUM_COMPARE_JSON(jsonText(list.data[1].toJson()),
                 QString::fromUtf8(R"({"id":"fd_2","name":"","path":"","level":0,"parentId":null,"createdAt":"",)"
                                R"("updatedAt":"","inheritParent":false,"knowledgeId":"","folderPermissions":[],)"
                                R"("isShared":false,"isOwner":false,"tags":[],"canMove":false,"canMoveToRoot":null,)"
                                R"("knowledgeParentId":"0","_count":{"children":0}})"));
    }

    // Each row supplies one folder object and names the key to look at. Null is mostly replaced by
    // a default, while a value of the wrong type fails with its full path.
    void readsFolderKeys_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *name, const char *folder, const char *key, const char *expected) {
            QTest::newRow(name) << QString(folder) << QString(key) << QString(expected);
        };
        row("level null gives 0", R"({"level": null})", "level", "0");
        row("level as text fails", R"({"level": "1"})", "level", "!data[0].level");
        // Null becomes "0", the same default that the bare folder above gets for a missing key. An
        // empty text counts as a sent value and is left alone, so code testing for "0" won't match
        // it.
        row("parent knowledge null gives 0", R"({"knowledgeParentId": null})", "knowledgeParentId", R"("0")");
        row("parent knowledge empty stays empty", R"({"knowledgeParentId": ""})", "knowledgeParentId", R"("")");
        // The counts object is always written, with zero children when null was sent.
        row("counts null", R"({"_count": null})", "_count", R"({"children":0})");
        row("counts a number fails", R"({"_count": 3})", "_count", "!data[0]._count");
        // The path carries both positions: grant 0 of folder 0. A single malformed grant fails the
        // entire list.
        row("a grant that is no object fails", R"({"folderPermissions": ["owner"]})", "folderPermissions",
            "!data[0].folderPermissions[0]");
        row("can move as number fails", R"({"canMove": 1})", "canMove", "!data[0].canMove");
    }

    void readsFolderKeys()
    {
        QFETCH(QString, folder);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // For {"level": null} this builds {"data": [{"level": null}]}, so the failure paths in the
        // table start at data[0].
        const QByteArray body = R"({"data": [)" + folder.toUtf8() + "]}";
        // Returns the first folder by value, because the decoded list is a temporary that ends
        // with the call.
        const auto firstFolder = [](const QByteArray &b) { return listFolderKnowledgeResponseFromJson(b).data.at(0); };
        // Passing the key narrows the outcome to that key's JSON; without it the whole written
        // record is compared, as in the tests for change answers.
        KESTRUM_COMPARE_OUTCOME(kestrum::testing::decodeOutcome(firstFolder, body, key), expected);
    }

    // Here the envelope is strict: both "status" and an object in "data" are required, while
    // "success" inside it may be missing and is then null.
    void changeAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("created") << QByteArray(R"({"data": {"success": true}, "status": true})")
                                 << QString::fromUtf8(R"({"data":{"success":true},"status":true})");
        QTest::newRow("data without success") << QByteArray(R"({"data": {}, "status": true})")
                                              << QString::fromUtf8(R"({"data":{"success":null},"status":true})");
        QTest::newRow("no status fails") << QByteArray(R"({"data": {"success": true}})") << QStringLiteral("!status");
        // Null isn't taken as an empty object; contrast the folder tree, where a null "data" sends
        // the reader to the outer answer.
        QTest::newRow("data null fails") << QByteArray(R"({"data": null, "status": true})") << QStringLiteral("!data");
        QTest::newRow("data a list fails") << QByteArray(R"({"data": [], "status": true})") << QStringLiteral("!data");
        QTest::newRow("status as text fails") << QByteArray(R"({"data": {}, "status": "true"})")
                                              << QStringLiteral("!status");
    }

    void changeAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        KESTRUM_COMPARE_OUTCOME(decodeOutcome([](const QByteArray &b) { return createFolderResponseFromJson(b); }, body),
                                expected);
    }

    // Expected maps are written as sorted "path=id" pairs joined by spaces. A pair with nothing
    // before the equals sign is the empty path, which stands for the root folder.
    void folderTree_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected"); // the path map, "path=id" sorted, or "!path"
        // The root's id 101 is entered twice, under the empty path and under its name "Trip". The
        // created paths add 102 and 103, the latter sent as text, and the failed path gets no
        // entry. In the sorted result "Trip/notes" precedes "Trip" because a slash sorts before
        // the equals sign that follows the name.
        QTest::newRow("wrapped in data")
            << QByteArray(R"({"status": true, "data": {"rootFolder": {"id": 101, "name": "Trip", "knowledgeId": "kn_101"},)"
                            R"("created": [{"path": "Trip/photos", "id": 102}, {"path": "Trip/notes", "id": "103"}],)"
                            R"("failed": [{"path": "Trip/bad:name", "reason": "invalid name"}]}})")
            << QStringLiteral("=101 Trip/notes=103 Trip/photos=102 Trip=101");
        QTest::newRow("bare object")
            << QByteArray(R"({"rootFolder": {"id": 101, "name": "Trip"}, "created": [{"path": "Trip/photos", "id": 102}]})")
            << QStringLiteral("=101 Trip/photos=102 Trip=101");
        // A null "data" counts as no wrapper, so "created" is taken from the outer object.
        QTest::newRow("data null: read from the answer")
            << QByteArray(R"({"data": null, "created": [{"path": "a", "id": 1}]})") << QStringLiteral("a=1");
        // Without a root folder there is no entry for the empty path, so a lookup of it finds
        // nothing.
        QTest::newRow("no root: only created paths")
            << QByteArray(R"({"created": [{"path": "Trip/photos", "id": 102}]})") << QStringLiteral("Trip/photos=102");
        // Created paths override the root's name: "Trip" ends as 2, while the empty path still
        // leads to the root's id 1.
        QTest::newRow("a created path named like the root wins")
            << QByteArray(R"({"rootFolder": {"id": 1, "name": "Trip"}, "created": [{"path": "Trip", "id": 2}]})")
            << QStringLiteral("=1 Trip=2");
        QTest::newRow("a later path replaces an earlier one")
            << QByteArray(R"({"created": [{"path": "a", "id": 1}, {"path": "a", "id": 2}]})") << QStringLiteral("a=2");
        QTest::newRow("data a list fails") << QByteArray(R"({"data": []})") << QStringLiteral("!data");
        // In a bare answer the failure path has no "data." prefix; the wrapped row further down
        // has one.
        QTest::newRow("root a text fails") << QByteArray(R"({"rootFolder": "Trip"})") << QStringLiteral("!rootFolder");
        QTest::newRow("a created entry that is no object fails")
            << QByteArray(R"({"created": ["Trip"]})") << QStringLiteral("!created[0]");
        QTest::newRow("failed an object fails") << QByteArray(R"({"data": {"failed": {}}})")
                                                << QStringLiteral("!data.failed");
    }

    void folderTree()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QString actual;
        try {
            // Decoding and building the map share one try block, so rows with a bad body end in
            // the catch branch with the failure path as their outcome.
            const QHash<QString, QString> map = folderBatchResponseFromJson(body).pathToId();
            QStringList pairs;
            for (auto it = map.begin(); it != map.end(); ++it)
                pairs.append(it.key() + u'=' + it.value());
            // QHash iterates in no fixed order, so without sorting the joined text could differ
            // from run to run.
            pairs.sort();
            actual = pairs.join(u' ');
        } catch (const json::DecodeError &error) {
            actual = QLatin1Char('!') + QString::fromUtf8(error.what());
        }
        KESTRUM_COMPARE_OUTCOME(actual, expected);
    }

    // The failures don't appear in the path map, so their content is checked on the decoded answer
    // directly.
    void folderTreeKeepsFailures()
    {
        const FolderBatchResponse answer = folderBatchResponseFromJson(
            R"({"data": {"failed": [{"path": "x", "reason": 409}, {}], "rootFolder": {"id": 7, "name": "T"}}})");
        // The empty object is kept as an entry, so the number of failures stays right even when
        // one says nothing about itself.
        QCOMPARE(answer.failed.size(), 2);
        // A numeric reason is turned into text instead of failing the decode.
        QCOMPARE(answer.failed[0].reason, QStringLiteral("409"));
        QCOMPARE(answer.failed[1].path, std::nullopt);
        // The root was sent without this key, and its absence stays visible as an empty optional.
        // The dereference relies on the body above containing a root folder.
        QCOMPARE(answer.rootFolder->knowledgeId, std::nullopt);
    }

    // The requests are already written to JSON while the table is filled, so a fault in toJson
    // shows up here and not in the comparing slot. The designated initialisers must follow the
    // order in which the structs declare their fields.
    void requests_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");
        // Fields that weren't set are left out entirely, not sent as null or empty text.
        QTest::newRow("folder list: top level") << jsonText(ListFolderKnowledgeRequest{.page = 1, .take = 50}.toJson())
                                                << QString::fromUtf8(R"({"page":1,"take":50})");
        QTest::newRow("folder list: one folder")
            << jsonText(ListFolderKnowledgeRequest{.page = 2, .take = 50, .parentFolderId = "fd_1", .knowledgeId = "kn_1"}.toJson())
            << QString::fromUtf8(R"({"page":2,"take":50,"parentFolderId":"fd_1","knowledgeId":"kn_1"})");
        QTest::newRow("create at the root") << jsonText(CreateFolderRequest{.name = "Plans"}.toJson())
                                            << QString::fromUtf8(R"({"name":"Plans"})");
        QTest::newRow("create inside a folder")
            << jsonText(CreateFolderRequest{.name = "Plans", .parentFolderId = "fd_1", .inheritParent = true}.toJson())
            << QString::fromUtf8(R"({"name":"Plans","parentFolderId":"fd_1","inheritParent":true})");
        QTest::newRow("rename") << jsonText(RenameFolderRequest{.name = "Plans 2025"}.toJson())
                                << QString::fromUtf8(R"({"name":"Plans 2025"})");
        // An empty target is dropped, yet the empty folder list is still written as []. The
        // missing target is what marks a move to the root.
        QTest::newRow("move to the root: empty target left out")
            << jsonText(MoveFileKnowledgeRequest{.documentIds = {"d1"}, .folderIds = {}, .targetFolderId = QString()}.toJson())
            << QString::fromUtf8(R"({"documentIds":["d1"],"folderIds":[]})");
        QTest::newRow("move into a folder")
            << jsonText(MoveFileKnowledgeRequest{.documentIds = {"d1"}, .folderIds = {"f1"}, .targetFolderId = "f2"}.toJson())
            << QString::fromUtf8(R"({"documentIds":["d1"],"folderIds":["f1"],"targetFolderId":"f2"})");
        // Each plain path is wrapped in an object with a "path" key. The paths are given without
        // the root's name, whereas the answers above return them with it, as in "Trip/photos". An
        // explicit false for inheritParent is sent.
        QTest::newRow("folder tree")
            << jsonText(FolderBatchRequest{.rootFolderName = "Trip", .folders = {"photos", "photos/raw"}, .parentFolderId = "fd_1",
                                       .inheritParent = false}
                        .toJson())
            << QString::fromUtf8(R"({"rootFolderName":"Trip","folders":[{"path":"photos"},{"path":"photos/raw"}],)"
                              R"("parentFolderId":"fd_1","inheritParent":false})");
        // With inheritParent unset the key is missing, so unset and false are different requests.
        // An empty folder list is still sent.
        QTest::newRow("folder tree at the root") << jsonText(FolderBatchRequest{.rootFolderName = "Trip"}.toJson())
                                                 << QString::fromUtf8(R"({"rootFolderName":"Trip","folders":[]})");
    }

    void requests()
    {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        // Compares through the JSON macro, which receives both sides as text, the written request
        // first.
        KESTRUM_COMPARE_JSON(written, expected);
    }
};

// The class name has to match the one declared above, and the .moc include must come after that
// class.
KESTRUM_REGISTER_TEST(TestFolderRecords)
#include "tst_folder_records.moc"
