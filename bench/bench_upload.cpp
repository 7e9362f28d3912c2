// Upload throughput to the stand-in program's storage (the stand-in runs
// as a program of its own, as the service does, so this process holds only
// the client): the whole pipeline (announce, transfer, confirm or complete)
// beside a curl PUT of the same bytes from the same file to the same
// stand-in program, in paired rounds (curl, then the pipeline, five times).
// Each pipeline run reports its median time, the median curl PUT of its
// rounds ("curl_put_ms") and "vs_curl_put": the curl PUT's median time over
// the pipeline's (1.0: as fast).
//
//   ./build/ci/bin/bench_upload [--benchmark_filter=...]
//
// Each configuration starts a stand-in of its own with the fixtures' upload
// settings changed (the file whole, or in parts of 8 or 16 MiB), so the
// stored uploads go with it. The upload calls need a member of a
// workspace: the program signs in as the tests do.
//
// Where the time goes: a single upload is the announcement (a few ms), one
// PUT, then the confirmation, which the batcher sends 300 ms after the last
// finished upload of a quiet spell; the upload's result waits for it (a
// single upload is stored once it is confirmed), so those 300 ms stay on
// its path. The single configuration therefore also times the storage
// client's own PUT of the same file to the same address as curl's, in the
// same rounds ("client_put_ms", "client_vs_curl_put"). A multipart upload
// sends four parts at once over four connections and is completed at once,
// without the batcher.

#include "core/container.h"
#include "harness/api_test_env.h"
#include "standin/fixtures_dir.h"
#include "standin/object_storage.h"
#include "upload/desktop_multipart_upload_runner.h"
#include "upload/file_range_device.h"
#include "upload/upload_api.h"
#include "upload/upload_service.h"
#include "upload/upload_state_error.h"
#include "upload/upload_storage_client.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

using namespace kestrum;

namespace {

constexpr qint64 kFileBytes = 64ll * 1024 * 1024;

QString standinProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kestrum-standin");
}

// The stand-in program with the committed fixtures, its upload settings
// changed: files of `partBytes` or more go in parts of that size (0: every
// file whole).
class StandinProgram {
public:
    explicit StandinProgram(qint64 partBytes)
    {
        const QDir committed(standin::defaultFixturesDirectory());
        for (const QString &name : committed.entryList({QStringLiteral("*.json")}, QDir::Files))
            QFile::copy(committed.filePath(name), m_fixtures.filePath(name));
        QFile settings(m_fixtures.filePath(QStringLiteral("upload.json")));
        settings.open(QIODevice::ReadOnly);
        QJsonObject upload = QJsonDocument::fromJson(settings.readAll()).object();
        settings.close();
        upload[QStringLiteral("multipartThreshold")] = double(partBytes == 0 ? kFileBytes + 1 : partBytes);
        upload[QStringLiteral("partSize")] = double(partBytes == 0 ? kFileBytes : partBytes);
        settings.remove();
        settings.open(QIODevice::WriteOnly);
        settings.write(QJsonDocument(upload).toJson());
        settings.close();

        m_process.start(standinProgram(), {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--pace"),
                                           QStringLiteral("0"), QStringLiteral("--fixtures"), m_fixtures.path()});
        if (!m_process.waitForStarted(10000))
            return;
        QByteArray said;
        for (int i = 0; i < 100 && m_base.isEmpty(); ++i) {
            m_process.waitForReadyRead(100);
            said += m_process.readAllStandardOutput();
            const auto match = QRegularExpression(QStringLiteral("listening on (\\S+)")).match(QString::fromUtf8(said));
            if (match.hasMatch())
                m_base = match.captured(1);
        }
    }
    ~StandinProgram()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

    // Its address; empty when it did not start.
    QString base() const { return m_base; }

private:
    QTemporaryDir m_fixtures;
    QProcess m_process;
    QString m_base;
};

struct Setup {
    testing::ApiTestEnv env; // a container signed in to a workspace (pointed at each program in turn)
    core::Container &container = env.container();
    QTemporaryDir folder;
    QString file;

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
    }

    void pointAt(const QString &base)
    {
        QProcessEnvironment addresses;
        addresses.insert(QStringLiteral("KESTRUM_API_BASE"), base);
        addresses.insert(QStringLiteral("KESTRUM_WEB_BASE"), base);
        addresses.insert(QStringLiteral("KESTRUM_STORAGE_BASE"), base + QStringLiteral("/storage"));
        container.setEnv(container.env().withOverrides(addresses));
    }
};

Setup *setup = nullptr;

// One upload of the file through a new pipeline: empty when it was stored,
// else what went wrong. Never throws.
QCoro::Task<QString> uploadOnce(upload::UploadService &service)
{
    try {
        QStringList files{setup->file};
        QStringList types{QStringLiteral("application/octet-stream")};
        auto run = service.uploadBatch(std::move(files), std::nullopt, std::move(types));
        const QList<upload::UploadFileResult> results = co_await std::move(run);
        if (results.size() == 1 && results.first().success)
            co_return QString();
        co_return results.isEmpty() ? QStringLiteral("no result")
                                    : results.first().error.value_or(QStringLiteral("not stored"));
    } catch (...) {
        co_return upload::failureText(std::current_exception());
    }
}

