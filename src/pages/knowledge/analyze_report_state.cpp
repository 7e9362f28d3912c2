/*
 * Runs a duplicate scan for the chosen scope and derives the report's texts, counts and rows from
 * the result. A scan owns a cancellable handle, and starting another, closing, resetting or
 * destroying the state cancels the current one. Results land in the state, whose change signal
 * refills the row model. The figures are computed from the visible groups, which are narrowed to
 * those touching the focus documents when the result names some. A result can also release a held
 * build.
 */
#include "pages/knowledge/analyze_report_state.h"

#include "app/utils/source_helpers.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/knowledge/duplicate_cluster_rows.h"
#include "pages/knowledge/knowledge_outcome.h"
#include "pages/knowledge/run_analyze_notifier.h"
#include "services/apis/network_failure.h"
#include "services/apis/request_cancelled.h"

#include <QSet>

namespace kestrum {

using knowledge_outcome::outcomeOf;
using models::AnalyzeScopeType;

namespace {

// The error view's detail line for a failed first scan.
QString describeRunError(const std::exception_ptr &failure)
{
    // Handlers are tried in order, so the general std::exception one has to stay behind the
    // specific ones. The pointer must not be null, as rethrow_exception requires; scan calls this
    // only for an answer without a value.
    try {
        std::rethrow_exception(failure);
    } catch (const api::AnalyzeApiException &error) {
        return S::current().analyze_report_error_detail(QString::number(error.statusCode),
                                                        error.serverMessage.value_or(QString()));
    } catch (const AnalyzeRunError &error) {
        return QStringLiteral("Exception: ") + error.text;
    } catch (const core::ShownFailure &shown) {
        return shown.shownText();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
    }
    return QString();
}

// The phone's line under "Couldn't complete the scan": the service's
// refusal with its status and message, the offline line when the request
// never got its answer, and nothing for the run's own failures (a failed
// job, the time limit) or an answer that could not be read.
std::optional<QString> describeRunErrorShort(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const api::AnalyzeApiException &error) {
        return S::current().analyze_report_error_detail(QString::number(error.statusCode),
                                                        error.serverMessage.value_or(QString()));
    } catch (const api::NetworkFailure &) {
        return S::current().analyze_report_error_offline();
    } catch (const api::RequestCancelled &) {
        return S::current().analyze_report_error_offline();
    } catch (...) {
    }
    // No value means there is no line to show, which differs from describeRunError, where an
    // unknown failure gives an empty string.
    return std::nullopt;
}

} // namespace

AnalyzeReportState::AnalyzeReportState(QObject *parent)
    : core::Notifier<AnalyzeReportUIModel>(core::Scope::Workspace, AnalyzeReportUIModel::getDefault(),
                                                  parent)
    , m_rows(new DuplicateClusterRows(this))
{
    // The row model follows the state through this connection, so code that changes the state need
    // not refresh the rows itself.
    connect(this, &AnalyzeReportState::stateChanged, this, &AnalyzeReportState::publish);
}

AnalyzeReportState::AnalyzeReportState(core::Container &container, QObject *parent)
    : core::Notifier<AnalyzeReportUIModel>(container, core::Scope::Workspace,
                                                  AnalyzeReportUIModel::getDefault(), parent)
    , m_rows(new DuplicateClusterRows(this))
{
    connect(this, &AnalyzeReportState::stateChanged, this, &AnalyzeReportState::publish);
}

AnalyzeReportState::~AnalyzeReportState()
{
    // There is no handle until the first scan has begun.
    if (m_handle)
        m_handle->cancel();
}

QString AnalyzeReportState::scopeType() const
{
    return models::analyze::wireText(state().scope.type);
}

void AnalyzeReportState::setScopeType(const QString &type)
{
    // A text that names no known scope type falls back to the whole drive.
    const AnalyzeScopeType scopeType = models::analyze::fromWire<AnalyzeScopeType>(type).value_or(AnalyzeScopeType::drive);
    update([&](AnalyzeReportUIModel &next) { next.scope.type = scopeType; });
}

