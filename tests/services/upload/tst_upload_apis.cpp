#include "harness/test_registry.h"
#include "services/apis/common_error_response.h"
#include "services/apis/network_failure.h"
#include "services/apis/upload/api_pre_signed_upload.h"
#include "services/apis/upload/api_upload_pre_signed_url.h"
#include "upload/upload_fixture.h"

#include <QFileInfo>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using namespace kestrum::upload;
using standin::Json;

class TestUploadApis : public QObject {
    Q_OBJECT

private slots:
    void initLeavesOutWhatIsNotGiven()
    {
        UploadFixture fixture;
        // The two files differ on purpose: folder "root" must be dropped from the request while
        // "f-9" is passed on, and the null batch id must leave its key out altogether.
        const QList<V3InitItem> items = waitForTask(fixture.api->init(
            {UploadFileInfo{QStringLiteral("a.pdf"), QStringLiteral("application/pdf"), 10, QStringLiteral("root")},
             UploadFileInfo{QStringLiteral("b.exe"), QString(), 10, QStringLiteral("f-9")}},
            QString()));
        QCOMPARE(items.size(), 2);
        QVERIFY(std::holds_alternative<V3Single>(items[0]));
        // One refused file comes back as an item in its own place, not as an exception, so the
        // other file's answer is still usable.
        QVERIFY(std::holds_alternative<V3Rejected>(items[1]));

        const auto sent = fixture.standin->requests("POST", kInitPath);
        QCOMPARE(sent.size(), 1);
        const Json body = sent.first().json();
        QVERIFY(!body.contains("uploadBatchId"));
        QVERIFY(!body["files"][0].contains("folderId"));
        QCOMPARE(body["files"][1]["folderId"].get<std::string>(), std::string("f-9"));
        QVERIFY(sent.first().header("Authorization").startsWith("Bearer"));
        QVERIFY(sent.first().hasHeader("X-Org-Id"));
        QCOMPARE(sent.first().header("Content-Type"), QByteArray("application/json"));
    }

