/*
 * Runs uploads as coroutines that share one Impl per service and one Run per call. uploadGroups
 * announces groups through presignGroup and presign, which spawn a process task per announced
 * file; process transfers the bytes, confirms or relies on the completion, and hands its result to
 * report. The Run counts the started files, and the run is over once announcing is done and that
 * count is back at zero. cancelAll marks documents, cancels the tokens, sends aborts and then
 * waits for the runs to end. The sets of aborted and completing documents keep these paths from
 * aborting a document twice or while its completion is on its way.
 */
#include "upload/upload_service.h"

#include "core/completion.h"
#include "core/coro.h"
#include "core/semaphore.h"
#include "services/apis/cancel_token.h"
#include "services/apis/request_cancelled.h"
#include "upload/bounded_map.h"
#include "upload/confirm_batcher.h"
#include "upload/file_range_device.h"
#include "upload/multipart_upload_runner.h"
#include "upload/part_uploader.h"
#include "upload/upload_storage_client.h"
#include "upload/upload_api.h"
#include "upload/upload_log.h"
#include "upload/upload_state_error.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace kestrum::upload {

// The aborts sent while a cancel waits: how many are still on their way and
// whether one failed.
struct AbortWatch {
    // Counts abort calls, not documents: 1200 documents go out in calls of 500, 500 and 200 and
    // add 3.
    int pending = 0;
    bool failed = false;
    // Empty until cancelAll really has to wait. If the last answer comes before that, finish()
    // completes nothing and cancelAll sees pending at 0 and goes on.
    std::optional<core::Completion<>> settled;

    void finish(bool ok)
    {
        failed = failed || !ok;
        if (--pending == 0 && settled)
            settled->complete();
    }
};

namespace {
// Runs as a spawned task with no caller to catch for it, so a failure is logged and passed to the
// watches instead of thrown. The shared pointers keep each watch alive until its answer is
// counted.
QCoro::Task<void> abortQuietly(std::shared_ptr<UploadApi> api, QStringList docIds,
                               std::vector<std::shared_ptr<AbortWatch>> watches)
{
    bool ok = true;
    try {
        auto call = api->abortBatch(docIds);
        co_await std::move(call);
    } catch (...) {
        ok = false;
        qCInfo(lcUpload) << "abort of" << docIds.size() << "documents failed:" << failureText(std::current_exception());
    }
    for (const auto &watch : watches)
        watch->finish(ok);
}

UploadFileResult failed(QString filename, QString localPath, QString error)
{
    UploadFileResult result;
    result.filename = std::move(filename);
    result.localPath = std::move(localPath);
    result.error = std::move(error);
    return result;
}

// An exception_ptr does not show its type, so the failure is thrown again here to let the handlers
// sort it.
bool isCancellation(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const api::RequestCancelled &) {
        return true;
    } catch (...) {
        return false;
    }
}
} // namespace

// One upload run.
struct UploadService::Run {
    explicit Run(int permits)
        : semaphore(permits)
    {
    }
    QString batchId;
    api::CancelToken token;
    core::Semaphore semaphore;
    FileDone onFileDone;
    Progress onProgress;
    // Read by process() after a single upload's transfer: a document in here is not confirmed any
    // more.
    QSet<QString> cancelledDocIds;
    QStringList unfinishedDocIds; // announced, result not reported yet
    // Documents an abort was sent for. abort() and cancelRuns() look here first, because both can
    // reach the same document.
    QSet<QString> abortedDocIds;
    QSet<QString> completingDocIds; // completion sent: its answer decides
    QList<UploadFileResult> results;
    std::exception_ptr announceFailure; // the first group that could not be announced
    int outstanding = 0; // files started and not finished
    bool announced = false;
    core::Completion<> allDone;
    bool ended = false; // announced and every file reported
    std::vector<core::Completion<>> endWaiters; // cancels waiting for the end

    // Called when announcing ends and after each file, since either can come last. The announced
    // flag matters: with two groups, the first one's files may all finish while the second is
    // still being announced, and outstanding is 0 without the run being over.
    void checkEnded()
    {
        if (ended || !announced || outstanding != 0)
            return;
        ended = true;
        for (core::Completion<> &waiter : endWaiters)
            waiter.complete();
        endWaiters.clear();
    }
};

