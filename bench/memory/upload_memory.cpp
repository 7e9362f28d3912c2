// A 1 GiB file uploaded in parts and cancelled halfway, against the
// stand-in running as a program of its own (so this process holds only the
// client): prints the peak resident memory of this process, and what the
// storage saw after the cancel (no completion, no confirmation, the
// announced document aborted).
//
//   ./build/ci/bin/upload_memory [path to kestrum-standin]

#include "core/container.h"
#include "harness/api_test_env.h"
#include "resident_memory.h"
#include "upload/upload_service.h"
#include "upload/upload_service_factory.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

using namespace kestrum;

namespace {

constexpr qint64 kFileBytes = 1024ll * 1024 * 1024;

using bench::peakResidentKb;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString program = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                     : QCoreApplication::applicationDirPath() + QStringLiteral("/kestrum-standin");
    QProcess standin;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The counts printed at the end are taken from the child's log on stderr, so its debug
    // category has to be switched on here.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kestrum.standin.debug=true"));
    standin.setProcessEnvironment(environment);
    // Port 0 lets the system pick a free port; the real address is then read from the child's
    // "listening on" line.
    standin.start(program, {QStringLiteral("--port"), QStringLiteral("0")});
    if (!standin.waitForStarted(10000)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
        return 1;
    }
    QString base;
    // Up to 100 waits of 100 ms, so about ten seconds at most for the address to appear.
    for (int i = 0; i < 100 && base.isEmpty(); ++i) {
        standin.waitForReadyRead(100);
        const auto match = QRegularExpression(QStringLiteral("listening on (\\S+)")).match(QString::fromUtf8(standin.readAllStandardOutput()));
        if (match.hasMatch())
            base = match.captured(1);
    }
    if (base.isEmpty()) {
        std::fprintf(stderr, "the stand-in did not say where it listens\n");
        return 1;
    }

    testing::ApiTestEnv env;
    QProcessEnvironment addresses;
    addresses.insert(QStringLiteral("KESTRUM_API_BASE"), base);
    addresses.insert(QStringLiteral("KESTRUM_WEB_BASE"), base);
    addresses.insert(QStringLiteral("KESTRUM_STORAGE_BASE"), base + QStringLiteral("/storage"));
    // Set before the upload service is created from this container below.
    env.container().setEnv(env.container().env().withOverrides(addresses));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.bin"));
    {
        // resize() sets the length without passing 1 GiB through this process, which would
        // otherwise raise the peak being measured. The inner scope closes the file before the
        // upload opens it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(kFileBytes)) {
            std::fprintf(stderr, "cannot make the 1 GiB file\n");
            return 1;
        }
    }

    const long before = bench::residentKb();
    auto service = upload::DesktopUploadServiceFactory::create(env.container());
    bool cancelled = false;
    qint64 sentAtCancel = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    // The progress callback holds references to locals of main, so these must stay alive until the
    // run has ended.
    auto running = service->uploadBatch(
        {path}, std::nullopt, {QStringLiteral("application/octet-stream")}, {},
        [&](const QString &, qint64 sent, qint64 total) {
            // True from the first report at half or more: with a total of 1073741824 bytes, once
            // sent reaches 536870912 (512 MiB). The flag keeps later reports from cancelling again
            // or changing sentAtCancel.
            if (!cancelled && sent * 2 >= total) {
                cancelled = true;
                sentAtCancel = sent;
                // Queued, so that the cancel runs from the event loop and not inside the upload's
                // own progress call; the waitFor below runs that loop.
                QMetaObject::invokeMethod(
                    &app, [&] { QCoro::waitFor(service->cancelAll({})); }, Qt::QueuedConnection);
            }
        });
    QList<upload::UploadFileResult> results;
    try {
        // Rethrows what the task threw; results then stays empty and the report goes on.
        results = QCoro::waitFor(std::move(running));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "the run failed: %s\n", error.what());
    }
    // Let the abort reach the storage.
    QElapsedTimer settle;
    settle.start();
    // The batch can end before its last requests have gone out, so events are handled for two more
    // seconds while the child is still up.
    while (settle.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    standin.terminate();
    standin.waitForFinished(5000);
    // Read once the child has been told to stop and waited for, so the log also holds its last
    // lines.
    const QString log = QString::fromUtf8(standin.readAllStandardError());
    const auto count = [&](const QString &pattern) { return int(log.count(QRegularExpression(pattern))); };

    std::printf("file: %lld MiB, cancelled at %lld MiB sent, after %.1f s\n", kFileBytes >> 20, sentAtCancel >> 20,
                double(elapsed.elapsed()) / 1000.0);
    std::printf("resident memory: %ld MiB before the upload, peak %ld MiB\n", before / 1024, peakResidentKb() / 1024);
    // Only a single failed result counts as not stored; an empty list and a success share the
    // other wording.
    std::printf("result: %s\n", results.size() == 1 && !results.first().success
                                    ? qPrintable(QStringLiteral("not stored (") + results.first().error.value_or(QString()) + u')')
                                    : "stored or missing");
    std::printf("storage saw: %d part uploads, %d completions, %d confirmations, %d aborts\n",
                count(QStringLiteral("\"PUT\" \"/storage/")), count(QStringLiteral("pre-signed-upload/complete\"")),
                count(QStringLiteral("confirm/batch\"")), count(QStringLiteral("pre-signed-upload/abort")));
    // Only set-up failures exit with 1; the upload's outcome and the counts are printed for the
    // reader and do not change the exit code.
    return 0;
}