    void errorStatusIsANetworkFailure_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("401 signs nobody out") << 401;
        QTest::newRow("500") << 500;
    }
    void errorStatusIsANetworkFailure()
    {
        QFETCH(int, status);
        UploadFixture fixture;
        fixture.standin->faults().failWith("POST", kConfirmPath, status);
        try {
            waitForTask(fixture.api->confirmBatch({QStringLiteral("a")}));
            // Reached only when the call returns normally; without it a swallowed error would pass
            // the test.
            QFAIL("no failure");
        } catch (const api::NetworkFailure &failure) {
            QCOMPARE(failure.kind(), api::NetworkFailure::Kind::BadResponse);
            QCOMPARE(failure.statusCode(), status);
        }
    }

    void multipartRoundTrip()
    {
        UploadFixture fixture;
        // With parts of 4, the 10 bytes announced below make three parts: 4, 4 and 2.
        fixture.setMultipart(1, 4);
        const QList<V3InitItem> items = waitForTask(fixture.api->init(
            {UploadFileInfo{QStringLiteral("big.bin"), QString(), 10, std::nullopt}}, QStringLiteral("b")));
        // std::get throws if the item is of another kind, so a single upload cannot be mistaken
        // for this one.
        const auto multipart = std::get<V3Multipart>(items.constFirst());
        QCOMPARE(multipart.partCount, 3);
        QCOMPARE(multipart.ragFlag, true);

        const RefreshPartsResult renewed = waitForTask(fixture.api->refreshParts(multipart.docId, {2, 3}));
        QCOMPARE(renewed.parts.size(), 2);
        // Part numbers count from one and the list from zero: asking for parts 2 and 3 puts part 3
        // at index 1.
        QCOMPARE(renewed.parts[1].partNumber, 3);
        QVERIFY(renewed.expiresAt.toQDateTime() > QDateTime::currentDateTimeUtc());

        // A completion the storage refuses (no parts arrived) fails.
        QVERIFY_THROWS_EXCEPTION(api::NetworkFailure,
                                 waitForTask(fixture.api->complete(multipart.docId, {PartETag{1, QStringLiteral("\"x\"")}})));

        // A completion whose answer lacks the flag still succeeds.
        fixture.standin->route("POST", kCompletePath, [](const standin::Request &) {
            // This handler looks at neither the parts nor the document, so the call below may pass
            // an empty list, and the document is still there to abort afterwards.
            return standin::Response::json(Json{{"data", Json{{"fileSize", 10}}}});
        });
        QCOMPARE(waitForTask(fixture.api->complete(multipart.docId, {})), (UploadResult{10, false}));

        waitForTask(fixture.api->abort(multipart.docId));
        QCOMPARE(fixture.uploadData()["documents"][multipart.docId.toStdString()]["state"].get<std::string>(),
                 std::string("aborted"));
        QCOMPARE(fixture.standin->requests("POST", kAbortPath).first().json()["docId"].get<std::string>(),
                 multipart.docId.toStdString());
    }

    void smallFileAddressAndUpload()
    {
        UploadFixture fixture;
        api::ApiPreSignedUpload addresses(fixture.container);
        const models::GetPreSignedUploadResponse answer = waitForTask(addresses.getPreSignedUpload(
            models::PreSignedUploadRequest{QStringLiteral("photo.JPG"), QStringLiteral("avatar_user")}));
        // QVERIFY leaves the test on failure, so the address and path are dereferenced further
        // down only when they are set.
        QVERIFY(answer.data && answer.data->preSignedUrl && answer.data->path);
        const Json sent = fixture.standin->requests("POST", QStringLiteral("/v1/utils/pre-signed-upload")).first().json();
        // The whole body is compared, so an extra field fails too. The inner parentheses keep the
        // macro from splitting at the commas.
        QCOMPARE(sent, (Json{{"filename", "photo.JPG"}, {"dataSource", "avatar_user"}}));

        fixture.standin->faults().failWith("POST", QStringLiteral("/v1/utils/pre-signed-upload"), 403);
        try {
            waitForTask(addresses.getPreSignedUpload(models::PreSignedUploadRequest{QStringLiteral("a"), QStringLiteral("chat_ask")}));
            QFAIL("no failure");
        } catch (const api::CommonErrorResponse &error) {
            // This call reports a refusal as CommonErrorResponse, where confirmBatch throws
            // NetworkFailure for the same kind of answer.
            QCOMPARE(error.statusCode, std::optional<qint64>(403));
        }

        const QString photo = fixture.makeFile(QStringLiteral("photo.JPG"), 5000);
        api::ApiUploadPreSignedUrl uploader(fixture.container);
        QVERIFY(waitForTask(uploader.uploadFilePreSignedUrl(photo, *answer.data->preSignedUrl)));
        const auto put = fixture.standin->requests("PUT", kStoragePath).constLast();
        QCOMPARE(put.header("Content-Type"), QByteArray("image/jpeg"));
        // A pre-signed address carries its own permission, so the session's token and workspace id
        // must not go to the storage.
        QVERIFY(!put.hasHeader("Authorization"));
        QVERIFY(!put.hasHeader("X-Org-Id"));
        QCOMPARE(fixture.standin->storage().object(*answer.data->path)->bytes.size(), 5000);
    }

    void smallFileUploadStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stored");
        QTest::newRow("200") << 200 << true;
        // failWith can set a success status too; this row shows that success is not tied to 200
        // alone.
        QTest::newRow("204") << 204 << true;
        QTest::newRow("401") << 401 << false;
        QTest::newRow("500") << 500 << false;
    }
    void smallFileUploadStatus()
    {
        QFETCH(int, status);
        QFETCH(bool, stored);
        UploadFixture fixture;
        // The 200 row sets no fault and takes the storage's own answer.
        if (status != 200)
            fixture.standin->faults().failWith("PUT", kStoragePath, status, QByteArray());
        const QString file = fixture.makeFile(QStringLiteral("logo.png"), 100);
        api::ApiUploadPreSignedUrl uploader(fixture.container);
        QCOMPARE(waitForTask(uploader.uploadFilePreSignedUrl(
                     file, fixture.standin->url(standin::ObjectStorage::signedPath(QStringLiteral("k"), 4102444800)).toString())),
                 stored);
    }

    void storageAndUploadCallsNeverSignOut()
    {
        UploadFixture fixture;
        fixture.env.route().pushNamed(AppRoute::kHome);
        const QString signedIn = fixture.env.auth().getBearerToken();
        // An empty token here would let the comparison at the end pass without proving anything.
        QVERIFY(signedIn.size() > 7);

        fixture.standin->faults().failWith("POST", kConfirmPath, 401);
        QVERIFY_THROWS_EXCEPTION(api::NetworkFailure, waitForTask(fixture.api->confirmBatch({QStringLiteral("a")})));

        // Two refusals are needed: one for the direct upload and one for the upload the service
        // makes below.
        fixture.standin->faults().failWith("PUT", kStoragePath, 401, QByteArray(), 2);
        const QString file = fixture.makeFile(QStringLiteral("logo.png"), 100);
        api::ApiUploadPreSignedUrl uploader(fixture.container);
        QVERIFY(!waitForTask(uploader.uploadFilePreSignedUrl(
            file, fixture.standin->url(standin::ObjectStorage::signedPath(QStringLiteral("k"), 4102444800)).toString())));
        auto service = fixture.service();
        const QList<UploadFileResult> results = waitForTask(service->uploadBatch({file}, std::nullopt, {QString()}));
        QCOMPARE(results.constFirst().error,
                 std::optional<QString>(QStringLiteral("The service answered with an error (status 401).")));

        // Compared once, after all three refusals, so a sign-out caused by any of them shows here.
        QCOMPARE(fixture.env.auth().getBearerToken(), signedIn);
        QCOMPARE(fixture.env.route().currentRoute(), AppRoute::kHome);
    }

    void contentTypeByExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("JPG") << "/tmp/photo.JPG" << QByteArray("image/jpeg");
        QTest::newRow("jpeg") << "a.jpeg" << QByteArray("image/jpeg");
        QTest::newRow("png") << "a.png" << QByteArray("image/png");
        QTest::newRow("gif") << "a.gif" << QByteArray("image/gif");
        QTest::newRow("webp") << "a.WebP" << QByteArray("image/webp");
        // The upload names a type for pictures only in these rows; a PDF gets the general type.
        QTest::newRow("pdf") << "a.pdf" << QByteArray("application/octet-stream");
        // The last path segment equals a known extension but has no dot, so it must not count as
        // one.
        QTest::newRow("no dot") << "/tmp/png" << QByteArray("application/octet-stream");
    }
    void contentTypeByExtension()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, type);
        QCOMPARE(api::ApiUploadPreSignedUrl::contentTypeFor(path), type);
    }
};

KESTRUM_REGISTER_TEST(TestUploadApis)
#include "tst_upload_apis.moc"
