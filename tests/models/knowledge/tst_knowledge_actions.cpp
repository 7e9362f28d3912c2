// The single actions on knowledge items: download, delete, process again,
// record a view, sample set, add to knowledge, suggestions, upload summary.

#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/remote/knowledge_request/add_knowledge_sample_request.h"
#include "models/remote/knowledge_request/delete_file_request.h"
#include "models/remote/knowledge_request/knowledge_download_request.h"
#include "models/remote/knowledge_request/knowledge_suggestions_request.h"
#include "models/remote/knowledge_request/retry_rag_request.h"
#include "models/remote/knowledge_request/track_action_knowledge_request.h"
#include "models/remote/knowledge_response/add_knowledge_sample_response.h"
#include "models/remote/knowledge_response/add_to_knowledge_response.h"
#include "models/remote/knowledge_response/delete_file_response.h"
#include "models/remote/knowledge_response/knowledge_download_response.h"
#include "models/remote/knowledge_response/knowledge_suggestions_response.h"
#include "models/remote/knowledge_response/list_knowledge_upload_response.h"
#include "models/remote/knowledge_response/retry_rag_response.h"
#include "models/remote/knowledge_response/track_action_knowledge_response.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::models;
using kestrum::testing::jsonText;
using kestrum::testing::decodeOutcome;