// The state shared by the service and its running coroutines. Each coroutine holds a shared
// pointer to it, so it can outlive the UploadService object.
struct UploadService::Impl {
    std::shared_ptr<UploadApi> api;
    std::shared_ptr<MultipartUploadRunner> runner;
    std::shared_ptr<UploadStorageClient> storage;
    int fileConcurrency = 1;
    // Not owned. It has to stay valid as long as this state does, which can be longer than the
    // service lives.
    core::Clock *clock = nullptr;
    // Made at the first confirmation, so it is null while no single upload has got that far;
    // cancelRuns checks for that.
    std::unique_ptr<ConfirmBatcher> batcher;
    // Weak, so that the list does not keep a finished run alive; the run's own coroutines own it.
    std::vector<std::weak_ptr<Run>> runs;
    std::vector<std::weak_ptr<AbortWatch>> abortWatches;
    // Set by the destructor. Files still finish and are recorded, but report() no longer calls
    // onFileDone.
    bool detached = false;

    ConfirmBatcher &confirmBatcher()
    {
        if (!batcher)
            batcher = std::make_unique<ConfirmBatcher>(api, *clock);
        return *batcher;
    }

    // Also drops the expired entries. The returned pointers keep the runs alive while the caller
    // works on them.
    std::vector<std::shared_ptr<Run>> liveRuns()
    {
        std::vector<std::shared_ptr<Run>> live;
        std::erase_if(runs, [](const std::weak_ptr<Run> &run) { return run.expired(); });
        for (const std::weak_ptr<Run> &run : runs) {
            if (auto locked = run.lock())
                live.push_back(std::move(locked));
        }
        return live;
    }

    // Sends aborts for the documents of `run` not aborted yet.
    void abort(Run &run, const QStringList &docIds)
    {
        QStringList fresh;
        for (const QString &docId : docIds) {
            if (!docId.isEmpty() && !run.abortedDocIds.contains(docId)) {
                run.abortedDocIds.insert(docId);
                fresh.append(docId);
            }
        }
        sendAborts(fresh);
    }

    // Adds each call to every cancelAll still waiting, also when the abort comes from a file that
    // fails later on. An empty list sends nothing.
    void sendAborts(const QStringList &docIds)
    {
        std::erase_if(abortWatches, [](const std::weak_ptr<AbortWatch> &watch) { return watch.expired(); });
        for (qsizetype at = 0; at < docIds.size(); at += kAbortBatchSize) {
            std::vector<std::shared_ptr<AbortWatch>> watches;
            for (const auto &weak : abortWatches) {
                if (auto watch = weak.lock()) {
                    // Counted before the call is spawned, so that finish() has an entry to take
                    // off however early it runs.
                    ++watch->pending;
                    watches.push_back(std::move(watch));
                }
            }
            core::spawn(abortQuietly(api, docIds.mid(at, kAbortBatchSize), std::move(watches)), "upload abort");
        }
    }

    // Cancels every live run; returns nothing to wait for. A document whose
    // completion or confirmation is already on its way is left alone: it is
    // reported by the answer it gets, and an abort now would race with it.
    void cancelRuns(const QStringList &docIds)
    {
        const auto live = liveRuns();
        // True once a confirmation was sent or a multipart completion was begun. From then on the
        // service may store the document at any moment.
        const auto completing = [&](const QString &docId) {
            if (batcher && batcher->isSent(docId))
                return true;
            return std::any_of(live.begin(), live.end(),
                               [&](const auto &run) { return run->completingDocIds.contains(docId); });
        };
        QStringList toAbort;
        for (const QString &docId : docIds) {
            if (!toAbort.contains(docId) && !completing(docId))
                toAbort.append(docId);
        }
        for (const auto &run : live) {
            // Marking a document that is already completing does no harm: process() looks at this
            // set only before it queues a confirmation, and a completed multipart upload counts as
            // a success regardless.
            for (const QString &docId : docIds)
                run->cancelledDocIds.insert(docId);
            for (const QString &docId : run->unfinishedDocIds) {
                if (completing(docId))
                    continue;
                run->cancelledDocIds.insert(docId);
                if (!toAbort.contains(docId))
                    toAbort.append(docId);
            }
            // Cancelled only after the documents are marked, so that a file that stops because of
            // it finds its document in the set.
            run->token.cancel(QStringLiteral("user cancelled all uploads"));
        }
        // Makes confirmations still waiting in line fail. Their files then report that failure,
        // and the abort for them is the one sent below.
        if (batcher)
            batcher->cancelConfirms(toAbort);
        QStringList fresh;
        for (const QString &docId : toAbort) {
            bool sent = false;
            for (const auto &run : live) {
                // One earlier abort in any live run is enough to skip the document, and it is then
                // noted in every live run so that none sends another. With no live run at all, the
                // ids the caller gave are still aborted.
                sent = sent || run->abortedDocIds.contains(docId);
                run->abortedDocIds.insert(docId);
            }
            if (!sent)
                fresh.append(docId);
        }
        sendAborts(fresh);
    }

