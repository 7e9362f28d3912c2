#pragma once

// What the upload tests share: the stand-in with the profile pointed at it,
// a container signed in to a workspace (optionally on a fake clock),
// generated files in a temporary folder, and the pieces of an upload
// service built over them.

#include "core/clock.h"
#include "core/container.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/fake_clock.h"
#include "harness/wait_for_task.h"
#include "upload/desktop_multipart_upload_runner.h"
#include "upload/upload_api.h"
#include "upload/upload_service.h"
#include "upload/upload_storage_client.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <memory>

namespace kestrum::testing {

class UploadFixture {
public:
    enum class ClockKind { System, Fake };

    explicit UploadFixture(ClockKind clockKind = ClockKind::System)
        : env(ApiTestEnv::Options{.fakeClock = clockKind == ClockKind::Fake, .now = QDateTime::currentDateTimeUtc()})
        , standin(&env.standin())
        , container(env.container())
        , fakeClock(env.fakeClock())
    {
        if (fakeClock) {
            // The storage judges expiry on the same clock as the client.
            standin->storage().setNow([clock = fakeClock] { return clock->now().toSecsSinceEpoch(); });
        }
        api = std::make_shared<upload::UploadApi>(container);
        storage = std::make_shared<upload::UploadStorageClient>();
        runner = std::make_shared<upload::DesktopMultipartUploadRunner>(*api, *storage, container.clock());
    }

    std::unique_ptr<upload::UploadService> service(int fileConcurrency = 6)
    {
        return std::make_unique<upload::UploadService>(api, runner, storage, fileConcurrency, container.clock());
    }

    standin::Json &uploadData() { return standin->data()[QStringLiteral("upload")]; }
    // Files from this size go in parts of `partSize`.
    void setMultipart(qint64 threshold, qint64 partSize)
    {
        uploadData()["multipartThreshold"] = threshold;
        uploadData()["partSize"] = partSize;
    }

    // A file of `size` bytes of a pattern made from `seed`, in `subfolder`.
    QString makeFile(const QString &name, qint64 size, quint32 seed = 1, const QString &subfolder = {})
    {
        QDir dir(folder.path());
        if (!subfolder.isEmpty()) {
            dir.mkpath(subfolder);
            dir.cd(subfolder);
        }
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        QRandomGenerator random(seed);
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qint64 left = size; left > 0;) {
            const qint64 piece = std::min<qint64>(left, block.size());
            random.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            file.write(block.constData(), piece);
            left -= piece;
        }
        return path;
    }

    static QByteArray md5Of(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QCryptographicHash hash(QCryptographicHash::Md5);
        hash.addData(&file);
        return hash.result();
    }
    static QByteArray md5Of(const QByteArray &bytes)
    {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    }

    // Lets time pass on the fake clock once something waits on it.
    void advanceWhenWaiting(qint64 ms)
    {
        QTRY_VERIFY_WITH_TIMEOUT(fakeClock->activeTimers() > 0, 10000);
        fakeClock->advance(ms);
    }

    int requestCount(QByteArrayView method, const QString &pattern)
    {
        return int(standin->requests(method, pattern).size());
    }

    ApiTestEnv env;
    standin::Server *standin;
    core::Container &container;
    FakeClock *fakeClock = nullptr;
    QTemporaryDir folder;
    std::shared_ptr<upload::UploadApi> api;
    std::shared_ptr<upload::UploadStorageClient> storage;
    std::shared_ptr<upload::MultipartUploadRunner> runner;
};

inline constexpr qint64 MiB = 1024 * 1024;

inline const QString kInitPath = QStringLiteral("/v3/documents/pre-signed-upload");
inline const QString kPartsPath = QStringLiteral("/v3/documents/pre-signed-upload/parts");
inline const QString kCompletePath = QStringLiteral("/v3/documents/pre-signed-upload/complete");
inline const QString kConfirmPath = QStringLiteral("/v3/documents/pre-signed-upload/confirm/batch");
inline const QString kAbortPath = QStringLiteral("/v3/documents/pre-signed-upload/abort");
inline const QString kAbortBatchPath = QStringLiteral("/v3/documents/pre-signed-upload/abort/batch");
inline const QString kStoragePath = QStringLiteral("/storage/*key");

} // namespace kestrum::testing
