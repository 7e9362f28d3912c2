/*
 * Holds the state of one duplicate group's card: it turns the group into display texts and row
 * maps, tracks which files are to be kept, and sends the decision. A group enters through
 * setCluster, which fits the selection to its files; toggleKeep then edits that selection. Almost
 * all the getters are computed on demand from the one model in state(), so a changed model is
 * enough to refresh the card. resolve and dismiss both go through send, which marks the card busy,
 * awaits the service, and reports the result by a toast and, when the group was decided, by
 * `changed`.
 */
#include "pages/knowledge/review_cluster_card_state.h"

#include "app/assets/file_type_knowledge.h"
#include "app/utils/source_helpers.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "models/remote/analyze/cluster_kind_meta.h"
#include "pages/knowledge/analyze_actions.h"
#include "pages/knowledge/knowledge_outcome.h"
#include "pages/knowledge/knowledge_status_chip.h"
#include "widgets/commons/toast_helper.h"

#include <QVariantMap>

namespace kestrum {

using knowledge_outcome::outcomeOf;
using models::ClusterStatus;
using models::ResolveMode;

namespace {

// Keeps the group's own order, which the first-file fallback of currentSelection and the display
// order of shownIds depend on.
QStringList fileIdsOf(const models::DuplicateCluster &cluster)
{
    QStringList out;
    for (const models::AnalyzeFile &file : cluster.files)
        out.append(file.id);
    return out;
}

// A group that carries no status counts as open.
ClusterStatus statusOf(const models::DuplicateCluster &cluster)
{
    return cluster.status.value_or(ClusterStatus::open);
}

// The text of a failure for the toast: the thrown text without a leading
// "Exception: ", or the fixed text when nothing is left.
QString errorMessageOf(const std::exception_ptr &failure)
{
    QString text;
    // Rethrowing is the way to get at the type behind an exception_ptr. The text meant for users
    // is taken ahead of a plain what(), and anything that is not a std::exception leaves the text
    // empty, so the fixed message is used.
    try {
        std::rethrow_exception(failure);
    } catch (const core::ShownFailure &shown) {
        text = shown.shownText();
    } catch (const std::exception &error) {
        text = QString::fromUtf8(error.what());
    } catch (...) {
    }
    const qsizetype at = text.indexOf(QStringLiteral("Exception: "));
    if (at >= 0)
        text.remove(at, 11);
    return text.isEmpty() ? S::current().analyze_toast_resolve_failed() : text;
}

} // namespace

// QML creates its elements through this constructor and so passes no container; toggleKeep and
// send therefore test container() before they use it.
ReviewClusterCardState::ReviewClusterCardState(QObject *parent)
    : core::Notifier<ReviewClusterCardModel>(core::Scope::Workspace, ReviewClusterCardModel::getDefault(), parent)
{
}

ReviewClusterCardState::ReviewClusterCardState(core::Container &container, QObject *parent)
    : core::Notifier<ReviewClusterCardModel>(container, core::Scope::Workspace, ReviewClusterCardModel::getDefault(),
                                             parent)
{
}

// With files a, b, c and keepIds [c, x, c] the result is [c], since x is not in the group and the
// second c is a repeat. With keepIds [x] and b suggested it is [b], or [a] when the suggested file
// is not listed. Only a group without files gives an empty list.
QStringList ReviewClusterCardState::currentSelection(const models::DuplicateCluster &cluster, const QStringList &keepIds)
{
    const QStringList files = fileIdsOf(cluster);
    QStringList out;
    for (const QString &id : keepIds) {
        if (files.contains(id) && !out.contains(id))
            out.append(id);
    }
    if (out.isEmpty()) {
        const QString keeper = cluster.suggestedKeeperId();
        if (files.contains(keeper))
            out.append(keeper);
        else if (!files.isEmpty())
            out.append(files.first());
    }
    return out;
}

// Unlike currentSelection this has no fallback: with files a, b and keepIds [x] it returns
// nullopt, and send shows an error instead of deciding for the user. The result depends on the
// selection, not on which resolving mode was passed.
std::optional<models::ResolveClusterPayload> ReviewClusterCardState::payloadFor(const models::DuplicateCluster &cluster,
                                                                                const QStringList &keepIds,
                                                                                ResolveMode mode)
{
    // Checked before the selection is looked at, because a dismissal needs no kept file.
    if (mode == ResolveMode::dismiss)
        return models::ResolveClusterPayload::dismiss();
    const QStringList files = fileIdsOf(cluster);
    QStringList keep;
    for (const QString &id : keepIds) {
        if (files.contains(id) && !keep.contains(id))
            keep.append(id);
    }
    if (keep.isEmpty())
        return std::nullopt;
    // Comes before the test for the kind, so that keeping just the suggested file is sent as
    // keepSuggestion for exact groups and others alike.
    if (keep.size() == 1 && keep.first() == cluster.suggestedKeeperId())
        return models::ResolveClusterPayload::keepSuggestion();
    // An exact group keeps one file, so only the first id is sent. Other kinds use the list form
    // even for a single id: with a suggested and [c] kept, the payload is keepMultiple([c]).
    if (cluster.kind == models::ClusterKind::exact)
        return models::ResolveClusterPayload::keep(keep.value(0));
    return models::ResolveClusterPayload::keepMultiple(keep);
}

void ReviewClusterCardState::setCluster(const models::DuplicateCluster &cluster)
{
    update([&](ReviewClusterCardModel &next) {
        // Both lines read the previous cluster and selection, so they must run before next.cluster
        // is overwritten. hasCluster stops the default model from passing as an earlier copy of a
        // group whose id is empty.
        const bool same = next.hasCluster && next.cluster.id == cluster.id;
        next.keepIds = currentSelection(cluster, same ? next.keepIds : QStringList());
        next.cluster = cluster;
        next.hasCluster = true;
    });
}

void ReviewClusterCardState::setClusterValue(const QVariant &value)
{
    // A variant that holds something else, such as an undefined value from QML, is ignored and the
    // card keeps the group it has.
    if (value.canConvert<models::DuplicateCluster>())
        setCluster(value.value<models::DuplicateCluster>());
}

void ReviewClusterCardState::setJustUploaded(const QStringList &ids)
{
    update([&](ReviewClusterCardModel &next) { next.justUploaded = ids; });
}

// Superseded is not settled here, so isEmptied and staleNote do not apply to such a group,
// although filesCountText and pillText treat it as no longer open.
bool ReviewClusterCardState::isSettled() const
{
    const ClusterStatus status = statusOf(state().cluster);
    return status == ClusterStatus::dismissed || status == ClusterStatus::resolved;
}

qint64 ReviewClusterCardState::liveCount() const
{
    return state().cluster.effectiveLiveFileCount();
}

// This and the four getters below use the same lookup by kind and pending hashes, so the label,
// description and colours change together once the hashes are no longer pending.
QString ReviewClusterCardState::kindLabel() const
{
    return models::clusterKindMetaFor(state().cluster.kind, state().cluster.pendingHashes()).label;
}

QString ReviewClusterCardState::kindDescription() const
{
    return models::clusterKindMetaFor(state().cluster.kind, state().cluster.pendingHashes()).description;
}

QColor ReviewClusterCardState::kindForeground() const
{
    return models::clusterKindMetaFor(state().cluster.kind, state().cluster.pendingHashes()).foreground;
}

QColor ReviewClusterCardState::kindBackground() const
{
    return models::clusterKindMetaFor(state().cluster.kind, state().cluster.pendingHashes()).background;
}

QColor ReviewClusterCardState::kindBorder() const
{
    return models::clusterKindMetaFor(state().cluster.kind, state().cluster.pendingHashes()).border;
}

QString ReviewClusterCardState::filesCountText() const
{
    const models::DuplicateCluster &cluster = state().cluster;
    // Any status but open counts as decided here, superseded included; from then on the text gives
    // the live files instead of the full count.
    const bool decided = cluster.status && *cluster.status != ClusterStatus::open;
    return S::current().analyze_card_files_count(decided ? liveCount() : cluster.effectiveFileCount());
}

QString ReviewClusterCardState::wastedText() const
{
    return isEmptied() ? QString() : S::current().analyze_card_wasted(formatFileSize(state().cluster.wastedBytes));
}

bool ReviewClusterCardState::isEmptied() const
{
    // A superseded group with no live files is not emptied, because only dismissed and resolved
    // groups are settled.
    return isSettled() && liveCount() == 0;
}

QString ReviewClusterCardState::pillText() const
{
    const models::DuplicateCluster &cluster = state().cluster;
    if (!cluster.status || *cluster.status == ClusterStatus::open)
        return QString();
    const bool dismissed = *cluster.status == ClusterStatus::dismissed;
    // Tested first, because an emptied group has its own wording for both outcomes. The superseded
    // case can follow later, since a superseded group never reaches this branch.
    if (isEmptied())
        return dismissed ? S::current().analyze_card_emptied_dismissed_pill() : S::current().analyze_card_emptied_resolved_pill();
    if (dismissed)
        return S::current().analyze_card_pill_dismissed();
    if (*cluster.status == ClusterStatus::superseded)
        return S::current().analyze_card_pill_superseded();
    return S::current().analyze_card_pill_resolved();
}

bool ReviewClusterCardState::pillIsGreen() const
{
    // True for an open group too, which has no visible effect on the pill text, as pillText is
    // empty then.
    return statusOf(state().cluster) != ClusterStatus::dismissed;
}

QString ReviewClusterCardState::emptiedTitle() const
{
    if (!isEmptied())
        return QString();
    return statusOf(state().cluster) == ClusterStatus::dismissed ? S::current().analyze_card_emptied_dismissed_title()
                                                                 : S::current().analyze_card_emptied_resolved_title();
}

QString ReviewClusterCardState::emptiedBody() const
{
    if (!isEmptied())
        return QString();
    return statusOf(state().cluster) == ClusterStatus::dismissed ? S::current().analyze_card_emptied_dismissed_body()
                                                                 : S::current().analyze_card_emptied_resolved_body();
}

QString ReviewClusterCardState::truncatedNote() const
{
    const models::DuplicateCluster &cluster = state().cluster;
    if (!cluster.isOpen() || cluster.truncated() <= 0)
        return QString();
    return S::current().analyze_card_truncated_note(cluster.truncated());
}

QString ReviewClusterCardState::staleNote() const
{
    // Needs at least one live file; a settled group with none is described by emptiedTitle and
    // emptiedBody instead.
    return isSettled() && state().cluster.stale() && liveCount() > 0 ? S::current().analyze_card_partial_stale_note()
                                                                     : QString();
}

QString ReviewClusterCardState::resolveText() const
{
    return S::current().analyze_card_resolve_button(removeCount());
}

// With 5 files and 2 kept this is 3. The plain subtraction holds because setCluster and toggleKeep
// keep keepIds free of repeats and within the group's files; an id from elsewhere would make the
// count too low. Only files listed in cluster.files are counted.
qint64 ReviewClusterCardState::removeCount() const
{
    return qint64(state().cluster.files.size()) - state().keepIds.size();
}

QString ReviewClusterCardState::countAndSizeText() const
{
    const QString wasted = wastedText();
    // The separator is added only when there is a wasted size, so an emptied group does not end in
    // a dangling dot.
    return wasted.isEmpty() ? filesCountText() : filesCountText() + QStringLiteral(" · ") + wasted;
}

QString ReviewClusterCardState::keepTrashText() const
{
    return S::current().analyze_card_resolve_keep_trash(state().keepIds.size(), removeCount());
}

// A long open group shows its suggested and kept files and others up to
// four, in the group's order, until it is expanded.
QStringList ReviewClusterCardState::shownIds() const
{
    constexpr qsizetype kCollapsed = 4;
    const models::DuplicateCluster &cluster = state().cluster;
    const QStringList all = fileIdsOf(cluster);
    if (state().expanded || !cluster.isOpen() || all.size() <= kCollapsed)
        return all;
    const QString keeper = cluster.suggestedKeeperId();
    const auto first = [&](const QString &id) { return id == keeper || state().keepIds.contains(id); };
    QStringList ordered;
    for (const QString &id : all) {
        if (first(id))
            ordered.append(id);
    }
    // Suggested and kept files are never cut: with six of them the collapsed list shows six, not
    // four.
    const qsizetype wanted = std::max(ordered.size(), kCollapsed);
    for (const QString &id : all) {
        if (!first(id))
            ordered.append(id);
    }
    ordered = ordered.mid(0, wanted);
    QStringList out;
    for (const QString &id : all) {
        if (ordered.contains(id))
            out.append(id);
    }
    return out;
}

// In a collapsed group of 7 files with 4 shown this is 3. It is 0 when shownIds returns the whole
// group, and showMoreText is then empty.
int ReviewClusterCardState::hiddenCount() const
{
    return int(state().cluster.files.size() - shownIds().size());
}

QString ReviewClusterCardState::showMoreText() const
{
    return hiddenCount() > 0 ? S::current().analyze_card_show_more_files(hiddenCount()) : QString();
}

QString ReviewClusterCardState::confirmTitle() const
{
    return S::current().analyze_review_confirm_title(removeCount());
}

QString ReviewClusterCardState::confirmAction() const
{
    return S::current().analyze_review_confirm_cta(removeCount());
}

// Takes the names in the group's order, not in the order they were chosen. The limit of 3 belongs
// with the one in moreOf: with 5 files to trash, three names are listed and moreOf counts the
// other 2. Changing one limit alone would make the two disagree.
QStringList ReviewClusterCardState::namesOf(bool kept) const
{
    QStringList out;
    for (const models::AnalyzeFile &file : state().cluster.files) {
        if (state().keepIds.contains(file.id) == kept && out.size() < 3)
            out.append(file.displayName());
    }
    return out;
}

QString ReviewClusterCardState::moreOf(bool kept) const
{
    const qint64 count = kept ? state().keepIds.size() : removeCount();
    return count > 3 ? S::current().analyze_review_confirm_more(count - 3) : QString();
}

void ReviewClusterCardState::expand()
{
    update([](ReviewClusterCardModel &next) { next.expanded = true; });
}

// Builds a map for every file, also for those a collapsed group leaves out; these have `shown` set
// to false, so the view filters them and the row order stays that of the group.
QVariantList ReviewClusterCardState::rows() const
{
    const models::DuplicateCluster &cluster = state().cluster;
    const bool open = cluster.isOpen();
    const bool exact = cluster.kind == models::ClusterKind::exact;
    const QString keeper = cluster.suggestedKeeperId();
    const QStringList shown = shownIds();
    QVariantList out;
    for (const models::AnalyzeFile &file : cluster.files) {
        const bool kept = state().keepIds.contains(file.id);
        // True for the one file left in the selection. It locks the row of a group that is not
        // exact, matching the refusal in toggleKeep; exact groups act as radio buttons and need no
        // lock.
        const bool onlyKeeper = state().keepIds.size() == 1 && kept;
        const QString iconName = file.originalFilename ? *file.originalFilename : file.name;
        const QString size = formatFileSize(file.fileSize);
        const QString updated = S::current().analyze_row_updated(file.formatUpdatedAt());
        QString meta = size + QStringLiteral(" · ") + updated;
        // The processing status as the drive shows it, with its hover card.
        const DocumentStatus status = document_status::fromByString(file.statusText());
        const KnowledgeStatusChip statusChip = KnowledgeStatusChip::of(status, true, false, false, file.ragFlag);
        // The phone names only work still running or failed.
        const bool processingShown = statusChip.visible
                                     && (status == DocumentStatus::inQueue || status == DocumentStatus::processing
                                         || status == DocumentStatus::failed);
        const StatusBadgeTip tip = statusChip.visible ? StatusBadgeTip::of(file.statusText(), false, file.ragFlag,
                                                                           file.memoText(), QString())
                                                      : StatusBadgeTip();
        // The location goes in front, giving location, size and update time in that order.
        if (!file.location.isEmpty())
            meta = file.locationText() + QStringLiteral(" · ") + meta;
        // The test for an empty id keeps a file without one from matching a group that has no
        // suggested keeper.
        const bool suggested = !file.id.isEmpty() && file.id == keeper;
        const bool justUploaded = state().justUploaded.contains(file.id);
        // A row has one pill, so the order of the tests is the priority: a just uploaded file
        // whose hash is pending shows "verifying". The separate flags in the map still report each
        // condition by itself.
        const QString pill = file.isPendingHash() ? QStringLiteral("verifying")
                             : justUploaded       ? QStringLiteral("justUploaded")
                             : suggested          ? QStringLiteral("suggested")
                                                  : QString();
        const QString fate = !open ? QString() : kept ? S::current().analyze_row_fate_keep() : S::current().analyze_row_fate_trash();
        QStringList spoken{file.displayName(), meta, fate};
        // A group that is not open has no fate text; removing empty parts avoids a trailing comma
        // in the spoken name.
        spoken.removeAll(QString());
        out.append(QVariantMap{
            {QStringLiteral("shown"), shown.contains(file.id)},
            {QStringLiteral("pill"), pill},
            {QStringLiteral("processingShown"), processingShown},
            {QStringLiteral("fate"), fate},
            {QStringLiteral("accessibleName"), spoken.join(QStringLiteral(", "))},
            {QStringLiteral("id"), file.id},
            {QStringLiteral("name"), file.displayName()},
            {QStringLiteral("iconPath"),
             FileTypeKnowledgeX::icon(FileTypeKnowledgeX::fromFileName(iconName, file.sourceTypeText())).path},
            {QStringLiteral("metaText"), meta},
            {QStringLiteral("open"), open},
            {QStringLiteral("radio"), exact},
            {QStringLiteral("kept"), kept},
            {QStringLiteral("highlighted"), open && kept},
            {QStringLiteral("locked"), !exact && onlyKeeper},
            {QStringLiteral("suggested"), suggested},
            {QStringLiteral("verifying"), file.isPendingHash()},
            {QStringLiteral("justUploaded"), justUploaded},
            {QStringLiteral("previewable"), file.isPreviewable()},
            {QStringLiteral("fileUrl"), file.fileUrlText()},
            {QStringLiteral("status"), file.statusText()},
            {QStringLiteral("ragFlag"), file.ragFlag},
            {QStringLiteral("statusChip"), QVariant::fromValue(statusChip)},
            {QStringLiteral("tipKind"), tip.kindName()},
            {QStringLiteral("tipTitle"), tip.title},
            {QStringLiteral("tipLabel"), tip.label},
            {QStringLiteral("tipBody"), tip.body},
        });
    }
    return out;
}

void ReviewClusterCardState::toggleKeep(const QString &fileId)
{
    // While a decision is being sent the selection must stay as it was sent. Ids from outside the
    // group are refused because removeCount relies on keepIds holding only the group's files.
    if (!isOpen() || isBusy() || !fileIdsOf(state().cluster).contains(fileId))
        return;
    // Unticking the last kept file would leave nothing to keep, so it is answered with a toast and
    // the selection stays. In an exact group a click on the kept file merely selects it again.
    const bool lastKept = state().cluster.kind != models::ClusterKind::exact && state().keepIds == QStringList{fileId};
    if (lastKept) {
        if (container())
            container()->get<ToastHelper>().showSuccess(S::current().analyze_row_keep_min_one());
        return;
    }
    // In a group that is not exact, [a, c] becomes [c] after a click on a, and then [c, b] after a
    // click on b. In an exact group the clicked file replaces the selection.
    update([&](ReviewClusterCardModel &next) {
        if (next.cluster.kind == models::ClusterKind::exact) {
            next.keepIds = {fileId};
        } else if (next.keepIds.contains(fileId)) {
            if (next.keepIds.size() > 1)
                next.keepIds.removeAll(fileId);
        } else {
            next.keepIds.append(fileId);
        }
    });
}

void ReviewClusterCardState::resolve()
{
    // The mode only says that this is not a dismissal and marks the card as resolving; payloadFor
    // picks the actual form from the selection.
    run(send(ResolveMode::keepSuggestion), [] {});
}

void ReviewClusterCardState::dismiss()
{
    run(send(ResolveMode::dismiss), [] {});
}

QCoro::Task<void> ReviewClusterCardState::send(ResolveMode mode)
{
    // A second click during a running request ends here, so one card has at most one decision
    // under way.
    if (isBusy() || !container())
        co_return;
    core::Container &container = *this->container();
    const std::optional<models::ResolveClusterPayload> chosen = payloadFor(state().cluster, state().keepIds, mode);
    if (!chosen) {
        container.get<ToastHelper>().showError(S::current().analyze_row_keep_min_one());
        co_return;
    }
    // The payload and the id are fixed before the wait, since setCluster may put another group
    // into the state while the request runs.
    const models::ResolveClusterPayload payload = *chosen;
    const QString clusterId = state().cluster.id;
    update([&](ReviewClusterCardModel &next) { next.busyMode = mode; });
    const auto answer = co_await guarded(core::acrossResets,
                                         outcomeOf(container.get<AnalyzeActions>().resolveCluster(clusterId, payload)));
    // Without an answer the rest is skipped, so neither the state nor the toasts are touched.
    if (!answer)
        co_return;
    // Cleared on success and failure alike, and before `changed` is emitted, so that a listener
    // finds the card idle and a failed request can be tried again.
    update([](ReviewClusterCardModel &next) { next.busyMode.reset(); });
    ToastHelper &toasts = container.get<ToastHelper>();
    if (!answer->failure) {
        const models::ResolveClusterResponse &done = *answer->value;
        toasts.showSuccess(done.isDismissal() ? S::current().analyze_toast_dismissed()
                                              : S::current().analyze_toast_resolved(done.deletedCount));
        Q_EMIT changed();
        co_return;
    }
    try {
        std::rethrow_exception(answer->failure);
    } catch (const api::ClusterConflictError &) {
        // A conflict means the group was already decided elsewhere. It is shown as a success and
        // reported by `changed`, so that the owner reloads the list.
        toasts.showSuccess(S::current().analyze_toast_conflict());
        Q_EMIT changed();
        co_return;
    } catch (...) {
    }
    // For other failures `changed` is not emitted: the group and its selection stay on the card
    // for another try.
    toasts.showError(errorMessageOf(answer->failure));
}

} // namespace kestrum
