// The canvas API against the stand-in: the verb, address, body, query and
// headers of each method, the three-step save through the storage, and
// what a failed upload may tell.

#include "api_call_checks.h"
#include "harness/flood_proxy.h"
#include "harness/test_registry.h"
#include "services/apis/canvas/canvas_api.h"
#include "services/apis/canvas/canvas_text_download.h"
#include "standin/object_storage.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::api;
using namespace kestrum::testing;

namespace {

const QString kSaveV2 = QStringLiteral("/v2/canvas/save");
const QString kUploadUrl = QStringLiteral("/v1/canvas/upload-url");
// Pattern for an object in the storage, whatever its key. It serves both to pick recorded requests
// and to choose which requests a fault hits.
const QString kStorage = QStringLiteral("/storage/*key");
// 2,097,152 bytes. The limit is inclusive: a text of exactly this size is still read.
constexpr qint64 kTextLimit = 2 * 1024 * 1024;

// Shared by the whole file because a Qt message handler is a plain function and cannot carry an
// object's state.
QStringList logLines;
// While installed, this takes the place of the previous handler and does not pass messages on, so
// captured lines are kept here and not printed.
void keepLog(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // The stand-in's own request log is the service's side, not the client's.
    if (!QByteArrayView(context.category).startsWith("kestrum.standin"))
        logLines << message;
}

// Collects every message the client logs while it lives, debug lines
// included.
class LogCapture {
public:
    // Clearing first keeps lines of an earlier data row out of this capture. The rules are widened
    // before the handler goes in, because a debug line whose category is switched off never
    // reaches a handler.
    LogCapture()
    {
        logLines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("kestrum.*=true"));
        m_previous = qInstallMessageHandler(keepLog);
    }
    // Gives Qt its former handler back. The collected lines stay in logLines, so a test can
    // inspect them after the capture has ended.
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }

private:
    QtMessageHandler m_previous = nullptr;
};

} // namespace

using CanvasCall = std::function<QCoro::Task<void>(CanvasApi &)>;
// Lets a callable be stored in a test data column and fetched again by type, as the refusals rows
// do.
Q_DECLARE_METATYPE(CanvasCall)