void AnalyzeReportState::setFolderId(const QString &id)
{
    // An empty id is stored as no id, so the scope doesn't carry an empty string as if it were a
    // folder.
    update([&](AnalyzeReportUIModel &next) {
        next.scope.folderId = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
    });
}

void AnalyzeReportState::setBatchId(const QString &id)
{
    update([&](AnalyzeReportUIModel &next) {
        next.scope.batchId = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
    });
}

void AnalyzeReportState::setScopeLabel(const QString &label)
{
    update([&](AnalyzeReportUIModel &next) { next.scopeLabel = label; });
}

QAbstractItemModel *AnalyzeReportState::rows() const
{
    return m_rows;
}

void AnalyzeReportState::publish()
{
    // The model gets an empty list while the folder results are not on show, so rows of an earlier
    // view don't linger.
    m_rows->show(showsFolderResults() ? visibleClusters() : QList<models::DuplicateCluster>());
}

void AnalyzeReportState::started()
{
    run(scan(false), [] {});
}

void AnalyzeReportState::onReset()
{
    if (m_handle)
        m_handle->cancel();
    m_slowHintLane.take();
}

void AnalyzeReportState::rescan()
{
    // With a result on hand this is a rescan that keeps it; without one it is a retry of the first
    // scan, with its progress and error views.
    run(scan(state().result.has_value()), [] {});
}

void AnalyzeReportState::setApproveOpen(bool open)
{
    update([&](AnalyzeReportUIModel &next) { next.isApproveOpen = open; });
}

void AnalyzeReportState::close()
{
    if (m_handle)
        m_handle->cancel();
    m_slowHintLane.take();
    // Read before the flag is set, so closing twice asks for the build to continue at most once
    // from here.
    const bool wasClosed = state().isClosed;
    update([](AnalyzeReportUIModel &next) { next.isClosed = true; });
    if (!wasClosed && offersContinueBuilding())
        Q_EMIT continueBuildingRequested();
}

// The held build goes on by itself once a result shows that none of the
// groups touching the new uploads is open any more.
void AnalyzeReportState::maybeAutoRelease()
{
    if (!offersContinueBuilding())
        return;
    // Remembers that groups were found for the new uploads. It must be remembered, because by the
    // time they are settled a later result may hold no groups at all.
    if (!focusIds().isEmpty() && hasClusters() && !state().sawFocusClusters)
        update([](AnalyzeReportUIModel &next) { next.sawFocusClusters = true; });
    // Say a first result has two focus groups with one open: the flag above is set and openCount
    // is 1, so nothing happens. After a rescan with none open the build is released. If no group
    // was ever seen, this path doesn't release it.
    if (state().sawFocusClusters && !state().autoReleased && openCount() == 0) {
        // Marked before the signal, so later results don't release the build a second time.
        update([](AnalyzeReportUIModel &next) { next.autoReleased = true; });
        Q_EMIT continueBuildingRequested();
    }
}

