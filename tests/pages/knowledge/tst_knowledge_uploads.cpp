// The knowledge state's uploads against the stand-in: the rows of a batch
// and their counters, a run reporting every file, the estimate of the time
// left, and cancelling: every running transfer stops whether or not the
// service has named its document yet, and what the cancelled run still
// reports changes nothing.

#include "core/completion.h"
#include "core/container.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/upload_progress_manager.h"
#include "upload/upload_fixture.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// Exercises uploads at two levels. At the lower one a KnowledgeProvider is called directly: rows
// are created from file paths, then found again by path or id as results come in. At the upper one
// an UploadProgressManager starts a run given to it as a coroutine, hands it callbacks, and works
// out the time left from their fractions and the clock. HeldRunner replaces the real upload where
// a test must decide itself when progress arrives and when the run ends.
QStringList namesOf(const QStringList &files)
{
    QStringList names;
    for (const QString &file : files)
        names.append(file.section(u'/', -1));
    return names;
}

// A runner that hands its callbacks out and ends when told.
struct HeldRunner {
    KnowledgeUploadCallbacks callbacks;
    core::Completion<void> release;
    UploadProgressManager::Runner runner()
    {
        // The closure holds only a pointer to this struct, and a coroutine reads its captures
        // through the closure, so both have to outlive the run.
        return [this](KnowledgeUploadCallbacks given) -> QCoro::Task<void> {
            callbacks = std::move(given);
            co_await release;
        };
    }
};

} // namespace