    // The one place where results are recorded, so their order is the order of finishing. A
    // successful result carries a docId; failed ones leave it empty.
    static void report(const std::shared_ptr<Impl> &impl, Run &run, const UploadFileResult &result)
    {
        if (result.docId)
            run.unfinishedDocIds.removeOne(*result.docId);
        run.results.append(result);
        if (!result.success)
            qCInfo(lcUpload) << "file failed:" << result.error.value_or(QString());
        if (run.onFileDone && !impl->detached)
            run.onFileDone(result);
    }

    static QCoro::Task<QList<V3InitItem>> presign(std::shared_ptr<Impl> impl, std::shared_ptr<Run> run,
                                                  QList<UploadFileInfo> files);
    static QCoro::Task<bool> presignGroup(std::shared_ptr<Impl> impl, std::shared_ptr<Run> run, UploadGroup group);
    static QCoro::Task<void> process(std::shared_ptr<Impl> impl, std::shared_ptr<Run> run, QString localPath,
                                     QString mimeType, qint64 length, std::optional<V3InitItem> item);
};

UploadService::UploadService(std::shared_ptr<UploadApi> api, std::shared_ptr<MultipartUploadRunner> runner,
                             std::shared_ptr<UploadStorageClient> storage, int fileConcurrency, core::Clock &clock)
    : m_impl(std::make_shared<Impl>())
{
    m_impl->api = std::move(api);
    m_impl->runner = std::move(runner);
    m_impl->storage = std::move(storage);
    m_impl->fileConcurrency = fileConcurrency;
    m_impl->clock = &clock;
}

UploadService::~UploadService()
{
    // Runs still going hold the shared state and end on their own, quickly,
    // now that they are cancelled; nobody hears from them any more.
    m_impl->detached = true;
    // No ids are needed: cancelRuns collects the unfinished documents from each run itself.
    m_impl->cancelRuns({});
}

int UploadService::fileConcurrency() const
{
    return m_impl->fileConcurrency;
}

QCoro::Task<QList<UploadFileResult>> UploadService::uploadBatch(QStringList files, std::optional<QString> folderId,
                                                                QStringList mimeTypes, FileDone onFileDone,
                                                                Progress onProgress, BatchId onBatchId)
{
    // Thrown inside a coroutine, so the caller meets it when awaiting the task, not at the call
    // itself.
    if (files.size() != mimeTypes.size())
        throw std::invalid_argument("files and mimeTypes must have same length");
    QList<UploadGroup> groups;
    groups.append(UploadGroup{std::move(folderId), std::move(files), std::move(mimeTypes)});
    auto run = uploadGroups(std::move(groups), std::move(onFileDone), std::move(onProgress), std::move(onBatchId));
    co_return co_await std::move(run);
}

