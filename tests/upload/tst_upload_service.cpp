#include "core/container.h"
#include "harness/test_registry.h"
#include "upload/upload_service_factory.h"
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

// What one run reported.
struct Run {
    QList<UploadFileResult> results;  // what the run resolved to
    QList<UploadFileResult> reported; // onFileDone, in order
    // Keyed by local path as {sent, total}. Each report overwrites the one before, so after a run
    // it holds the final figures for a file.
    QHash<QString, QPair<qint64, qint64>> lastProgress;
    QString batchId;
    QString failure; // the run's own failure
    // Set on success and on failure alike, so a test that polls it cannot hang on a run that
    // threw.
    bool ended = false;
};

// The coroutine and its callbacks write through run, so the Run must outlive the task, and so must
// the service. Groups come by value because a reference to a caller's temporary could dangle after
// the first suspension.
QCoro::Task<void> runGroups(UploadService &service, QList<UploadGroup> groups, Run *run)
{
    try {
        auto running = service.uploadGroups(
            std::move(groups), [run](const UploadFileResult &result) { run->reported.append(result); },
            [run](const QString &path, qint64 sent, qint64 total) { run->lastProgress.insert(path, {sent, total}); },
            [run](const QString &id) { run->batchId = id; });
        // Reached only if the run resolves. When it throws, results stays empty and what is known
        // about the files is in reported.
        run->results = co_await std::move(running);
    } catch (...) {
        // The exception is turned into text here and goes no further, so waiting on this task does
        // not throw for a failed run. Tests compare failure instead.
        run->failure = failureText(std::current_exception());
    }
    run->ended = true;
}

// For tests that need nothing to happen midway. The address of the local Run is good because
// waitForTask returns only after the coroutine has finished with it.
Run uploadAll(UploadService &service, QList<UploadGroup> groups)
{
    Run run;
    waitForTask(runGroups(service, std::move(groups), &run));
    return run;
}

// Searches the callback results, not the resolved ones, so it also works after a failed run. The
// pointer aims into run.reported and is valid only while that list is unchanged; null means the
// file was never reported.
const UploadFileResult *resultFor(const Run &run, const QString &path)
{
    for (const UploadFileResult &result : run.reported) {
        if (result.localPath == path)
            return &result;
    }
    return nullptr;
}