class TestKnowledgeUploads : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsAndCounters()
    {
        UploadFixture f;
        KnowledgeProvider &knowledge = KnowledgeProvider::fileList(f.container);
        const QString a = f.makeFile(QStringLiteral("a.txt"), 10);
        const QString b = f.makeFile(QStringLiteral("b.pdf"), 20);
        knowledge.initializeUploadItems({a, b}, {QStringLiteral("a.txt"), QStringLiteral("b.pdf")});
        const QString c = f.makeFile(QStringLiteral("c.md"), 30);
        // The same path three times makes three rows. Their ids go on from the first batch as 2, 3
        // and 4, so an id can tell apart rows that share a path.
        knowledge.appendUploadItems({c, c, c}, {QStringLiteral("c.md"), QStringLiteral("c.md"), QStringLiteral("c.md")});
        const auto &rows = knowledge.state().uploadItems;
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows.at(2).id, 2);
        QCOMPARE(rows.at(4).id, 4);
        QCOMPARE(rows.at(1).fileSize, 20);
        QCOMPARE(knowledge.state().totalFiles, 5);

        knowledge.updateFileProgress(a, 0.5);
        // Completing lifts the progress from 0.5 to 1.0 by itself; no report of 1.0 is needed.
        knowledge.markFileComplete(a);
        knowledge.updateFileProgress(a, 0.2); // a finished row keeps its progress
        QCOMPARE(knowledge.state().uploadItems.at(0).progress, 1.0);
        knowledge.markFileFailed(b, QStringLiteral("Upload failed"));
        knowledge.markFileComplete(QStringLiteral("/nowhere")); // still counted
        QCOMPARE(knowledge.state().completedCount, 2);
        QCOMPARE(knowledge.state().failedCount, 1);
        knowledge.removeUploadItemById(1);
        QCOMPARE(knowledge.state().uploadItems.size(), 4);

        // Cancelling drops the rows still running and lowers the total.
        waitForTask(knowledge.cancelAndDeletePendingUploads());
        // Only the finished a.txt is left. The total falls from 5 to 2, by the three running c.md
        // rows; b.pdf, removed by id before, is not taken off it.
        QCOMPARE(knowledge.state().uploadItems.size(), 1);
        QCOMPARE(knowledge.state().totalFiles, 2);
        knowledge.resetUploadState();
        QCOMPARE(knowledge.state().uploadItems.size(), 0);
        QCOMPARE(knowledge.state().totalFiles, 0);
    }

    void aRunReportsEveryFile()
    {
        UploadFixture f;
        KnowledgeProvider &knowledge = KnowledgeProvider::fileList(f.container);
        const QStringList files{f.makeFile(QStringLiteral("one.txt"), 1000, 1), f.makeFile(QStringLiteral("two.pdf"), 3000, 2)};
        knowledge.initializeUploadItems(files, namesOf(files));
        QStringList done;
        QList<double> fractions;
        QString batchId;
        KnowledgeUploadCallbacks callbacks;
        // The callbacks write to locals by reference, which holds because waitForTask returns only
        // after the run has ended.
        callbacks.onFileDone = [&](const QString &path) { done.append(path); };
        callbacks.onProgress = [&](const QString &, double fraction) { fractions.append(fraction); };
        callbacks.onBatchId = [&](const QString &id) { batchId = id; };
        const auto answer = waitForTask(knowledge.uploadMultipleKnowledge(namesOf(files), files, std::nullopt, callbacks));
        QVERIFY(answer);
        QCOMPARE(answer->data.size(), 2);
        for (const auto &result : answer->data)
            QCOMPARE(result.status, QStringLiteral("allowed"));
        // The two transfers may finish in either order, so the paths are sorted first. This needs
        // `files` to be in sorted order already, with one.txt before two.pdf.
        done.sort();
        QCOMPARE(done, files);
        QVERIFY(!batchId.isEmpty());
        QVERIFY(!fractions.isEmpty());
        // A fraction stops at 0.99 at most: that a file is finished is told by onFileDone, not by
        // a progress of 1.0.
        for (const double fraction : fractions)
            QVERIFY(fraction >= 0.0 && fraction <= 0.99);
        for (const FileUploadItem &row : knowledge.state().uploadItems) {
            QVERIFY(row.docId && !row.docId->isEmpty());
            QVERIFY(row.knowledgeId && !row.knowledgeId->isEmpty());
        }
        QVERIFY(!knowledge.state().isUploading);

        // The service refuses to take the files: every file fails and so does the run.
        f.standin->faults().failWith("POST", kInitPath, 500);
        QStringList failed;
        KnowledgeUploadCallbacks failures;
        failures.onFileFailed = [&](const QString &path, const QString &) { failed.append(path); };
        const auto refused = waitForTask(knowledge.uploadMultipleKnowledge(namesOf(files), files, std::nullopt, failures));
        // A refused run gives an empty answer and leaves its error in the state.
        QVERIFY(!refused);
        QVERIFY(knowledge.state().uploadError);
        failed.sort();
        QCOMPARE(failed, files);
    }

    // From the second row on, each starts at the value shown before: 20 becomes 19, then 24, then
    // 10. A rise of 10 is held back and the estimate drops by one second instead, while a rise of
    // 5 and a fall are taken as computed.
    void nextEstimate_data()
    {
        QTest::addColumn<qint64>("current");
        QTest::addColumn<qint64>("computed");
        QTest::addColumn<qint64>("shown");
        // A current value of 0 means there is no estimate yet, so even this large rise is taken
        // whole.
        QTest::newRow("first computation taken") << qint64(0) << qint64(3600) << qint64(3600);
        QTest::newRow("a jump up counts down") << qint64(20) << qint64(30) << qint64(19);
        QTest::newRow("a rise of 5 taken") << qint64(19) << qint64(24) << qint64(24);
        QTest::newRow("a fall taken at once") << qint64(24) << qint64(10) << qint64(10);
    }
    void nextEstimate()
    {
        QFETCH(qint64, current);
        QFETCH(qint64, computed);
        QFETCH(qint64, shown);
        QCOMPARE(UploadProgressManager::nextEstimate(current, computed), shown);
    }

    // Zero reads as a time still unknown, though the estimate also returns to 0 once every file
    // has its result. 61 seconds split into 1 minute and a remainder of 1; minutes are the largest
    // unit, so 3600 gives 60 min 0 sec.
    void formatTimeLeft_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("estimating") << qint64(0) << QStringLiteral("Estimating...");
        QTest::newRow("seconds") << qint64(42) << QStringLiteral("42 sec left");
        QTest::newRow("minutes") << qint64(61) << QStringLiteral("1 min 1 sec left");
        QTest::newRow("the cap") << qint64(3600) << QStringLiteral("60 min 0 sec left");
    }
    void formatTimeLeft()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(UploadProgressManager::formatTimeLeft(seconds), text);
    }

    // 100 MB with 10 MB sent 5 s after the start: 2 MB/s, 45 s left; the
    // estimate ticks on the clock and stops when every file has its result.
    void estimateFollowsTheClock()
    {
        UploadFixture f(UploadFixture::ClockKind::Fake);
        KnowledgeProvider &knowledge = KnowledgeProvider::fileList(f.container);
        QTemporaryDir dir;
        const QString big = dir.filePath(QStringLiteral("big.bin"));
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(100'000'000)); // sparse
        file.close();
        HeldRunner held;
        int completed = 0;
        auto manager = std::make_shared<UploadProgressManager>(QStringList{big}, QStringList{QStringLiteral("big.bin")},
                                                               held.runner(), [&] { ++completed; }, knowledge,
                                                               f.container.clock());
        auto running = manager->initialize();
        // The callbacks reach `held` only when the runner begins, so nothing can be reported
        // before this.
        QTRY_VERIFY(held.callbacks.onProgress);
        f.fakeClock->advance(500);
        QCOMPARE(manager->estimatedSecondsLeft(), 0); // nothing sent yet
        held.callbacks.onProgress(big, 0.1);
        // With the first 500 ms this makes the 5 s, and the 90 MB still to send take 45 s at 2
        // MB/s.
        f.fakeClock->advance(4500);
        QCOMPARE(manager->estimatedSecondsLeft(), 45);
        QCOMPARE(UploadProgressManager::formatTimeLeft(manager->estimatedSecondsLeft()), QStringLiteral("45 sec left"));
        held.callbacks.onFileDone(big);
        QCOMPARE(completed, 1);
        QCOMPARE(manager->estimatedSecondsLeft(), 0);
        // Ends the held run; without it the wait on the next line would not finish.
        held.release.complete();
        waitForTask(std::move(running));
        QCOMPARE(completed, 1);
    }

    // The mend: the rows still running have no document id yet, and
    // cancelling still stops their transfers and aborts what was announced;
    // the cancelled files' late results count nowhere.
    void cancelStopsEveryRunningTransfer()
    {
        UploadFixture f;
        // 24 MiB lies above both sizes and 1 MiB below both, so a multipart and a single transfer
        // run side by side.
        f.setMultipart(8 * MiB, 4 * MiB);
        KnowledgeProvider &knowledge = KnowledgeProvider::fileList(f.container);
        const QStringList files{f.makeFile(QStringLiteral("big.bin"), 24 * MiB, 1),
                                f.makeFile(QStringLiteral("small.txt"), 1 * MiB, 2)};
        // Holding each storage PUT for 5 s keeps both transfers under way while the test cancels.
        f.standin->faults().delay("PUT", kStoragePath, 5000, standin::FaultSwitches::kAlways);
        int results = 0;
        auto manager = std::make_shared<UploadProgressManager>(
            files, namesOf(files),
            [&knowledge, files](KnowledgeUploadCallbacks callbacks) -> QCoro::Task<void> {
                co_await knowledge.uploadMultipleKnowledge(namesOf(files), files, std::nullopt, callbacks);
            },
            [&] { ++results; }, knowledge, f.container.clock());
        auto running = manager->initialize();
        // Cancelling earlier could catch a file before its transfer has started, which would show
        // nothing about stopping one.
        QTRY_VERIFY(f.requestCount("PUT", kStoragePath) >= 2);
        // The precondition of the test: transfers are running, yet no row has a document id to
        // cancel by.
        for (const FileUploadItem &row : knowledge.state().uploadItems)
            QVERIFY(!row.docId);

        waitForTask(manager->cancelAndDeletePendingUploads());
        QCOMPARE(knowledge.state().uploadItems.size(), 0);
        QCOMPARE(knowledge.state().totalFiles, 0);
        // The cancelled run still has to end, and the events it left have to be delivered, before
        // the counters can show that nothing was counted late.
        waitForTask(std::move(running));
        drainEvents();
        // Nothing the cancelled run reported afterwards counted.
        QCOMPARE(knowledge.state().completedCount, 0);
        QCOMPARE(knowledge.state().failedCount, 0);
        QCOMPARE(results, 0);
        QCOMPARE(f.requestCount("POST", kConfirmPath), 0);
        QCOMPARE(f.requestCount("POST", kCompletePath), 0);
        QTRY_VERIFY(f.requestCount("POST", kAbortBatchPath) >= 1);
        for (const auto &document : f.uploadData()["documents"])
            QCOMPARE(document["state"].get<std::string>(), std::string("aborted"));
    }
};

KESTRUM_REGISTER_TEST(TestKnowledgeUploads)
#include "tst_knowledge_uploads.moc"
