// Upload throughput to the loopback stand-in storage: the whole pipeline
// (announce, transfer, confirm or complete) against one plain PUT of the
// same bytes from the same file. Each pipeline run reports its rate and
// "vs_plain_put", its throughput as a share of the plain PUT's (1.0: as fast).
//
//   ./build/dev/bin/bench_upload
//
// The stand-in serves from a thread of its own, so the client's event loop
// and the storage's do not take turns; the ratio is what counts, not the
// absolute rate. The upload calls need a member of a workspace: the program
// signs in as the tests do.
//
// Where the time goes: a single upload is the announcement (a few ms), one
// PUT as fast as the plain one, then the confirmation, which the batcher
// sends 300 ms after the last finished upload of a quiet spell; those
// 300 ms are most of what it lags behind the plain PUT. A multipart upload
// sends four parts at once over four connections, and the storage keeps
// the completed object as its parts, so it may outrun the single PUT.

#include "core/container.h"
#include "harness/api_test_env.h"
#include "standin/server.h"
#include "upload/desktop_multipart_upload_runner.h"
#include "upload/upload_api.h"
#include "upload/upload_service.h"
#include "upload/upload_state_error.h"
#include "upload/upload_storage_client.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <string>

using namespace kestrum;

namespace {

constexpr qint64 kFileBytes = 64ll * 1024 * 1024;

struct Setup {
    testing::ApiTestEnv env; // the stand-in, and a container signed in to a workspace
    standin::Server &server = env.standin();
    core::Container &container = env.container();
    QTemporaryDir folder;
    QString file;
    std::shared_ptr<upload::UploadApi> api;
    std::shared_ptr<upload::UploadStorageClient> storage;
    std::shared_ptr<upload::MultipartUploadRunner> runner;
    std::unique_ptr<upload::UploadService> service;
    double plainBytesPerSecond = 0;

    Setup()
    {
        file = folder.filePath(QStringLiteral("bench.bin"));
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        QByteArray block(1 << 20, Qt::Uninitialized);
        QRandomGenerator random(42);
        for (qint64 written = 0; written < kFileBytes; written += block.size()) {
            random.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            out.write(block);
        }
        out.close();

        api = std::make_shared<upload::UploadApi>(container);
        storage = std::make_shared<upload::UploadStorageClient>();
        runner = std::make_shared<upload::DesktopMultipartUploadRunner>(*api, *storage, container.clock());
        service = std::make_unique<upload::UploadService>(api, runner, storage, 6, container.clock());
    }

    // Runs `change` on the stand-in's own thread and waits for it.
    template <class Change>
    void onServer(Change change)
    {
        QMetaObject::invokeMethod(&server, change, Qt::BlockingQueuedConnection);
    }

    void forgetUploads()
    {
        onServer([this] {
            server.storage().clear();
            server.data()[QStringLiteral("upload")]["documents"] = standin::Json::object();
            server.clearRequests();
        });
    }
};

Setup *setup = nullptr;

// One upload of the file through the pipeline: empty when it was stored,
// else what went wrong. Never throws.
QCoro::Task<QString> uploadOnce()
{
    try {
        QStringList files{setup->file};
        QStringList types{QStringLiteral("application/octet-stream")};
        auto run = setup->service->uploadBatch(std::move(files), std::nullopt, std::move(types));
        const QList<upload::UploadFileResult> results = co_await std::move(run);
        if (results.size() == 1 && results.first().success)
            co_return QString();
        co_return results.isEmpty() ? QStringLiteral("no result")
                                    : results.first().error.value_or(QStringLiteral("not stored"));
    } catch (...) {
        co_return upload::failureText(std::current_exception());
    }
}

// One plain PUT of the file to the stand-in storage: seconds taken, or a
// negative value when it failed.
double plainPutSeconds(QNetworkAccessManager &manager)
{
    const QUrl url = setup->server.url(standin::ObjectStorage::signedPath(QStringLiteral("plain.bin"), 4102444800));
    QFile body(setup->file);
    body.open(QIODevice::ReadOnly);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    QElapsedTimer elapsed;
    elapsed.start();
    QNetworkReply *reply = manager.put(request, &body);
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = double(elapsed.nsecsElapsed()) / 1e9;
    const bool ok = reply->error() == QNetworkReply::NoError;
    delete reply;
    setup->forgetUploads();
    return ok ? seconds : -1;
}

void BM_PlainPut(benchmark::State &state)
{
    QNetworkAccessManager manager;
    for (auto _ : state) {
        const double seconds = plainPutSeconds(manager);
        if (seconds < 0) {
            state.SkipWithError("plain PUT failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kFileBytes);
}
BENCHMARK(BM_PlainPut)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// range(0): the part size in MiB; 0 sends the file whole (one PUT, then the
// batched confirmation with its 300 ms quiet spell).
void BM_Pipeline(benchmark::State &state)
{
    const qint64 partBytes = state.range(0) * 1024 * 1024;
    setup->onServer([partBytes] {
        auto &config = setup->server.data()[QStringLiteral("upload")];
        config["multipartThreshold"] = partBytes == 0 ? kFileBytes + 1 : partBytes;
        config["partSize"] = partBytes == 0 ? kFileBytes : partBytes;
    });
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer elapsed;
        elapsed.start();
        const QString problem = QCoro::waitFor(uploadOnce());
        const double took = double(elapsed.nsecsElapsed()) / 1e9;
        setup->forgetUploads();
        if (!problem.isEmpty()) {
            static std::string message;
            message = "upload failed: " + problem.toStdString();
            state.SkipWithError(message.c_str());
            break;
        }
        seconds += took;
        state.SetIterationTime(took);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kFileBytes);
    if (seconds > 0 && setup->plainBytesPerSecond > 0)
        state.counters["vs_plain_put"] = (double(state.iterations()) * kFileBytes / seconds) / setup->plainBytesPerSecond;
}
BENCHMARK(BM_Pipeline)->Arg(0)->Arg(8)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The plain PUT's rate, measured before the benchmarks, for the ratios.
double measurePlainRate()
{
    QNetworkAccessManager manager;
    constexpr int kRounds = 3;
    double seconds = 0;
    for (int i = 0; i < kRounds; ++i)
        seconds += std::max(plainPutSeconds(manager), 1e-9);
    return double(kRounds) * kFileBytes / seconds;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Setup shared;
    setup = &shared;
    // The storage answers from its own thread, as a real one would from
    // its own machine.
    QThread storageThread;
    storageThread.start();
    shared.server.moveToThread(&storageThread);
    shared.plainBytesPerSecond = measurePlainRate();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QThread *mainThread = QThread::currentThread();
    shared.onServer([&shared, mainThread] { shared.server.moveToThread(mainThread); });
    storageThread.quit();
    storageThread.wait();
    setup = nullptr;
    return 0;
}