QStringList texts(const Json &list)
{
    QStringList out;
    for (const Json &item : list)
        out << QString::fromStdString(item.get<std::string>());
    return out;
}

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the rows of the slot with the same
// name plus _data. Server, files and service are created inside the test bodies, so no test
// depends on another having run.
class TestUploadService : public QObject {
    Q_OBJECT

private slots:
    void singleAndMultipartFilesAreStored()
    {
        UploadFixture fixture;
        // The 24 MiB file lies above the first value and is sent in parts; the other two lie below
        // it and go as one PUT each. 24 MiB is not a multiple of 5 MiB, so the parts cannot all be
        // of equal size.
        fixture.setMultipart(8 * MiB, 5 * MiB);
        const QString big = fixture.makeFile(QStringLiteral("big.bin"), 24 * MiB, 3);
        const QString pdf = fixture.makeFile(QStringLiteral("보고서.pdf"), 300 * 1024, 4);
        const QString text = fixture.makeFile(QStringLiteral("notes.txt"), 1000, 5);
        auto service = fixture.service();

        // MIME types pair with files by index. The empty one for notes.txt is deliberate: its PUT
        // is expected to carry application/octet-stream further down.
        const Run run = uploadAll(*service, {UploadGroup{QStringLiteral("f-1"), {big, pdf, text},
                                                      {QStringLiteral("application/octet-stream"),
                                                       QStringLiteral("application/pdf"), QString()}}});
        QCOMPARE(run.failure, QString());
        QCOMPARE(run.results.size(), 3);
        // Equality includes order, so the resolved list must follow the order in which the
        // callback fired.
        QCOMPARE(run.results, run.reported);
        for (const UploadFileResult &result : run.results) {
            QVERIFY2(result.success, qPrintable(result.error.value_or(QString())));
            QVERIFY(result.docId && result.knowledgeId);
            QCOMPARE(result.ragFlag, std::optional<bool>(true));
            QCOMPARE(result.filename, QFileInfo(result.localPath).fileName());
            // The last progress report must reach the full size, for the file sent in parts as
            // well, where sent is a sum over parts.
            QCOMPARE(run.lastProgress.value(result.localPath).first, QFileInfo(result.localPath).size());
            QCOMPARE(run.lastProgress.value(result.localPath).second, QFileInfo(result.localPath).size());
            const Json &document = fixture.uploadData()["documents"][result.docId->toStdString()];
            QCOMPARE(document["state"].get<std::string>(), std::string("confirmed"));
            const auto stored = fixture.standin->storage().object(QString::fromStdString(document["key"].get<std::string>()));
            QVERIFY(stored);
            // Comparing digests of the whole content also catches parts that were lost or joined
            // in the wrong order.
            QCOMPARE(UploadFixture::md5Of(stored->bytes), UploadFixture::md5Of(result.localPath));
        }

        const auto inits = fixture.standin->requests("POST", kInitPath);
        QCOMPARE(inits.size(), 1);
        QVERIFY(inits.first().header("Authorization").startsWith("Bearer"));
        QVERIFY(inits.first().hasHeader("X-Org-Id"));
        QCOMPARE(QString::fromStdString(inits.first().json()["uploadBatchId"].get<std::string>()), run.batchId);
        // QUuid::Random is the version 4 layout, so the batch id must be a well-formed random UUID
        // and not just some string.
        QCOMPARE(QUuid::fromString(run.batchId).version(), QUuid::Random);
        QCOMPARE(inits.first().json()["files"][1]["folderId"].get<std::string>(), std::string("f-1"));

        QMap<QString, QByteArray> contentTypes;
        for (const auto &put : fixture.standin->requests("PUT", kStoragePath)) {
            // The bearer token belongs to the service's API and must not travel along to storage.
            QVERIFY(!put.hasHeader("Authorization"));
            // PUTs for parts carry an uploadId in the query. Leaving them out keeps the map to the
            // files sent whole, whose content type is checked next.
            if (put.queryValue(QStringLiteral("uploadId")).isEmpty())
                contentTypes.insert(QFileInfo(put.path).fileName(), put.header("Content-Type"));
        }
        QCOMPARE(contentTypes.value(QStringLiteral("보고서.pdf")), QByteArray("application/pdf"));
        QCOMPARE(contentTypes.value(QStringLiteral("notes.txt")), QByteArray("application/octet-stream"));

        // The two single uploads are confirmed in one call; the multipart one is completed.
        const auto confirms = fixture.standin->requests("POST", kConfirmPath);
        QCOMPARE(confirms.size(), 1);
        QCOMPARE(confirms.first().json()["docIds"].size(), size_t(2));
        QCOMPARE(fixture.requestCount("POST", kCompletePath), 1);
        QCOMPARE(fixture.requestCount("POST", kAbortPath) + fixture.requestCount("POST", kAbortBatchPath), 0);
    }