QCoro::Task<void> AnalyzeReportState::scan(bool keepResult)
{
    if (!container() || state().isClosed)
        co_return;
    RunAnalyzeNotifier &runner = container()->get<RunAnalyzeNotifier>();
    if (m_handle)
        m_handle->cancel();
    m_handle = runner.newHandle();
    // This coroutine keeps its own reference because m_handle may point to a newer run by the time
    // it resumes. If run A is waiting and a rescan starts B, A finds its own handle cancelled
    // below and leaves B's state alone.
    const std::shared_ptr<AnalyzeRunHandle> handle = m_handle;
    update([&](AnalyzeReportUIModel &next) {
        // A first scan or a retry has no result, so the scanning view shows; a rescan has one, so
        // the report stays visible and only isRescanning is set.
        next.isScanning = !next.result;
        next.isRescanning = keepResult;
        next.errorText.reset();
        next.shortErrorText.reset();
        next.showsSlowHint = false;
    });
    // Only a first scan (or its retry) says when it takes long.
    if (keepResult)
        m_slowHintLane.take();
    else
        startSlowHint();
    // A copy, so a setter that changes the scope during the wait doesn't change what this run was
    // started with.
    const models::AnalyzeScope scope = state().scope;
    const auto answer = co_await guarded(outcomeOf(runner.run(scope, handle)));
    // The state may have been closed or the run replaced during the wait; a late answer must not
    // touch the state then.
    if (!answer || state().isClosed || handle->isCancelled())
        co_return;
    m_slowHintLane.take();
    update([&](AnalyzeReportUIModel &next) {
        if (answer->value) {
            // A failed rescan writes no error text: the earlier result stays and the rescan simply
            // ends. Only without keepResult does a failure fill the error view.
            next.result = *answer->value;
        } else if (!keepResult) {
            next.errorText = describeRunError(answer->failure);
            next.shortErrorText = describeRunErrorShort(answer->failure);
        }
        next.isScanning = false;
        next.isRescanning = false;
        next.showsSlowHint = false;
    });
    // Stays set through later scans, which lets an empty result read as everything resolved
    // instead of nothing found.
    if (answer->value && hasClusters() && !state().hadGroups)
        update([](AnalyzeReportUIModel &next) { next.hadGroups = true; });
    // Runs after the new result is stored, since it counts open groups from the state. A failed
    // scan says nothing about them and is left out.
    if (answer->value)
        maybeAutoRelease();
}

void AnalyzeReportState::startSlowHint()
{
    if (!container())
        return;
    run(m_slowHintLane, container()->clock().sleep(kSlowHintMs), [this] {
        // Checked when the wait is over, because the scan may have finished or failed in the
        // meantime.
        if (showsScanning())
            update([](AnalyzeReportUIModel &next) { next.showsSlowHint = true; });
    });
}

bool AnalyzeReportState::hasFolderLabel() const
{
    return state().scope.type == AnalyzeScopeType::folder && !state().scopeLabel.isEmpty();
}

QString AnalyzeReportState::scopeText() const
{
    switch (state().scope.type) {
    case AnalyzeScopeType::batch:
        return S::current().analyze_report_subtitle_focus();
    case AnalyzeScopeType::drive:
        return S::current().analyze_scope_drive_title();
    case AnalyzeScopeType::folder:
        break;
    }
    // A folder scope without a label gets the generic wording; hasFolderLabel is false for the
    // other types even if a label was set.
    return hasFolderLabel() ? state().scopeLabel : S::current().analyze_report_scope_folder_generic();
}

QString AnalyzeReportState::scopeSuffix() const
{
    return hasFolderLabel() ? S::current().analyze_report_scope_folder_suffix() : QString();
}

QString AnalyzeReportState::scopeAccessibleName() const
{
    return hasFolderLabel() ? S::current().analyze_report_scope_folder(state().scopeLabel) : scopeText();
}

QString AnalyzeReportState::emptyTitle() const
{
    // Tested first: once groups have been seen, an empty report is put down to their being
    // resolved, whatever the scope or focus.
    if (state().hadGroups)
        return S::current().analyze_report_all_resolved();
    if (!focusIds().isEmpty() || state().scope.type == AnalyzeScopeType::batch)
        return S::current().analyze_report_no_dup_focus();
    return S::current().analyze_report_no_dup();
}

QString AnalyzeReportState::emptyBody() const
{
    return state().hadGroups ? S::current().analyze_report_all_resolved_body() : S::current().analyze_report_clean();
}

QString AnalyzeReportState::filesScannedLine() const
{
    return state().result ? S::current().analyze_report_files_scanned_line(state().result->report.totalFiles) : QString();
}

QString AnalyzeReportState::subtitle() const
{
    return focusIds().isEmpty() ? S::current().analyze_report_subtitle() : S::current().analyze_report_subtitle_focus();
}

