// Knowledge entries, their search hits and the queries of both lists, over
// answers shaped as the service sends them.

#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/remote/knowledge_request/list_knowledge_request.h"
#include "models/remote/knowledge_request/search_result_knowledge_request.h"
#include "models/remote/knowledge_response/list_knowledge_response.h"
#include "models/remote/knowledge_response/search_result_knowledge_response.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::models;
using kestrum::testing::keysOf;
using kestrum::testing::jsonText;

namespace {

// Decodes knowledge list answers into entries, writes them back, reads them as properties and
// copies them with changes, and checks what the list and search requests write. The tests on whole
// entries share this one stored answer, whose first entry is a file and whose second is a folder,
// so a change to it touches several tests at once. The row tests build small bodies of their own
// around a minimal owner. Results are compared as written JSON or as "!" with the path of the
// field that failed.
const QByteArray listAnswer = kestrum::testing::answerFile("knowledge_list");

// An entry does not decode without an owner. Rows about other keys include this one, since
// otherwise they would stop at data[0].owner.id before reaching the key they test.
const char *minimalOwner = R"("owner": {"id": "u", "name": "n", "email": "e"})";

} // namespace

class TestKnowledgeItems : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Walks through one file and one folder to show which parts each kind carries and how missing
    // values look after decoding.
    void decodesAListAnswer()
    {
        const ListKnowledgeResponse list = listKnowledgeResponseFromJson(listAnswer);
        QCOMPARE(list.data.size(), 2);
        QVERIFY(list.meta);
        QCOMPARE(list.meta->total, 2);

        // The reference points into list, which therefore has to stay alive for the rest of the
        // test.
        const KnowledgeDataResponse &file = list.data[0];
        QCOMPARE(file.originalFilename, QStringLiteral("Q3 revenue.pdf"));
        QCOMPARE(file.fileSize, 482113);
        QVERIFY(!file.isFolder());
        QVERIFY(file.needsReview());
        QCOMPARE(file.owner.avatar, QStringLiteral("https://cdn.example.com/a.png"));
        QCOMPARE(file.tags.size(), 1);
        QCOMPARE(file.tags[0].colorCode, QStringLiteral("#12B76A"));
        QVERIFY(file.document);
        QCOMPARE(file.document->documentPermissions[0].permissionType, QStringLiteral("owner"));
        QVERIFY(!file.folder);
        // Two forms of "no date" exist: deletedAt is an optional that is unset, while createdAt is
        // a plain date that can be null, as the folder below shows.
        QVERIFY(!file.deletedAt);
        QVERIFY(file.createdAt.isUtc());
        // This is the part beyond the milliseconds: a time of 30.123456 seconds has 123
        // milliseconds and 456 microseconds.
        QCOMPARE(file.createdAt.microsecond(), 456);
        QVERIFY(!file.sourceCreatedAt.isUtc()); // no zone: a local wall-clock time
        // The text has no trailing Z, because without a zone the moment in UTC is not known.
        // Adding one would shift the meaning of the time.
        QCOMPARE(file.sourceCreatedAt.toIsoString(), QStringLiteral("2024-05-02T08:15:30.000"));

        const KnowledgeDataResponse &folder = list.data[1];
        QVERIFY(folder.isFolder());
        QVERIFY(folder.folder);
        // This member is read from the key _count, which the writing test below shows.
        QCOMPARE(folder.folder->count.children, 14);
        QCOMPARE(folder.folder->folderPermissions[1].id, QString()); // a folder grant may lack its id
        QVERIFY(folder.createdAt.isNull()); // a date the service did not send stays unknown
        QCOMPARE(folder.owner.avatar, std::nullopt);
    }

    void screensReadEntries()
    {
        using kestrum::testing::gadgetProperty;
        // The entry is copied because the decoded list is a temporary. A reference into it would
        // dangle after this line.
        const KnowledgeDataResponse file = listKnowledgeResponseFromJson(listAnswer).data[0];
        QCOMPARE(gadgetProperty(file, "originalFilename").toString(), QStringLiteral("Q3 revenue.pdf"));
        QCOMPARE(gadgetProperty(file, "fileSize").toLongLong(), 482113);
        QCOMPARE(gadgetProperty(file, "needsReview").toBool(), true);
        // A QDateTime keeps milliseconds, so the property shows 123 and drops the 456 microseconds
        // that the record itself holds.
        QCOMPARE(gadgetProperty(file, "createdAt").toDateTime(), QDateTime(QDate(2024, 5, 2), QTime(8, 15, 30, 123), Qt::UTC));
        QCOMPARE(gadgetProperty(file, "owner").value<Owner>().name, QStringLiteral("Mina Park"));
        // The tags arrive as a list of variants, so each element must be unwrapped to Tag before
        // its own properties can be read.
        const QVariantList tags = gadgetProperty(file, "tags").toList();
        QCOMPARE(tags.size(), 1);
        QCOMPARE(gadgetProperty(tags[0].value<Tag>(), "name").toString(), QStringLiteral("Finance"));
        // A folder without a size gives an invalid variant and not 0, so "unknown" can be told
        // from an empty file.
        QVERIFY(!gadgetProperty(listKnowledgeResponseFromJson(listAnswer).data[1], "fileSize").isValid());
    }

    // Covers key order, the written form of missing values and the way back into records.
    void writesEntriesInTheServiceOrder()
    {
        const ListKnowledgeResponse list = listKnowledgeResponseFromJson(listAnswer);
        const json::Json written = list.data[1].toJson();
        // Comparing string lists is sensitive to order, so moving a key fails here, as does
        // leaving one out. Keys without a value still have to appear.
        QCOMPARE(keysOf(written),
                 QStringList({"id", "orgId", "folderId", "originalFilename", "description", "mimeType", "fileSize",
                              "storagePath", "status", "createdAt", "updatedAt", "deletedAt", "createdBy", "ownerId",
                              "sourceType", "level", "sourceCreatedAt", "path", "documentId", "document", "owner",
                              "tags", "isKnowledgeShared", "folder", "canDelete", "ragFlag", "reviewStatus"}));
        // The unknown date is written as null, which the decoder reads as unknown again.
        KESTRUM_COMPARE_JSON(jsonText(written.at("createdAt")), QStringLiteral("null"));
        // The second grant came without an id and is written with an empty one, while the counts
        // go back under _count.
        KESTRUM_COMPARE_JSON(jsonText(written.at("folder")),
                 QString::fromUtf8(R"({"id":"fd_4","_count":{"folderPermissions":2,"children":14},"folderPermissions":)"
                                R"([{"id":"fp_1","permissionType":"editor","entityType":"group","entityId":"g_1"},)"
                                R"({"id":"","permissionType":"viewer","entityType":"organization","entityId":"org_7"}]})"));
        // All six digits of the fraction survive. Going through a QDateTime would cut this to
        // .123.
        KESTRUM_COMPARE_JSON(jsonText(list.data[0].toJson().at("createdAt")), QString::fromUtf8(R"("2024-05-02T08:15:30.123456Z")"));

        // What is written decodes to the same entries.
        const json::Json again = list.toJson();
        // The comparison covers unset values too, since the folder has a null date and a grant
        // without an id.
        QCOMPARE(ListKnowledgeResponse::fromJson(again), list);
    }

    // One entry inside a list answer; `key` names what the row looks at.
    void readsEntryKeys_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // written value of `key`, or "!path" of the failure

        // The entry is a QString because most of the rows build it by concatenation, while the
        // other columns are plain literals converted here.
        auto row = [](const char *name, const QString &entry, const char *key, const char *expected) {
            QTest::newRow(name) << entry << QString(key) << QString(expected);
        };
        // With a QString on one side, "{" + owner concatenates. Two plain character pointers could
        // not be added.
        const QString owner = minimalOwner;
        // One entry without an owner fails the whole answer; the entry is not skipped. The missing
        // owner is reported through its first required key, and a null owner gives the same path.
        row("owner missing fails the whole answer", "{}", "owner", "!data[0].owner.id");
        row("owner null fails", R"({"owner": null})", "owner", "!data[0].owner.id");
        row("owner without e-mail fails", R"({"owner": {"id": "u", "name": "n"}})", "owner", "!data[0].owner.email");
        // The avatar is the optional part of an owner and is written as null when absent.
        row("owner without avatar", "{" + owner + "}", "owner", R"({"id":"u","name":"n","email":"e","avatar":null})");
        row("defaulted texts", "{" + owner + "}", "originalFilename", R"("")");
        // Null reads as an empty text, but a value of another type, such as the 3 in the next row,
        // fails.
        row("mime type null", "{" + owner + R"(, "mimeType": null})", "mimeType", R"("")");
        row("mime type number fails", "{" + owner + R"(, "mimeType": 3})", "mimeType", "!data[0].mimeType");
        // 12.0 is refused although it is a whole number, as is the text "12": the size must be
        // written as a JSON integer.
        row("file size with a fraction fails", "{" + owner + R"(, "fileSize": 12.0})", "fileSize", "!data[0].fileSize");
        row("file size as text fails", "{" + owner + R"(, "fileSize": "12"})", "fileSize", "!data[0].fileSize");
        // Null means not deleted. An unreadable text fails instead of reading as null, which would
        // make a deleted entry look like a live one.
        row("deleted at null", "{" + owner + R"(, "deletedAt": null})", "deletedAt", "null");
        row("deleted at unparsable fails", "{" + owner + R"(, "deletedAt": "yesterday"})", "deletedAt",
            "!data[0].deletedAt");
        row("created at with slashes fails", "{" + owner + R"(, "createdAt": "02/05/2024"})", "createdAt",
            "!data[0].createdAt");
        // The offset is applied and the time written in UTC: 10:15:30 at +02:00 becomes 08:15:30Z.
        row("created at with an offset", "{" + owner + R"(, "createdAt": "2024-05-02T10:15:30+02:00"})", "createdAt",
            R"("2024-05-02T08:15:30.000Z")");
        row("tags null", "{" + owner + R"(, "tags": null})", "tags", "[]");
        row("tags object fails", "{" + owner + R"(, "tags": {}})", "tags", "!data[0].tags");
        // Counting starts at 0, so the text in third place is tags[2]. The two tags before it
        // carry nothing but an id and are accepted.
        row("a text among the tags fails", "{" + owner + R"(, "tags": [{"id": "a"}, {"id": "b"}, "c"]})", "tags",
            "!data[0].tags[2]");
        // The id is required in a document grant, whereas a folder grant without one decodes to an
        // empty id.
        row("document grant without id fails",
            "{" + owner + R"(, "document": {"documentPermissions": [{"permissionType": "owner", "entityType": "user", "entityId": "u"}]}})",
            "document", "!data[0].document.documentPermissions[0].id");
        // Missing counts read as 0 and missing grants as an empty list, so a folder can be used
        // without checking for them.
        row("folder without counts", "{" + owner + R"(, "folder": {"id": "f"}})", "folder",
            R"({"id":"f","_count":{"folderPermissions":0,"children":0},"folderPermissions":[]})");
        row("folder counts with a fraction fail", "{" + owner + R"(, "folder": {"_count": {"children": 1.5}}})",
            "folder", "!data[0].folder._count.children");
        row("shared flag as text fails", "{" + owner + R"(, "isKnowledgeShared": "true"})", "isKnowledgeShared",
            "!data[0].isKnowledgeShared");
        // A null flag becomes false, while the absent review status in the next row stays null, so
        // "no review status" remains visible.
        row("rag flag null", "{" + owner + R"(, "ragFlag": null})", "ragFlag", "false");
        row("review status absent", "{" + owner + "}", "reviewStatus", "null");
    }

    void readsEntryKeys()
    {
        QFETCH(QString, entry);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // The entry is wrapped as the sole element of data, so "{}" becomes {"data": [{}]}. This
        // is why the failing paths start with data[0].
        const QByteArray body = R"({"data": [)" + entry.toUtf8() + "]}";
        // The return type is deduced as a value, so the entry is copied out before the temporary
        // list is destroyed. A returned reference would dangle.
        const auto firstEntry = [](const QByteArray &b) { return listKnowledgeResponseFromJson(b).data.at(0); };
        KESTRUM_COMPARE_OUTCOME(kestrum::testing::decodeOutcome(firstEntry, body, key), expected);
    }

    // Looks at the frame around the entries: absent or null parts are accepted as empty, and parts
    // of the wrong type are refused with their path.
    void listEnvelope_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty object") << QByteArray("{}") << QString::fromUtf8(R"({"data":[],"meta":null})");
        QTest::newRow("data and meta null") << QByteArray(R"({"data": null, "meta": null})")
                                            << QString::fromUtf8(R"({"data":[],"meta":null})");
        QTest::newRow("data an object") << QByteArray(R"({"data": {}})") << QStringLiteral("!data");
        QTest::newRow("data holding a number") << QByteArray(R"({"data": [1]})") << QStringLiteral("!data[0]");
        QTest::newRow("meta a text") << QByteArray(R"({"meta": "1"})") << QStringLiteral("!meta");
        QTest::newRow("meta page with a fraction") << QByteArray(R"({"meta": {"page": 1.0}})")
                                                   << QStringLiteral("!meta.page");
        // There is no key to name when the outermost value is not an object, so the text "top
        // level" takes the place of a path.
        QTest::newRow("an array at the top") << QByteArray("[]") << QStringLiteral("!top level");
        QTest::newRow("malformed") << QByteArray(R"({"data": [)") << QStringLiteral("!malformed JSON");
    }

    void listEnvelope()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        const QString actual = kestrum::testing::decodeOutcome(
            [](const QByteArray &b) { return listKnowledgeResponseFromJson(b); }, body);
        // For broken JSON the exact error text is left open. The test asks just for a leading "!",
        // and on a mismatch prints what it got.
        if (expected == u"!malformed JSON")
            QVERIFY2(actual.startsWith(u"!"), qPrintable(actual));
        else
            KESTRUM_COMPARE_OUTCOME(actual, expected);
    }

    // copyWith takes pairs of a member pointer and a new value; without arguments it gives an
    // equal copy.
    void copyWithChangesOnlyWhatIsGiven()
    {
        const KnowledgeDataResponse entry = listKnowledgeResponseFromJson(listAnswer).data[0];
        QCOMPARE(entry.copyWith(), entry);
        const KnowledgeDataResponse processing =
            entry.copyWith(&KnowledgeDataResponse::status, QStringLiteral("processing"));
        QCOMPARE(processing.status, QStringLiteral("processing"));
        // Putting the old status back must give the first entry again, which shows that no other
        // field changed on the way.
        QCOMPARE(processing.copyWith(&KnowledgeDataResponse::status, entry.status), entry);
        // The empty optional is a value to be set and not a sign for "leave alone". The result
        // equals the entry because its description is unset already.
        QCOMPARE(entry.copyWith(&KnowledgeDataResponse::description, std::optional<QString>()), entry);

        // Three pairs go into one call. False and an empty list have to be taken as real values,
        // although both are also defaults.
        const KnowledgeDataResponse renamed =
            entry.copyWith(&KnowledgeDataResponse::originalFilename, QStringLiteral("Q3.pdf"),
                           &KnowledgeDataResponse::isKnowledgeShared, false, &KnowledgeDataResponse::tags,
                           QList<Tag>());
        QCOMPARE(renamed.originalFilename, QStringLiteral("Q3.pdf"));
        QVERIFY(!renamed.isKnowledgeShared);
        QVERIFY(renamed.tags.isEmpty());
        QCOMPARE(renamed.owner, entry.owner);
        QCOMPARE(renamed.ragFlag, entry.ragFlag);
        QCOMPARE(renamed.createdAt, entry.createdAt);
        // The copy must leave its source untouched, so the old name is still there.
        QCOMPARE(entry.originalFilename, QStringLiteral("Q3 revenue.pdf"));
    }

    void tagOfAnEntryBecomesATagForTheDialogs()
    {
        const TagData tag = Tag{.id = "tg_1", .name = "Finance", .colorCode = "#12B76A"}.toTagData();
        KESTRUM_COMPARE_JSON(jsonText(tag.toJson()),
                 QString::fromUtf8(R"({"id":"tg_1","name":"Finance","colorCode":"\u002312B76A","countItems":null,"createdAt":null})"));
    }

    // As with the other requests, the writing happens while the table is built. Unset fields are
    // left out and not sent as null.
    void listRequestWritesOnlyWhatIsSet_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");
        QTest::newRow("page and size") << jsonText(ListKnowledgeRequest{.page = 2, .take = 30}.toJson())
                                       << QString::fromUtf8(R"({"page":2,"take":30})");
        // A keyword that is set but empty is still sent by the list request. The search request
        // leaves it out, as a later row shows, so the two must not share this rule.
        QTest::newRow("empty keyword is sent") << jsonText(ListKnowledgeRequest{.keyword = QString(), .page = 1, .take = 30}.toJson())
                                               << QString::fromUtf8(R"({"keyword":"","page":1,"take":30})");
        // Sets every field that the rows use for this request, to pin the spelling of the keys.
        // The dates are texts and go out as given, with their +09:00 offset and without conversion
        // to UTC.
        QTest::newRow("every key")
            << jsonText(ListKnowledgeRequest{.type = "my_knowledge", .keyword = "q3", .sourceType = "upload",
                                         .fileTypeGroup = "pdf", .parentFolderId = "fd_3", .tagsIds = "a,b",
                                         .startDate = "2024-05-01T00:00:00+09:00", .endDate = "2024-05-31T23:59:59+09:00",
                                         .page = 1, .take = 30, .sort = "name", .order = "asc",
                                         .statuses = "ai_ready,in_queue"}
                        .toJson())
            << QString::fromUtf8(R"({"type":"my_knowledge","keyword":"q3","sourceType":"upload","fileTypeGroup":"pdf",)"
                              R"("parentFolderId":"fd_3","tagsIds":"a,b","startDate":"2024-05-01T00:00:00+09:00",)"
                              R"("endDate":"2024-05-31T23:59:59+09:00","page":1,"take":30,"sort":"name","order":"asc",)"
                              R"("statuses":"ai_ready,in_queue"})");
        // Page and size remain, but the empty keyword disappears.
        QTest::newRow("search: empty keyword left out")
            << jsonText(SearchResultKnowledgeRequest{.keyword = QString(), .page = 1, .take = 30}.toJson())
            << QString::fromUtf8(R"({"page":1,"take":30})");
        QTest::newRow("search: keyword and sort")
            << jsonText(SearchResultKnowledgeRequest{.keyword = "plan", .fileExtension = "docx", .page = 2, .take = 20,
                                                 .sort = "updatedAt", .order = "desc"}
                        .toJson())
            << QString::fromUtf8(R"({"keyword":"plan","fileExtension":"docx","page":2,"take":20,"sort":"updatedAt","order":"desc"})");
    }

    void listRequestWritesOnlyWhatIsSet()
    {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        KESTRUM_COMPARE_JSON(written, expected);
    }
};

KESTRUM_REGISTER_TEST(TestKnowledgeItems)
#include "tst_knowledge_items.moc"