    // The rows sit around the limit: 50 files just fill one announcement, 51 spill a single file
    // into a second, and 120 give two full ones and a rest of 20.
    void announcesInSlicesOfFifty_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<QList<int>>("slices");
        QTest::newRow("50") << 50 << QList<int>{50};
        QTest::newRow("51") << 51 << QList<int>{50, 1};
        QTest::newRow("120") << 120 << QList<int>{50, 50, 20};
    }
    void announcesInSlicesOfFifty()
    {
        QFETCH(int, files);
        QFETCH(QList<int>, slices);
        UploadFixture fixture;
        UploadGroup group;
        for (int i = 0; i < files; ++i) {
            // Padding to three digits makes text order equal number order, so f000.txt is first
            // after the sort below.
            group.files << fixture.makeFile(QStringLiteral("f%1.txt").arg(i, 3, 10, QLatin1Char('0')), 10, i);
            group.mimeTypes << QStringLiteral("text/plain");
        }
        auto service = fixture.service();
        const Run run = uploadAll(*service, {group});
        QCOMPARE(run.results.size(), files);

        QList<int> sizes;
        QStringList announced;
        for (const auto &init : fixture.standin->requests("POST", kInitPath)) {
            const Json body = init.json();
            sizes << int(body["files"].size());
            // Slicing must not split the batch: each announcement carries the one id given to the
            // caller.
            QCOMPARE(QString::fromStdString(body["uploadBatchId"].get<std::string>()), run.batchId);
            QVERIFY(!body["files"][0].contains("folderId")); // the root
            for (const Json &file : body["files"])
                announced << QString::fromStdString(file["filename"].get<std::string>());
        }
        // Announcements of a group may be under way together and arrive in any order. Sorting from
        // largest to smallest makes the sizes comparable with the expected row.
        std::sort(sizes.begin(), sizes.end(), std::greater<>());
        QCOMPARE(sizes, slices);
        announced.sort();
        QCOMPARE(announced.first(), QStringLiteral("f000.txt"));
        QCOMPARE(announced.size(), files);
        for (const UploadFileResult &result : run.results)
            QVERIFY2(result.success, qPrintable(result.error.value_or(QString())));
    }

    // The service's answer is matched to local files by name, which is ambiguous when two folders
    // hold files of one name. Covers a full answer for such a pair, an answer one item short, and
    // a refusal.
    void answersMatchFilesByName()
    {
        UploadFixture fixture;
        fixture.uploadData()["unansweredNames"] = Json::array({"twice.pdf"});
        // The last argument puts the files in different folders under the same name. Their sizes
        // and seeds differ, so if the two answers were swapped the digests would not match.
        const QString first = fixture.makeFile(QStringLiteral("a.pdf"), 100, 1, QStringLiteral("one"));
        const QString second = fixture.makeFile(QStringLiteral("a.pdf"), 200, 2, QStringLiteral("two"));
        const QString onlyOnce1 = fixture.makeFile(QStringLiteral("twice.pdf"), 100, 3, QStringLiteral("one"));
        const QString onlyOnce2 = fixture.makeFile(QStringLiteral("twice.pdf"), 100, 4, QStringLiteral("two"));
        // Declared as application/pdf like the accepted files, so it is the name that sets it
        // apart.
        const QString refused = fixture.makeFile(QStringLiteral("tool.exe"), 100, 5);
        auto service = fixture.service(1);

        const Run run = uploadAll(*service, {UploadGroup{std::nullopt, {first, second, onlyOnce1, onlyOnce2, refused},
                                                      QStringList(5, QStringLiteral("application/pdf"))}});
        QCOMPARE(run.reported.size(), 5);
        // Two files of one name take that name's items in answer order.
        for (const QString &path : {first, second, onlyOnce1}) {
            const UploadFileResult *result = resultFor(run, path);
            QVERIFY(result && result->success);
            const Json &document = fixture.uploadData()["documents"][result->docId->toStdString()];
            const auto stored = fixture.standin->storage().object(QString::fromStdString(document["key"].get<std::string>()));
            QCOMPARE(UploadFixture::md5Of(stored->bytes), UploadFixture::md5Of(path));
        }
        QCOMPARE(resultFor(run, first)->docId, std::optional<QString>(QStringLiteral("doc_1")));
        QCOMPARE(resultFor(run, second)->docId, std::optional<QString>(QStringLiteral("doc_2")));

        const UploadFileResult *unanswered = resultFor(run, onlyOnce2);
        QVERIFY(unanswered && !unanswered->success);
        // The message holds the full local path, which tells the two files apart, while filename
        // below has only the shared name.
        QCOMPARE(unanswered->error, std::optional<QString>(QStringLiteral("No presign response for ") + onlyOnce2));
        QCOMPARE(unanswered->filename, QStringLiteral("twice.pdf"));

        const UploadFileResult *rejected = resultFor(run, refused);
        QCOMPARE(rejected->error, std::optional<QString>(QStringLiteral("File type not allowed")));
        // A refused file was never registered, so its result has no document id that could later
        // be aborted.
        QCOMPARE(rejected->docId, std::nullopt);
    }

    void fileConcurrencyBoundsTransfers_data()
    {
        QTest::addColumn<int>("concurrency");
        QTest::newRow("handheld") << UploadServiceFactory::kFileConcurrency;
        QTest::newRow("desktop") << DesktopUploadServiceFactory::kFileConcurrency;
    }
    void fileConcurrencyBoundsTransfers()
    {
        QFETCH(int, concurrency);
        UploadFixture fixture;
        // Slows the ten PUTs this test makes by 100 ms each, so that transfers overlap long enough
        // for the sampler to see the peak.
        fixture.standin->faults().delay("PUT", kStoragePath, 100, 10);
        UploadGroup group;
        for (int i = 0; i < 10; ++i) {
            group.files << fixture.makeFile(QStringLiteral("f%1.txt").arg(i), 64 * 1024, i);
            group.mimeTypes << QStringLiteral("text/plain");
        }
        auto service = fixture.service(concurrency);
        // The timer fires while uploadAll runs the event loop and keeps the highest count of
        // running storage requests. Comparing for equality checks both sides: the limit is not
        // exceeded, and with ten files waiting it is also reached.
        int most = 0;
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [&] { most = std::max(most, fixture.storage->running()); });
        sampler.start(2);
        const Run run = uploadAll(*service, {group});
        QCOMPARE(run.results.size(), 10);
        QCOMPARE(most, concurrency);
        // Waiting confirmations hold no transfer back: one quiet spell, one batch.
        QCOMPARE(fixture.requestCount("POST", kConfirmPath), 1);
    }

    void factoriesFollowTheDevice()
    {
        core::Container container;
        QCOMPARE(UploadServiceFactory::create(container)->fileConcurrency(), 3);
        QCOMPARE(DesktopUploadServiceFactory::create(container)->fileConcurrency(), 6);

        // The same container is reused with a changed device type, so the factory has to read the
        // type at each call and may not keep an earlier choice.
        for (const bool handheld : {true, false}) {
            container.setDeviceType(handheld ? DeviceType::Mobile : DeviceType::Desktop);
            QCOMPARE(createUploadServiceForDevice(container)->fileConcurrency(), handheld ? 3 : 6);
        }
    }

    void cancelStopsTransfersAndAbortsWhatWasAnnounced()
    {
        UploadFixture fixture;
        // With 4 MiB parts the 40 MiB file has ten, more than the four that are sent at once, so
        // some parts are still unsent when the cancel comes.
        fixture.setMultipart(8 * MiB, 4 * MiB);
        const QString big = fixture.makeFile(QStringLiteral("big.bin"), 40 * MiB, 1);
        const QString small = fixture.makeFile(QStringLiteral("small.txt"), 2 * MiB, 2);
        const QString waiting = fixture.makeFile(QStringLiteral("waiting.txt"), 100, 3);
        // Five seconds without an answer keep the PUTs open, which holds the request count at 5
        // until the cancel: four parts plus the small file.
        fixture.standin->faults().delay("PUT", kStoragePath, 5000, standin::FaultSwitches::kAlways);
        auto service = fixture.service(2);

        Run run;
        auto running = runGroups(*service, {UploadGroup{std::nullopt, {big, small, waiting}, {"", "", ""}}}, &run);
        // Four parts of the big file and the small file have arrived; the
        // third file waits for a permit.
        QTRY_COMPARE(fixture.requestCount("PUT", kStoragePath), 5);
        const int sentBeforeCancel = fixture.requestCount("PUT", kStoragePath);
        // An empty list does not mean that nothing is cancelled: the runs in progress are stopped
        // and their announced documents aborted.
        waitForTask(service->cancelAll({}));
        // The cancel and the run are separate coroutines, so the run may still have to unwind
        // after cancelAll has returned.
        QTRY_VERIFY(run.ended);

        QCOMPARE(run.reported.size(), 3);
        for (const UploadFileResult &result : run.reported) {
            QVERIFY(!result.success);
            QCOMPARE(result.error, std::optional<QString>(QStringLiteral("The request was cancelled.")));
        }
        // Lets queued events run first, so a part or file started after the cancel would show up
        // in the counts below.
        drainEvents();
        QCOMPARE(fixture.requestCount("PUT", kStoragePath), sentBeforeCancel);
        QCOMPARE(fixture.storage->running(), 0);
        QCOMPARE(fixture.requestCount("POST", kCompletePath), 0);
        QCOMPARE(fixture.requestCount("POST", kConfirmPath), 0);

        // Every announced document is aborted, in one call.
        QTRY_COMPARE(fixture.requestCount("POST", kAbortBatchPath), 1);
        // Sorted because the order of ids in the call is not part of what is tested. doc_3 never
        // sent a byte, but it was announced and so has to be aborted too.
        QStringList aborted = texts(fixture.standin->requests("POST", kAbortBatchPath).first().json()["docIds"]);
        aborted.sort();
        QCOMPARE(aborted, (QStringList{"doc_1", "doc_2", "doc_3"}));
        for (const auto &document : fixture.uploadData()["documents"])
            QCOMPARE(document["state"].get<std::string>(), std::string("aborted"));
        QCOMPARE(fixture.requestCount("POST", kAbortPath), 0);
    }

    // A cancel is over only once the service has answered its aborts, and
    // says so when it could not abort them: those documents may still be
    // registered.
    void cancelWaitsForTheAborts_data()
    {
        QTest::addColumn<int>("abortStatus");
        QTest::newRow("aborted") << 200;
        QTest::newRow("abort refused") << 500;
    }
    void cancelWaitsForTheAborts()
    {
        QFETCH(int, abortStatus);
        UploadFixture fixture;
        const QString file = fixture.makeFile(QStringLiteral("slow.txt"), 2 * MiB, 1);
        // Holds the transfer open so that the cancel meets a document that is announced but not
        // yet stored.
        fixture.standin->faults().delay("PUT", kStoragePath, 5000, standin::FaultSwitches::kAlways);
        if (abortStatus == 200)
            fixture.standin->faults().delay("POST", kAbortBatchPath, 300, standin::FaultSwitches::kAlways);
        else
            fixture.standin->faults().failWith("POST", kAbortBatchPath, abortStatus, {}, standin::FaultSwitches::kAlways);
        auto service = fixture.service();
        Run run;
        auto running = runGroups(*service, {UploadGroup{std::nullopt, {file}, {"text/plain"}}}, &run);
        QTRY_COMPARE(fixture.requestCount("PUT", kStoragePath), 1);

        bool refused = false;
        // A refused abort surfaces as a std::runtime_error from cancelAll itself. Any other
        // exception type escapes this handler and fails the test.
        try {
            waitForTask(service->cancelAll({}));
        } catch (const std::runtime_error &) {
            refused = true;
        }
        // Answered already, not merely sent (the stand-in answers late).
        QCOMPARE(fixture.requestCount("POST", kAbortBatchPath), 1);
        QCOMPARE(refused, abortStatus != 200);
        QCOMPARE(fixture.uploadData()["documents"]["doc_1"]["state"].get<std::string>() == "aborted", abortStatus == 200);
        // The run has to end even when its document could not be aborted.
        QTRY_VERIFY(run.ended);
    }

    void cancelWithdrawsWaitingConfirmations()
    {
        // The wait before a confirm batch runs on this clock, so the batch cannot go out until the
        // test advances time. That leaves a stable moment in which the file is stored but not
        // confirmed.
        UploadFixture fixture(UploadFixture::ClockKind::Fake);
        const QString file = fixture.makeFile(QStringLiteral("a.txt"), 100);
        auto service = fixture.service();
        Run run;
        auto running = runGroups(*service, {UploadGroup{std::nullopt, {file}, {"text/plain"}}}, &run);
        QTRY_COMPARE(fixture.requestCount("PUT", kStoragePath), 1);
        QTRY_VERIFY(fixture.fakeClock->activeTimers() > 0); // stored, waiting for the batch
        waitForTask(service->cancelAll({QStringLiteral("doc_1")}));
        QTRY_VERIFY(run.ended);
        // The transfer had already finished, so the error comes from the withdrawn confirmation
        // and differs from the text for a cancelled request.
        QCOMPARE(run.reported.constFirst().error, std::optional<QString>(QStringLiteral("Bad state: confirm cancelled")));
        // If the cancel had only failed the file and left its id in the batch, the confirm would
        // be sent now.
        fixture.fakeClock->advance(400); // past the batch's wait
        drainEvents();
        QCOMPARE(fixture.requestCount("POST", kConfirmPath), 0);
        QTRY_COMPARE(fixture.uploadData()["documents"]["doc_1"]["state"].get<std::string>(), std::string("aborted"));
    }

    // The ids passed in were never announced by this service, yet they are sent for abort. 1200
    // ids make calls of 500, 500 and 200, compared by size because their order does not matter.
    void cancelAbortsInCallsOfFiveHundred()
    {
        UploadFixture fixture;
        auto service = fixture.service();
        QStringList ids;
        for (int i = 0; i < 1200; ++i)
            ids << QStringLiteral("doc_x%1").arg(i);
        waitForTask(service->cancelAll(ids));
        QTRY_COMPARE(fixture.requestCount("POST", kAbortBatchPath), 3);
        QList<int> sizes;
        for (const auto &call : fixture.standin->requests("POST", kAbortBatchPath))
            sizes << int(call.json()["docIds"].size());
        std::sort(sizes.begin(), sizes.end(), std::greater<>());
        QCOMPARE(sizes, (QList<int>{500, 500, 200}));
    }

    void failedAnnounceReportsEveryFile()
    {
        UploadFixture fixture;
        // Without a count the fault hits one request, which is enough here because two files fit
        // in a single announcement.
        fixture.standin->faults().failWith("POST", kInitPath, 500);
        const QString a = fixture.makeFile(QStringLiteral("a.txt"), 10);
        const QString b = fixture.makeFile(QStringLiteral("b.txt"), 10);
        auto service = fixture.service();
        const Run run = uploadAll(*service, {UploadGroup{std::nullopt, {a, b}, {"", ""}}});
        QCOMPARE(run.failure, QStringLiteral("The service answered with an error (status 500)."));
        QCOMPARE(run.reported.size(), 2);
        // The files carry the same text as the run's own failure, so a caller that listens only to
        // the callback still learns the reason.
        QCOMPARE(run.reported[1].error, std::optional<QString>(run.failure));
        QCOMPARE(fixture.requestCount("PUT", kStoragePath), 0);
    }

    void everyGroupIsWorkedThrough_data()
    {
        QTest::addColumn<int>("failures"); // announcements that fail, from the first
        QTest::newRow("all fail") << int(standin::FaultSwitches::kAlways);
        QTest::newRow("first four fail") << 4;
    }
    // A failed group must not stop the later ones. Six groups of two files are used, so more
    // groups follow after the first four announcements have failed.
    void everyGroupIsWorkedThrough()
    {
        QFETCH(int, failures);
        UploadFixture fixture;
        fixture.standin->faults().failWith("POST", kInitPath, 500, {}, failures);
        QList<UploadGroup> groups;
        QStringList paths;
        for (int g = 0; g < 6; ++g) {
            const QString folder = QStringLiteral("folder%1").arg(g);
            UploadGroup group{folder, {}, {}};
            for (int i = 0; i < 2; ++i) {
                // The file names repeat in each group; the folder keeps the paths distinct, which
                // resultFor depends on.
                group.files << fixture.makeFile(QStringLiteral("f%1.txt").arg(i), 10, g * 2 + i, folder);
                group.mimeTypes << QStringLiteral("text/plain");
            }
            paths << group.files;
            groups << group;
        }
        auto service = fixture.service();
        Run run;
        auto running = runGroups(*service, groups, &run);
        QTRY_VERIFY(run.ended);
        // The run as a whole fails even in the row where the last two groups are stored.
        QCOMPARE(run.failure, QStringLiteral("The service answered with an error (status 500)."));
        // Every group was announced and every file gets its result.
        QCOMPARE(fixture.requestCount("POST", kInitPath), 6);
        QTRY_COMPARE(run.reported.size(), paths.size());
        // Paths were added group by group, two each, so index 8 is the first file of the fifth
        // group (4 x 2 = 8). With four failures, indexes 0 to 7 fail and 8 to 11 succeed.
        for (int at = 0; at < paths.size(); ++at) {
            const UploadFileResult *result = resultFor(run, paths[at]);
            QVERIFY2(result, qPrintable(paths[at]));
            // The four groups announced first fail; the rest are stored.
            const bool announced = failures != standin::FaultSwitches::kAlways && at >= 8;
            QCOMPARE(result->success, announced);
            if (!announced)
                QCOMPARE(result->error, std::optional<QString>(run.failure));
        }
    }

    // 250 files make five slices of 50, one more than may be announced at once, so the fifth has
    // to wait for an answer.
    void fourAnnouncementsAtOnceWithinAGroup()
    {
        UploadFixture fixture;
        // The delay keeps the first four announcements unanswered while their number is checked;
        // with quick answers the fifth could already have gone out.
        fixture.standin->faults().delay("POST", kInitPath, 1000, standin::FaultSwitches::kAlways);
        UploadGroup group;
        for (int i = 0; i < 250; ++i) {
            group.files << fixture.makeFile(QStringLiteral("f%1.txt").arg(i, 3, 10, QLatin1Char('0')), 10, i);
            group.mimeTypes << QStringLiteral("text/plain");
        }
        auto service = fixture.service();
        Run run;
        auto running = runGroups(*service, {group}, &run);
        QTRY_COMPARE(fixture.requestCount("POST", kInitPath), 4);
        drainEvents(); // the first answers are still on their way
        QCOMPARE(fixture.requestCount("POST", kInitPath), 4);
        // The announcements alone need two rounds of a second each before the last files can be
        // sent, so the usual five-second wait is extended.
        QTRY_VERIFY_WITH_TIMEOUT(run.ended, 10000);
        QCOMPARE(fixture.requestCount("POST", kInitPath), 5);
        QCOMPARE(run.results.size(), 250);
    }

    // Both ways of finishing a document are covered: the completion of a multipart upload and the
    // confirmation of a single one.
    void cancelSparesDocumentsBeingCompleted_data()
    {
        QTest::addColumn<bool>("multipart");
        QTest::addColumn<QString>("finishPath");
        QTest::newRow("multipart completion") << true << kCompletePath;
        QTest::newRow("single confirmation") << false << kConfirmPath;
    }
    void cancelSparesDocumentsBeingCompleted()
    {
        QFETCH(bool, multipart);
        QFETCH(QString, finishPath);
        UploadFixture fixture;
        // At this setting 2 MiB goes in parts and 1000 bytes go as a single PUT, so the size alone
        // selects the finishing call.
        fixture.setMultipart(MiB, MiB);
        const QString path = fixture.makeFile(QStringLiteral("a.bin"), multipart ? 2 * MiB : 1000);
        // The service stores the document at once and answers later.
        fixture.standin->faults().delay("POST", finishPath, 500);
        auto service = fixture.service();

        Run run;
        auto running = runGroups(*service, {UploadGroup{std::nullopt, {path}, {""}}}, &run);
        // The cancel has to fall between the arrival of the finishing request and its delayed
        // answer. From then on the service holds the document as stored, and an abort would
        // discard a finished upload.
        QTRY_COMPARE(fixture.requestCount("POST", finishPath), 1);
        waitForTask(service->cancelAll({QStringLiteral("doc_1")}));
        QTRY_VERIFY(run.ended);

        // Reported by the service's answer, and not aborted.
        QCOMPARE(run.reported.size(), 1);
        QVERIFY2(run.reported.constFirst().success, qPrintable(run.reported.constFirst().error.value_or(QString())));
        QCOMPARE(run.reported.constFirst().docId, std::optional<QString>(QStringLiteral("doc_1")));
        drainEvents();
        QCOMPARE(fixture.requestCount("POST", kAbortPath) + fixture.requestCount("POST", kAbortBatchPath), 0);
        QCOMPARE(fixture.uploadData()["documents"]["doc_1"]["state"].get<std::string>(), std::string("confirmed"));
    }

    void failedSliceAbortsTheSlicesTaken()
    {
        UploadFixture fixture;
        // One announcement fails. The 60 files form slices of 50 and 10 that may arrive in either
        // order, so it is open which of them is hit.
        fixture.standin->faults().failWith("POST", kInitPath, 500);
        UploadGroup group;
        for (int i = 0; i < 60; ++i) {
            group.files << fixture.makeFile(QStringLiteral("f%1.txt").arg(i), 10, i);
            group.mimeTypes << QString();
        }
        auto service = fixture.service();
        const Run run = uploadAll(*service, {group});
        QVERIFY(!run.failure.isEmpty());
        QCOMPARE(run.reported.size(), 60);
        // No file is sent although one slice was accepted: transfers of a group start only after
        // its announcements have succeeded.
        QCOMPARE(fixture.requestCount("PUT", kStoragePath), 0);
        // The slice the service took is aborted, not left announced.
        const auto &documents = fixture.uploadData()["documents"];
        QVERIFY(documents.size() == 10 || documents.size() == 50);
        QTRY_COMPARE(fixture.requestCount("POST", kAbortBatchPath), 1);
        QTRY_VERIFY(std::all_of(documents.begin(), documents.end(),
                                [](const Json &document) { return document["state"] == "aborted"; }));
    }

    void failedTransferIsAborted()
    {
        // Retry waits run on the fake clock, so the test steps through them without spending real
        // time.
        UploadFixture fixture(UploadFixture::ClockKind::Fake);
        fixture.setMultipart(MiB, MiB);
        const QString big = fixture.makeFile(QStringLiteral("big.bin"), 2 * MiB);
        const QString small = fixture.makeFile(QStringLiteral("small.bin"), 1000);
        // Three failures cover the first attempt at part 2 and two retries, after which the upload
        // gives up. With fewer, a retry would succeed and the file would be stored.
        fixture.standin->storage().failPart(QStringLiteral("upload-1"), 2, 500, 3);
        fixture.standin->faults().failWith("PUT", QStringLiteral("/storage/*key"), 401); // the first PUT: the small file
        // One file at a time, with the small one listed first, makes certain that the single 401
        // meets the small file and not a part of the big one.
        auto service = fixture.service(1);

        Run run;
        auto running = runGroups(*service, {UploadGroup{std::nullopt, {small, big}, {"", ""}}}, &run);
        // The waits before the two retries are 1000 and then 2000 ms. Each step is taken once a
        // timer is pending, since advancing earlier would move the clock before the wait had
        // begun.
        fixture.advanceWhenWaiting(1000);
        fixture.advanceWhenWaiting(2000);
        QTRY_VERIFY(run.ended);
        // The 401 was set for one PUT only, so a retry would have succeeded. That it is reported
        // shows this status is not retried.
        QCOMPARE(resultFor(run, small)->error,
                 std::optional<QString>(QStringLiteral("The service answered with an error (status 401).")));
        QCOMPARE(resultFor(run, big)->error,
                 std::optional<QString>(QStringLiteral("The service answered with an error (status 500).")));
        QStringList aborted;
        // A failed transfer aborts its own document in a call of its own, unlike a cancel, which
        // collects ids into a batch call.
        for (const auto &call : fixture.standin->requests("POST", kAbortPath))
            aborted << QString::fromStdString(call.json()["docId"].get<std::string>());
        aborted.sort();
        QCOMPARE(aborted, (QStringList{"doc_1", "doc_2"}));
    }

    void badInputFailsBeforeAnyRequest()
    {
        UploadFixture fixture;
        const QString a = fixture.makeFile(QStringLiteral("a.txt"), 10);
        const QString gone = QFileInfo(a).dir().filePath(QStringLiteral("gone.txt"));
        auto service = fixture.service();
        // Three files against two MIME types cannot be paired by index. The mismatch is thrown to
        // the caller before anything is announced, so there is nothing to abort.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 waitForTask(service->uploadBatch({a, a, a}, std::nullopt, {"", ""})));
        QCOMPARE(fixture.standin->requests().size(), 0);

        // A file that cannot be read fails alone.
        Run run;
        // Here the lists match, but one path does not exist. That file gets its own error and is
        // left out of the announcement, while the other is uploaded as usual.
        waitForTask(runGroups(*service, {UploadGroup{std::nullopt, {gone, a}, {"", ""}}}, &run));
        QCOMPARE(resultFor(run, gone)->error, std::optional<QString>(QStringLiteral("Cannot read gone.txt")));
        QVERIFY(resultFor(run, a)->success);
        QCOMPARE(fixture.standin->requests("POST", kInitPath).first().json()["files"].size(), size_t(1));
    }
};

// The moc file is included at the end because a class with Q_OBJECT defined in a .cpp needs its
// generated code in the same translation unit, after the class.
KESTRUM_REGISTER_TEST(TestUploadService)
#include "tst_upload_service.moc"
