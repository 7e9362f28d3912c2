// The upload operations of the knowledge state and the rows the upload
// panel shows.

#include "app/assets/file_type_knowledge.h"
#include "core/cancelled.h"
#include "core/container.h"
#include "core/logging.h"
#include "pages/knowledge/knowledge_error_mapper.h"
#include "pages/knowledge/knowledge_filter_provider.h"
#include "pages/knowledge/knowledge_provider.h"
#include "services/analytics/analytics_service.h"
#include "upload/upload_group.h"
#include "upload/upload_service.h"
#include "upload/upload_service_factory.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace kestrum {

namespace {

// Runs uploads for the drive and keeps the panel's rows, counters and busy flag in step with them.
// Rows are set up first. A run then gets an id in m_liveRuns, its files go to the upload service,
// and the service's per-file reports come back through wrapped callbacks that the caller supplies.
// A run counts only while its id is in that set, so replacing the rows, cancelling, clearing or a
// reset silences it by dropping the id, even if its transfers go on. The row methods find their
// rows by local path, not by document id.
const QString kUploadFailed = QStringLiteral("Upload failed");

// "docs/2024/plan.pdf" gives "plan.pdf"; a path without a slash comes back whole, and one ending
// in a slash gives an empty name.
QString lastSegment(const QString &path)
{
    return path.section(u'/', -1);
}

// The ids are copied only for a success and the reason only for a failure, so a reader has to look
// at status before using either.
models::KnowledgeUploadDataResponse responseOf(const upload::UploadFileResult &result)
{
    models::KnowledgeUploadDataResponse out;
    out.filename = result.filename;
    if (result.success) {
        out.status = QStringLiteral("allowed");
        out.docId = result.docId;
        out.ragFlag = result.ragFlag;
        out.knowledgeId = result.knowledgeId;
    } else {
        out.status = QStringLiteral("rejected");
        out.reason = result.error;
    }
    return out;
}

} // namespace

// A run's results, or the text of its failure. (Outside the unnamed
// namespace: a guarded await holds it in a frame of a named function.)
struct UploadRunOutcome {
    // Empty only when the run as a whole threw. A run whose files all failed one by one still has
    // a list here, with the errors inside its entries.
    std::optional<QList<upload::UploadFileResult>> results;
    QString failure;
};

namespace {

// Whether the service answered every abort; a failure is logged.
QCoro::Task<bool> abortEvery(upload::UploadService &service, QStringList docIds)
{
    // A failure becomes false instead of an exception, so the caller can still clear its rows
    // afterwards. The ids are taken by value because this coroutine may outlive the caller's list;
    // the service is a reference and has to outlive the wait.
    try {
        co_await service.cancelAll(std::move(docIds));
    } catch (const std::exception &error) {
        qCWarning(lcState) << "Error cancelling uploads:" << error.what();
        co_return false;
    }
    co_return true;
}

// Turns an exception of the run into text, so that the caller awaits a plain value and handles
// failure as an ordinary branch. The catch takes every exception type, not only std::exception.
QCoro::Task<UploadRunOutcome> settle(QCoro::Task<QList<upload::UploadFileResult>> running)
{
    UploadRunOutcome outcome;
    try {
        outcome.results = co_await std::move(running);
    } catch (...) {
        outcome.failure = mapKnowledgeError(std::current_exception());
    }
    co_return outcome;
}

} // namespace

// The service is made at the first upload. Code that only cancels tests m_uploadService itself
// instead of calling this, so that a cancel with nothing ever uploaded creates no service.
upload::UploadService &KnowledgeProvider::uploadService()
{
    if (!m_uploadService)
        m_uploadService = upload::createUploadServiceForDevice(m_container);
    return *m_uploadService;
}

void KnowledgeProvider::onReset()
{
    // Nothing of this workspace goes on uploading into the next one.
    m_liveRuns.clear();
    // The list's filter goes back with the list.
    if (m_filters)
        m_filters->clearList();
    if (m_uploadService)
        run(core::acrossResets, m_uploadService->cancelAll({}), [] {});
}

