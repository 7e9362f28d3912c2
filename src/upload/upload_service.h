#pragma once

#include "upload/upload_file_result.h"
#include "upload/upload_group.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace kestrum::core {
class Clock;
}

namespace kestrum::upload {

class MultipartUploadRunner;
class UploadApi;
class UploadStorageClient;

// Uploads local files into the knowledge base. One run takes groups of
// files, each bound for one folder: it announces them to the service (at
// most 50 files per call, at most 4 calls at once per group and 4 groups at
// once), matches each answer to its file by name, sends each file whole or
// in parts with at most `fileConcurrency` files in transfer, confirms single
// uploads in batches and reports one UploadFileResult per file.
//
// Nothing is left behind: a document that was announced and is not stored
// in the end (cancelled, failed, or announced alongside a slice the service
// refused) is aborted, and every file gets its result, also when its group
// could not be announced.
class UploadService {
public:
    static constexpr int kPresignChunkSize = 50;
    static constexpr int kPresignConcurrency = 4;
    static constexpr int kAbortBatchSize = 500;

    using FileDone = std::function<void(const UploadFileResult &)>;
    using Progress = std::function<void(const QString &localPath, qint64 sentBytes, qint64 totalBytes)>;
    using BatchId = std::function<void(const QString &uploadBatchId)>;

    UploadService(std::shared_ptr<UploadApi> api, std::shared_ptr<MultipartUploadRunner> runner,
                  std::shared_ptr<UploadStorageClient> storage, int fileConcurrency, core::Clock &clock);
    // Cancels every live run (aborting what it announced) and reports
    // nothing more.
    ~UploadService();
    UploadService(const UploadService &) = delete;
    UploadService &operator=(const UploadService &) = delete;

    int fileConcurrency() const;

    // One group. Throws std::invalid_argument before any request when the
    // lists differ in length.
    QCoro::Task<QList<UploadFileResult>> uploadBatch(QStringList files, std::optional<QString> folderId,
                                                     QStringList mimeTypes, FileDone onFileDone = {},
                                                     Progress onProgress = {}, BatchId onBatchId = {});

    // One run. Resolves to every file's result in finishing order. When a
    // group cannot be announced, its files are reported as failed and the
    // run throws that failure once announcing is over (files of the other
    // groups go on and keep reporting).
    QCoro::Task<QList<UploadFileResult>> uploadGroups(QList<UploadGroup> groups, FileDone onFileDone = {},
                                                      Progress onProgress = {}, BatchId onBatchId = {});

    // Cancels every live run: transfers stop at once, waiting confirmations
    // of these documents and of every document the runs announced and have
    // not finished fail, and all of them are aborted (calls of at most 500
    // documents). Documents whose completion or confirmation is already on
    // its way are left out: they are reported by the answer they get.
    // Completes once every run has ended and every abort sent meanwhile has
    // its answer; throws std::runtime_error when an abort failed (those
    // documents may still be registered).
    QCoro::Task<void> cancelAll(QStringList docIds);

private:
    struct Impl;
    struct Run;
    std::shared_ptr<Impl> m_impl;
};

} // namespace kestrum::upload
