// Knowledge search hits: their breadcrumb chain, what they write, and their
// conversion into list entries for the actions written for the list.

#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/remote/knowledge_response/search_result_knowledge_response.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::models;
using kestrum::testing::keysOf;
using kestrum::testing::jsonText;

namespace {

// Loaded once and shared as a constant, so no test can change what another one reads.
const QByteArray searchAnswer = kestrum::testing::answerFile("search_results");

// Lets decode errors pass through to the caller. The body must hold at least one hit. As
// readsHitKeys uses this as its decoder, a key names a field of the hit itself, while error paths
// still start at data[0].
SearchResultKnowledgeDataResponse firstHit(const QByteArray &body)
{
    return searchResultKnowledgeResponseFromJson(body).data.at(0);
}

} // namespace

class TestSearchResults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodesASearchAnswer()
    {
        const SearchResultKnowledgeDataResponse hit = firstHit(searchAnswer);
        QCOMPARE(hit.itemId, QStringLiteral("doc_41"));
        QCOMPARE(hit.status, std::nullopt);
        QCOMPARE(hit.displayOrder, 4);
        QVERIFY(hit.ragFlag);
        QCOMPARE(hit.location.size(), 2);
        QCOMPARE(hit.location[0].name, QStringLiteral("Sales")); // outermost first
        QCOMPARE(hit.location[1].parentId, QStringLiteral("fd_1"));
        QCOMPARE(hit.permissionType, QStringLiteral("editor"));
    }

    void writesEveryKeyButTheRagFlag()
    {
        // keysOf keeps the written order, so this list pins the order of the keys as well as their
        // presence. The hit has ragFlag set, yet it is not written: a hit that goes through JSON
        // and back loses it.
        const json::Json written = firstHit(searchAnswer).toJson();
        QCOMPARE(keysOf(written),
                 QStringList({"id", "orgId", "itemId", "folderId", "originalFilename", "description", "parentId",
                              "mimeType", "fileSize", "sourceType", "status", "storagePath", "path", "level",
                              "ownerId", "documentId", "createdAt", "updatedAt", "sourceCreatedAt", "deletedAt",
                              "deletedBy", "createdBy", "originalPath", "displayOrder", "owner", "tags", "document",
                              "folder", "location", "permissionType", "canDelete", "isKnowledgeShared"}));
        KESTRUM_COMPARE_JSON(jsonText(written.at("location").at(0)),
                 QString::fromUtf8(R"({"id":"fd_1","knowledgeId":"kn_1","name":"Sales","path":"/Sales","parentId":null})"));
    }

    void convertsToAListEntry()
    {
        const SearchResultKnowledgeDataResponse hit = firstHit(searchAnswer);
        const KnowledgeDataResponse entry = hit.toKnowledgeDataResponse();
        QCOMPARE(entry.id, hit.id);
        // The hit keeps a missing status as nullopt, but the list entry holds plain text, so the
        // difference between missing and empty ends here.
        QCOMPARE(entry.status, QString()); // a hit without status: the empty text
        QCOMPARE(entry.storagePath, QString());
        QCOMPARE(entry.documentId, QString());
        QVERIFY(!entry.canDelete); // never deletable, whatever the hit says
        QVERIFY(entry.ragFlag);
        QCOMPARE(entry.reviewStatus, std::nullopt);
        QCOMPARE(entry.owner, hit.owner);
        QCOMPARE(entry.createdAt, hit.createdAt);
        QCOMPARE(entry.path, hit.path);
    }

    // toJson leaves ragFlag out, so a copy made by way of JSON would drop it. This holds copyWith
    // to carrying over the fields that it was not asked to change.
    void copyWithKeepsTheRagFlag()
    {
        const SearchResultKnowledgeDataResponse hit = firstHit(searchAnswer);
        const SearchResultKnowledgeDataResponse renamed =
            hit.copyWith(&SearchResultKnowledgeDataResponse::originalFilename, QStringLiteral("Plan v2.docx"));
        QCOMPARE(renamed.originalFilename, QStringLiteral("Plan v2.docx"));
        QVERIFY(renamed.ragFlag);
        QCOMPARE(renamed.location, hit.location);
    }

    void readsHitKeys_data()
    {
        QTest::addColumn<QString>("hit");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // Every row but the one on a broken owner needs this, because a hit whose owner lacks a
        // required key fails to decode before the key under test matters.
        const QString owner = R"("owner": {"id": "u", "name": "n", "email": "e"})";
        // The values must be streamed in the order of the columns above: hit, key, expected. A
        // leading "!" in expected marks a decode failure and is followed by the path of the
        // offending value.
        auto row = [](const char *name, const QString &hit, const char *key, const char *expected) {
            QTest::newRow(name) << hit << QString(key) << QString(expected);
        };
        row("no location: empty chain", "{" + owner + "}", "location", "[]");
        row("a location element that is no object fails", "{" + owner + R"(, "location": ["Sales"]})", "location",
            "!data[0].location[0]");
        row("no display order: 0", "{" + owner + "}", "displayOrder", "0");
        row("display order with a fraction fails", "{" + owner + R"(, "displayOrder": 1.5})", "displayOrder",
            "!data[0].displayOrder");
        // Null is treated differently by field: permissionType turns into empty text, while status
        // in the next row stays null.
        row("permission null: empty text", "{" + owner + R"(, "permissionType": null})", "permissionType", R"("")");
        row("status null", "{" + owner + R"(, "status": null})", "status", "null");
        row("owner lacking name fails", R"({"owner": {"id": "u", "email": "e"}})", "owner", "!data[0].owner.name");
        // The time is parsed and written anew, not passed on as text: half a second, "03.5", comes
        // back with three digits as "03.500".
        row("deleted at parsed", "{" + owner + R"(, "deletedAt": "2024-02-05T01:02:03.5Z"})", "deletedAt",
            R"("2024-02-05T01:02:03.500Z")");
        // The key is only a filler, since the row expects a failure. It could not be ragFlag
        // anyway, as that is not among the written keys.
        row("rag flag as number fails", "{" + owner + R"(, "ragFlag": 1})", "id", "!data[0].ragFlag");
    }

    void readsHitKeys()
    {
        QFETCH(QString, hit);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const QByteArray body = R"({"data": [)" + hit.toUtf8() + "]}";
        KESTRUM_COMPARE_OUTCOME(kestrum::testing::decodeOutcome(firstHit, body, key), expected);
    }
};

// The .moc include that follows is needed because a Q_OBJECT class defined in a .cpp file has its
// meta-object code there.
KESTRUM_REGISTER_TEST(TestSearchResults)
#include "tst_search_results.moc"
