#include "harness/test_registry.h"
#include "services/apis/request_cancelled.h"
#include "upload/multipart_upload_runner.h"
#include "upload/upload_state_error.h"
#include "upload_fixture.h"

#include <QFileInfo>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using namespace kestrum::upload;
using standin::Json;

namespace {

using testing::MiB;

// std::get throws when the service answers with a single or rejected item, so the file must be
// large enough for the multipart size set before. A file exactly as long as that size, 1 MiB with
// setMultipart(MiB, MiB), still counts as multipart. The item is returned by value, so a test may
// alter it.
V3Multipart announce(UploadFixture &fixture, const QString &path)
{
    const QList<V3InitItem> items = waitForTask(fixture.api->init(
        {UploadFileInfo{QFileInfo(path).fileName(), QStringLiteral("application/octet-stream"), QFileInfo(path).size(),
                        std::nullopt}},
        QStringLiteral("batch-1")));
    return std::get<V3Multipart>(items.constFirst());
}

// Runs the upload and gives its failure's text ("" when it succeeded).
QCoro::Task<QString> runToEnd(MultipartUploadRunner &runner, api::CancelToken token, QString path, V3Multipart item,
                              QList<PartProgress> *reports)
{
    // The token, path and item are parameters by value and live as long as the coroutine; the
    // runner and the report list are only referred to and must outlive the task.
    try {
        auto running = runner.run(token, path, item, [reports](PartProgress progress) {
            if (reports)
                reports->append(progress);
        });
        co_await std::move(running);
    } catch (const api::RequestCancelled &) {
        // This handler has to stand before the general one, which would otherwise report a
        // cancelled run as a failure.
        co_return QStringLiteral("cancelled");
    } catch (...) {
        co_return failureText(std::current_exception());
    }
    co_return QString();
}

} // namespace

// Each test function builds its own fixture, so request counts start from zero and no test depends
// on another's order.
class TestMultipartUploadRunner : public QObject {
    Q_OBJECT

private slots:
    void partsAreSentAndCompleted()
    {
        UploadFixture fixture(UploadFixture::ClockKind::Fake);
        // The second size is the part size: 25 MiB in parts of 10 MiB gives 10, 10 and 5 MiB,
        // hence three parts and a short last one.
        fixture.setMultipart(8 * MiB, 10 * MiB);
        const QString path = fixture.makeFile(QStringLiteral("video.mp4"), 25 * MiB, 7);
        const V3Multipart item = announce(fixture, path);
        QCOMPARE(item.partCount, 3);

        QList<PartProgress> reports;
        QCOMPARE(waitForTask(runToEnd(*fixture.runner, {}, path, item, &reports)), QString());

        const auto stored = fixture.standin->storage().object(item.key);
        QVERIFY(stored);
        QCOMPARE(UploadFixture::md5Of(stored->bytes), UploadFixture::md5Of(path));

        const auto puts = fixture.standin->requests("PUT", kStoragePath);
        QCOMPARE(puts.size(), 3);
        // Keyed by part number because the parts are sent side by side and may arrive in any
        // order.
        QMap<QString, QByteArray> lengths;
        for (const auto &put : puts) {
            // The address is pre-signed and carries its own permission, so the service's
            // credentials and organisation must not travel to the storage.
            QVERIFY(!put.hasHeader("Authorization"));
            QVERIFY(!put.hasHeader("X-Org-Id"));
            QCOMPARE(put.header("Content-Type"), QByteArray()); // parts carry no media type
            lengths.insert(put.queryValue(QStringLiteral("partNumber")), put.header("Content-Length"));
        }
        QCOMPARE(lengths.value("1"), QByteArray::number(10 * MiB));
        QCOMPARE(lengths.value("3"), QByteArray::number(5 * MiB));

        // The completion lists every part's ETag as the storage sent it.
        const auto completes = fixture.standin->requests("POST", kCompletePath);
        QCOMPARE(completes.size(), 1);
        const Json parts = completes.first().json()["parts"];
        QCOMPARE(parts.size(), size_t(3));
        QCOMPARE(parts[0]["partNumber"].get<int>(), 1);
        // The opening quote belongs to the ETag; a runner that strips it would complete the upload
        // with a different value.
        QVERIFY(QByteArray::fromStdString(parts[2]["etag"].get<std::string>()).startsWith('"'));

        // The last report must reach the full size, and no earlier one may go past it.
        QCOMPARE(reports.constLast().sentBytes, 25 * MiB);
        QCOMPARE(reports.constLast().totalBytes, 25 * MiB);
        for (const PartProgress &report : std::as_const(reports))
            QVERIFY(report.sentBytes <= report.totalBytes);
    }