// Wraps the caller's callbacks so that each one first asks whether the run is still live at the
// moment of the call. Dropping the id is therefore enough to mute a run at once. The caller may
// leave any callback unset; the wrappers returned are always set, so runUpload calls them without
// a test.
KnowledgeUploadCallbacks KnowledgeProvider::runCallbacks(int run, const KnowledgeUploadCallbacks &callbacks)
{
    auto live = [this, run] { return m_liveRuns.contains(run); };
    KnowledgeUploadCallbacks out;
    out.onFileDone = whileAlive([live, call = callbacks.onFileDone](const QString &path) {
        if (live() && call)
            call(path);
    });
    out.onFileFailed = whileAlive([live, call = callbacks.onFileFailed](const QString &path, const QString &error) {
        if (live() && call)
            call(path, error);
    });
    out.onProgress = whileAlive([live, call = callbacks.onProgress](const QString &path, double fraction) {
        if (live() && call)
            call(path, fraction);
    });
    out.onBatchId = whileAlive([live, call = callbacks.onBatchId](const QString &batchId) {
        if (live() && call)
            call(batchId);
    });
    return out;
}

QCoro::Task<std::optional<models::ListKnowledgeUploadResponse>> KnowledgeProvider::uploadMultipleKnowledge(
    QStringList fileNames, QStringList files, std::optional<QString> folderId, KnowledgeUploadCallbacks callbacks)
{
    logEvent(QStringLiteral("knowledge_upload_started"), files.size());
    return uploadMultipleKnowledgeV3(std::move(fileNames), std::move(files), std::move(folderId), std::move(callbacks));
}

QCoro::Task<std::optional<models::ListKnowledgeUploadResponse>> KnowledgeProvider::uploadMultipleKnowledgeV3(
    QStringList fileNames, QStringList files, std::optional<QString> folderId, KnowledgeUploadCallbacks callbacks)
{
    // The id has to be in the set before runUpload begins, or the run's first reports would be
    // dropped as those of a dead run.
    const int runId = m_nextRun++;
    m_liveRuns.insert(runId);
    QList<KnowledgeUploadGroup> groups{KnowledgeUploadGroup{std::move(folderId), std::move(files)}};
    return runUpload(runId, std::move(groups), std::move(callbacks), false, std::move(fileNames));
}

QCoro::Task<std::optional<models::ListKnowledgeUploadResponse>> KnowledgeProvider::uploadFolderGroupsV3(
    QList<KnowledgeUploadGroup> groups, KnowledgeUploadCallbacks callbacks)
{
    const int runId = m_nextRun++;
    m_liveRuns.insert(runId);
    return runUpload(runId, std::move(groups), std::move(callbacks), true, {});
}

