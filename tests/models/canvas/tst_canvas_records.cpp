// The canvas records: the paged list and its query, a canvas in full, the
// answers of saving, uploading, adding to knowledge and exporting, and the
// canvases of a conversation.

#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/qml_read.h"
#include "models/remote/canvas_response/canvas_add_to_knowledge_response.h"
#include "models/remote/canvas_response/canvas_data_response.h"
#include "models/remote/canvas_response/canvas_detail_response.h"
#include "models/remote/canvas_response/canvas_export_response.h"
#include "models/remote/canvas_response/canvas_latest_response.h"
#include "models/remote/canvas_response/canvas_save_response.h"
#include "models/remote/canvas_response/canvas_shared_member_response.h"
#include "models/remote/canvas_response/canvas_upload_url_response.h"
#include "models/remote/canvas_response/conversation_canvas_list_response.h"
#include "models/domain/document_status.h"

#include "core/json_query.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::models;
using kestrum::testing::decodeFailure;
using kestrum::testing::jsonText;

// Both requests serve as columns of test tables, which store their values in QVariants.
Q_DECLARE_METATYPE(kestrum::models::ListCanvasKnowledgeRequest)
Q_DECLARE_METATYPE(kestrum::models::CanvasAddToKnowledgeV2Request)

namespace {

// Read once, during static initialisation, and shared by the two tests that need a full list. It
// is const and each test decodes it anew, so they can't affect one another.
const QByteArray canvasList = kestrum::testing::answerFile("canvas_list");

} // namespace