// Feeds answer bodies to the decoders for the single-item calls and compares what the matching
// requests write. Each table-driven answer test reduces its result to one text: what was decoded,
// or "!" followed by the path of the field that failed, so accepted and refused bodies share one
// comparison. Qt Test runs a slot ending in _data first and then the slot of the same name once
// per row, and QFETCH finds a value by column name, so the names must agree in both. The slots
// without a table check fixed cases. No state is kept between tests.
class TestKnowledgeActions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // These rows are strict: a missing size, a missing status and a null data object each fail the
    // answer. The failing path names the outermost thing that is wrong, so null data gives "!data"
    // and not one of its keys.
    void downloadAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("prepared")
            << QByteArray(R"({"status": true, "data": {"downloadUrl": "https:\/\/dl.example.com/z?sig=abc", "fileName": "Sales.zip", "fileSize": 1048576}})")
            << QString::fromUtf8(R"({"status":true,"data":{"downloadUrl":"https:\/\/dl.example.com/z?sig=abc","fileName":"Sales.zip","fileSize":1048576}})");
        // A status of false is a value and not a decoding failure. Empty texts and a size of 0
        // count as present, which is what sets this row apart from the missing size in the next
        // one.
        QTest::newRow("nothing to download") << QByteArray(R"({"status": false, "data": {"downloadUrl": "", "fileName": "", "fileSize": 0}})")
                                             << QString::fromUtf8(R"({"status":false,"data":{"downloadUrl":"","fileName":"","fileSize":0}})");
        QTest::newRow("no size fails") << QByteArray(R"({"status": true, "data": {"downloadUrl": "u", "fileName": "f"}})")
                                       << QStringLiteral("!data.fileSize");
        QTest::newRow("no status fails") << QByteArray(R"({"data": {"downloadUrl": "u", "fileName": "f", "fileSize": 1}})")
                                         << QStringLiteral("!status");
        // Null is refused here, while a delete answer takes null data as an empty list of
        // failures. The two decoders can't share one rule for null.
        QTest::newRow("data null fails") << QByteArray(R"({"status": true, "data": null})") << QStringLiteral("!data");
    }

    void downloadAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        // The lambda hands this record's decoder to decodeOutcome, which gives back either the
        // written record or the "!path" text, so no separate branch is needed for failing rows.
        KESTRUM_COMPARE_OUTCOME(
            decodeOutcome([](const QByteArray &b) { return knowledgeDownloadResponseFromJson(b); }, body), expected);
    }

    // Decoding and success are two questions here. A body can decode well and still report a
    // failed delete: status true with no failed ids succeeds, while status true with ["17"] or a
    // missing status with [] does not.
    void deleteAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected"); // written answer, or "!path"
        // For rows expecting "!path" this value is a filler, because deleteAnswers compares it
        // just for bodies that decode.
        QTest::addColumn<bool>("succeeded");
        QTest::newRow("all moved") << QByteArray(R"({"data": {"documentFailedIds": []}, "status": true})")
                                   << QString::fromUtf8(R"({"data":{"documentFailedIds":[]},"status":true})") << true;
        // Ids arrive as numbers or texts and are kept as texts, so 17 becomes "17". One failed id
        // is enough to deny success although status is true.
        QTest::newRow("one left behind, ids as numbers and texts")
            << QByteArray(R"({"data": {"documentFailedIds": [17, "doc_2"]}, "status": true})")
            << QString::fromUtf8(R"({"data":{"documentFailedIds":["17","doc_2"]},"status":true})") << false;
        // The null becomes an empty text instead of being dropped. Dropping it would leave an
        // empty list, and with status true the failed delete would then pass as a success.
        QTest::newRow("a null id still counts as a failure")
            << QByteArray(R"({"data": {"documentFailedIds": [null]}, "status": true})")
            << QString::fromUtf8(R"({"data":{"documentFailedIds":[""]},"status":true})") << false;
        // An empty data object reads as no failures, so the status alone decides this row.
        QTest::newRow("status false is no success") << QByteArray(R"({"data": {}, "status": false})")
                                                    << QString::fromUtf8(R"({"data":{"documentFailedIds":[]},"status":false})")
                                                    << false;
        // A missing status is written back as null, not false, so "not told" stays distinct from
        // "refused". Neither counts as a success.
        QTest::newRow("no status is no confirmed success") << QByteArray(R"({"data": {"documentFailedIds": []}})")
                                                           << QString::fromUtf8(R"({"data":{"documentFailedIds":[]},"status":null})")
                                                           << false;
        // Null data reads like an empty object, which leaves status true with no failures, and
        // that is a success.
        QTest::newRow("data null lists no failures") << QByteArray(R"({"data": null, "status": true})")
                                                     << QString::fromUtf8(R"({"data":{"documentFailedIds":[]},"status":true})")
                                                     << true;
        // A list is no substitute for the object, unlike the null above. The null status in the
        // same body is accepted, so the failure reported is the one in data.
        QTest::newRow("data a list is malformed") << QByteArray(R"({"status": null, "data": []})")
                                                  << QStringLiteral("!data") << false;
        QTest::newRow("data a text is malformed") << QByteArray(R"({"data": "ok", "status": true})")
                                                  << QStringLiteral("!data") << false;
        // A single text is not taken as a list of one id; it fails with the full path of the key.
        QTest::newRow("failures not a list") << QByteArray(R"({"data": {"documentFailedIds": "doc_1"}, "status": true})")
                                             << QStringLiteral("!data.documentFailedIds") << false;
        // The text "true" is not converted to a boolean. An answer of the wrong type fails instead
        // of being read as a confirmed delete.
        QTest::newRow("status as text fails") << QByteArray(R"({"data": {}, "status": "true"})")
                                              << QStringLiteral("!status") << false;
    }

    void deleteAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QFETCH(bool, succeeded);
        KESTRUM_COMPARE_OUTCOME(decodeOutcome([](const QByteArray &b) { return deleteFileResponseFromJson(b); }, body),
                                expected);
        // Rows starting with "!" are skipped because the decoder throws on their bodies, so there
        // is no record to ask. The other bodies are decoded a second time, since decodeOutcome
        // returns text and not the record.
        if (!expected.startsWith(u'!'))
            QCOMPARE(deleteFileResponseFromJson(body).succeeded(), succeeded);
    }

    // An empty body is not valid JSON and can't go through the decoder, so a separate factory
    // builds the answer. Both the record and its data part must report success, whichever of the
    // two a caller asks.
    void anEmptyDeleteBodyIsAConfirmedDelete()
    {
        const DeleteFileResponse answer = DeleteFileResponse::forEmptyBody();
        QVERIFY(answer.succeeded());
        QVERIFY(answer.data.success());
    }

    // This decoder fills in what is absent but refuses a value of the wrong kind, so "{}" is a
    // valid answer while a fractional count is not.
    void processAgainAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // Absent keys become false, 0 and an empty list, so a body without any result reads as not
        // successful.
        QTest::newRow("empty object") << QByteArray("{}")
                                      << QString::fromUtf8(R"({"success":false,"documentsProcessed":0,"successCount":0,"failedCount":0,"results":[]})");
        // Adjacent literals are joined into one body. Each result lacks some of the optional
        // texts, and those are written back as null: d1 has no error, d2 has no storage path.
        QTest::newRow("two documents")
            << QByteArray(R"({"success": true, "documentsProcessed": 2, "successCount": 1, "failedCount": 1, "results": [)"
                 R"({"documentId": "d1", "success": true, "storagePath": "org/d1.pdf"},)"
                 R"({"documentId": "d2", "success": false, "error": "unsupported"}]})")
            << QString::fromUtf8(R"({"success":true,"documentsProcessed":2,"successCount":1,"failedCount":1,"results":[)"
                              R"({"documentId":"d1","success":true,"storagePath":"org/d1.pdf","message":null,"error":null},)"
                              R"({"documentId":"d2","success":false,"storagePath":null,"message":null,"error":"unsupported"}]})");
        // 1.0 equals a whole number, yet it is refused: the check goes by how the number is
        // written, not by its value.
        QTest::newRow("a count with a fraction fails") << QByteArray(R"({"successCount": 1.0})")
                                                       << QStringLiteral("!successCount");
    }

    void processAgainAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        KESTRUM_COMPARE_OUTCOME(decodeOutcome([](const QByteArray &b) { return retryRagResponseFromJson(b); }, body),
                                expected);
    }

    void smallAnswers()
    {
        // An error body without the success key reads as false. Its other keys are ignored and do
        // not come back when the record is written.
        KESTRUM_COMPARE_JSON(jsonText(trackActionKnowledgeResponseFromJson(R"({"statusCode": 500, "message": "boom"})").toJson()),
                 QString::fromUtf8(R"({"success":false})"));
        KESTRUM_COMPARE_JSON(jsonText(trackActionKnowledgeResponseFromJson(R"({"success": true})").toJson()),
                 QString::fromUtf8(R"({"success":true})"));
        const AddKnowledgeSampleResponse sample = addKnowledgeSampleResponseFromJson(
            R"({"message": "Sample knowledge added", "sampleKey": "sales-financial", "documentsCreated": 12, "permissionsCreated": 12})");
        QCOMPARE(sample.documentsCreated, 12);
        QCOMPARE(sample.sampleKey, QStringLiteral("sales-financial"));
    }

    // Each row looks at one key of the data part. The expected value is JSON text, so a text
    // carries its quotes, as in "kn_77", and an absent date is the word null.
    void addToKnowledgeAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("succeeded");
        // Qt Test requires each streamed value to have the type declared for its column. The
        // helper converts the plain literals, so the rows below can stay short.
        auto row = [](const char *name, const char *body, const char *key, const char *expected, bool succeeded) {
            QTest::newRow(name) << QByteArray(body) << QString(key) << QString(expected) << succeeded;
        };
        // The three dates in this one body cover a readable date, an unreadable one and a null.
        const char *added = R"({"status": true, "data": {"id": "kn_77", "originalFilename": "Report.pdf", "fileSize": 5120,)"
            R"("createdAt": "2024-06-01T12:00:00.000Z", "updatedAt": "not a date", "sourceCreatedAt": null, "ragFlag": true}})";
        row("created at parsed", added, "createdAt", R"("2024-06-01T12:00:00.000Z")", true);
        // A text that is no date is tolerated here and gives none, whereas a date sent as a number
        // fails the answer in a later row. The entries of a knowledge list are stricter and fail
        // on unreadable date text.
        row("an unparsable date gives none", added, "updatedAt", "null", true);
        row("a null date gives none", added, "sourceCreatedAt", "null", true);
        // A status of true is not enough: without data the answer is no success, although decoding
        // works and the id reads as an empty text.
        row("no data: empty data", R"({"status": true})", "id", R"("")", false);
        row("no data: no dates", "{}", "deletedAt", "null", false);
        row("no data: rag flag false", "{}", "ragFlag", "false", false);
        // The reverse case: the id is there and readable, but a status of false still denies
        // success.
        row("status false is no addition", R"({"status": false, "data": {"id": "kn_77"}})", "id", R"("kn_77")", false);
        row("a date as number fails", R"({"data": {"createdAt": 1717243200}})", "createdAt", "!data.createdAt", false);
        row("size with a fraction fails", R"({"data": {"fileSize": 1.5}})", "fileSize", "!data.fileSize", false);
        row("data a list fails", R"({"data": []})", "id", "!data", false);
    }

    void addToKnowledgeAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QFETCH(bool, succeeded);
        QString actual;
        // When decoding throws, control leaves before succeeded is compared, so that column has no
        // effect on rows expecting "!path".
        try {
            const AddToKnowledgeResponse answer = addToKnowledgeResponseFromJson(body);
            // The value is taken from the written record and not from the member, so one
            // comparison covers both reading and writing of the key.
            actual = jsonText(answer.data.toJson().at(key.toStdString()));
            QCOMPARE(answer.succeeded(), succeeded);
        } catch (const json::DecodeError &error) {
            // The error text is the bare path, such as data.createdAt. The leading "!" keeps it
            // apart from a written value.
            actual = QLatin1Char('!') + QString::fromUtf8(error.what());
        }
        KESTRUM_COMPARE_OUTCOME(actual, expected);
    }

    // Absent, null and partial data all read as empty lists, while a value of the wrong type fails
    // with its path.
    void suggestionAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected"); // "<documents> <folders>" or "!path"
        // A document or folder needs an owner to decode, so this fragment is spliced into each
        // entry of the row that expects one of both.
        const QByteArray owner = R"("owner": {"id": "u", "name": "n", "email": "e"})";
        QTest::newRow("empty answer") << QByteArray("{}") << QStringLiteral("0 0");
        QTest::newRow("data null") << QByteArray(R"({"data": null})") << QStringLiteral("0 0");
        QTest::newRow("only an empty documents list") << QByteArray(R"({"data": {"documents": []}})") << QStringLiteral("0 0");
        // The + operators bind tighter than <<, so the body is put together before it is streamed.
        // Each piece closes the braces that the piece before the owner left open.
        QTest::newRow("both") << QByteArray(R"({"data": {"documents": [{"id": "d", )" + owner + R"(}], "folders": [{"id": "f", "mimeType": "folder", )" + owner + "}]}}")
                              << QStringLiteral("1 1");
        QTest::newRow("data a list fails") << QByteArray(R"({"data": []})") << QStringLiteral("!data");
        QTest::newRow("documents an object fails") << QByteArray(R"({"data": {"documents": {}}})")
                                                   << QStringLiteral("!data.documents");
        // The path counts list entries from 0 and goes down to the first owner key that is
        // missing. An absent owner is thus reported as owner.id, not as owner.
        QTest::newRow("a document without owner fails") << QByteArray(R"({"data": {"documents": [{"id": "d"}]}})")
                                                        << QStringLiteral("!data.documents[0].owner.id");
    }

    void suggestionAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QString actual;
        // The second read of the written record stands inside the try as well, so a DecodeError
        // from it would show up as a "!path" text in the final comparison.
        try {
            const KnowledgeSuggestionsResponse answer = knowledgeSuggestionsResponseFromJson(body);
            // Counts stand in for the lists: one document and one folder give "1 1".
            actual = QStringLiteral("%1 %2").arg(answer.documents.size()).arg(answer.folders.size());
            // Written back nested the same way, and read again alike.
            QCOMPARE(KnowledgeSuggestionsResponse::fromJson(answer.toJson()), answer);
        } catch (const json::DecodeError &error) {
            actual = QLatin1Char('!') + QString::fromUtf8(error.what());
        }
        KESTRUM_COMPARE_OUTCOME(actual, expected);
    }

    // An answer with nothing in it still writes both keys as empty arrays below data, the nesting
    // that its own reader expects.
    void suggestionsWriteTheirNesting()
    {
        KESTRUM_COMPARE_JSON(jsonText(KnowledgeSuggestionsResponse{}.toJson()), QString::fromUtf8(R"({"data":{"documents":[],"folders":[]}})"));
    }

    // The requests are written while the table is built, so requests() just compares two finished
    // texts. The rows show which unset fields are left out and which are written with a default.
    void requests_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");
        // Folders and documents share one list, and the items keep the order in which they were
        // given.
        QTest::newRow("download a folder then a file")
            << jsonText(KnowledgeDownloadRequest{.items = {{.type = "folder", .id = "fd_1"}, {.type = "document", .id = "doc_2"}}}.toJson())
            << QString::fromUtf8(R"({"items":[{"type":"folder","id":"fd_1"},{"type":"document","id":"doc_2"}]})");
        // The unset folder list is written as an empty array and not left out.
        QTest::newRow("delete") << jsonText(DeleteFileRequest{.documentIds = {"d1"}}.toJson())
                                << QString::fromUtf8(R"({"documentIds":["d1"],"folderIds":[]})");
        QTest::newRow("process again") << jsonText(RetryRagRequest{.documentIds = {"d1", "d2"}}.toJson())
                                       << QString::fromUtf8(R"({"documentIds":["d1","d2"]})");
        // The caller gives just the id; viewDocument fills in the action "view" and the entity
        // type "document".
        QTest::newRow("record a view") << jsonText(TrackActionKnowledgeRequest::viewDocument("doc_9").toJson())
                                       << QString::fromUtf8(R"({"entityId":"doc_9","actionType":"view","entityType":"document"})");
        // A default-constructed request already names the sample set. Its key is written with an
        // underscore, unlike the camel-case keys of the other rows.
        QTest::newRow("sample set") << jsonText(AddKnowledgeSampleRequest{}.toJson())
                                    << QString::fromUtf8(R"({"sample_key":"sales-financial"})");
        // An empty keyword is left out of the request, while both limits fall back to 10 without
        // being set.
        QTest::newRow("suggestions with an empty keyword")
            << jsonText(KnowledgeSuggestionsRequest{.keyword = QString()}.toJson())
            << QString::fromUtf8(R"({"folderLimit":10,"documentLimit":10})");
        QTest::newRow("suggestions with a keyword") << jsonText(KnowledgeSuggestionsRequest{.keyword = "q3"}.toJson())
                                                    << QString::fromUtf8(R"({"folderLimit":10,"documentLimit":10,"keyword":"q3"})");
        // Unset fields are left out and not written as null, so a rejected file has no docId,
        // ragFlag or knowledgeId.
        QTest::newRow("upload: a rejected file")
            << jsonText(KnowledgeUploadDataResponse{.status = "rejected", .filename = "big.mov", .reason = "cancelled"}.toJson())
            << QString::fromUtf8(R"({"status":"rejected","filename":"big.mov","reason":"cancelled"})");
        // Designated initializers must follow the declaration order of the members, so reordering
        // the struct breaks this row at compile time. The unset reason does not appear in the
        // output.
        QTest::newRow("upload: a stored file")
            << jsonText(ListKnowledgeUploadResponse{.data = {{.status = "allowed", .filename = "a.pdf", .docId = "doc_1",
                                                          .ragFlag = true, .knowledgeId = "kn_1"}}}
                        .toJson())
            << QString::fromUtf8(R"({"data":[{"status":"allowed","filename":"a.pdf","docId":"doc_1","ragFlag":true,"knowledgeId":"kn_1"}]})");
    }

    void requests()
    {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        KESTRUM_COMPARE_JSON(written, expected);
    }
};

// A class with Q_OBJECT inside a .cpp file needs its moc output included after the class, hence
// the include below.
KESTRUM_REGISTER_TEST(TestKnowledgeActions)
#include "tst_knowledge_actions.moc"