// Both kinds of upload end up here. The result is empty when the run failed as a whole or the
// state went away meanwhile; files that failed singly still give a response, with their entries
// marked "rejected".
QCoro::Task<std::optional<models::ListKnowledgeUploadResponse>> KnowledgeProvider::runUpload(
    int runId, QList<KnowledgeUploadGroup> groups, KnowledgeUploadCallbacks callbacks, bool namesFromPaths,
    QStringList fileNames)
{
    update([](FileListScreenUIModel &next) {
        next.isUploading = true;
        next.uploadError.reset();
    });
    const KnowledgeUploadCallbacks wired = runCallbacks(runId, callbacks);
    QList<upload::UploadGroup> serviceGroups;
    // Counts through all groups without restarting, as fileNames is one flat list: with groups of
    // two and one files, the third file reads name 2.
    int position = 0;
    for (const KnowledgeUploadGroup &group : groups) {
        upload::UploadGroup serviceGroup;
        serviceGroup.folderId = group.folderId;
        serviceGroup.files = group.files;
        for (const QString &file : group.files) {
            // A name missing from a short list falls back to the last part of the path.
            const QString name = namesFromPaths ? lastSegment(file) : fileNames.value(position, lastSegment(file));
            // Appended once per file, so mimeTypes and files of a group match by index.
            serviceGroup.mimeTypes.append(mime_type::value(mime_type::fromFileName(name)));
            ++position;
        }
        serviceGroups.append(std::move(serviceGroup));
    }

    // Every file of the run gets one result, also when the run fails as a whole.
    auto reported = std::make_shared<QSet<QString>>();
    // Called for failed files as well as finished ones. The path is noted before the live test, so
    // the set also covers files that ended after the run was silenced.
    auto onFileDone = whileAlive([this, runId, wired, reported](const upload::UploadFileResult &result) {
        reported->insert(result.localPath);
        if (!m_liveRuns.contains(runId))
            return;
        if (!result.success) {
            wired.onFileFailed(result.localPath, result.error.value_or(kUploadFailed));
            return;
        }
        // The ids go into the row before the caller hears of the file, so a listener that looks
        // the row up finds them there.
        update([&](FileListScreenUIModel &next) {
            for (FileUploadItem &item : next.uploadItems) {
                if (item.filePath == result.localPath) {
                    item.docId = result.docId;
                    item.knowledgeId = result.knowledgeId;
                }
            }
        });
        wired.onFileDone(result.localPath);
    });
    auto onProgress = [wired](const QString &path, qint64 sent, qint64 total) {
        // An unknown or zero total counts as 0. 50 of 200 bytes gives 0.25, while 200 of 200 is
        // held at 0.99: a row reaches 1.0 only through markFileComplete, once the service has
        // given its result.
        const double fraction = total < 1 ? 0.0 : std::clamp(double(sent) / double(total), 0.0, 0.99);
        wired.onProgress(path, fraction);
    };
    auto onBatchId = [wired](const QString &batchId) { wired.onBatchId(batchId); };

    auto running = uploadService().uploadGroups(std::move(serviceGroups), std::move(onFileDone), std::move(onProgress),
                                                std::move(onBatchId));
    // An empty outcome means the guard ended the wait, and the state must not be touched any more.
    const auto outcome = co_await guarded(core::acrossResets, settle(std::move(running)));
    if (!outcome)
        co_return std::nullopt;
    const std::optional<QList<upload::UploadFileResult>> &results = outcome->results;
    if (!results) {
        qCWarning(lcState) << "Upload run failed:" << outcome->failure;
        // Only files without a result are failed here, so none is counted twice: of three files
        // with one already reported, two are failed now. This has to come before the run's id is
        // removed, since the wrapped callbacks would otherwise drop the calls.
        for (const KnowledgeUploadGroup &group : groups) {
            for (const QString &file : group.files) {
                if (!reported->contains(file))
                    wired.onFileFailed(file, kUploadFailed);
            }
        }
        m_liveRuns.remove(runId);
        update([&](FileListScreenUIModel &next) {
            next.isUploading = false;
            next.uploadError = outcome->failure;
        });
        co_return std::nullopt;
    }
    m_liveRuns.remove(runId);
    models::ListKnowledgeUploadResponse response;
    for (const upload::UploadFileResult &result : *results)
        response.data.append(responseOf(result));
    update([](FileListScreenUIModel &next) { next.isUploading = false; });
    co_return response;
}

// Ids count up from firstId, so two files with firstId 3 become rows 3 and 4. The size is read
// from disk now; a file that doesn't exist gives 0.
QList<FileUploadItem> KnowledgeProvider::uploadRowsFor(const QStringList &files, const QStringList &fileNames,
                                                      int firstId) const
{
    QList<FileUploadItem> rows;
    for (qsizetype at = 0; at < files.size(); ++at) {
        FileUploadItem item;
        item.id = firstId + int(at);
        item.filePath = files.at(at);
        item.fileName = fileNames.value(at, lastSegment(files.at(at)));
        item.fileType = FileTypeKnowledgeX::fromFileName(item.fileName);
        item.fileSize = QFileInfo(files.at(at)).size();
        rows.append(item);
    }
    return rows;
}

// Call this before starting the batch's run: it silences every run already registered, so one
// started earlier would no longer reach the rows.
void KnowledgeProvider::initializeUploadItems(const QStringList &files, const QStringList &fileNames)
{
    const QList<FileUploadItem> rows = uploadRowsFor(files, fileNames, 0);
    // Runs of the rows replaced go on, but count no more: a late result of
    // theirs would finish this batch before its own files.
    m_liveRuns.clear();
    update([&](FileListScreenUIModel &next) {
        next.uploadItems = rows;
        next.completedCount = 0;
        next.failedCount = 0;
        next.totalFiles = int(rows.size());
        next.uploadStartTime = QDateTime::currentDateTime();
    });
}

// Lets a batch grow while it is going: the counters, the start time and the live runs stay as they
// are, and only the total rises.
void KnowledgeProvider::appendUploadItems(const QStringList &files, const QStringList &fileNames)
{
    const QList<FileUploadItem> rows = uploadRowsFor(files, fileNames, int(state().uploadItems.size()));
    update([&](FileListScreenUIModel &next) {
        next.uploadItems += rows;
        next.totalFiles += int(rows.size());
    });
}