    // The expected number is the smaller of four and the part count: with 10 parts the limit of
    // four holds, with 2 parts there is no work for more workers.
    void fourWorkersAtMost_data()
    {
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("inFlight");
        QTest::newRow("10 parts") << 10 << 4;
        QTest::newRow("2 parts") << 2 << 2;
    }
    void fourWorkersAtMost()
    {
        QFETCH(int, parts);
        QFETCH(int, inFlight);
        UploadFixture fixture(UploadFixture::ClockKind::Fake);
        fixture.setMultipart(MiB, MiB);
        const QString path = fixture.makeFile(QStringLiteral("a.bin"), parts * MiB);
        const V3Multipart item = announce(fixture, path);

        int most = 0;
        // A QCoro task runs as soon as it is called, up to its first real wait, so the transfers
        // can be counted before the event loop turns.
        auto running = runToEnd(*fixture.runner, {}, path, item, nullptr);
        // The workers start their first parts at once.
        QCOMPARE(fixture.storage->running(), inFlight);
        // Looks at the transfers under way each millisecond while waitForTask() turns the event
        // loop, so that a fifth one started later in the run shows up in the maximum.
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [&] { most = std::max(most, fixture.storage->running()); });
        sampler.start(1);
        QCOMPARE(waitForTask(std::move(running)), QString());
        QVERIFY(most <= inFlight);
        QCOMPARE(fixture.requestCount("PUT", kStoragePath), parts);
    }

    // The rows lie on either side of the runner's renewal margin. With 9 minutes left the four
    // workers each renew the part they start with; the two remaining parts of the six add no
    // renewals, so the count stays at 4 rather than 6.
    void addressesAreRenewedBeforeTheyExpire_data()
    {
        QTest::addColumn<int>("lifetimeSecs");
        QTest::addColumn<int>("renewals");
        QTest::newRow("9 minutes left: each worker renews its first part") << 9 * 60 << 4;
        QTest::newRow("11 minutes left: no renewal") << 11 * 60 << 0;
    }
    void addressesAreRenewedBeforeTheyExpire()
    {
        QFETCH(int, lifetimeSecs);
        QFETCH(int, renewals);
        UploadFixture fixture(UploadFixture::ClockKind::Fake);
        fixture.setMultipart(MiB, MiB);
        fixture.uploadData()["urlLifetimeSeconds"] = lifetimeSecs;
        const QString path = fixture.makeFile(QStringLiteral("a.bin"), 6 * MiB);
        const V3Multipart item = announce(fixture, path);
        // Must come after announce(), which has already fixed the short lifetime in the item; from
        // here on the value applies to renewals.
        fixture.uploadData()["urlLifetimeSeconds"] = 3600; // renewed addresses last an hour

        QCOMPARE(waitForTask(runToEnd(*fixture.runner, {}, path, item, nullptr)), QString());
        const auto refreshes = fixture.standin->requests("POST", kPartsPath);
        QCOMPARE(int(refreshes.size()), renewals);
        // A worker asks for the one part it is about to send, not for all that are left.
        for (const auto &refresh : refreshes)
            QCOMPARE(refresh.json()["partNumbers"].size(), size_t(1));
        QCOMPARE(fixture.requestCount("PUT", kStoragePath), 6); // no 403 on the way
    }

    void refusedAddressIsRenewedAndSentAgain()
    {
        UploadFixture fixture(UploadFixture::ClockKind::Fake);
        fixture.setMultipart(MiB, MiB);
        const QString path = fixture.makeFile(QStringLiteral("a.bin"), 2 * MiB);
        const V3Multipart item = announce(fixture, path);
        // The storage's clock runs two hours ahead: the handed-out addresses
        // look fine to the client and are refused as expired.
        const qint64 skewed = fixture.fakeClock->now().toSecsSinceEpoch() + 2 * 3600;
        fixture.standin->storage().setNow([&] { return skewed; });

        auto running = runToEnd(*fixture.runner, {}, path, item, nullptr);
        // Both parts are refused and each asks for its own new address, which makes two requests.
        QTRY_COMPARE(fixture.requestCount("POST", kPartsPath), 2);
        // The two parts reach their wait before the second try one after the
        // other: the clock moves on until both have sent again.
        for (int step = 0; step < 50 && !running.isReady(); ++step) {
            // Real network traffic lies between two waits, so a step first waits until a timer is
            // pending or the run has ended. Advancing with no timer pending would wake nobody.
            QTRY_VERIFY(running.isReady() || fixture.fakeClock->activeTimers() > 0);
            if (fixture.fakeClock->activeTimers() > 0)
                fixture.fakeClock->advance(1000);
        }
        QCOMPARE(waitForTask(std::move(running)), QString());
        // Two refused sends and two accepted ones.
        QCOMPARE(fixture.requestCount("PUT", kStoragePath), 4);
        QVERIFY(fixture.standin->storage().object(item.key));
    }

    // A part gets three tries. Two failures leave the third to succeed; three use them all up, and
    // the last error becomes the outcome of the run.
    void failedPartIsRetriedAfterOneAndTwoSeconds_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("two failures") << 2 << QString();
        QTest::newRow("three failures") << 3 << QStringLiteral("The service answered with an error (status 500).");
    }
    void failedPartIsRetriedAfterOneAndTwoSeconds()
    {
        QFETCH(int, failures);
        QFETCH(QString, outcome);
        UploadFixture fixture(UploadFixture::ClockKind::Fake);
        fixture.setMultipart(MiB, MiB);
        const QString path = fixture.makeFile(QStringLiteral("a.bin"), 2 * MiB);
        const V3Multipart item = announce(fixture, path);
        fixture.standin->storage().failPart(item.uploadId, 1, 500, failures);
        // Counts part 1 alone, because part 2 is uploaded alongside and would blur the total.
        const auto attemptsOfPart1 = [&] {
            int count = 0;
            for (const auto &put : fixture.standin->requests("PUT", kStoragePath))
                count += put.queryValue(QStringLiteral("partNumber")) == QLatin1String("1");
            return count;
        };

        auto running = runToEnd(*fixture.runner, {}, path, item, nullptr);
        for (const int wait : {1000, 2000}) {
            // The timer appears once the failed answer has come back and the runner has begun to
            // wait; advancing earlier would not count towards that wait.
            QTRY_VERIFY(fixture.fakeClock->activeTimers() > 0);
            const int before = attemptsOfPart1();
            // Stops one millisecond short, at 999 and then 1999, and lets pending events run: a
            // retry sent too early would be counted here. The last millisecond must then release
            // exactly one try.
            fixture.fakeClock->advance(wait - 1);
            drainEvents();
            QCOMPARE(attemptsOfPart1(), before);
            fixture.fakeClock->advance(1);
            QTRY_COMPARE(attemptsOfPart1(), before + 1);
        }
        QCOMPARE(waitForTask(std::move(running)), outcome);
        // Three in both rows: two failures and a success, or three failures.
        QCOMPARE(attemptsOfPart1(), 3);
        // A failed part must keep the upload from being completed.
        QCOMPARE(fixture.requestCount("POST", kCompletePath), outcome.isEmpty() ? 1 : 0);
    }

    void droppedConnectionIsRetried()
    {
        UploadFixture fixture(UploadFixture::ClockKind::Fake);
        fixture.setMultipart(MiB, MiB);
        const QString path = fixture.makeFile(QStringLiteral("a.bin"), 2 * MiB, 5);
        const V3Multipart item = announce(fixture, path);
        // The network layer sends a request again by itself once when its
        // connection closes; the second drop reaches the runner.
        fixture.standin->storage().setPartSwitch(item.uploadId, 2, {.dropConnection = true, .times = 2});

        auto running = runToEnd(*fixture.runner, {}, path, item, nullptr);
        // The drop that reaches the runner counts as a first failure, so the next try waits one
        // second on the fake clock.
        fixture.advanceWhenWaiting(1000);
        QCOMPARE(waitForTask(std::move(running)), QString());
        QCOMPARE(fixture.requestCount("PUT", kStoragePath), 4); // part 2: dropped twice, then stored
        const auto stored = fixture.standin->storage().object(item.key);
        QVERIFY(stored);
        QCOMPARE(UploadFixture::md5Of(stored->bytes), UploadFixture::md5Of(path));
    }

    void noPartsCompletesWithAnEmptyList()
    {
        UploadFixture fixture;
        fixture.setMultipart(MiB, MiB);
        const QString path = fixture.makeFile(QStringLiteral("a.bin"), MiB);
        V3Multipart item = announce(fixture, path);
        // The file is one part long, so the service announced one. Count and list are emptied
        // together to keep the item consistent.
        item.partCount = 0;
        item.parts.clear();

        QCOMPARE(waitForTask(runToEnd(*fixture.runner, {}, path, item, nullptr)), QString());
        QCOMPARE(fixture.requestCount("PUT", kStoragePath), 0);
        const auto completes = fixture.standin->requests("POST", kCompletePath);
        QCOMPARE(completes.size(), 1);
        // An empty list is not the same as null or a missing field, so the completion must really
        // send [].
        QCOMPARE(completes.first().json()["parts"], Json::array());
        const auto stored = fixture.standin->storage().object(item.key);
        QVERIFY(stored);
        // The file holds 1 MiB, but the stored object is made of the parts that were sent, and
        // there were none.
        QCOMPARE(stored->bytes, QByteArray());
    }

    void partWithoutEtagFailsAtOnce()
    {
        UploadFixture fixture(UploadFixture::ClockKind::Fake);
        fixture.setMultipart(MiB, MiB);
        const QString path = fixture.makeFile(QStringLiteral("a.bin"), MiB);
        const V3Multipart item = announce(fixture, path);
        fixture.standin->storage().setPartSwitch(item.uploadId, 1, {.withoutEtag = true});

        // Nobody advances the fake clock here, so a runner that waited for a retry would not
        // finish. The single PUT below confirms that this error is not retried.
        QCOMPARE(waitForTask(runToEnd(*fixture.runner, {}, path, item, nullptr)),
                 QStringLiteral("Bad state: S3 returned no ETag header. Check that the URL is for UploadPart, not "
                                "PutObject, and that the network proxy isn't stripping headers."));
        QCOMPARE(fixture.requestCount("PUT", kStoragePath), 1);
        QCOMPARE(fixture.requestCount("POST", kCompletePath), 0);
    }

    void failedPartStopsNewParts()
    {
        UploadFixture fixture(UploadFixture::ClockKind::Fake);
        fixture.setMultipart(MiB, MiB);
        const QString path = fixture.makeFile(QStringLiteral("a.bin"), 12 * MiB);
        const V3Multipart item = announce(fixture, path);
        // Part 1 is answered quickly and fails for want of an ETag, while parts 2 to 4 are slowed
        // so that they are still under way at that moment. Parts 5 to 12 must then stay unsent.
        fixture.standin->storage().setPartSwitch(item.uploadId, 1, {.withoutEtag = true});
        for (int n = 2; n <= 4; ++n)
            fixture.standin->storage().slowPart(item.uploadId, n, 200);

        QVERIFY(!waitForTask(runToEnd(*fixture.runner, {}, path, item, nullptr)).isEmpty());
        // The parts under way finish; no fifth part is started.
        QCOMPARE(fixture.requestCount("PUT", kStoragePath), 4);
    }

    void cancelStopsEveryPart()
    {
        UploadFixture fixture(UploadFixture::ClockKind::Fake);
        fixture.setMultipart(MiB, 4 * MiB);
        const QString path = fixture.makeFile(QStringLiteral("a.bin"), 40 * MiB);
        const V3Multipart item = announce(fixture, path);
        // Ten parts of 4 MiB, all slowed so that none finishes and makes room for a fifth before
        // the cancel.
        for (int n = 1; n <= item.partCount; ++n)
            fixture.standin->storage().slowPart(item.uploadId, n, 5000);

        api::CancelToken token;
        auto running = runToEnd(*fixture.runner, token, path, item, nullptr);
        // Cancels only after four requests have arrived, so the test covers transfers in progress
        // and not a run that has yet to begin.
        QTRY_COMPARE(fixture.requestCount("PUT", kStoragePath), 4);
        // The coroutine holds its own copy of the token; cancelling this one reaches it because
        // copies share their state.
        token.cancel(QStringLiteral("test"));
        QCOMPARE(waitForTask(std::move(running)), QStringLiteral("cancelled"));
        // Gives a part that was wrongly started after the cancel the chance to show up in the
        // counts below.
        drainEvents();
        QCOMPARE(fixture.requestCount("PUT", kStoragePath), 4);
        QCOMPARE(fixture.storage->running(), 0);
        QCOMPARE(fixture.requestCount("POST", kCompletePath), 0);
    }
};

// The class is declared in a .cpp file, so the code moc generates for Q_OBJECT has to be included
// after it.
KESTRUM_REGISTER_TEST(TestMultipartUploadRunner)
#include "tst_multipart_upload_runner.moc"