QStringList AnalyzeReportState::focusIds() const
{
    return state().result ? state().result->focusDocumentIds : QStringList();
}

QList<models::DuplicateCluster> AnalyzeReportState::visibleClusters() const
{
    if (!state().result)
        return {};
    const QStringList focus = focusIds();
    // No focus documents means no narrowing, so the groups of the report are returned as they are.
    if (focus.isEmpty())
        return state().result->report.clusters;
    const QSet<QString> focusSet(focus.begin(), focus.end());
    QList<models::DuplicateCluster> out;
    for (const models::DuplicateCluster &cluster : state().result->report.clusters) {
        // One focus file is enough, and the group is kept whole. With focus b and groups {a, b}
        // and {c, d}, the first is returned with both its files and the second is dropped.
        const bool touches = std::any_of(cluster.files.begin(), cluster.files.end(),
                                         [&](const models::AnalyzeFile &file) { return focusSet.contains(file.id); });
        if (touches)
            out.append(cluster);
    }
    return out;
}

qint64 AnalyzeReportState::redundantCount() const
{
    qint64 sum = 0;
    // One file of each group counts as the one to keep. Groups of 3 and 2 files give 2 + 1 = 3,
    // and a group without files adds 0 instead of -1.
    for (const models::DuplicateCluster &cluster : visibleClusters())
        sum += std::max<qint64>(0, cluster.files.size() - 1);
    return sum;
}

QString AnalyzeReportState::filesScannedValue() const
{
    return state().result ? QString::number(state().result->report.totalFiles) : QString();
}

QString AnalyzeReportState::groupsValue() const
{
    return QString::number(visibleClusters().size());
}

QString AnalyzeReportState::groupsTip() const
{
    const QString tip = S::current().analyze_report_duplicate_groups_tip();
    // The note about scanning only is added for scopes other than the drive.
    return isDrive() ? tip : tip + u' ' + S::current().analyze_report_scan_only_note();
}

QString AnalyzeReportState::redundantValue() const
{
    return QString::number(redundantCount());
}

QString AnalyzeReportState::wastedValue() const
{
    qint64 sum = 0;
    // Sums over the visible groups, so with focus documents the figure covers just the groups that
    // touch them, in step with the other tiles.
    for (const models::DuplicateCluster &cluster : visibleClusters())
        sum += cluster.wastedBytes;
    return formatFileSize(sum);
}

QString AnalyzeReportState::cappedText() const
{
    return state().result && state().result->isCapped
               ? S::current().analyze_report_capped(state().result->scannedFiles)
               : QString();
}

QString AnalyzeReportState::folderTtlText() const
{
    return S::current().analyze_report_folder_ttl(7);
}

QString AnalyzeReportState::folderTtlShortText() const
{
    return S::current().analyze_report_ttl_mobile(7);
}

QString AnalyzeReportState::noDuplicatesTitle() const
{
    // Unlike emptyTitle, this looks at the focus documents alone and takes no account of groups
    // seen earlier or of a batch scope.
    return focusIds().isEmpty() ? S::current().analyze_report_no_dup() : S::current().analyze_report_no_dup_focus();
}

int AnalyzeReportState::exactOpenCount() const
{
    int count = 0;
    // Counts open groups of the exact kind; openCount takes the open ones of every kind.
    for (const models::DuplicateCluster &cluster : visibleClusters())
        count += cluster.isOpen() && cluster.kind == models::ClusterKind::exact ? 1 : 0;
    return count;
}

int AnalyzeReportState::openCount() const
{
    // maybeAutoRelease relies on this count reaching 0. Without a result there are no visible
    // groups and it is 0 as well, so that caller also requires that focus groups were seen.
    int count = 0;
    for (const models::DuplicateCluster &cluster : visibleClusters())
        count += cluster.isOpen() ? 1 : 0;
    return count;
}

} // namespace kestrum