void KnowledgeProvider::updateFileProgress(const QString &path, double fraction)
{
    update([&](FileListScreenUIModel &next) {
        for (FileUploadItem &item : next.uploadItems) {
            // A late progress report must not pull back a row that is already done or failed.
            if (item.filePath == path && item.status == UploadStatus::progress)
                item.progress = fraction;
        }
    });
}

// The counter goes up once per call, whatever the rows hold, so each file may be reported only
// once.
void KnowledgeProvider::markFileComplete(const QString &path)
{
    update([&](FileListScreenUIModel &next) {
        for (FileUploadItem &item : next.uploadItems) {
            if (item.filePath == path) {
                item.progress = 1.0;
                item.status = UploadStatus::done;
            }
        }
        ++next.completedCount;
    });
}

void KnowledgeProvider::markFileFailed(const QString &path, const QString &message)
{
    update([&](FileListScreenUIModel &next) {
        for (FileUploadItem &item : next.uploadItems) {
            if (item.filePath == path) {
                item.status = UploadStatus::failed;
                item.errorMessage = message;
            }
        }
        ++next.failedCount;
    });
}

// Counts into failedCount just like a failure; the separate status lets a reader tell the two
// apart.
void KnowledgeProvider::markFileRejected(const QString &path, const QString &message)
{
    update([&](FileListScreenUIModel &next) {
        for (FileUploadItem &item : next.uploadItems) {
            if (item.filePath == path) {
                item.status = UploadStatus::rejected;
                item.errorMessage = message;
            }
        }
        ++next.failedCount;
    });
}

// An unknown id leaves the state alone, without an update.
void KnowledgeProvider::removeUploadItemById(int id)
{
    const auto &items = state().uploadItems;
    if (std::none_of(items.cbegin(), items.cend(), [id](const FileUploadItem &item) { return item.id == id; }))
        return;
    update([&](FileListScreenUIModel &next) {
        next.uploadItems.removeIf([id](const FileUploadItem &item) { return item.id == id; });
    });
}

// Gives true when the service answered the aborts or no service was ever made. On false from a
// failed abort the unfinished rows are removed all the same, while finished and failed rows stay
// in either case.
QCoro::Task<bool> KnowledgeProvider::cancelAndDeletePendingUploads()
{
    update([](FileListScreenUIModel &next) { next.isUploading = false; });
    // Collected before the wait, while the rows still show which uploads are unfinished.
    QStringList docIds;
    for (const FileUploadItem &item : state().uploadItems) {
        if (item.status == UploadStatus::progress && item.docId && !item.docId->isEmpty())
            docIds.append(*item.docId);
    }
    // Every run stops, also the transfers whose document is not named yet;
    // what they still report afterwards reaches no row.
    m_liveRuns.clear();
    bool aborted = true;
    if (m_uploadService) {
        // Over once the service has answered every abort, so that nothing is
        // called cancelled while it may still be registered.
        // Awaited through the state's guard: should the drive's state go
        // while the aborts are under way (the app quitting), nothing is left
        // to clear.
        const auto answered = co_await guarded(core::acrossResets, abortEvery(*m_uploadService, std::move(docIds)));
        if (!answered)
            co_return false;
        aborted = *answered;
    }
    update([](FileListScreenUIModel &next) {
        const qsizetype before = next.uploadItems.size();
        next.uploadItems.removeIf([](const FileUploadItem &item) { return item.status == UploadStatus::progress; });
        // The total shrinks by the rows actually removed: 5 files with 2 still going leaves 3,
        // which keeps it in line with the files that did end.
        next.totalFiles -= int(before - next.uploadItems.size());
    });
    co_return aborted;
}

// Clears only what is shown and counted. Unlike a cancel it sends the service no abort, so
// transfers under way may still finish there.
void KnowledgeProvider::resetUploadState()
{
    // Runs still going report to nobody: their rows are gone.
    m_liveRuns.clear();
    update([](FileListScreenUIModel &next) {
        next.uploadItems.clear();
        next.completedCount = 0;
        next.failedCount = 0;
        next.totalFiles = 0;
        next.isUploading = false;
        next.uploadError.reset();
        next.uploadStartTime.reset();
    });
}

} // namespace kestrum