class TestCanvasApi : public QObject {
    Q_OBJECT

private slots:
    // A row gives the call, then the verb, the path and the exact body it must produce. The values
    // are streamed in the order of the columns that verbAndBodyColumns() declares, so a new row
    // must keep that order.
    void verbsAndBodies_data()
    {
        verbAndBodyColumns();
        const QByteArray none;
        // With nothing to say, the method still posts an empty JSON object, not an empty body.
        // deleteCanvas does the same.
        QTest::newRow("createCanvas") << callOf<CanvasApi>([](auto &a) { return a.createCanvas(); })
                                      << QByteArray("POST") << kSaveV2 << QByteArray("{}");
        // The slash must go out as %2F and the blank as %20. Left bare, the slash would split
        // "ext/cv 1" into two path segments and address another resource.
        QTest::newRow("getCanvasDetail keeps the identifier one segment")
            << callOf<CanvasApi>([](auto &a) { return a.getCanvasDetail(QStringLiteral("ext/cv 1")); })
            << QByteArray("GET") << QStringLiteral("/v1/canvas/ext%2Fcv%201") << none;
        // A missing canvas is sent as an explicit null here. saveCanvasV2 differs: it leaves the
        // keys of unset values out altogether.
        QTest::newRow("getUploadUrl without a canvas")
            << callOf<CanvasApi>([](auto &a) { return a.getUploadUrl(std::nullopt, QStringLiteral("Plan")); })
            << QByteArray("POST") << kUploadUrl
            << QByteArray(R"({"title":"Plan","mimeType":"text/markdown","externalCanvasId":null})");
        QTest::newRow("getUploadUrl")
            << callOf<CanvasApi>([](auto &a) { return a.getUploadUrl(QStringLiteral("ext-cv-201"), QStringLiteral("계획")); })
            << QByteArray("POST") << kUploadUrl
            << QByteArray(R"({"title":"계획","mimeType":"text/markdown","externalCanvasId":"ext-cv-201"})");
        QTest::newRow("saveCanvasV2 without description and conversation")
            << callOf<CanvasApi>([](auto &a) {
                   return a.saveCanvasV2(std::nullopt, std::nullopt, QStringLiteral("ext-cv-201"),
                                         QStringLiteral("canvas/a.md"), QStringLiteral("T"));
               })
            << QByteArray("POST") << kSaveV2 << QByteArray(R"({"id":"ext-cv-201","title":"T","storagePath":"canvas/a.md"})");
        // Conversation and description are neighbouring arguments that both take a string, so
        // swapping them would still compile. This row catches that: "conv-101" has to land in
        // conversationId and "d" in description.
        QTest::newRow("saveCanvasV2 with both")
            << callOf<CanvasApi>([](auto &a) {
                   return a.saveCanvasV2(QStringLiteral("conv-101"), QStringLiteral("d"), QStringLiteral("ext-cv-201"),
                                         QStringLiteral("canvas/a.md"), QStringLiteral("T"));
               })
            << QByteArray("POST") << kSaveV2
            << QByteArray(R"({"id":"ext-cv-201","title":"T","storagePath":"canvas/a.md","description":"d","conversationId":"conv-101"})");
        QTest::newRow("updateCanvasTitle")
            << callOf<CanvasApi>([](auto &a) { return a.updateCanvasTitle(QStringLiteral("ext-cv-201"), QStringLiteral("New")); })
            << QByteArray("PATCH") << QStringLiteral("/v1/canvas/ext-cv-201") << QByteArray(R"({"title":"New"})");
        QTest::newRow("deleteCanvas") << callOf<CanvasApi>([](auto &a) { return a.deleteCanvas(QStringLiteral("ext-cv-204")); })
                                      << QByteArray("DELETE") << QStringLiteral("/v1/canvas/ext-cv-204") << QByteArray("{}");
        QTest::newRow("exportCanvas")
            << callOf<CanvasApi>([](auto &a) { return a.exportCanvas(QStringLiteral("ext-cv-201"), QStringLiteral("docx")); })
            << QByteArray("POST") << QStringLiteral("/v1/canvas/ext-cv-201/export") << QByteArray(R"({"format":"docx"})");
        // Only the three fields set on the request appear in the body; nothing is sent as null for
        // the rest.
        QTest::newRow("addCanvasToKnowledgeV2 with folder only")
            << callOf<CanvasApi>([](auto &a) {
                   models::CanvasAddToKnowledgeV2Request request;
                   request.title = QStringLiteral("T");
                   request.storagePath = QStringLiteral("canvas/a.md");
                   request.folderId = QStringLiteral("fd-plans");
                   return a.addCanvasToKnowledgeV2(QStringLiteral("ext-cv-201"), request);
               })
            << QByteArray("POST") << QStringLiteral("/v2/canvas/ext-cv-201/add-to-knowledge")
            << QByteArray(R"({"title":"T","storagePath":"canvas/a.md","folderId":"fd-plans"})");
    }
    void verbsAndBodies() { checkVerbAndBody(); }

    void queries_data()
    {
        queryColumns();
        // An untouched request still sends its paging and sorting: the values come from the
        // client's defaults, not from the caller.
        QTest::newRow("getListCanvasKnowledge")
            << callOf<CanvasApi>([](auto &a) { return a.getListCanvasKnowledge({}); })
            << QStringLiteral("/v2/canvas/knowledge/list")
            << QStringList{"page=1", "take=50", "order=desc", "sort=createdAt"};
        // Setting the page replaces that one default and keeps the others. The expected keyword is
        // written in readable form, with its blank and Korean letters unescaped.
        QTest::newRow("getListCanvasKnowledge with a keyword")
            << callOf<CanvasApi>([](auto &a) {
                   models::ListCanvasKnowledgeRequest request;
                   request.page = 2;
                   request.keyword = QStringLiteral("분기 plan");
                   return a.getListCanvasKnowledge(request);
               })
            << QStringLiteral("/v2/canvas/knowledge/list")
            << QStringList{"page=2", "take=50", "order=desc", "sort=createdAt", "keyword=분기 plan"};
        // A keyword assigned a null QString gives the same four parameters as a request whose
        // keyword was never touched, so no bare or empty keyword parameter goes out.
        QTest::newRow("getListCanvasKnowledge leaves an empty keyword out")
            << callOf<CanvasApi>([](auto &a) {
                   models::ListCanvasKnowledgeRequest request;
                   request.keyword = QString();
                   return a.getListCanvasKnowledge(request);
               })
            << QStringLiteral("/v2/canvas/knowledge/list")
            << QStringList{"page=1", "take=50", "order=desc", "sort=createdAt"};
        // The members are asked for under the documents' address, not the canvas one, and the
        // identifier passed is that of the document.
        QTest::newRow("getCanvasSharedMembers")
            << callOf<CanvasApi>([](auto &a) { return a.getCanvasSharedMembers(QStringLiteral("doc-cv-205")); })
            << QStringLiteral("/v1/documents/share/doc-cv-205/users") << QStringList{"take=50", "page=1", "isShared=true"};
    }
    void queries() { checkQuery(); }

