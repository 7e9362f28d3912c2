/*
 * Drives uploads on the knowledge tab: picking, the progress sheet, the duplicate check after a
 * batch, and new folders. Picks pass from pickWith through handOver to startBatch, which gives
 * them to the UploadFlow; at the end batchCompleted names the batch to check and checkSettled
 * reacts to the result. Upload rows and check results live in other notifiers reached through the
 * container, so the getters compute from those on demand and viewChanged tells views to read
 * again. Rows must outlast the check, because the check sheet takes its file names from them.
 */
#include "pages/knowledge/knowledge_upload_state.h"

#include "app/assets/app_assets.h"
#include "app/assets/file_type_knowledge.h"
#include "app/utils/file_picker_manager.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "pages/home/providers/page_index_provider.h"
#include "pages/knowledge/auto_build_knowledge_notifier.h"
#include "pages/knowledge/drive_item_rules.h"
#include "pages/knowledge/folder_list_notifier.h"
#include "pages/knowledge/folder_navigation.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/upload_duplicate_check_notifier.h"
#include "pages/knowledge/upload_flow.h"
#include "pages/knowledge/upload_pick_rules.h"
#include "pages/knowledge/upload_progress_manager.h"
#include "services/image/workspace_image_service.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QVariantMap>

#include <cmath>