// One curl PUT of the file to the stand-in's storage (always the same
// object, so the program keeps one copy): curl's own total time in
// seconds, or a negative value when it failed.
double curlPutSeconds(const QString &base)
{
    const QString url = base + standin::ObjectStorage::signedPath(QStringLiteral("plain.bin"), 4102444800);
    QProcess curl;
    // No "Expect: 100-continue": the pipeline's PUT sends its body at once.
    curl.start(QStringLiteral("curl"), {QStringLiteral("-sS"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                                        QStringLiteral("-w"), QStringLiteral("%{http_code} %{time_total}"),
                                        QStringLiteral("-H"), QStringLiteral("Expect:"), QStringLiteral("-H"),
                                        QStringLiteral("Content-Type: application/octet-stream"),
                                        QStringLiteral("-T"), setup->file, url});
    if (!curl.waitForFinished(60000) || curl.exitCode() != 0)
        return -1;
    const QList<QByteArray> said = curl.readAllStandardOutput().split(' ');
    if (said.size() != 2 || !said.first().startsWith('2'))
        return -1;
    return said.last().toDouble();
}

// One PUT of the file by the upload's storage client to the address curl
// sends to: its time in seconds, or a negative value when it failed.
double clientPutSeconds(upload::UploadStorageClient &storage, const QString &base)
{
    const QUrl url(base + standin::ObjectStorage::signedPath(QStringLiteral("plain.bin"), 4102444800));
    auto body = std::make_unique<upload::FileRangeDevice>(setup->file, 0, kFileBytes);
    if (!body->open(QIODevice::ReadOnly))
        return -1;
    QElapsedTimer elapsed;
    elapsed.start();
    auto put = [&]() -> QCoro::Task<bool> {
        try {
            auto transfer = storage.put(url, std::move(body), QByteArrayLiteral("application/octet-stream"), {});
            co_await std::move(transfer);
            co_return true;
        } catch (...) {
            co_return false;
        }
    };
    if (!QCoro::waitFor(put()))
        return -1;
    return double(elapsed.nsecsElapsed()) / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// range(0): the part size in MiB; 0 sends the file whole (one PUT, then the
// batched confirmation with its 300 ms quiet spell).
void BM_Pipeline(benchmark::State &state)
{
    StandinProgram program(state.range(0) * 1024 * 1024);
    if (program.base().isEmpty()) {
        state.SkipWithError("the stand-in program did not start");
        return;
    }
    setup->pointAt(program.base());
    core::Container &container = setup->container;
    auto api = std::make_shared<upload::UploadApi>(container);
    auto storage = std::make_shared<upload::UploadStorageClient>();
    auto runner = std::make_shared<upload::DesktopMultipartUploadRunner>(*api, *storage, container.clock());
    upload::UploadService service(api, runner, storage, 6, container.clock());

    std::vector<double> pipeline;
    std::vector<double> curl;
    std::vector<double> client;
    const bool whole = state.range(0) == 0;
    for (auto _ : state) {
        const double put = curlPutSeconds(program.base());
        if (put < 0) {
            state.SkipWithError("the curl PUT failed");
            break;
        }
        curl.push_back(put);
        if (whole) {
            const double own = clientPutSeconds(*storage, program.base());
            if (own < 0) {
                state.SkipWithError("the storage client's PUT failed");
                break;
            }
            client.push_back(own);
        }
        QElapsedTimer elapsed;
        elapsed.start();
        const QString problem = QCoro::waitFor(uploadOnce(service));
        const double took = double(elapsed.nsecsElapsed()) / 1e9;
        if (!problem.isEmpty()) {
            static std::string message;
            message = "upload failed: " + problem.toStdString();
            state.SkipWithError(message.c_str());
            break;
        }
        pipeline.push_back(took);
        state.SetIterationTime(took);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kFileBytes);
    if (!pipeline.empty()) {
        state.counters["median_ms"] = median(pipeline) * 1000;
        state.counters["curl_put_ms"] = median(curl) * 1000;
        state.counters["vs_curl_put"] = median(curl) / median(pipeline);
    }
    if (!client.empty()) {
        state.counters["client_put_ms"] = median(client) * 1000;
        state.counters["client_vs_curl_put"] = median(curl) / median(client);
    }
}
BENCHMARK(BM_Pipeline)->Arg(0)->Arg(8)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty()) {
        std::fprintf(stderr, "bench_upload: its yardstick is a curl PUT, and curl is not installed\n");
        return 1;
    }
    Setup shared;
    setup = &shared;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setup = nullptr;
    return 0;
}