QCoro::Task<QList<UploadFileResult>> UploadService::uploadGroups(QList<UploadGroup> groups, FileDone onFileDone,
                                                                 Progress onProgress, BatchId onBatchId)
{
    std::shared_ptr<Impl> impl = m_impl; // the run outlives the service if need be
    auto run = std::make_shared<Run>(std::max(impl->fileConcurrency, 1));
    // At least one permit: with a concurrency of 0 every file would wait for its turn forever.
    run->batchId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    run->onFileDone = std::move(onFileDone);
    run->onProgress = std::move(onProgress);
    // Told before anything is announced, so the caller knows the id by the time the first result
    // arrives.
    if (onBatchId)
        onBatchId(run->batchId);
    // Called only to clear out expired runs before the new one is added.
    impl->liveRuns();
    impl->runs.push_back(run);

    std::vector<UploadGroup> list(groups.begin(), groups.end());
    auto announcing = boundedMap<UploadGroup, bool>(
        std::move(list), kPresignConcurrency,
        [impl, run](UploadGroup group) { return Impl::presignGroup(impl, run, std::move(group)); });
    const SettledMap<bool> settled = co_await std::move(announcing);
    run->announced = true;
    run->checkEnded();
    // presignGroup catches a failed announcement and stores it in the run, so settled.failure
    // stands for anything else that went wrong. Throwing here does not stop files already started:
    // their tasks hold the run and keep reporting.
    if (const std::exception_ptr failure = run->announceFailure ? run->announceFailure : settled.failure)
        std::rethrow_exception(failure);
    // Nothing to wait for when every file finished during announcing. In that case process() did
    // not complete allDone, because it does so only once announced is set, and waiting here would
    // not end.
    if (run->outstanding > 0)
        co_await run->allDone;
    co_return run->results;
}

QCoro::Task<void> UploadService::cancelAll(QStringList docIds)
{
    std::shared_ptr<Impl> impl = m_impl;
    auto watch = std::make_shared<AbortWatch>();
    // Registered before cancelRuns, so that the aborts sent there are counted too.
    impl->abortWatches.push_back(watch);
    // Taken before cancelling and kept as owning pointers, so the runs to wait for are those alive
    // at this moment. Runs started later are not waited for.
    const auto live = impl->liveRuns();
    impl->cancelRuns(docIds);
    // A run announcing when cancelled aborts what the service gives it once
    // it answers; a cancel is over when every run has ended.
    for (const auto &run : live) {
        // A later run in the list may end while an earlier one is being awaited, and its waiters
        // have then been completed already.
        if (run->ended)
            continue;
        core::Completion<> end;
        run->endWaiters.push_back(end);
        co_await end;
    }
    // Checked after the runs have ended, because files stopped by the cancel may send aborts of
    // their own until then.
    if (watch->pending > 0) {
        watch->settled.emplace();
        co_await *watch->settled;
    }
    if (watch->failed)
        throw std::runtime_error("Some uploads could not be cancelled");
}

// Announces one group in slices, for example 120 files as 50, 50 and 20. With 4 groups going at
// once this makes up to 16 calls for a run. The calls do not get the run's token, so a cancel is
// dealt with in presignGroup after the answer.
QCoro::Task<QList<V3InitItem>> UploadService::Impl::presign(std::shared_ptr<Impl> impl, std::shared_ptr<Run> run,
                                                            QList<UploadFileInfo> files)
{
    std::vector<QList<UploadFileInfo>> slices;
    for (qsizetype at = 0; at < files.size(); at += kPresignChunkSize)
        slices.push_back(files.mid(at, kPresignChunkSize));
    const QString batchId = run->batchId;
    auto announcing = boundedMap<QList<UploadFileInfo>, QList<V3InitItem>>(
        std::move(slices), kPresignConcurrency,
        [impl, batchId](QList<UploadFileInfo> slice) { return impl->api->init(std::move(slice), batchId); });
    const SettledMap<QList<V3InitItem>> settled = co_await std::move(announcing);

    QList<V3InitItem> joined;
    QStringList announced;
    for (const auto &slice : settled.results) {
        // A slice without a result brought no items; the failure is handled after the loop, once
        // the accepted documents are collected.
        if (!slice)
            continue;
        for (const V3InitItem &item : *slice) {
            joined.append(item);
            if (const QString docId = docIdOf(item); !docId.isEmpty())
                announced.append(docId);
        }
    }
    // One failed slice fails the whole group: if the last 20 of 120 files are refused, the
    // documents given for the first 100 are aborted.
    if (settled.failure) {
        // The slices the service took would stay announced forever.
        impl->abort(*run, announced);
        std::rethrow_exception(settled.failure);
    }
    co_return joined;
}