    void headersPerMethod_data()
    {
        headerColumns();
        const QByteArray labs = kLabsWorkspace.toUtf8();
        QTest::newRow("getCanvasDetail") << callOf<CanvasApi>([](auto &a) { return a.getCanvasDetail(QStringLiteral("ext-cv-201")); })
                                         << kBearer << labs << false;
        QTest::newRow("exportCanvas")
            << callOf<CanvasApi>([](auto &a) { return a.exportCanvas(QStringLiteral("ext-cv-201"), QStringLiteral("pdf")); })
            << kBearer << labs << false;
        // The storage PUT is the last request of a save: the address is its
        // only credential.
        QTest::newRow("saveCanvasContentV2 upload")
            << callOf<CanvasApi>([](auto &a) -> QCoro::Task<models::CanvasUploadUrlResponse> {
                   // The two steps are called by hand instead of through saveCanvasContentV2,
                   // whose final save request would follow the PUT and be the one examined.
                   const auto address = co_await a.getUploadUrl(QStringLiteral("ext-cv-201"), QStringLiteral("T"));
                   co_await a.uploadToS3(QStringLiteral("# T"), *address.data->preSignedUrl);
                   co_return address;
               })
            << kAbsent << kAbsent << false;
    }
    void headersPerMethod() { checkHeaders(); }

    // Upload address, the text to the storage as UTF-8 markdown, then the
    // save: the canvas has a new version holding that text.
    void saveGoesThroughTheStorage()
    {
        ApiTestEnv env;
        CanvasApi api(env.container());
        const QString text = QStringLiteral("# 요약\n\n- **128억 원**\n");
        const auto saved = run(api.saveCanvasContentV2(text, QStringLiteral("conv-101"), std::nullopt,
                                                       QStringLiteral("ext-cv-201"), QStringLiteral("3분기 요약")));
        // A failed QVERIFY leaves the test function, which keeps the lines below from reading
        // through an empty data.
        QVERIFY(saved.status && saved.data);
        QCOMPARE(saved.data->version, std::optional<qint64>(4));
        QCOMPARE(saved.data->title, std::optional<QString>(QStringLiteral("3분기 요약")));

        // Sections 0 to 2 keep the first two path parts: "/v1/canvas/upload-url" becomes
        // "/v1/canvas" and "/v2/canvas/save" becomes "/v2/canvas". That drops the generated
        // storage key, which the test cannot know beforehand. The comparison covers the whole
        // request log, so it has to come before the detail is fetched further down.
        QStringList order;
        for (const standin::Request &request : env.standin().requests())
            order << QString::fromUtf8(request.method) + u' ' + request.path.section(u'/', 0, 2);
        QCOMPARE(order, (QStringList{"POST /v1/canvas", "PUT /storage/canvas", "POST /v2/canvas"}));
        const standin::Request put = env.standin().requests("PUT", kStorage).first();
        QCOMPARE(put.body, text.toUtf8());
        QCOMPARE(put.header("Content-Type"), QByteArray("text/markdown"));
        QVERIFY(!put.hasHeader("Authorization"));
        QVERIFY(!put.hasHeader("X-Org-Id"));
        const standin::Request save = env.standin().requests("POST", kSaveV2).first();
        // "/storage/" is nine characters, so mid(9) leaves the object's key:
        // "/storage/canvas/a.md" gives "canvas/a.md". The save must name the very object that was
        // uploaded, or the canvas would point at a text that is not there.
        QCOMPARE(save.json()["storagePath"].get<std::string>(), put.path.mid(9).toStdString());

        // Reading the canvas again shows that the version and text were really stored, and not
        // merely repeated in the answer to the save.
        const auto detail = run(api.getCanvasDetail(QStringLiteral("ext-cv-201")));
        QCOMPARE(detail.data->content, std::optional<QString>(text));
        QCOMPARE(detail.data->version, std::optional<qint64>(4));
    }

