// The trash list and the answers and requests of restoring entries and
// deleting them for good.

#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/remote/knowledge_request/trash_request.h"
#include "models/remote/knowledge_response/trash_response.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::models;
using kestrum::testing::keysOf;
using kestrum::testing::jsonText;
using kestrum::testing::decodeOutcome;

namespace {

// Read once during static initialisation. A missing file gives a warning and an empty body at that
// point, and the failure then shows in decodesATrashPage.
const QByteArray trashAnswer = kestrum::testing::answerFile("trash_list");

} // namespace

class TestTrashRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The values asserted here belong to the two entries of the trash_list answer, in their order:
    // a document the caller has owner rights to, then a folder the caller can just view. QCOMPARE
    // leaves the slot when it fails, so the size check guards the two index reads below.
    void decodesATrashPage()
    {
        const TrashListResponse page = trashListResponseFromJson(trashAnswer);
        QCOMPARE(page.data.size(), 2);
        const TrashItem &document = page.data[0];
        QVERIFY(document.hasOwnerPermission());
        QCOMPARE(document.deletedByName(), QStringLiteral("Joon Lee"));
        QCOMPARE(document.deletedByAvatar(), QString()); // the deleting user has no picture
        QCOMPARE(document.document->count->documentPermissions, 2);
        QCOMPARE(document.permissionInfo->canRestore, true);

        const TrashItem &folder = page.data[1];
        QVERIFY(folder.isFolder());
        QVERIFY(!folder.hasOwnerPermission()); // a viewer may neither restore nor delete
        QCOMPARE(folder.deletedByName(), QStringLiteral("Sora Kim")); // no deleting user: the owner
    }

    void anEmptyEntryWritesEveryKey()
    {
        const TrashItem empty = TrashItem::fromJson(json::Json::object());
        const json::Json written = empty.toJson();
        // An entry read from {} writes 31 keys as null and tags as an empty list. The loop below
        // looks just at keys that are there, so a key no longer written would slip past it; the
        // fixed count catches that and has to change whenever the record gains or loses a key.
        QCOMPARE(keysOf(written).size(), 32);
        for (const auto &item : written.items()) {
            if (item.key() == "tags")
                KESTRUM_COMPARE_JSON(jsonText(item.value()), QStringLiteral("[]"));
            else
                QVERIFY2(item.value().is_null(), item.key().c_str());
        }
        QVERIFY(!empty.hasOwnerPermission());
    }

    // A row gives one entry, a key and the outcome. When the entry decodes, expected is the JSON
    // of the value under that key alone; when it fails, expected is the path from the top of the
    // page, hence the data[0] in front.
    void readsEntryKeys_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *name, const char *entry, const char *key, const char *expected) {
            QTest::newRow(name) << QString(entry) << QString(key) << QString(expected);
        };
        row("both sides null", R"({"document": null, "folder": null})", "document", "null");
        row("size with a fraction fails", R"({"fileSize": 12.5})", "fileSize", "!data[0].fileSize");
        row("tags an object fails", R"({"tags": {}})", "tags", "!data[0].tags");
        row("document a text fails", R"({"document": "doc_1"})", "document", "!data[0].document");
        row("shared as text fails", R"({"isKnowledgeShared": "true"})", "isKnowledgeShared", "!data[0].isKnowledgeShared");
        // Counts must be written as integers: 2.0 is refused although its value is whole, just as
        // 12.5 is for fileSize. The path runs through each nested object down to the count.
        row("a grant count of 2.0 fails", R"({"document": {"_count": {"documentPermissions": 2.0}}})", "document",
            "!data[0].document._count.documentPermissions");
        // A folder with nothing but counts: the missing keys are written as null, except the grant
        // list, which becomes [].
        row("folder counts", R"({"folder": {"_count": {"folderPermissions": 4}}})", "folder",
            R"({"id":null,"deletedAt":null,"createdBy":null,"_count":{"folderPermissions":4},"folderPermissions":[],"createdByUser":null})");
        row("a grant that is no object fails", R"({"folder": {"folderPermissions": [3]}})", "folder",
            "!data[0].folder.folderPermissions[0]");
    }

    // The entry is wrapped into a page of one, so {"fileSize": 12.5} becomes {"data":
    // [{"fileSize": 12.5}]}. The decoded entry is written back and its value under key is
    // compared. In rows that fail, decoding throws before key is used.
    void readsEntryKeys()
    {
        QFETCH(QString, entry);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const QByteArray body = R"({"data": [)" + entry.toUtf8() + "]}";
        const auto firstEntry = [](const QByteArray &b) { return trashListResponseFromJson(b).data.at(0); };
        KESTRUM_COMPARE_OUTCOME(kestrum::testing::decodeOutcome(firstEntry, body, key), expected);
    }

    // The last column is what succeeded() must return on the decoded answer. Rows whose expected
    // text starts with ! carry false as a filler that the slot does not compare.
    void restoreAndDeleteAnswers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("succeeded");
        auto row = [](const char *name, const char *kind, const char *body, const char *expected, bool succeeded) {
            QTest::newRow(name) << QString(kind) << QByteArray(body) << QString(expected) << succeeded;
        };
        row("restored", "restore",
            R"({"status": true, "data": {"success": true, "restored": {"knowledgeItems": 3, "documents": 2, "folders": 1}}})",
            R"({"data":{"success":true,"restored":{"knowledgeItems":3,"documents":2,"folders":1}},"status":true})", true);
        // succeeded() follows data.success, not status: here status is true but there is no data,
        // so the result is false. The row "deleted without counts" is the reverse, with status
        // null and the result true.
        row("restore without data fails the restore", "restore", R"({"status": true})", R"({"data":null,"status":true})",
            false);
        row("restore with success false", "restore", R"({"data": {"success": false}})",
            R"({"data":{"success":false,"restored":null},"status":null})", false);
        row("restore status as text fails", "restore", R"({"status": "true"})", "!status", false);
        row("deleted without counts", "delete", R"({"data": {"success": true}})",
            R"({"data":{"success":true,"deleted":null,"failedAIServiceDeletes":[]},"status":null})", true);
        // Entries listed in failedAIServiceDeletes do not turn the result around: with success
        // true and doc_5 listed, succeeded() stays true.
        row("deleted with an AI-service failure", "delete",
            R"({"status": true, "data": {"success": true, "deleted": {"knowledgeItems": 1, "documents": 1, "folders": 0},)"
               R"("failedAIServiceDeletes": ["doc_5"]}})",
            R"({"data":{"success":true,"deleted":{"knowledgeItems":1,"documents":1,"folders":0},"failedAIServiceDeletes":["doc_5"]},"status":true})",
            true);
        row("delete without success", "delete", R"({"data": {}})",
            R"({"data":{"success":null,"deleted":null,"failedAIServiceDeletes":[]},"status":null})", false);
        row("a number among the AI-service failures fails", "delete", R"({"data": {"failedAIServiceDeletes": [5]}})",
            "!data.failedAIServiceDeletes[0]", false);
    }

    // The outcome text does not show succeeded(), so the body is decoded a second time for it.
    // That happens just for rows expected to decode; in the others the second decode would throw
    // DecodeError out of the slot.
    void restoreAndDeleteAnswers()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QFETCH(bool, succeeded);
        if (kind == u"restore") {
            KESTRUM_COMPARE_OUTCOME(decodeOutcome([](const QByteArray &b) { return trashRestoreResponseFromJson(b); }, body),
                                    expected);
            if (!expected.startsWith(u'!'))
                QCOMPARE(trashRestoreResponseFromJson(body).succeeded(), succeeded);
        } else {
            KESTRUM_COMPARE_OUTCOME(decodeOutcome([](const QByteArray &b) { return trashDeleteResponseFromJson(b); }, body),
                                    expected);
            if (!expected.startsWith(u'!'))
                QCOMPARE(trashDeleteResponseFromJson(body).succeeded(), succeeded);
        }
    }

    void requests_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");
        // Filters that are not set leave no key behind, so a plain page request consists of take
        // and page.
        QTest::newRow("page 2 of 50 without filters") << jsonText(TrashListRequest{.take = 50, .page = 2}.toJson())
                                                      << QString::fromUtf8(R"({"take":50,"page":2})");
        QTest::newRow("every filter")
            << jsonText(TrashListRequest{.take = 20, .page = 1, .keyword = "plan", .fileTypeGroup = "md",
                                     .startDate = "2024-06-01T00:00:00+09:00", .endDate = "2024-06-30T23:59:59+09:00",
                                     .sourceType = "canvas", .tagIds = "tg_1,tg_2"}
                        .toJson())
            << QString::fromUtf8(R"({"take":20,"page":1,"keyword":"plan","fileTypeGroup":"md","startDate":"2024-06-01T00:00:00+09:00",)"
                              R"("endDate":"2024-06-30T23:59:59+09:00","sourceType":"canvas","tagIds":"tg_1,tg_2"})");
        // The id list is written even when empty, but isDeleteAll depends on being set: unset
        // leaves the key out, as in the next row, while an explicit false is written, as in the
        // last.
        QTest::newRow("empty the trash") << jsonText(TrashActionRequest{.isDeleteAll = true}.toJson())
                                         << QString::fromUtf8(R"({"knowledgeIds":[],"isDeleteAll":true})");
        QTest::newRow("restore one entry") << jsonText(TrashActionRequest{.knowledgeIds = {"kn_5"}}.toJson())
                                           << QString::fromUtf8(R"({"knowledgeIds":["kn_5"]})");
        QTest::newRow("delete chosen entries") << jsonText(TrashActionRequest{.knowledgeIds = {"kn_5"}, .isDeleteAll = false}.toJson())
                                               << QString::fromUtf8(R"({"knowledgeIds":["kn_5"],"isDeleteAll":false})");
    }

    void requests()
    {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        KESTRUM_COMPARE_JSON(written, expected);
    }
};

KESTRUM_REGISTER_TEST(TestTrashRecords)
#include "tst_trash_records.moc"
