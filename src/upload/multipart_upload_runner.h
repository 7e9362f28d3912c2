#pragma once

#include "services/apis/cancel_token.h"
#include "upload/upload_records.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>

namespace kestrum::core {
class Clock;
}

namespace kestrum::upload {

class UploadApi;
class UploadStorageClient;

// One progress report of a multipart upload.
struct PartProgress {
    qint64 sentBytes = 0;  // the sum over all parts of what was sent
    qint64 totalBytes = 0; // the file's length
};

// Uploads one file that the service chose to take in parts: four workers
// take the parts in ascending order, each part is read from the file piece
// by piece while it is sent, part addresses are renewed when less than ten
// minutes are left or the storage answers 403, a failed part is tried three
// times (after waits of 1 s and 2 s on the clock), and the upload is
// completed with every part's ETag. Once a part has failed for good, no
// worker starts another part: the upload cannot succeed any more.
//
// A runner keeps no state between uploads; one runner serves many files at
// once. It never aborts an upload: the upload service does that.
class MultipartUploadRunner {
public:
    static constexpr int kWorkers = 4;
    static constexpr int kAttempts = 3;
    static constexpr int kRenewMarginSecs = 10 * 60;

    using ProgressCallback = std::function<void(PartProgress)>;

    MultipartUploadRunner(UploadApi &api, UploadStorageClient &storage, core::Clock &clock);
    virtual ~MultipartUploadRunner();
    MultipartUploadRunner(const MultipartUploadRunner &) = delete;
    MultipartUploadRunner &operator=(const MultipartUploadRunner &) = delete;

    // Resolves when every part is stored and the upload is completed.
    // Throws RequestCancelled once `token` is cancelled (completion is then
    // not asked for), the first part failure, UploadStateError "Missing ETag
    // for part N", or the failure of the completion. `onCompleting` is
    // called right before the completion goes out; from then on the token
    // no longer stops the upload, and its outcome is the completion's.
    QCoro::Task<void> run(api::CancelToken token, QString localPath, V3Multipart item, ProgressCallback onProgress,
                          std::function<void()> onCompleting = {});

private:
    struct Run;
    QCoro::Task<void> worker(std::shared_ptr<Run> run);
    QCoro::Task<QString> uploadPartWithRetry(std::shared_ptr<Run> run, int partNumber);
    QCoro::Task<void> refresh(std::shared_ptr<Run> run, int partNumber);
    static void emitProgress(const Run &run);

    UploadApi &m_api;
    UploadStorageClient &m_storage;
    core::Clock &m_clock;
};

} // namespace kestrum::upload