// Besides single values, the tests fix how each record treats a missing key, since that differs
// between them: null, false, an empty list, or the key left out.
class TestCanvasRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listReadsARealAnswer()
    {
        const ListCanvasResponse list = listCanvasResponseFromJson(canvasList);
        QCOMPARE(list.data.size(), 2);
        const CanvasDataResponse &first = list.data.at(0);
        // The size is a text in this list, and listFailures refuses a number for it. The canvases
        // of a conversation carry it as a number instead.
        QCOMPARE(first.fileSize, QStringLiteral("2048"));
        QCOMPARE(first.version, 7);
        QCOMPARE(first.addedToKnowledge, true);
        QCOMPARE(first.owner->name, QStringLiteral("Mina Park"));
        QVERIFY(first.metadata["wordCount"] == 812);
        QCOMPARE(first.documentPermissions.at(0).permissionType, QStringLiteral("viewer"));
        // The record keeps the status as text, and the enum is worked out from it on request.
        QCOMPARE(first.knowledgeStatusEnum(), KnowledgeStatus::processing);
        // The two calls show both outcomes on the same permissions: u-2 is listed as a viewer, u-1
        // is not reported as one.
        QVERIFY(canvas_permissions::isViewer(first.documentPermissions, "u-2"));
        QVERIFY(!canvas_permissions::isViewer(first.documentPermissions, "u-1"));

        const CanvasDataResponse &second = list.data.at(1);
        // The second canvas covers the sparse case: a size of "0" stays a text, a missing summary
        // compares equal to an empty one, and without a known status there is no enum value.
        QCOMPARE(second.fileSize, QStringLiteral("0"));
        QCOMPARE(second.summary, QString());
        QVERIFY(!second.knowledgeStatusEnum());
        QVERIFY(second.metadata.is_null());
        QCOMPARE(list.meta->total, 2);

        // Written back: all 25 keys in order, the metadata as sent.
        const json::Json written = second.toJson();
        QCOMPARE(int(written.size()), 25);
        QCOMPARE(jsonText(first.toJson()["metadata"]), QStringLiteral(R"({"wordCount":812,"tags":["launch"]})"));
        // These two lines pin the ends of the key order, so a key added after knowledgeStatus
        // changes the test along with the count above.
        QVERIFY(written.begin().key() == "id");
        QVERIFY(std::prev(written.end()).key() == "knowledgeStatus");
    }

    void knowledgeStatusMatchesInAnyCase_data()
    {
        // A QVariant can be invalid, which gives the table a way to say that the field is absent,
        // apart from being empty.
        QTest::addColumn<QVariant>("text"); // invalid: absent
        QTest::addColumn<int>("status"); // -1: none
        QTest::newRow("processing") << QVariant("processing") << int(KnowledgeStatus::processing);
        QTest::newRow("upper case") << QVariant("PROCESSING") << int(KnowledgeStatus::processing);
        QTest::newRow("temporary") << QVariant("Temporary") << int(KnowledgeStatus::temporary);
        // A text that names no status gives no value. document_status::fromByString differs here:
        // it turns an unknown text into temporary.
        QTest::newRow("other") << QVariant("done") << -1;
        QTest::newRow("empty") << QVariant("") << -1;
        QTest::newRow("absent") << QVariant() << -1;
    }

    void knowledgeStatusMatchesInAnyCase()
    {
        QFETCH(QVariant, text);
        QFETCH(int, status);
        CanvasDataResponse canvas;
        // For an absent text the field is left as a new record has it.
        if (text.isValid())
            canvas.knowledgeStatus = text.toString();
        const std::optional<KnowledgeStatus> found = canvas.knowledgeStatusEnum();
        // Turned into an int so that "none" fits the same column as the statuses. This relies on
        // no status having the value -1.
        QCOMPARE(found ? int(*found) : -1, status);
    }

    void listFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("path");
        // The same digits in quotes would be accepted. The first canvas is valid, so the path has
        // to carry index 1.
        QTest::newRow("file size a number") << QByteArray(R"({"data":[{"id":"a"},{"fileSize":1024}]})")
                                            << "data[1].fileSize";
        QTest::newRow("version a text") << QByteArray(R"({"data":[{"version":"7"}]})") << "data[0].version";
        QTest::newRow("owner a text") << QByteArray(R"({"data":[{"owner":"u-1"}]})") << "data[0].owner";
        QTest::newRow("permission no object") << QByteArray(R"({"data":[{"documentPermissions":["u-2"]}]})")
                                              << "data[0].documentPermissions[0]";
        QTest::newRow("element a text") << QByteArray(R"({"data":[{},{},"cv-3"]})") << "data[2]";
        // A flag must be true or false; 1 is not taken for true.
        QTest::newRow("added flag a number") << QByteArray(R"({"data":[{"addedToKnowledge":1}]})")
                                             << "data[0].addedToKnowledge";
    }

    void listFailures()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, path);
        // Decoding as a whole fails on one bad field; there is no list with the good canvases in
        // it.
        const QString failure = decodeFailure([&] { listCanvasResponseFromJson(body); });
        QVERIFY2(failure.startsWith(path + u':'), qPrintable(failure));
    }

    void listQuery_data()
    {
        QTest::addColumn<ListCanvasKnowledgeRequest>("request");
        QTest::addColumn<QString>("query");
        // An untouched request already has page, size, order and sort, and they are sent even when
        // nobody set them.
        QTest::newRow("no keyword") << ListCanvasKnowledgeRequest{} << "page=1&take=50&order=desc&sort=createdAt";
        // The empty keyword is left out rather than sent as "keyword=", so clearing the search
        // gives the plain list. The other defaults stay when the page alone is set.
        QTest::newRow("empty keyword") << ListCanvasKnowledgeRequest{.page = 3, .keyword = ""}
                                       << "page=3&take=50&order=desc&sort=createdAt";
        // The keyword comes last here, while the audit log query puts it before the page. The
        // order is part of the expected text.
        QTest::newRow("keyword") << ListCanvasKnowledgeRequest{.keyword = "q1 plan"}
                                 << "page=1&take=50&order=desc&sort=createdAt&keyword=q1%20plan";
    }

    void listQuery()
    {
        QFETCH(ListCanvasKnowledgeRequest, request);
        QFETCH(QString, query);
        QCOMPARE(json::queryString(request.toJson()), query);
    }

    void detailReadsARealAnswer()
    {
        // A canvas with its content, as one object under data instead of a list. The backslashes
        // in the addresses are JSON escapes and are gone after decoding.
        const CanvasDetailResponse response = canvasDetailResponseFromJson(R"({
          "status": true,
          "data": {
            "id": "cv-1", "externalCanvasId": "ext-1", "title": "Launch plan", "description": "",
            "content": "<varnArtifact><varnHeading>Launch</varnHeading></varnArtifact>", "status": "published",
            "version": 7, "documentId": "doc-4", "knowledgeId": "k-4", "addedToKnowledge": true,
            "conversationId": "c-1", "fileSize": "2048", "createdAt": "2025-03-01T08:00:00.000Z",
            "documentStatus": "in_queue",
            "owner": {"id": "u-1", "name": "Mina Park", "email": "mina@example.com"},
            "createdBy": {"id": "u-1", "name": "Mina Park", "email": "mina@example.com"},
            "updatedBy": {"id": "u-2", "name": "Jon Berg", "email": "jon@example.com", "avatar": "https:\/\/cdn.example.com/u-2.png"},
            "ragAt": null, "documentPermissions": [],
            "preSignedUrl": "https:\/\/storage.example.com/canvas/ext-1.md?X-Sig=abc"
          }
        })");
        QCOMPARE(response.status, true);
        // A reference into response, which lives to the end of the test, so nothing is copied.
        const CanvasDetailData &canvas = *response.data;
        QCOMPARE(canvas.version, 7);
        QCOMPARE(canvas.updatedBy->avatar, QStringLiteral("https://cdn.example.com/u-2.png"));
        // The text "in_queue" and the enumerator inQueue are spelled differently;
        // documentStatusOfAText lists the spellings that match.
        QCOMPARE(canvas.documentStatusEnum(), DocumentStatus::inQueue);
        QVERIFY(!canvas.ragAt);

        // copyWith takes pairs of a member pointer and its new value and returns a changed copy.
        // The checks below show that a field not named, the content, is carried over and that the
        // original keeps its title.
        const CanvasDetailData renamed =
            canvas.copyWith(&CanvasDetailData::title, QStringLiteral("Launch plan v2"), &CanvasDetailData::version, 8);
        QCOMPARE(renamed.title, QStringLiteral("Launch plan v2"));
        QCOMPARE(renamed.version, 8);
        QCOMPARE(renamed.content, canvas.content);
        QCOMPARE(canvas.title, QStringLiteral("Launch plan"));
    }

    void emptyDetailWritesEveryKey()
    {
        const CanvasDetailData canvas = CanvasDetailData::fromJson(json::Json::object());
        // No status at all gives no value, which is kept apart from temporary, the answer for a
        // text that is not known.
        QVERIFY(!canvas.documentStatusEnum());
        // Every field missing from the input is written as null, except the permissions, which
        // become an empty list. The text fixes the names and the order of the keys as well.
        QCOMPARE(jsonText(canvas.toJson()),
                 QStringLiteral(R"({"id":null,"externalCanvasId":null,"title":null,"description":null,"content":null,)"
                                R"("status":null,"version":null,"documentId":null,"knowledgeId":null,)"
                                R"("addedToKnowledge":null,"conversationId":null,"canvasConversationId":null,)"
                                R"("fileSize":null,"fileHash":null,"createdAt":null,"updatedAt":null,"createdBy":null,)"
                                R"("owner":null,"updatedBy":null,"ragAt":null,"ragCompletedAt":null,)"
                                R"("documentStatus":null,"documentPermissions":[],"preSignedUrl":null})"));
        // One level up, the missing status becomes false and not null, while the missing data
        // stays null.
        QCOMPARE(jsonText(CanvasDetailResponse::fromJson(json::Json::object()).toJson()),
                 QStringLiteral(R"({"status":false,"data":null})"));
    }

    void documentStatusOfAText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        QTest::newRow("active") << "active" << int(DocumentStatus::active);
        // This row and the next two show that case and underscores don't count: in_queue, IN_QUEUE
        // and inQueue all name the same status.
        QTest::newRow("in_queue") << "in_queue" << int(DocumentStatus::inQueue);
        QTest::newRow("IN_QUEUE") << "IN_QUEUE" << int(DocumentStatus::inQueue);
        QTest::newRow("inQueue") << "inQueue" << int(DocumentStatus::inQueue);
        QTest::newRow("Processing") << "Processing" << int(DocumentStatus::processing);
        // An underscore is ignored wherever it stands, not just between words, so "fail_ed" still
        // means failed.
        QTest::newRow("fail_ed") << "fail_ed" << int(DocumentStatus::failed);
        // Unknown and empty texts fall back to temporary, so the function has a result for any
        // text and never reports a failure.
        QTest::newRow("unknown") << "ready" << int(DocumentStatus::temporary);
        QTest::newRow("empty") << "" << int(DocumentStatus::temporary);
    }

    void documentStatusOfAText()
    {
        QFETCH(QString, text);
        QFETCH(int, status);
        QCOMPARE(int(document_status::fromByString(text)), status);
    }

    void latestSaveUploadAndKnowledgeAnswers()
    {
        // An empty object is a valid answer meaning that there is no canvas: the flag defaults to
        // false and the canvas stays absent.
        const CanvasLatestResponse none = canvasLatestResponseFromJson("{}");
        QVERIFY(!none.hasCanvas);
        QVERIFY(!none.latestCanvas);
        const CanvasLatestResponse latest = canvasLatestResponseFromJson(
            R"({"hasCanvas":true,"latestCanvas":{"id":"cv-1","type":"canvas","title":"Launch plan","timestamp":"2025-03-05T16:30:12Z"}})");
        QCOMPARE(latest.hasCanvas, true);
        // The type arrives as text and is held as an enum value.
        QCOMPARE(latest.latestCanvas->type, RecommendationType::canvas);

        const CanvasSaveResponse saved = canvasSaveResponseFromJson(
            R"({"status":true,"data":{"id":"cv-1","externalCanvasId":"ext-1","createdAt":"2025-03-05T16:30:12Z","title":"Launch plan","version":8}})");
        QCOMPARE(saved.data->version, 8);
        // The keys are written in the record's own order, not the order received: version came
        // last in the answer and is third here.
        QCOMPARE(jsonText(saved.data->toJson()),
                 QStringLiteral(R"({"id":"cv-1","externalCanvasId":"ext-1","version":8,"createdAt":"2025-03-05T16:30:12Z","title":"Launch plan"})"));
        QCOMPARE(canvasSaveResponseFromJson("{}").status, false);

        const CanvasUploadUrlResponse upload = canvasUploadUrlResponseFromJson(
            R"({"data":{"preSignedUrl":"https:\/\/storage.example.com/u?sig=1","storagePath":"org/o-1/ext-1.md","expiresIn":900},"status":true})");
        QCOMPARE(upload.data->expiresIn, 900);
        QCOMPARE(upload.data->storagePath, QStringLiteral("org/o-1/ext-1.md"));
        // An empty data object still counts as present, so data can be followed; the address
        // inside it is what is missing.
        QVERIFY(!canvasUploadUrlResponseFromJson(R"({"data":{}})").data->preSignedUrl);

        const CanvasAddToKnowledgeResponse added =
            canvasAddToKnowledgeResponseFromJson(R"({"status":true,"data":{"documentId":"doc-9","knowledgeId":"k-9"}})");
        QCOMPARE(added.data->knowledgeId, QStringLiteral("k-9"));

        // A null avatar doesn't stop a member from being read.
        const CanvasSharedMemberResponse members = canvasSharedMemberResponseFromJson(
            R"({"status":true,"data":[{"id":"u-2","name":"Jon Berg","email":"jon@example.com","avatar":null}]})");
        QCOMPARE(members.data.at(0).email, QStringLiteral("jon@example.com"));
    }

    void addToKnowledgeRequest_data()
    {
        QTest::addColumn<CanvasAddToKnowledgeV2Request>("request");
        QTest::addColumn<QString>("json");
        // Unlike the answers, which write missing fields as null, this request leaves the
        // conversation and the folder out when they are not set.
        QTest::newRow("no conversation, no folder")
            << CanvasAddToKnowledgeV2Request{.title = "Launch plan", .storagePath = "org/o-1/ext-1.md"}
            << R"({"title":"Launch plan","storagePath":"org/o-1/ext-1.md"})";
        QTest::newRow("with both") << CanvasAddToKnowledgeV2Request{.title = "T",
                                                                    .storagePath = "p",
                                                                    .conversationId = "c-1",
                                                                    .folderId = "f-1"}
                                   << R"({"title":"T","storagePath":"p","conversationId":"c-1","folderId":"f-1"})";
    }

    void addToKnowledgeRequest()
    {
        QFETCH(CanvasAddToKnowledgeV2Request, request);
        QFETCH(QString, json);
        QCOMPARE(jsonText(request.toJson()), json);
    }

    void exportAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        // A null QString and an empty one mean different things in this column: QString() expects
        // no address, "" expects an address that is present but empty.
        QTest::addColumn<QString>("url"); // null: none
        QTest::addColumn<bool>("exported");
        QTest::newRow("top level") << QByteArray(R"({"url":"u"})") << "u" << true;
        // When both places hold an address, the one inside data is taken: "v", not "u".
        QTest::newRow("data wins") << QByteArray(R"({"data":{"url":"v","storagePath":"s"},"url":"u"})") << "v" << true;
        // A null data counts as no data, so the address is looked for at the top level.
        QTest::newRow("data null") << QByteArray(R"({"data":null,"url":"u"})") << "u" << true;
        // The address is there, but hasUrl() is false, because an empty text can't be opened.
        QTest::newRow("empty url") << QByteArray(R"({"data":{"url":""}})") << "" << false;
        // An object under data settles where to look even when it is empty: the "u" at the top
        // level is not used as a substitute.
        QTest::newRow("no url") << QByteArray(R"({"data":{},"url":"u"})") << QString() << false;
    }

    void exportAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, url);
        QFETCH(bool, exported);
        const CanvasExportResponse response = canvasExportResponseFromJson(body);
        // Presence is compared first, so the value below is read only when a row expects one and
        // it was found.
        QCOMPARE(response.url.has_value(), !url.isNull());
        if (!url.isNull())
            QCOMPARE(*response.url, url);
        QCOMPARE(response.hasUrl(), exported);
    }

    void exportFailures()
    {
        // A text under data is an error, although a null there is accepted and falls back to the
        // top level. The path names the field itself, with no index.
        QVERIFY(decodeFailure([] { canvasExportResponseFromJson(R"({"data":"u"})"); }).startsWith("data:"));
        QVERIFY(decodeFailure([] { canvasExportResponseFromJson(R"({"url":5})"); }).startsWith("url:"));
        // The nesting is not restored: an address read from inside data is written at the top
        // level, next to a null storagePath.
        QCOMPARE(jsonText(canvasExportResponseFromJson(R"({"data":{"url":"v"}})").toJson()),
                 QStringLiteral(R"({"url":"v","storagePath":null})"));
    }

    void conversationCanvases()
    {
        // The three canvases become sparser from one to the next, down to an id alone, so the
        // checks below cover both sent and missing values.
        const ConversationCanvasListResponse list = conversationCanvasListResponseFromJson(R"({
          "data": [
            {"id": "cv-1", "externalCanvasId": "ext-1", "title": "Launch plan", "status": "draft", "version": 2,
             "fileSize": 1024, "owner": {"id": "u-1", "name": "Mina Park", "email": "mina@example.com"}},
            {"id": "cv-2", "externalCanvasId": "ext-2", "status": "Draft"},
            {"id": "cv-3"}
          ],
          "meta": null
        })");
        QCOMPARE(list.data.size(), 3);
        // A number here, where listCanvasResponseFromJson wants a text; the failure at the end of
        // this test shows that "1024" in quotes is refused.
        QCOMPARE(list.data.at(0).fileSize, 1024);
        QVERIFY(list.data.at(0).isDraft());
        // The status must be exactly "draft". "Draft" doesn't count, although the knowledge and
        // document statuses ignore case, and a missing status is no draft either.
        QVERIFY(!list.data.at(1).isDraft());
        QVERIFY(!list.data.at(2).isDraft());
        // A missing flag reads as false in this record, while the full canvas keeps it absent and
        // writes null.
        QCOMPARE(list.data.at(2).addedToKnowledge, false);
        QCOMPARE(list.data.at(0).ownerValue().name, QStringLiteral("Mina Park"));
        QVERIFY(!list.meta);
        // The third canvas was sent with one key and is written with 18, so missing fields are
        // filled in here too.
        QCOMPARE(int(list.data.at(2).toJson().size()), 18);

        const QString failure =
            decodeFailure([] { conversationCanvasListResponseFromJson(R"({"data":[{"fileSize":"1024"}]})"); });
        QVERIFY2(failure.startsWith("data[0].fileSize:"), qPrintable(failure));
    }

    void viewsReadACanvas()
    {
        const ListCanvasResponse list = listCanvasResponseFromJson(canvasList);
        // The QVariant holds its own copy of the canvas, the form in which qmlRead takes a record.
        const QVariant canvas = QVariant::fromValue(list.data.at(0));
        QCOMPARE(kestrum::testing::qmlRead(canvas, "record.owner.name"), QVariant("Mina Park"));
        QCOMPARE(kestrum::testing::qmlRead(canvas, "record.version"), QVariant(7));
        const ConversationCanvasItem draft =
            ConversationCanvasItem::fromJson(json::parse(QByteArray(R"({"title":"Launch plan","status":"draft"})")));
        // Both properties are tested in one expression: it is true when the status makes the
        // canvas a draft and no owner was sent, as in the JSON above.
        QCOMPARE(kestrum::testing::qmlRead(QVariant::fromValue(draft), "record.isDraft && !record.hasOwner"), QVariant(true));
    }
};

// Registration happens during static initialisation, so no other code has to name the class. The
// include below brings in the meta-object code that a Q_OBJECT class in a .cpp file needs.
KESTRUM_REGISTER_TEST(TestCanvasRecords)
#include "tst_canvas_records.moc"
