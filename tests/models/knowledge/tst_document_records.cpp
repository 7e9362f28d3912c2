// The document detail, the documents asked for by identifier and link
// previews.

#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/remote/document/document_response.h"
#include "models/remote/knowledge_response/detail_knowledge_file_response.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::models;
using kestrum::testing::keysOf;
using kestrum::testing::jsonText;
using kestrum::testing::decodeOutcome;

namespace {

// Initialised together with the program's static objects, before the test class runs, and only
// read afterwards.
const QByteArray detailAnswer = kestrum::testing::answerFile("document_detail");

} // namespace

// Qt Test calls a slot named with the suffix _data first and then runs the slot of the same name
// once per row it added. In the tables an expected text that starts with an exclamation mark
// stands for a failed decode, followed by the path of the offending key. The detail answer fills
// gaps with defaults, while the compact list keeps them as null, so the two tables must not be
// aligned with each other.
class TestDocumentRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The expected values repeat what the answer file holds, so the file and these checks have to
    // change together.
    void decodesADetailAnswer()
    {
        const DocumentDetailResponse answer = documentDetailResponseFromJson(detailAnswer);
        QVERIFY(answer.status);
        QCOMPARE(answer.data.version, 3);
        QCOMPARE(answer.data.owner.name, QStringLiteral("Mina Park"));
        QCOMPARE(answer.data.fileUrl, QStringLiteral("https://files.example.com/doc_9"));
        const json::Json written = answer.data.toJson();
        // Counting the written keys catches a field that toJson gains or loses, even when no other
        // check names it.
        QCOMPARE(keysOf(written).size(), 29);
        // The nested object has to survive decoding and writing with its structure intact, not
        // flattened or turned into text.
        KESTRUM_COMPARE_JSON(jsonText(written.at("metadata")), QString::fromUtf8(R"({"pages":12,"source":{"kind":"upload"}})"));
    }

    void readsDetailKeys_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("key"); // of the data; empty: the answer's "status"
        QTest::addColumn<QString>("expected");
        // Wraps a fragment as the value of "data", so "{}" becomes {"data": {}}. A row whose
        // "data" is missing or no object can't go through this helper and calls newRow itself.
        auto row = [](const char *name, const char *data, const char *key, const char *expected) {
            QTest::newRow(name) << (QByteArray(R"({"data": )") + data + "}") << QString(key) << QString(expected);
        };
        // The empty key makes the test read "status" from the answer instead of a key of its data.
        row("no status reads false", "{}", "", "false");
        row("no version reads 1", "{}", "version", "1");
        row("no size reads 0", "{}", "fileSize", "0");
        row("no file address reads empty", "{}", "fileUrl", R"("")");
        // A missing owner and a null one give the same record: three empty texts, but a null
        // avatar, which stays distinct from an empty one.
        row("no owner: empty owner", "{}", "owner", R"({"id":"","name":"","email":"","avatar":null})");
        row("owner null: empty owner", R"({"owner": null})", "owner", R"({"id":"","name":"","email":"","avatar":null})");
        // Metadata has no fixed shape here: text, number and list come back as they were sent, and
        // absence becomes null.
        row("metadata as text kept", R"({"metadata": "scan"})", "metadata", R"("scan")");
        row("metadata as number kept", R"({"metadata": 12.5})", "metadata", "12.5");
        row("metadata as list kept", R"({"metadata": [1, "a"]})", "metadata", R"([1,"a"])");
        row("metadata absent", "{}", "metadata", "null");
        row("grants null: empty list", R"({"documentPermissions": null})", "documentPermissions", "[]");
        row("grant without type: empty text", R"({"documentPermissions": [{"id": "p"}]})", "documentPermissions",
            R"([{"id":"p","permissionType":"","entityType":"","entityId":""}])");
        // 2.0 is a whole number, yet its written fraction makes it a floating-point value in JSON,
        // which the integer key refuses instead of converting.
        row("version with a fraction fails", R"({"version": 2.0})", "version", "!data.version");
        row("created at as number fails", R"({"createdAt": 1714637730})", "createdAt", "!data.createdAt");
        // Unlike the keys inside it, "data" has no default: without an object there the whole
        // answer fails, and the reported path stops at "data".
        QTest::newRow("no data fails") << QByteArray(R"({"status": true})") << QString() << QStringLiteral("!data");
        QTest::newRow("data a text fails") << QByteArray(R"({"data": "x"})") << QString() << QStringLiteral("!data");
    }

    // Decodes the body, writes the result back to JSON and compares the text of a single key, so
    // each row checks the reader and toJson together.
    void readsDetailKeys()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QString actual;
        try {
            const DocumentDetailResponse answer = documentDetailResponseFromJson(body);
            // The status belongs to the outer answer and the other keys to its data, hence the two
            // places to look.
            actual = key.isEmpty() ? jsonText(answer.toJson().at("status")) : jsonText(answer.data.toJson().at(key.toStdString()));
        } catch (const json::DecodeError &error) {
            // No JSON text begins with an exclamation mark, so a failure can't be mistaken for a
            // decoded value. Only DecodeError is turned into an outcome; another exception would
            // leave the slot.
            actual = QLatin1Char('!') + QString::fromUtf8(error.what());
        }
        KESTRUM_COMPARE_OUTCOME(actual, expected);
    }

    // Each row compares the complete written answer, so a new field in the record has to be added
    // to the long expected texts too. Absent single values stay null, while absent lists become
    // empty lists.
    void compactDocuments_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no data: empty list, no status") << QByteArray("{}") << QString::fromUtf8(R"({"data":[],"status":null})");
        QTest::newRow("a record without owner and metadata")
            << QByteArray(R"({"data": [{"id": "doc_1", "accessStatus": "allowed"}], "status": true})")
            << QString::fromUtf8(R"({"data":[{"id":"doc_1","orgId":null,"folderId":null,"name":null,"originalFilename":null,)"
                              R"("description":null,"mimeType":null,"fileSize":null,"fileHash":null,"storageProvider":null,)"
                              R"("storagePath":null,"s3StoragePath":null,"metadata":null,"accessStatus":"allowed",)"
                              R"("version":null,"parentDocumentId":null,"createdAt":null,"updatedAt":null,)"
                              R"("createdBy":null,"ownerId":null,"deletedAt":null,"documentPermissions":[],)"
                              R"("owner":null}],"status":true})");
        // The grant's missing fields stay null, where the detail answer gives empty text. Metadata
        // is a typed record here: only "source" was sent, but "originalDocKey" is written as null
        // beside it.
        QTest::newRow("a grant without entity type keeps none")
            << QByteArray(R"({"data": [{"documentPermissions": [{"id": "p"}], "metadata": {"source": "drive"},)"
                          R"( "owner": {"name": "Mina"}}]})")
            << QString::fromUtf8(R"({"data":[{"id":null,"orgId":null,"folderId":null,"name":null,"originalFilename":null,)"
                              R"("description":null,"mimeType":null,"fileSize":null,"fileHash":null,"storageProvider":null,)"
                              R"("storagePath":null,"s3StoragePath":null,"metadata":{"source":"drive","originalDocKey":null},)"
                              R"("accessStatus":null,"version":null,"parentDocumentId":null,"createdAt":null,)"
                              R"("updatedAt":null,"createdBy":null,"ownerId":null,"deletedAt":null,)"
                              R"("documentPermissions":[{"id":"p","permissionType":null,"entityType":null,"entityId":null}],)"
                              R"("owner":{"id":null,"name":"Mina","email":null,"avatar":null}}],"status":null})");
        QTest::newRow("status as text fails") << QByteArray(R"({"status": "ok"})") << QStringLiteral("!status");
        // List positions in a failure path count from zero, so the first record is data[0]. One
        // bad record fails the whole list; it isn't skipped.
        QTest::newRow("a record that is no object fails") << QByteArray(R"({"data": ["doc_1"]})")
                                                          << QStringLiteral("!data[0]");
        // The same value is accepted by the detail answer, which keeps metadata of any kind.
        QTest::newRow("metadata a text fails") << QByteArray(R"({"data": [{"metadata": "x"}]})")
                                               << QStringLiteral("!data[0].metadata");
    }

    void compactDocuments()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        KESTRUM_COMPARE_OUTCOME(decodeOutcome([](const QByteArray &b) { return documentResponseFromJson(b); }, body),
                                expected);
    }

    void anEmptyDocumentStandsForNotFound()
    {
        // A default-constructed record must have no identifier, since that is how a caller can
        // tell it from a decoded document.
        const DocumentData empty;
        QCOMPARE(empty.id, std::nullopt);
        QVERIFY(empty.documentPermissions.isEmpty());
    }

    void linkPreviews_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QByteArray("{}") << QString::fromUtf8(R"({"title":null,"description":null,"image":null})");
        // The raw string hands the backslash on to the JSON parser, where an escaped slash means a
        // plain slash. The extra "url" key is ignored on reading and doesn't reappear in the
        // output.
        QTest::newRow("full") << QByteArray(R"({"title": "Qt", "description": "Docs", "image": "https:\/\/qt.io/i.png", "url": "x"})")
                              << QString::fromUtf8(R"({"title":"Qt","description":"Docs","image":"https:\/\/qt.io/i.png"})");
        QTest::newRow("title a number fails") << QByteArray(R"({"title": 1})") << QStringLiteral("!title");
    }

    void linkPreviews()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        KESTRUM_COMPARE_OUTCOME(decodeOutcome([](const QByteArray &b) { return linkPreviewResponseFromJson(b); }, body),
                                expected);
    }
};

// The generated .moc file is included at the end because the Q_OBJECT class is defined in this
// source file, and the generated code needs its full definition.
KESTRUM_REGISTER_TEST(TestDocumentRecords)
#include "tst_document_records.moc"