    // A saved canvas's text reads back from the address its detail gives,
    // without the service's headers; an address that is not a web one is
    // never read.
    void textReadsBackFromItsAddress()
    {
        ApiTestEnv env;
        CanvasApi api(env.container());
        const QString text = QStringLiteral("# 요약\n\nread back\n");
        run(api.saveCanvasContentV2(text, std::nullopt, std::nullopt, QStringLiteral("ext-cv-201"), QStringLiteral("T")));
        const auto detail = run(api.getCanvasDetail(QStringLiteral("ext-cv-201")));
        QVERIFY(detail.data && detail.data->preSignedUrl);
        // The download is given the container's clock and not the container itself. It fetches
        // from the address alone, which the missing Authorization header below confirms.
        CanvasTextDownload download(env.container().clock());
        QCOMPARE(run(download.fetch(*detail.data->preSignedUrl, kTextLimit)).text, std::optional<QString>(text));
        const standin::Request get = env.standin().requests("GET", kStorage).constLast();
        QVERIFY(!get.hasHeader("Authorization"));
        const qsizetype before = env.standin().requests().size();
        // Qt's network access can open file: and qrc: addresses as well, so without a check of the
        // scheme a local file or an application resource could become a canvas's text. A refused
        // address yields no text.
        for (const QString &address : {QStringLiteral("file:///etc/hostname"), QStringLiteral("qrc:/Kestrum/widgets/AppShell.qml"),
                                       QStringLiteral("not an address")})
            QCOMPARE(run(download.fetch(address, kTextLimit)).text, std::optional<QString>());
        QCOMPARE(env.standin().requests().size(), before);
    }

    // A text whose address moved to another host is not read there: the
    // other host's body never becomes the canvas's text.
    void textMovedElsewhereIsNotRead()
    {
        ApiTestEnv env;
        testing::StandinFixture other;
        other->route("GET", QStringLiteral("/text.md"), [](const standin::Request &) {
            return standin::Response::raw("# not the canvas", "text/markdown");
        });
        // A Location header carries bytes, so the address is taken in its percent-encoded form.
        const QByteArray to = other.url(QStringLiteral("/text.md")).toEncoded();
        env.standin().route("GET", QStringLiteral("/texts/moved.md"), [to](const standin::Request &) {
            return standin::Response::raw("moved", "text/plain", 302).withHeader("Location", to);
        });
        CanvasTextDownload download(env.container().clock());
        const CanvasTextDownload::Fetched fetched =
            run(download.fetch(env.standin().url(QStringLiteral("/texts/moved.md")).toString(), kTextLimit));
        // No text and no tooLarge: a refused redirect must not be reported as a text over the
        // limit. The count of zero adds that the other host was not even asked, rather than asked
        // and its answer dropped.
        QCOMPARE(fetched.text, std::optional<QString>());
        QVERIFY(!fetched.tooLarge);
        QCOMPARE(other->requests("GET", QStringLiteral("/text.md")).size(), 0);
    }

