/*
 * Drives the floating upload panel: it starts batches through UploadFlow, mirrors the provider's
 * upload items into a row model, and derives titles, counts and ring shares from those items when
 * asked. Its own model holds just the panel's flags and the last time estimate. show() opens the
 * panel or adds a batch to an open one; close() asks, clears or reloads, and cancelEnded()
 * finishes a cancel. hide() drops the managers and the panel state but not the items, so the paths
 * that end a run reset the provider first.
 */
#include "platforms/desktop/pages/knowledge/upload_panel_notifier.h"

#include "app/assets/file_type_knowledge.h"
#include "core/clock.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "pages/knowledge/download_notifier.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/upload_flow.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QCoroTask>

namespace kestrum {

namespace {

const QString kUploading = QStringLiteral("uploading");
const QString kCompleted = QStringLiteral("completed");
const QString kErrors = QStringLiteral("errors");

// Rejected files count as failed throughout: in the rows, the totals and the ring.
bool isFailed(UploadStatus status)
{
    return status == UploadStatus::failed || status == UploadStatus::rejected;
}

bool hasLocation(const FileUploadItem &row)
{
    return (row.docId && !row.docId->isEmpty()) || (row.knowledgeId && !row.knowledgeId->isEmpty());
}

QString plural(int count)
{
    return count == 1 ? QString() : QStringLiteral("s");
}

} // namespace

QHash<int, QByteArray> UploadRows::roleNames() const
{
    return {{RowIdRole, "rowId"},         {DisplayNameRole, "displayName"}, {FileIconRole, "fileIcon"},
            {ProgressRole, "progress"},   {IsRunningRole, "isRunning"},     {IsDoneRole, "isDone"},
            {HasLocationRole, "hasLocation"}, {IsFailedRole, "isFailed"},   {ErrorMessageRole, "errorMessage"},
            {LocationLabelRole, "locationLabel"}};
}

// Prefers the document id and falls back to the knowledge id, the same two fields hasLocation()
// tests. A row with neither yields an empty key; ensureLocationLabel() skips such rows, so no
// label is stored under it.
QString UploadRows::locationKey(const FileUploadItem &row)
{
    if (row.docId && !row.docId->isEmpty())
        return *row.docId;
    return row.knowledgeId.value_or(QString());
}

void UploadRows::setLocationLabel(const QString &key, const QString &label)
{
    m_locationLabels.insert(key, label);
    // Labels are stored by place, not by row, so several rows can share a key and the loop does
    // not stop at the first match.
    for (int at = 0; at < rows().size(); ++at) {
        if (locationKey(rows().at(at)) == key)
            Q_EMIT dataChanged(index(at), index(at), {LocationLabelRole});
    }
}

QVariant UploadRows::roleData(const FileUploadItem &row, int role) const
{
    switch (role) {
    case RowIdRole:
        return row.id;
    case DisplayNameRole:
        return UploadPanelNotifier::middleTruncate(row.fileName);
    case FileIconRole:
        return FileTypeKnowledgeX::icon(row.fileType).path;
    case ProgressRole:
        // Keeps the bar within its ends whatever is reported: 1.2 becomes 1.
        return std::clamp(row.progress, 0.0, 1.0);
    case IsRunningRole:
        return row.status == UploadStatus::progress;
    case IsDoneRole:
        return row.status == UploadStatus::done;
    case HasLocationRole:
        return row.status == UploadStatus::done && hasLocation(row);
    case IsFailedRole:
        return isFailed(row.status);
    case ErrorMessageRole:
        return isFailed(row.status) ? row.errorMessage.value_or(QString()) : QString();
    case LocationLabelRole:
        // The general wording stands until a lookup has stored a label for this key.
        return m_locationLabels.value(locationKey(row), QStringLiteral("Go to location"));
    default:
        return {};
    }
}

UploadPanelNotifier::UploadPanelNotifier(core::Container &container)
    : core::Notifier<UploadPanelUIModel>(core::Scope::Workspace)
    , m_container(container)
    , m_rows(new UploadRows(core::Scope::Workspace, this))
    , m_flow(new UploadFlow(container, true, this))
{
    connect(m_flow, &UploadFlow::cancelEnded, this, &UploadPanelNotifier::cancelEnded);
    // The rows are brought up to date before the signal, so a view that reacts to it finds the
    // list and the counts in step. The signal is needed although this model has not changed,
    // because the counts and texts are read from the provider.
    const auto followRows = [this] {
        m_rows->applyRows(provider().state().uploadItems, [](const FileUploadItem &row) { return row.id; });
        Q_EMIT stateChanged();
    };
    connect(&provider(), &KnowledgeProvider::stateChanged, this, followRows);
    // Items that were there before the connection are picked up by this first call.
    followRows();
    // The two transfer panels never show together: the download panel puts this one away.
    DownloadNotifier &downloads = container.get<DownloadNotifier>();
    connect(&downloads, &DownloadNotifier::stateChanged, this, [this, &downloads] {
        // Hides just a shown panel, so later changes of a visible download panel do not dispose
        // the managers over and over.
        if (downloads.overlayShown() && state().shown)
            hide();
    });
    // Moving to another place of the main frame puts the panel away.
    connect(&container.get<DesktopNavigationProvider>(), &DesktopNavigationProvider::destinationChanged, this,
            [this](int previous, int current) {
                if (previous != current)
                    hide();
            });
}

UploadPanelNotifier::~UploadPanelNotifier()
{
    disposeManagers();
}

KnowledgeProvider &UploadPanelNotifier::provider() const
{
    return KnowledgeProvider::fileList(m_container);
}

std::shared_ptr<UploadProgressManager> UploadPanelNotifier::startManager(const QStringList &files,
                                                                        std::function<void()> onComplete,
                                                                        UploadPlan plan, UploadFlow::BatchIdCall onBatchId,
                                                                        const QStringList &fileNames, bool append)
{
    auto onEstimate = whileAlive([this](const UploadProgressManager &manager) {
        // An estimate counts just while its manager is held here, compared by address; a late one
        // from a dropped manager is ignored. With several batches running, secondsLeft is the
        // latest report, not a sum.
        if (&manager == m_manager.get() || std::any_of(m_batchManagers.cbegin(), m_batchManagers.cend(),
                                                       [&manager](const auto &each) { return each.get() == &manager; }))
            update([&](UploadPanelUIModel &next) { next.secondsLeft = manager.estimatedSecondsLeft(); });
    });
    return m_flow->startBatch(files, fileNames, std::move(plan), std::move(onBatchId), std::move(onComplete),
                              std::move(onEstimate), append);
}

void UploadPanelNotifier::show(const QStringList &files, RowAction onGoToLocation, std::function<void()> onComplete,
                               UploadPlan plan, UploadFlow::BatchIdCall onBatchId, const QStringList &fileNames,
                               std::optional<QString> topLevelLabel)
{
    // The two transfer panels never show together.
    m_container.get<DownloadNotifier>().hideOverlay();
    // An open panel takes the files as a further batch: it unfolds, keeps the rows, and goes on
    // using the location callback and top-level label given when it was opened.
    if (state().shown) {
        update([](UploadPanelUIModel &next) { next.expanded = true; });
        m_batchManagers.append(
            startManager(files, std::move(onComplete), std::move(plan), std::move(onBatchId), fileNames, true));
        return;
    }
    // A fresh opening first ends what the last run left behind. The labels go too, since they may
    // have been built with another top-level label.
    disposeManagers();
    m_onGoToLocation = std::move(onGoToLocation);
    m_topLevelLabel = std::move(topLevelLabel);
    m_rows->clearLocationLabels();
    m_labelLookups.clear();
    // The fields not named take their defaults, which clears the old estimate and the cancel flags
    // before the new batch starts.
    setState(UploadPanelUIModel{.shown = true});
    m_manager = startManager(files, std::move(onComplete), std::move(plan), std::move(onBatchId), fileNames, false);
}

// The managers are shared pointers, so letting go here need not destroy them; dispose() ends their
// work explicitly. A repeated call finds nothing left and does nothing.
void UploadPanelNotifier::disposeManagers()
{
    if (m_manager)
        m_manager->dispose();
    for (const auto &manager : std::as_const(m_batchManagers))
        manager->dispose();
    m_manager.reset();
    m_batchManagers.clear();
}

void UploadPanelNotifier::hide()
{
    disposeManagers();
    // A hidden panel skips the reset, but the managers above are dropped either way.
    if (state().shown)
        setState(UploadPanelUIModel::getDefault());
}

void UploadPanelNotifier::onReset()
{
    disposeManagers();
    m_rows->clearLocationLabels();
    m_labelLookups.clear();
}

void UploadPanelNotifier::toggleExpanded()
{
    update([](UploadPanelUIModel &next) { next.expanded = !next.expanded; });
}

bool UploadPanelNotifier::isUploadComplete() const
{
    return m_manager && m_manager->isUploadComplete();
}

// Three outcomes: unfinished uploads bring up the question first, a finished run that was being
// cancelled may reload the lists, and a plain finished run is just cleared. With no manager the
// run counts as unfinished.
void UploadPanelNotifier::close()
{
    if (!isUploadComplete()) {
        m_container.get<DialogHost>().showAppDialog(
            QStringLiteral("Cancel uploads?"),
            QStringLiteral("Ongoing uploads will be stopped. Files that already finished uploading will remain in your drive."),
            QStringLiteral("Keep uploading"), QStringLiteral("Cancel uploads"), true,
            [this](int id) { m_container.get<DialogHost>().close(id); },
            whileAlive([this](int id) {
                // The question is closed before the cancel starts, since cancelling can itself
                // lead to hiding the panel.
                m_container.get<DialogHost>().close(id);
                cancelUploads();
            }));
        return;
    }
    if (state().cancelRequested) {
        closeAndReloadIfNeeded();
        return;
    }
    provider().resetUploadState();
    hide();
}

void UploadPanelNotifier::cancelUploads()
{
    // cancelling falls again in cancelEnded(), while cancelRequested stays up until the panel
    // state is reset, so a later close() still knows of the cancel.
    update([](UploadPanelUIModel &next) {
        next.cancelRequested = true;
        next.cancelling = true;
    });
    const auto &items = provider().state().uploadItems;
    // Noted before the cancel, which may remove the items; cancelEnded() could no longer tell from
    // an empty list that something had finished.
    m_cancelHadCompleted
        = std::any_of(items.cbegin(), items.cend(), [](const FileUploadItem &row) { return row.status == UploadStatus::done; });
    // Every batch's manager stops its timer; the provider stops every run at once.
    for (const auto &manager : std::as_const(m_batchManagers))
        manager->dispose();
    // The first manager is not disposed in the loop above but handed to the flow together with the
    // cancel.
    m_flow->cancel(m_manager);
}

void UploadPanelNotifier::cancelEnded(bool aborted)
{
    update([](UploadPanelUIModel &next) { next.cancelling = false; });
    // What the service could not drop may still be in the drive.
    if (!aborted)
        m_container.get<ToastHelper>().showError(S::current().toast_upload_cancel_failed());
    // As long as items remain the panel stays open to show them; the cleanup below is for an empty
    // list.
    if (!provider().state().uploadItems.isEmpty())
        return;
    provider().resetUploadState();
    hide();
    // hide() resets the model but not this member, so it can still be read here. Files that
    // finished before the cancel are in the drive, hence the reload.
    if (m_cancelHadCompleted)
        m_flow->reloadLists();
}

void UploadPanelNotifier::closeAndReloadIfNeeded()
{
    // Both answers are taken first: the reset and hide() below wipe the items and the cancel flag
    // they come from.
    const auto &items = provider().state().uploadItems;
    const bool hadCompleted
        = std::any_of(items.cbegin(), items.cend(), [](const FileUploadItem &row) { return row.status == UploadStatus::done; });
    const bool cancelRequested = state().cancelRequested;
    provider().resetUploadState();
    hide();
    if (hadCompleted && cancelRequested)
        m_flow->reloadLists();
}

void UploadPanelNotifier::removeRow(int id)
{
    provider().removeUploadItemById(id);
}

void UploadPanelNotifier::goToLocation(int id)
{
    if (!m_onGoToLocation)
        return;
    for (const FileUploadItem &row : provider().state().uploadItems) {
        // The row may have gone or may have no place yet; then nothing happens. After the callback
        // the loop ends at once, so a list the callback may have changed is not walked further.
        if (row.id == id && hasLocation(row)) {
            m_onGoToLocation(row);
            return;
        }
    }
}

void UploadPanelNotifier::ensureLocationLabel(int id)
{
    // Without a top-level label no lookup is made and the rows keep the general wording.
    if (!m_topLevelLabel)
        return;
    for (const FileUploadItem &row : provider().state().uploadItems) {
        if (row.id != id || row.status != UploadStatus::done || !hasLocation(row))
            continue;
        const QString key = UploadRows::locationKey(row);
        // One lookup per place: a second row with the same key waits for the first one's label.
        if (m_rows->hasLocationLabel(key) || m_labelLookups.contains(key))
            return;
        // Marked before the request, so an answer that comes at once still finds the mark to
        // remove. A lookup without a result removes it too and stores nothing, which lets a later
        // call try again.
        m_labelLookups.insert(key);
        m_flow->labelLocation(row, *m_topLevelLabel, whileAlive([this, key](std::optional<QString> label) {
            m_labelLookups.remove(key);
            if (label && !label->isEmpty())
                m_rows->setLocationLabel(key, *label);
        }));
        return;
    }
}

// Whatever is neither done nor failed counts as running, including files still waiting for their
// turn.
UploadPanelNotifier::Counts UploadPanelNotifier::counts() const
{
    Counts out;
    const auto &items = provider().state().uploadItems;
    for (const FileUploadItem &row : items) {
        if (row.status == UploadStatus::done)
            ++out.done;
        else if (isFailed(row.status))
            ++out.failed;
        else
            ++out.running;
    }
    // Before the items exist the announced number of files stands in; afterwards done, failed and
    // running add up to the total.
    out.total = items.isEmpty() ? provider().state().totalFiles : int(items.size());
    return out;
}

QString UploadPanelNotifier::aggregateState() const
{
    const Counts c = counts();
    // The last test covers the start, when 3 files are announced but no items exist: nothing runs,
    // yet 0 < 3 keeps the state at uploading. Of 5 items, 3 done and 2 failed give errors; with
    // one still running it is uploading.
    if (c.total <= 0 || c.running > 0 || c.done + c.failed < c.total)
        return kUploading;
    return c.failed == 0 ? kCompleted : kErrors;
}

QString UploadPanelNotifier::title() const
{
    const QString kind = aggregateState();
    if (kind == kCompleted)
        return QStringLiteral("Upload complete");
    if (kind == kErrors)
        return QStringLiteral("Finished with errors");
    const int running = counts().running;
    return QStringLiteral("Uploading %1 item%2").arg(QString::number(running), plural(running));
}

QString UploadPanelNotifier::subtitle() const
{
    const Counts c = counts();
    const QString kind = aggregateState();
    if (kind == kCompleted)
        return QStringLiteral("%1 item%2 uploaded").arg(QString::number(c.total), plural(c.total));
    if (kind == kErrors)
        return QString(); // told by the coloured parts
    // The first number counts failures as dealt with, the last does not: 2 done and 1 failed of 5
    // read "3 of 5 done · 2 completed".
    return QStringLiteral("%1 of %2 done · %3 completed")
        .arg(QString::number(c.done + c.failed), QString::number(c.total), QString::number(c.done));
}

QString UploadPanelNotifier::timeLeftText() const
{
    if (aggregateState() != kUploading)
        return QString();
    return UploadProgressManager::formatTimeLeft(state().secondsLeft);
}

QString UploadPanelNotifier::completedText() const
{
    return aggregateState() == kErrors ? QStringLiteral("%1 uploaded").arg(counts().done) : QString();
}

QString UploadPanelNotifier::failedText() const
{
    return aggregateState() == kErrors ? QStringLiteral("%1 failed").arg(counts().failed) : QString();
}

QString UploadPanelNotifier::ringText() const
{
    const QString kind = aggregateState();
    if (kind == kCompleted)
        return QString(); // the check mark
    const Counts c = counts();
    // During the upload failed files move the ring on; at the end just the successes count. Of 8
    // files, 3 done and 1 failed show 50% while 4 run; a final 6 done and 2 failed show 75%.
    const int part = kind == kErrors ? c.done : c.done + c.failed;
    const double fraction = c.total < 1 ? 0.0 : double(part) / c.total;
    return QStringLiteral("%1%").arg(qRound(fraction * 100));
}

// The same share as ringText(), unrounded and from 0 to 1. The explicit 1 for a completed run is
// needed here because the text is empty in that case.
qreal UploadPanelNotifier::ringBlueSweep() const
{
    const QString kind = aggregateState();
    if (kind == kCompleted)
        return 1;
    const Counts c = counts();
    if (c.total < 1)
        return 0;
    return qreal(kind == kErrors ? c.done : c.done + c.failed) / c.total;
}

// Stays 0 until the run has ended with errors, then fills what the blue part leaves: 6 done and 2
// failed of 8 give 0.75 blue and 0.25 red.
qreal UploadPanelNotifier::ringRedSweep() const
{
    const Counts c = counts();
    return aggregateState() == kErrors && c.total >= 1 ? qreal(c.failed) / c.total : 0;
}

QString UploadPanelNotifier::middleTruncate(const QString &name)
{
    return DownloadNotifier::middleTruncate(name);
}

} // namespace kestrum