QCoro::Task<bool> UploadService::Impl::presignGroup(std::shared_ptr<Impl> impl, std::shared_ptr<Run> run,
                                                    UploadGroup group)
{
    struct Entry {
        QString path;
        QString name;
        QString mimeType;
        qint64 length = 0;
    };
    std::vector<Entry> entries;
    QList<UploadFileInfo> infos;
    // Files reported here are not counted in outstanding, since no task is started for them.
    for (qsizetype i = 0; i < group.files.size(); ++i) {
        const QString &path = group.files[i];
        const QFileInfo info(path);
        if (!info.isFile() || !info.isReadable()) {
            // Reported on its own; the rest of the group goes on.
            report(impl, *run, failed(info.fileName(), path, QStringLiteral("Cannot read %1").arg(info.fileName())));
            continue;
        }
        // The size is read once and used for both the announcement and the transfer. A group with
        // too few MIME types gives an empty one, as value() returns a default past the end.
        Entry entry{path, info.fileName(), group.mimeTypes.value(i), info.size()};
        infos.append(UploadFileInfo{entry.name, entry.mimeType, entry.length, group.folderId});
        entries.push_back(std::move(entry));
    }
    if (entries.empty())
        co_return true;

    QList<V3InitItem> items;
    std::exception_ptr failure;
    try {
        auto announcing = presign(impl, run, infos);
        items = co_await std::move(announcing);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        const QString error = failureText(failure);
        for (const Entry &entry : entries)
            report(impl, *run, failed(entry.name, entry.path, error));
        // The run fails with it once every group is through; the other
        // groups are still announced, so that each of their files gets a
        // result too.
        if (!run->announceFailure)
            run->announceFailure = failure;
        co_return false;
    }

    // The answer is matched by name alone, and names can repeat: for a/report.pdf and b/report.pdf
    // the queue holds two items, and each file takes the next one from the front.
    QHash<QString, std::deque<V3InitItem>> byName;
    QStringList announced;
    for (const V3InitItem &item : items) {
        byName[filenameOf(item)].push_back(item);
        if (const QString docId = docIdOf(item); !docId.isEmpty())
            announced.append(docId);
    }
    // Has to come before the files are started: a cancel finds the documents through this list,
    // and process() removes them from it.
    run->unfinishedDocIds.append(announced);
    if (run->token.isCancelled()) {
        // Cancelled while the service was answering: nothing of this group
        // will be sent.
        for (const QString &docId : announced)
            run->cancelledDocIds.insert(docId);
        // The files are still passed to process() below, so that each gets its result. Since the
        // ids are now noted as aborted, their failing transfers do not abort them again.
        impl->abort(*run, announced);
    }
    for (const Entry &entry : entries) {
        std::optional<V3InitItem> item;
        if (auto queue = byName.find(entry.name); queue != byName.end() && !queue->empty()) {
            item = std::move(queue->front());
            queue->pop_front();
        }
        // Raised before the task is spawned, because process() lowers it as its last act and would
        // otherwise find it too low.
        ++run->outstanding;
        core::spawn(process(impl, run, entry.path, entry.mimeType, entry.length, std::move(item)), "upload file");
    }
    // Items no file asked for would stay announced forever.
    QStringList unclaimed;
    for (const auto &queue : byName) {
        for (const V3InitItem &item : queue) {
            if (const QString docId = docIdOf(item); !docId.isEmpty()) {
                unclaimed.append(docId);
                // No task will ever finish these, so they leave the list here instead of being
                // picked up by a later cancel.
                run->unfinishedDocIds.removeOne(docId);
            }
        }
    }
    impl->abort(*run, unclaimed);
    co_return true;
}