namespace kestrum {

namespace {

// The kinds the file picker offers.
const QStringList kPickableExtensions{
    QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("svg"),  QStringLiteral("png"),
    QStringLiteral("gif"),  QStringLiteral("webp"), QStringLiteral("bmp"),  QStringLiteral("tiff"),
    QStringLiteral("tif"),  QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("ico"),
    QStringLiteral("pdf"),  QStringLiteral("doc"),  QStringLiteral("docx"), QStringLiteral("ppt"),
    QStringLiteral("pptx"), QStringLiteral("xls"),  QStringLiteral("xlsx"), QStringLiteral("txt"),
    QStringLiteral("csv"),  QStringLiteral("md"),   QStringLiteral("mp4"),  QStringLiteral("mov"),
    QStringLiteral("mp3"),  QStringLiteral("wav"),  QStringLiteral("m4a")};


QStringList pathsOf(const QList<QFileInfo> &files)
{
    QStringList out;
    for (const QFileInfo &info : files)
        out.append(info.filePath());
    return out;
}

QString statusText(UploadStatus status)
{
    switch (status) {
    case UploadStatus::progress:
        return QStringLiteral("progress");
    case UploadStatus::done:
        return QStringLiteral("done");
    // A rejected upload reads as failed to the views, the same pairing that tapRowStatus uses.
    // Both leave the switch for the return below.
    case UploadStatus::failed:
    case UploadStatus::rejected:
        break;
    }
    return QStringLiteral("failed");
}

// The picks: what was chosen, nothing when cancelled or when the picker
// failed (which only writes a debug line).
QCoro::Task<QStringList> pickedFiles(core::Container &container)
{
    // The picker is a local of the coroutine, so it lives until the awaited pick has ended. The
    // container is held by reference, which the coroutine frame does not keep alive: it has to
    // outlast the wait.
    try {
        FilePickerManager picker(container);
        const std::optional<QList<QFileInfo>> picked = co_await picker.pickMultipleFiles(kPickableExtensions);
        co_return picked ? pathsOf(*picked) : QStringList();
    } catch (const std::exception &error) {
        qCDebug(lcState) << "Upload error:" << error.what();
    }
    co_return QStringList();
}

// A cancelled gallery and a std::exception both end as an empty list, so the caller cannot tell
// them apart and treats them alike.
QCoro::Task<QStringList> pickedPictures(core::Container &container)
{
    try {
        FilePickerManager picker(container);
        const std::optional<QList<QFileInfo>> picked = co_await picker.pickFromGallery();
        co_return picked ? pathsOf(*picked) : QStringList();
    } catch (const std::exception &error) {
        qCDebug(lcState) << "Gallery error:" << error.what();
    }
    co_return QStringList();
}

// A single photo comes back as a list of one path, to fit the signature pickWith expects of its
// sources.
QCoro::Task<QStringList> takenPhoto(core::Container &container)
{
    try {
        WorkspaceImageService camera(container);
        const std::optional<QFileInfo> taken = co_await camera.captureWithCamera();
        co_return taken ? QStringList{taken->filePath()} : QStringList();
    } catch (const std::exception &error) {
        qCDebug(lcState) << "Camera error:" << error.what();
    }
    co_return QStringList();
}

} // namespace

// Without a container there is nothing to connect to yet, so following is left to started().
KnowledgeUploadState::KnowledgeUploadState(QObject *parent)
    : core::Notifier<KnowledgeUploadUIModel>(core::Scope::Workspace, KnowledgeUploadUIModel::getDefault(), parent)
{
    connect(this, &KnowledgeUploadState::stateChanged, this, &KnowledgeUploadState::viewChanged);
}

KnowledgeUploadState::KnowledgeUploadState(core::Container &container, QObject *parent)
    : core::Notifier<KnowledgeUploadUIModel>(container, core::Scope::Workspace, KnowledgeUploadUIModel::getDefault(),
                                             parent)
{
    connect(this, &KnowledgeUploadState::stateChanged, this, &KnowledgeUploadState::viewChanged);
    follow();
}

// The flow is a child object, deleted in the QObject base destructor after this body has run, so
// the manager is disposed while the flow still exists.
KnowledgeUploadState::~KnowledgeUploadState()
{
    if (m_manager)
        m_manager->dispose();
}

void KnowledgeUploadState::started()
{
    follow();
}

// May run more than once. The flow is made a single time, which also keeps its plain connections
// from doubling. The connections to the shared notifiers rely on Qt::UniqueConnection, which works
// for member function slots but not for lambdas.
void KnowledgeUploadState::follow()
{
    if (!container())
        return;
    if (!m_flow) {
        // A settling check's uploads are built before this state lets its rows go.
        m_flow = new UploadFlow(*container(), false, this);
        connect(m_flow, &UploadFlow::listChanged, this, &KnowledgeUploadState::listChanged);
        connect(m_flow, &UploadFlow::cancelEnded, this, &KnowledgeUploadState::cancelEnded);
        connect(m_flow, &UploadFlow::checkSettled, this, &KnowledgeUploadState::checkSettled);
        // Started after the connections above, so that a signal raised right away is already
        // heard.
        m_flow->followChecks();
    }
    connect(&KnowledgeProvider::fileList(*container()), &KnowledgeProvider::stateChanged, this,
            &KnowledgeUploadState::viewChanged, Qt::UniqueConnection);
    connect(&container()->get<UploadDuplicateCheckNotifier>(), &UploadDuplicateCheckNotifier::stateChanged, this,
            &KnowledgeUploadState::viewChanged, Qt::UniqueConnection);
    connect(&container()->get<PageIndexProvider>(), &PageIndexProvider::stateChanged, this,
            &KnowledgeUploadState::pageChanged, Qt::UniqueConnection);
    connect(&container()->get<PageIndexProvider>(), &PageIndexProvider::uploadOffered, this,
            &KnowledgeUploadState::takeUploadOffer, Qt::UniqueConnection);
    // An offer made before these connections existed has already sent its signal, so it is asked
    // for once here.
    takeUploadOffer();
}

// --- The first upload's choice

void KnowledgeUploadState::takeUploadOffer()
{
    if (!container())
        return;
    // The pick offer is asked for first; when there is one, the function returns and the upload
    // offer is not asked for in this call.
    if (container()->get<PageIndexProvider>().takePickOffer()) {
        // The menu comes with the picker started: nothing to tap first. On
        // the tab's first visit its views are still being made: once they are.
        QMetaObject::invokeMethod(
            this,
            [this] {
                Q_EMIT menuRequested();
                pickFiles();
            },
            Qt::QueuedConnection);
        return;
    }
    if (!container()->get<PageIndexProvider>().takeUploadOffer())
        return;
    // The timer is made when first needed and then reused. Its timeout looks at the tab again,
    // because the user may have moved on during the wait.
    if (!m_offerTimer) {
        m_offerTimer = container()->clock().createTimer();
        m_offerTimer->setSingleShot(true);
        connect(m_offerTimer.get(), &core::ClockTimer::timeout, this, [this] {
            if (onKnowledgeTab())
                Q_EMIT driveChoiceRequested();
        });
    }
    // The tab settles first.
    m_offerTimer->start(300);
}

// A second tap while the samples load is ignored. The flag is cleared on both outcomes before the
// choice is asked to close, so a failed load can be tried again later.
void KnowledgeUploadState::startWithSamples()
{
    if (!container() || state().loadingSamples)
        return;
    update([](KnowledgeUploadUIModel &next) { next.loadingSamples = true; });
    // A failure only ends the wait: the choice closes all the same.
    m_flow->addSamples(whileAlive([this](bool added) {
        update([](KnowledgeUploadUIModel &next) { next.loadingSamples = false; });
        Q_EMIT driveChoiceCloseRequested();
        if (added)
            Q_EMIT listChanged();
    }));
}

bool KnowledgeUploadState::onKnowledgeTab() const
{
    return container() && container()->get<PageIndexProvider>().state().currentPageIndex == PageIndexProvider::Knowledge;
}

// Runs on state changes of the page provider, not just on leaving the tab, so it returns early
// while the knowledge tab is current.
void KnowledgeUploadState::pageChanged()
{
    if (!container() || onKnowledgeTab())
        return;
    // Leaving the tab lets the held uploads go; a check still running goes
    // on and lets its own go once it settles.
    UploadDuplicateCheckNotifier &checks = container()->get<UploadDuplicateCheckNotifier>();
    // With the flag cleared, a check that settles while the user is still away goes through the
    // off-tab branch of checkSettled and closes without a toast.
    update([](KnowledgeUploadUIModel &next) { next.releaseArmed = false; });
    if (checks.state().status == UploadCheckStatus::checking)
        checks.dismiss();
    else if (checks.state().status == UploadCheckStatus::done)
        reportClosed();
}

void KnowledgeUploadState::onReset()
{
    // Nothing of the last workspace's batch shows in the next.
    if (m_manager)
        m_manager->dispose();
    m_manager.reset();
    // An offer still waiting on the timer would otherwise ask for the drive choice in the next
    // workspace.
    if (m_offerTimer)
        m_offerTimer->stop();
    if (m_flow)
        m_flow->forgetBuilt();
}

// --- The rows

QString KnowledgeUploadState::title() const
{
    if (!container())
        return QString();
    return S::current().status_uploading_items(KnowledgeProvider::fileList(*container()).state().totalFiles);
}

// Failed files count as finished: of 5 files, 3 completed and 2 failed make the batch complete, 3
// and 1 do not. An empty list is not complete, although 0 >= 0 would hold.
bool KnowledgeUploadState::isComplete() const
{
    if (!container())
        return false;
    const FileListScreenUIModel &list = KnowledgeProvider::fileList(*container()).state();
    return list.totalFiles >= 1 && list.completedCount + list.failedCount >= list.totalFiles;
}

bool KnowledgeUploadState::showsTimeLeft() const
{
    if (!container() || isComplete())
        return false;
    const FileListScreenUIModel &list = KnowledgeProvider::fileList(*container()).state();
    // This turns away an empty list: isComplete() is false for it too, but with 0 files there is
    // nothing to wait for.
    return list.totalFiles - list.completedCount - list.failedCount >= 1;
}

QString KnowledgeUploadState::timeLeft() const
{
    return UploadProgressManager::formatTimeLeft(m_manager ? m_manager->estimatedSecondsLeft() : 0);
}

qreal KnowledgeUploadState::overallProgress() const
{
    if (!container())
        return 0;
    const FileListScreenUIModel &list = KnowledgeProvider::fileList(*container()).state();
    if (list.totalFiles <= 0)
        return 0;
    // The sum is divided by totalFiles, not by the number of rows: 4 files at 1, 0.5, 0 and 0 give
    // 1.5 / 4 = 0.375. A failed row adds whatever progress it holds. The clamp keeps the result
    // within 0 and 1 even if the rows and the total disagree.
    double sum = 0;
    for (const FileUploadItem &item : list.uploadItems)
        sum += item.progress;
    return std::clamp(sum / list.totalFiles, 0.0, 1.0);
}

QString KnowledgeUploadState::percentText() const
{
    // Rounds down, so 0.375 reads as 37% and 100% does not appear before the overall progress
    // reaches 1.
    return QString::number(int(std::floor(overallProgress() * 100.0))) + u'%';
}

// Builds a fresh list of maps on each call, in the order of the upload items. The keys are plain
// strings, so the compiler does not catch a view that reads a different name. A row at 0.999 shows
// 99 percent.
QVariantList KnowledgeUploadState::rows() const
{
    QVariantList out;
    if (!container())
        return out;
    for (const FileUploadItem &item : KnowledgeProvider::fileList(*container()).state().uploadItems) {
        out.append(QVariantMap{{QStringLiteral("fileName"), item.fileName},
                               {QStringLiteral("iconPath"), FileTypeKnowledgeX::icon(item.fileType).path},
                               {QStringLiteral("status"), statusText(item.status)},
                               {QStringLiteral("percent"), int(std::floor(item.progress * 100.0))}});
    }
    return out;
}

// --- Picks

void KnowledgeUploadState::pickFiles()
{
    run(pickWith(pickedFiles), [] {});
}

void KnowledgeUploadState::pickPictures()
{
    run(pickWith(pickedPictures), [] {});
}

void KnowledgeUploadState::takePhoto()
{
    run(pickWith(takenPhoto), [] {});
}

std::optional<QString> KnowledgeUploadState::shownFolderId() const
{
    return container() ? container()->get<FolderNavigationNotifier>().state().currentFolderId() : std::nullopt;
}

// The menu actions share this path and differ just in the source they pass as a function pointer.
// The picking flag lets one pick run at a time: a second request while a picker is open ends at
// once.
QCoro::Task<void> KnowledgeUploadState::pickWith(QCoro::Task<QStringList> (*pick)(core::Container &))
{
    if (!container() || state().picking)
        co_return;
    // Into the folder shown when the menu was used.
    const std::optional<QString> folderId = shownFolderId();
    update([](KnowledgeUploadUIModel &next) { next.picking = true; });
    // The coroutine is suspended here while the user chooses. The folder id was copied before, so
    // browsing elsewhere in the meantime does not redirect the files. An empty optional ends the
    // coroutine before it touches the state again.
    const auto picked = co_await guarded(pick(*container()));
    if (!picked)
        co_return;
    // The sources turn a std::exception into an empty list, so a cancel or such a failure also
    // passes here: the flag is cleared, the menu closes and nothing is handed over.
    update([](KnowledgeUploadUIModel &next) { next.picking = false; });
    Q_EMIT menuCloseRequested();
    if (!picked->isEmpty())
        handOver(*picked, folderId);
}

void KnowledgeUploadState::handOver(const QStringList &paths, const std::optional<QString> &folderId)
{
    // One problem stops the whole pick: it is shown as an error and no part of the selection is
    // uploaded.
    if (const auto problem = upload_pick::problemWith(paths)) {
        container()->get<ToastHelper>().showError(*problem);
        return;
    }
    startBatch(paths, folderId);
}

// One batch at a time owns the progress sheet. While the sheet is shown, new paths are dropped
// without a message.
void KnowledgeUploadState::startBatch(const QStringList &paths, const std::optional<QString> &folderId)
{
    if (!container() || paths.isEmpty() || state().progressShown)
        return;
    const QStringList names = upload_pick::namesOf(paths);
    auto onBatchId = whileAlive([this](const QString &batchId) {
        update([&](KnowledgeUploadUIModel &next) { next.batchId = batchId; });
    });
    if (m_manager)
        m_manager->dispose();
    m_manager.reset();
    // The batch id is cleared before the flow starts, because clearing it afterwards could wipe an
    // id the callback has already delivered. checkBatchId stays as it is: the check of the
    // previous batch may still be running and checkSettled has to recognise it.
    update([](KnowledgeUploadUIModel &next) {
        next.progressShown = true;
        next.expanded = true;
        next.cancelled = false;
        next.batchId.clear();
    });
    // A pick goes to a single folder, so the plan holds one group. The callbacks capture this,
    // hence the whileAlive wrappers.
    m_manager = m_flow->startBatch(paths, names, UploadPlan{{KnowledgeUploadGroup{folderId, paths}}}, std::move(onBatchId),
                                   whileAlive([this] { batchCompleted(); }),
                                   whileAlive([this](const UploadProgressManager &) { Q_EMIT viewChanged(); }));
}

// --- The progress sheet

void KnowledgeUploadState::toggleExpanded()
{
    update([](KnowledgeUploadUIModel &next) { next.expanded = !next.expanded; });
}

// While a cancel is under way this does nothing. An unfinished batch that was not cancelled just
// asks for confirmation, and the sheet stays open. A complete or cancelled batch is closed for
// good.
void KnowledgeUploadState::closeProgress()
{
    if (!container() || state().cancelling)
        return;
    if (!isComplete() && !state().cancelled) {
        // Asked over the sheet, in its own layer.
        Q_EMIT cancelConfirmRequested();
        return;
    }
    KnowledgeProvider &knowledge = KnowledgeProvider::fileList(*container());
    const auto &items = knowledge.state().uploadItems;
    // Read before anything below changes the state: `items` is a reference into the provider's
    // state and must not be used once resetUploadState has run.
    const bool hadDone = std::any_of(items.cbegin(), items.cend(),
                                     [](const FileUploadItem &item) { return item.status == UploadStatus::done; });
    const bool cancelled = state().cancelled;
    // The check sheet of this batch may show now.
    update([](KnowledgeUploadUIModel &next) { next.progressShown = false; });
    // Files stored before the cancel took hold remain, so the list has to be told about them.
    if (cancelled && hadDone)
        Q_EMIT listChanged();
    // The check reads the batch's rows: they stay until the check is over.
    if (container()->get<UploadDuplicateCheckNotifier>().state().status == UploadCheckStatus::idle)
        knowledge.resetUploadState();
    if (m_manager)
        m_manager->dispose();
}

// The two flags end at different times. `cancelled` stays set until the next batch starts and lets
// closeProgress close without asking. `cancelling` lasts until cancelEnded and blocks both closing
// and a second cancel.
void KnowledgeUploadState::cancelUpload()
{
    if (!container() || !m_manager || state().cancelling)
        return;
    update([](KnowledgeUploadUIModel &next) {
        next.cancelled = true;
        next.cancelling = true;
    });
    m_flow->cancel(m_manager);
}

// A failed abort adds an error toast but does not skip the rest. The sheet closes by itself when
// no rows are left; with rows remaining it stays open, and closeProgress can then close it without
// a question.
void KnowledgeUploadState::cancelEnded(bool aborted)
{
    update([](KnowledgeUploadUIModel &next) { next.cancelling = false; });
    if (!aborted)
        container()->get<ToastHelper>().showError(S::current().toast_upload_cancel_failed());
    KnowledgeProvider &knowledge = KnowledgeProvider::fileList(*container());
    if (!knowledge.state().uploadItems.isEmpty())
        return;
    knowledge.resetUploadState();
    update([](KnowledgeUploadUIModel &next) { next.progressShown = false; });
    if (m_manager)
        m_manager->dispose();
}

void KnowledgeUploadState::tapRowStatus(int index)
{
    if (!container())
        return;
    const auto &items = KnowledgeProvider::fileList(*container()).state().uploadItems;
    // The index comes from a view and may lag behind the list, so it is checked against the
    // current rows.
    if (index < 0 || index >= items.size())
        return;
    const UploadStatus status = items.at(index).status;
    if (status == UploadStatus::failed || status == UploadStatus::rejected)
        container()->get<ToastHelper>().showError(S::current().error_storage_upload_failed());
}

// --- The batch's duplicate check

void KnowledgeUploadState::batchCompleted()
{
    if (!container())
        return;
    // One stored file is enough for the success toast, so a batch with 1 done and 4 failed still
    // gets it.
    bool anyStored = false;
    for (const FileUploadItem &item : KnowledgeProvider::fileList(*container()).state().uploadItems)
        anyStored = anyStored || item.status == UploadStatus::done;
    // A batch of which nothing arrived is told by its rows, not as a success.
    if (anyStored)
        container()->get<ToastHelper>().showSuccess(S::current().toast_file_uploaded());
    const QString batchId = state().batchId;
    // Has to come before batchEnded: checkSettled drops a result whose id differs from
    // checkBatchId. Wanting the sheet does not show it yet, since showsCheckSheet also waits until
    // the progress sheet is gone.
    update([&](KnowledgeUploadUIModel &next) {
        next.checkBatchId = batchId;
        next.checkSheetWanted = true;
    });
    m_flow->batchEnded(batchId);
    // Uploads no check holds are built at once.
    m_flow->buildReady();
}

// A result for a batch other than the last completed one is dropped. After that it matters whether
// the sheet was dismissed while the check ran (releaseArmed), the tab was left, or the user is
// still there. In the last case a finding is left for the check sheet to show, and its uploads
// wait for the user's answer.
void KnowledgeUploadState::checkSettled(const QString &batchId)
{
    // The flow has built what the check let go: the rows may go now.
    if (!container() || batchId != state().checkBatchId)
        return;
    const UploadCheckState &check = container()->get<UploadDuplicateCheckNotifier>().state();
    // Both flags need the status `done`, so both are false when the check ended in another way. On
    // the tab without releaseArmed, that case changes nothing here.
    const bool found = check.status == UploadCheckStatus::done && !check.flaggedDocumentIds.isEmpty();
    const bool clean = check.status == UploadCheckStatus::done && check.flaggedDocumentIds.isEmpty();
    if (state().releaseArmed) {
        update([](KnowledgeUploadUIModel &next) { next.releaseArmed = false; });
        // `check` refers into the notifier's state, so the count goes into the toast before
        // reportClosed dismisses the check.
        if (found && onKnowledgeTab())
            toastOnce(batchId, S::current().analyze_upload_check_found(int(check.flaggedDocumentIds.size())),
                      AppAssets::init().alertTriangleIcon().path);
        if (state().checkBatchId == batchId && !state().checkSheetWanted)
            reportClosed();
        return;
    }
    if (!onKnowledgeTab()) {
        reportClosed();
        return;
    }
    if (clean) {
        toastOnce(batchId, S::current().analyze_upload_check_none(), AppAssets::init().checkIcon().path);
        reportClosed();
    }
}

// Remembers a single id, that of the last batch told, so a repeated result for the same batch
// stays silent. An empty id shows no toast.
void KnowledgeUploadState::toastOnce(const QString &batchId, const QString &message, const QString &iconPath)
{
    if (batchId.isEmpty() || batchId == state().toastedBatchId || !container())
        return;
    update([&](KnowledgeUploadUIModel &next) { next.toastedBatchId = batchId; });
    container()->get<ToastHelper>().showSuccess(message, iconPath);
}

bool KnowledgeUploadState::checking() const
{
    return container() && container()->get<UploadDuplicateCheckNotifier>().state().status == UploadCheckStatus::checking;
}

bool KnowledgeUploadState::checkFound() const
{
    if (!container())
        return false;
    const UploadCheckState &check = container()->get<UploadDuplicateCheckNotifier>().state();
    return check.status == UploadCheckStatus::done && !check.flaggedDocumentIds.isEmpty();
}

// The progress sheet and the check sheet exclude each other. A check that found nothing is neither
// checking nor found, so the sheet disappears by itself.
bool KnowledgeUploadState::showsCheckSheet() const
{
    if (!container() || state().progressShown || !state().checkSheetWanted || !onKnowledgeTab())
        return false;
    return checking() || checkFound();
}

QString KnowledgeUploadState::checkTitle() const
{
    if (!container())
        return QString();
    // Whatever is not a finding reads as still checking, including an idle check; showsCheckSheet
    // keeps the sheet hidden in those other states.
    if (!checkFound())
        return S::current().analyze_upload_check_checking();
    return S::current().analyze_upload_check_found(
        int(container()->get<UploadDuplicateCheckNotifier>().state().flaggedDocumentIds.size()));
}

QVariantList KnowledgeUploadState::checkRows() const
{
    QVariantList out;
    if (!checkFound())
        return out;
    const auto &items = KnowledgeProvider::fileList(*container()).state().uploadItems;
    // Matches flagged documents to upload rows by docId and keeps the order of the flagged ids. An
    // id without a row is skipped here and counted by checkMoreText; the break limits an id to one
    // row.
    for (const QString &id : container()->get<UploadDuplicateCheckNotifier>().state().flaggedDocumentIds) {
        for (const FileUploadItem &item : items) {
            if (item.docId == id) {
                out.append(QVariantMap{{QStringLiteral("fileName"), item.fileName},
                                       {QStringLiteral("iconPath"), FileTypeKnowledgeX::icon(item.fileType).path}});
                break;
            }
        }
    }
    return out;
}

QString KnowledgeUploadState::checkMoreText() const
{
    if (!checkFound())
        return QString();
    // With 5 flagged documents of which 3 have a row, 2 are missing and the text tells of 2 more.
    // An id adds at most one row, so the difference cannot go below zero.
    const qsizetype missing
        = container()->get<UploadDuplicateCheckNotifier>().state().flaggedDocumentIds.size() - checkRows().size();
    return missing > 0 ? S::current().analyze_upload_check_more_files(int(missing)) : QString();
}

// Hides the sheet but leaves the check undismissed while the report is open; reportClosed ends it
// later. Without a batch id there is no report to ask for, so it is closed straight away.
void KnowledgeUploadState::reviewCheck()
{
    if (!container() || !checkFound())
        return;
    const QString batchId = state().checkBatchId;
    update([](KnowledgeUploadUIModel &next) { next.checkSheetWanted = false; });
    if (batchId.isEmpty()) {
        reportClosed();
        return;
    }
    Q_EMIT reportRequested(batchId);
}

// Ends a finding the same way dismissCheck does, but without looking whether a check is still
// running.
void KnowledgeUploadState::buildAnyway()
{
    update([](KnowledgeUploadUIModel &next) { next.checkSheetWanted = false; });
    reportClosed();
}

void KnowledgeUploadState::dismissCheck()
{
    if (!container())
        return;
    update([](KnowledgeUploadUIModel &next) { next.checkSheetWanted = false; });
    // A check still running goes on; once it settles its held uploads are
    // released, a finding told by a toast.
    if (checking()) {
        // checkSettled reads this flag when the result comes: it tells a finding by toast and then
        // calls reportClosed, which is not done here while the check runs.
        update([](KnowledgeUploadUIModel &next) { next.releaseArmed = true; });
        return;
    }
    reportClosed();
}

// The check is dismissed in either case, but the rows are kept while the progress sheet is open,
// because they may belong to a newer batch.
void KnowledgeUploadState::reportClosed()
{
    if (!container())
        return;
    container()->get<UploadDuplicateCheckNotifier>().dismiss();
    if (!state().progressShown)
        KnowledgeProvider::fileList(*container()).resetUploadState();
}

// Asks just for the hold to be released. Unlike reportClosed, it does not reset the upload rows
// itself.
void KnowledgeUploadState::continueBuilding()
{
    if (container())
        container()->get<UploadDuplicateCheckNotifier>().releaseHold();
}

// --- A new folder

void KnowledgeUploadState::addFolder()
{
    if (!container())
        return;
    // At the limit the menu is closed before the dialog is shown, and the folder form is not
    // requested.
    if (!FolderListNotifier::shared(*container()).canCreateFolder()) {
        Q_EMIT menuCloseRequested();
        container()->get<DialogHost>().showConfirmDialog(S::current().dialog_folder_limit_message(),
                                                         S::current().dialog_folder_limit_title());
        return;
    }
    Q_EMIT folderModalRequested();
}

QString KnowledgeUploadState::folderNameError(const QString &name) const
{
    return folder_name::problemOf(name);
}

bool KnowledgeUploadState::inFolder() const
{
    return shownFolderId().has_value();
}

// The name is validated again here, whatever the view has shown, and a second save is ignored
// while one is running. `inherit` counts just inside a folder: at the top level the flow receives
// no value rather than false.
void KnowledgeUploadState::saveFolder(const QString &name, bool inherit)
{
    if (!container() || !folder_name::validate(name).isEmpty() || state().savingFolder)
        return;
    const std::optional<QString> parentFolderId = shownFolderId();
    update([](KnowledgeUploadUIModel &next) { next.savingFolder = true; });
    const std::optional<bool> inheritParent = parentFolderId ? std::optional<bool>(inherit) : std::nullopt;
    // savingFolder is cleared before either outcome is told, so a failed save can be tried again.
    m_flow->createFolder(name, parentFolderId, inheritParent, whileAlive([this](bool created) {
        update([](KnowledgeUploadUIModel &next) { next.savingFolder = false; });
        if (!created) {
            Q_EMIT folderSaveFailed(S::current().error_folder_save_failed());
            return;
        }
        Q_EMIT folderSaved();
        Q_EMIT listChanged();
        container()->get<ToastHelper>().showSuccess(S::current().toast_folder_created());
    }));
}

} // namespace kestrum
