#include "upload/multipart_upload_runner.h"

#include "core/clock.h"
#include "core/completion.h"
#include "services/apis/network_failure.h"
#include "services/apis/request_cancelled.h"
#include "upload/file_range_device.h"
#include "upload/part_uploader.h"
#include "upload/upload_storage_client.h"
#include "upload/upload_api.h"
#include "upload/upload_log.h"
#include "upload/upload_state_error.h"

#include <QFileInfo>
#include <QHash>

#include <stdexcept>

namespace kestrum::upload {

namespace {

// Waits `ms` on `clock`, or less when `token` is cancelled meanwhile.
QCoro::Task<void> pause(core::Clock &clock, int ms, api::CancelToken token)
{
    std::unique_ptr<core::ClockTimer> timer = clock.createTimer();
    timer->setSingleShot(true);
    core::Completion<> over;
    QObject::connect(timer.get(), &core::ClockTimer::timeout, timer.get(), [over]() mutable { over.complete(); });
    const api::CancelToken::Subscription cancelled = token.onCancel([over]() mutable { over.complete(); });
    timer->start(ms);
    co_await over;
}

} // namespace

struct MultipartUploadRunner::Run {
    api::CancelToken token;
    QString localPath;
    V3Multipart item;
    ProgressCallback onProgress;
    QDateTime expiry;
    QHash<int, QString> urls;
    std::vector<std::optional<QString>> etags;
    QHash<int, qint64> sent;
    qint64 fileLength = 0;
    int nextPart = 1;
    std::exception_ptr failure;

    qint64 partStart(int n) const { return qint64(n - 1) * item.partSize; }
    qint64 partLength(int n) const
    {
        return std::max<qint64>(0, std::min(qint64(n) * item.partSize, fileLength) - partStart(n));
    }
};

MultipartUploadRunner::MultipartUploadRunner(UploadApi &api, UploadStorageClient &storage, core::Clock &clock)
    : m_api(api)
    , m_storage(storage)
    , m_clock(clock)
{
}

MultipartUploadRunner::~MultipartUploadRunner() = default;

QCoro::Task<void> MultipartUploadRunner::run(api::CancelToken token, QString localPath, V3Multipart item,
                                             ProgressCallback onProgress, std::function<void()> onCompleting)
{
    auto run = std::make_shared<Run>();
    run->token = token;
    run->localPath = std::move(localPath);
    run->item = std::move(item);
    run->onProgress = std::move(onProgress);
    run->expiry = run->item.expiresAt.toQDateTime();
    for (const V3Part &part : run->item.parts)
        run->urls.insert(part.partNumber, part.preSignedUrl);
    run->etags.resize(size_t(std::max(0, run->item.partCount)));
    run->fileLength = QFileInfo(run->localPath).size();

    const int workers = std::min(run->item.partCount, kWorkers);
    std::vector<QCoro::Task<void>> running;
    for (int i = 0; i < workers; ++i)
        running.push_back(worker(run));
    for (QCoro::Task<void> &task : running)
        co_await task;

    if (run->token.isCancelled())
        throw api::RequestCancelled();
    if (run->failure)
        std::rethrow_exception(run->failure);

    QList<PartETag> parts;
    for (int n = 1; n <= run->item.partCount; ++n) {
        const std::optional<QString> &etag = run->etags[size_t(n - 1)];
        if (!etag)
            throw UploadStateError(QStringLiteral("Missing ETag for part %1").arg(n));
        parts.append(PartETag{n, *etag});
    }
    if (onCompleting)
        onCompleting();
    auto completing = m_api.complete(run->item.docId, parts);
    co_await std::move(completing);
}

QCoro::Task<void> MultipartUploadRunner::worker(std::shared_ptr<Run> run)
{
    try {
        while (run->nextPart <= run->item.partCount && !run->failure) {
            if (run->token.isCancelled())
                throw api::RequestCancelled();
            const int n = run->nextPart++;
            auto sending = uploadPartWithRetry(run, n);
            const QString etag = co_await std::move(sending);
            run->etags[size_t(n - 1)] = etag;
            run->sent[n] = run->partLength(n);
            emitProgress(*run);
        }
    } catch (...) {
        if (!run->failure)
            run->failure = std::current_exception();
    }
}

QCoro::Task<QString> MultipartUploadRunner::uploadPartWithRetry(std::shared_ptr<Run> run, int n)
{
    for (int attempt = 1;; ++attempt) {
        if (run->token.isCancelled())
            throw api::RequestCancelled();
        if (!run->expiry.isValid() || run->expiry.addSecs(-kRenewMarginSecs) < m_clock.now()) {
            auto renewing = refresh(run, n); // a failure here fails the part without retry
            co_await std::move(renewing);
        }

        const qint64 length = run->partLength(n);
        if (length <= 0)
            throw std::runtime_error(QStringLiteral("%1 is shorter than announced.")
                                         .arg(QFileInfo(run->localPath).fileName())
                                         .toStdString());
        auto body = std::make_unique<FileRangeDevice>(run->localPath, run->partStart(n), length);
        if (!body->open(QIODevice::ReadOnly))
            throw std::runtime_error(body->errorString().toStdString());
        const QString url = run->urls.value(n);
        if (url.isEmpty())
            throw UploadStateError(QStringLiteral("No upload address for part %1").arg(n));

        std::exception_ptr failure;
        int status = 0;
        try {
            std::weak_ptr<Run> weak = run;
            auto sending = putPartToS3(
                std::move(body), run->token,
                [weak, n](qint64 sent, qint64) {
                    if (auto self = weak.lock()) {
                        self->sent[n] = sent;
                        emitProgress(*self);
                    }
                },
                m_storage, QUrl(url));
            co_return co_await std::move(sending);
        } catch (const api::NetworkFailure &networkFailure) {
            failure = std::current_exception();
            status = networkFailure.kind() == api::NetworkFailure::Kind::BadResponse ? networkFailure.statusCode() : 0;
        }
        // Anything else (no ETag, cancellation, ...) has left already.
        qCInfo(lcUpload) << "part" << n << "attempt" << attempt << "failed"
                         << (status ? QString::number(status) : QStringLiteral("without answer"));
        if (status == 403) {
            try {
                auto renewing = refresh(run, n);
                co_await std::move(renewing);
            } catch (...) {
                // The next attempt finds out whether the old address still works.
            }
        }
        if (attempt >= kAttempts)
            std::rethrow_exception(failure);
        auto waiting = pause(m_clock, 1000 << (attempt - 1), run->token);
        co_await std::move(waiting);
    }
}

QCoro::Task<void> MultipartUploadRunner::refresh(std::shared_ptr<Run> run, int n)
{
    QList<int> numbers{n};
    auto renewing = m_api.refreshParts(run->item.docId, std::move(numbers));
    const RefreshPartsResult renewed = co_await std::move(renewing);
    for (const V3Part &part : renewed.parts)
        run->urls.insert(part.partNumber, part.preSignedUrl);
    run->expiry = renewed.expiresAt.toQDateTime();
}

void MultipartUploadRunner::emitProgress(const Run &run)
{
    if (!run.onProgress)
        return;
    qint64 sum = 0;
    for (qint64 bytes : run.sent)
        sum += bytes;
    run.onProgress(PartProgress{sum, run.fileLength});
}

} // namespace kestrum::upload