// Takes its arguments by value, as it goes on after presignGroup has returned. Transfer, abort and
// confirmation each catch their failures, because the countdown at the end has to be reached:
// without it uploadGroups and cancelAll would wait forever.
QCoro::Task<void> UploadService::Impl::process(std::shared_ptr<Impl> impl, std::shared_ptr<Run> run,
                                               QString localPath, QString mimeType, qint64 length,
                                               std::optional<V3InitItem> item)
{
    UploadFileResult result;
    result.localPath = localPath;
    result.filename = QFileInfo(localPath).fileName();

    if (!item) {
        result.error = QStringLiteral("No presign response for ") + localPath;
    } else if (const auto *rejected = std::get_if<V3Rejected>(&*item)) {
        result.filename = rejected->filename;
        result.error = rejected->reason;
    } else {
        const auto *single = std::get_if<V3Single>(&*item);
        const auto *multipart = std::get_if<V3Multipart>(&*item);
        const QString docId = docIdOf(*item);
        result.filename = filenameOf(*item);

        // Only the transfer holds a permit. Files without an address skip it, and confirmations
        // wait without blocking the next transfer.
        co_await run->semaphore.acquire();
        std::exception_ptr failure;
        try {
            if (single) {
                auto body = std::make_unique<FileRangeDevice>(localPath, 0, length);
                if (!body->open(QIODevice::ReadOnly))
                    throw std::runtime_error(body->errorString().toStdString());
                // The progress callback holds the run weakly, so a transfer that keeps it does not
                // keep the run alive.
                std::weak_ptr<Run> weak = run;
                auto transfer = putObjectToS3(
                    std::move(body), run->token, mimeType,
                    [weak, localPath, length](qint64 sent, qint64) {
                        if (auto self = weak.lock(); self && self->onProgress)
                            self->onProgress(localPath, sent, length);
                    },
                    *impl->storage, QUrl(single->preSignedUrl));
                co_await std::move(transfer);
            } else {
                std::weak_ptr<Run> weak = run;
                auto transfer = impl->runner->run(
                    run->token, localPath, *multipart,
                    [weak, localPath](PartProgress progress) {
                        if (auto self = weak.lock(); self && self->onProgress)
                            self->onProgress(localPath, progress.sentBytes, progress.totalBytes);
                    },
                    [weak, docId] {
                        // From here on cancelRuns leaves the document alone.
                        if (auto self = weak.lock())
                            self->completingDocIds.insert(docId);
                    });
                co_await std::move(transfer);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        // Reached after success and failure alike, since the handler above catches everything; a
        // permit not given back would shrink the run's concurrency for good.
        run->semaphore.release();

        if (failure) {
            // The token is checked as well, because a cancelled transfer may fail with some other
            // error. abort() sends nothing if cancelRuns already did, but does send for a document
            // that was skipped there as completing and whose completion then failed.
            if (run->token.isCancelled() || isCancellation(failure)) {
                impl->abort(*run, {docId});
            } else {
                // A document whose bytes never arrived would stay announced.
                try {
                    // Awaited instead of spawned, so the run does not end before the answer. If
                    // the abort fails too, the file still reports the transfer's failure. The
                    // co_await is possible here because the failure was carried out of the
                    // handler; C++ forbids it inside one.
                    auto aborting = impl->api->abort(docId);
                    co_await std::move(aborting);
                } catch (...) {
                }
                run->abortedDocIds.insert(docId);
            }
            result.error = failureText(failure);
        } else if (multipart) {
            // Completed: stored, whatever a cancel meanwhile said.
            result.success = true;
            result.docId = docId;
            result.knowledgeId = multipart->knowledgeId;
            // The bytes arrived but a cancel came before the confirmation. The abort was sent
            // along with the mark, so only the result is left to set.
            result.ragFlag = multipart->ragFlag;
        } else if (run->cancelledDocIds.contains(docId)) {
            result.error = QStringLiteral("cancelled");
        } else {
            std::exception_ptr refused;
            UploadResult confirmed;
            try {
                auto confirming = impl->confirmBatcher().enqueue(docId);
                confirmed = co_await std::move(confirming);
            } catch (...) {
                refused = std::current_exception();
            }
            if (refused) {
                result.error = failureText(refused);
            } else {
                result.success = true;
                result.docId = docId;
                result.knowledgeId = single->knowledgeId;
                // A single upload takes the flag from the confirmation, a multipart one from the
                // announce answer.
                result.ragFlag = confirmed.ragFlag;
            }
        }
        // Removed only now, whatever the outcome, so that a cancel during transfer or confirmation
        // still finds the document.
        run->unfinishedDocIds.removeOne(docId);
    }

    // Reported before the countdown, so the last file's result is in the list when uploadGroups
    // wakes up and returns it.
    report(impl, *run, result);
    if (--run->outstanding == 0 && run->announced)
        run->allDone.complete();
    run->checkEnded();
}

} // namespace kestrum::upload