    // A text larger than the limit is refused, whether its length says so or
    // its bytes run past the limit; the network reads little more than the
    // limit off the connection. At the limit it is read.
    void textLargerThanTheLimitIsRefused_data()
    {
        // The first row has no declared length, so only counting the arriving bytes can stop it.
        // The other two sit on either side of the boundary: 2,097,153 bytes are refused and
        // 2,097,152 are read.
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("declared");
        QTest::addColumn<bool>("refused");
        QTest::newRow("300 MB without a length") << qint64(300LL * 1000 * 1000) << false << true;
        QTest::newRow("a byte more, with its length") << kTextLimit + 1 << true << true;
        QTest::newRow("at the limit") << kTextLimit << true << false;
    }
    void textLargerThanTheLimitIsRefused()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, declared);
        QFETCH(bool, refused);
        ApiTestEnv env;
        QUrl address;
        // Stays null in the rows that declare a length, which is what the last check of the test
        // goes by. It is declared out here because the proxy must outlive the fetch and still be
        // there to report its counters.
        std::unique_ptr<FloodProxy> storage;
        if (declared) {
            env.standin().route("GET", QStringLiteral("/texts/big.md"), [bytes](const standin::Request &) {
                return standin::Response::raw(QByteArray(bytes, '#'), "text/markdown");
            });
            address = env.standin().url(QStringLiteral("/texts/big.md"));
        } else {
            // The proxy sends the body in pieces of 64 KiB, so 300 MB never has to exist as one
            // array. The 2 MiB limit is reached after 32 such pieces.
            storage = std::make_unique<FloodProxy>(env.standin().baseUrl(),
                                                   FloodProxy::Options{.floodPath = QStringLiteral("/texts/"),
                                                                       .contentType = "text/markdown",
                                                                       .piece = QByteArray(64 * 1024, '#'),
                                                                       .bodyBytes = bytes});
            address = storage->url(QStringLiteral("/texts/big.md"));
        }
        CanvasTextDownload download(env.container().clock());
        const CanvasTextDownload::Fetched fetched = run(download.fetch(address.toString(), kTextLimit));
        // The two results exclude each other here: a refused text sets tooLarge and holds nothing,
        // not even the part read up to the limit.
        QCOMPARE(fetched.tooLarge, refused);
        QCOMPARE(fetched.text.has_value(), !refused);
        // The size of a QString counts UTF-16 units, not bytes. They agree here because '#' is one
        // of each.
        if (!refused)
            QCOMPARE(fetched.text->size(), kTextLimit);
        if (storage) {
            // Waits, with the event loop running, until the proxy has stopped sending. Read
            // earlier, the byte count could still be growing.
            QTRY_COMPARE(storage->floodsRunning(), 0);
            // 8 MiB is four times the limit. The slack is for bytes that buffers along the
            // connection take in before the download stops; a body read to its end would count
            // 300,000,000.
            QVERIFY2(storage->floodedBytes() < 8 * 1024 * 1024, qPrintable(QString::number(storage->floodedBytes())));
        }
    }

    // A refused or failed upload stops before the save; neither its text nor
    // the log holds the pre-signed address.
    void failedUploadNamesNoAddress_data()
    {
        QTest::addColumn<int>("status"); // 0: the connection drops
        QTest::addColumn<QString>("message");
        // The message carries the status alone. The storage's own error body, with its
        // AccessDenied code, must not show up in it.
        QTest::newRow("403") << 403 << QStringLiteral("Failed to upload to S3: 403");
        QTest::newRow("dropped") << 0 << QStringLiteral("Failed to upload to S3: Could not connect to the service. "
                                                        "Please check your connection and try again.");
    }
    void failedUploadNamesNoAddress()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        ApiTestEnv env;
        if (status)
            env.standin().faults().failWith("PUT", kStorage, status, "<Error><Code>AccessDenied</Code></Error>");
        else
            env.standin().faults().dropConnection("PUT", kStorage, standin::FaultSwitches::kAlways);
        CanvasApi api(env.container());
        // Declared outside the block so that it outlives the capture. The call has to finish
        // inside the block, while the checks run after it, when the usual handler is back and
        // their output cannot mix with the collected lines.
        std::optional<CanvasCallError> failure;
        {
            LogCapture capture;
            failure = failureOf<CanvasCallError>(api.saveCanvasContentV2(
                QStringLiteral("text"), std::nullopt, std::nullopt, QStringLiteral("ext-cv-201"), QStringLiteral("T")));
        }
        QVERIFY(failure);
        QCOMPARE(failure->message(), message);
        QCOMPARE(env.count("POST", kSaveV2), 0);
        // Without this the loop below would pass on an empty log and prove nothing.
        QVERIFY(!logLines.isEmpty());
        // The two markers cover both parts of the address: "/storage/" its path and "X-Expires"
        // its query. A line showing either one fails the test and is printed.
        for (const QString &line : std::as_const(logLines))
            QVERIFY2(!line.contains(u"X-Expires"_qs) && !line.contains(u"/storage/"_qs), qPrintable(line));
    }

    // Answers that cannot be used throw a plain error before anything is
    // uploaded or exported.
    void refusedBeforeSending()
    {
        ApiTestEnv env;
        CanvasApi api(env.container());
        // The match is case-sensitive: "PDF" is refused although "pdf" is valid. The empty request
        // log shows that the client decides this itself, without asking the service.
        const auto format = failureOf<CanvasCallError>(api.exportCanvas(QStringLiteral("ext-cv-201"), QStringLiteral("PDF")));
        QVERIFY(format);
        QCOMPARE(format->message(), QStringLiteral("Invalid format. Must be \"pdf\" or \"docx\""));
        QCOMPARE(env.standin().requests().size(), 0);

        // The fault switch is used to plant an answer that looks successful, 201 with a true
        // status, but lacks the pre-signed address. A check of the status alone would let it
        // through, so the client has to look at the fields before uploading.
        env.standin().faults().failWith("POST", kUploadUrl, 201,
                                        R"({"status":true,"data":{"storagePath":"canvas/x.md","expiresIn":900}})");
        const auto address = failureOf<CanvasCallError>(api.addCanvasToKnowledgeContentV2(
            QStringLiteral("ext-cv-201"), QStringLiteral("text"), std::nullopt, std::nullopt, QStringLiteral("T")));
        QVERIFY(address);
        QCOMPARE(address->message(), QStringLiteral("Failed to get upload URL: missing presigned URL or storage path"));
        QCOMPARE(env.count("PUT", kStorage), 0);
    }

    // The service refuses what the caller may not do, in its own words.
    void refusals_data()
    {
        QTest::addColumn<CanvasCall>("call");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // The column holds calls that return no value, so a method with a result is wrapped in a
        // coroutine that awaits it and drops the result. The rename and the delete already return
        // such a task and are passed on directly.
        QTest::newRow("detail of a canvas not shared")
            << CanvasCall([](CanvasApi &a) -> QCoro::Task<void> { co_await a.getCanvasDetail(QStringLiteral("ext-cv-206")); })
            << 403 << QStringLiteral("error.file_not_accessible");
        QTest::newRow("rename of a view-only canvas")
            << CanvasCall([](CanvasApi &a) { return a.updateCanvasTitle(QStringLiteral("ext-cv-205"), QStringLiteral("X")); })
            << 403 << QStringLiteral("You only have view access to this canvas");
        // The same canvas as in the rename row, yet with another message: the answer depends on
        // the action refused, not only on the canvas.
        QTest::newRow("delete of a canvas of someone else")
            << CanvasCall([](CanvasApi &a) { return a.deleteCanvas(QStringLiteral("ext-cv-205")); }) << 403
            << QStringLiteral("Only the owner can delete this canvas");
        QTest::newRow("export of a missing canvas")
            << CanvasCall([](CanvasApi &a) -> QCoro::Task<void> {
                   co_await a.exportCanvas(QStringLiteral("ext-none"), QStringLiteral("pdf"));
               })
            << 404 << QStringLiteral("Canvas not found");
    }
    // The service's refusals arrive as CommonErrorResponse with its status and text kept, whereas
    // errors the client raises itself, as in the two tests above, are CanvasCallError. The task
    // refers to api, which therefore has to live until failureOf has run the call to its end.
    void refusals()
    {
        QFETCH(CanvasCall, call);
        QFETCH(int, status);
        QFETCH(QString, message);
        ApiTestEnv env;
        CanvasApi api(env.container());
        const auto failure = failureOf<CommonErrorResponse>(call(api));
        QVERIFY(failure);
        QCOMPARE(failure->httpStatus, status);
        QCOMPARE(failure->messageText(), message);
    }
};

KESTRUM_REGISTER_TEST(TestCanvasApi)
#include "tst_canvas_api.moc"
