/*
 * Keeps the ids of the files that need review, gathered from the open duplicate clusters, and
 * drops cached review data once it is out of date. The set is loaded on construction and again by
 * invalidate, which the free functions below call. A finished load leaves either ids or an error
 * in the state, not both.
 */
#include "pages/knowledge/needs_review_doc_ids_notifier.h"

#include "core/container.h"
#include "pages/knowledge/knowledge_outcome.h"
#include "pages/knowledge/open_clusters_count_notifier.h"
#include "pages/knowledge/review_clusters_notifier.h"

#include <array>

namespace kestrum {

using knowledge_outcome::outcomeOf;

NeedsReviewDocIdsNotifier::NeedsReviewDocIdsNotifier(core::Container &container)
    : core::Notifier<NeedsReviewDocIdsState>(core::Scope::Workspace)
    , m_api(container)
{
    run(load(), [] {});
}

NeedsReviewDocIdsNotifier::~NeedsReviewDocIdsNotifier() = default;

QSet<QString> NeedsReviewDocIdsNotifier::idsOf(const QList<models::DuplicateCluster> &clusters)
{
    QSet<QString> out;
    for (const models::DuplicateCluster &cluster : clusters) {
        for (const models::AnalyzeFile &file : cluster.files) {
            // Files without an id are passed over, and a file found in several clusters is held
            // once.
            if (!file.id.isEmpty() && file.needsReview())
                out.insert(file.id);
        }
    }
    return out;
}

void NeedsReviewDocIdsNotifier::invalidate()
{
    reset();
    run(load(), [] {});
}

QCoro::Task<void> NeedsReviewDocIdsNotifier::load()
{
    const auto answer
        = co_await guarded(m_load, outcomeOf(m_api.listClusters(models::ClusterStatus::open, kTake)));
    // No answer differs from a failed one: here the state is left alone, while a failure clears
    // the ids so that old ones do not pass for current.
    if (!answer)
        co_return;
    if (answer->failure) {
        const QString text = knowledge_outcome::failureText(answer->failure);
        update([&](NeedsReviewDocIdsState &next) {
            next.ids.reset();
            next.error = text;
        });
        co_return;
    }
    const QSet<QString> ids = idsOf(answer->value->data);
    update([&](NeedsReviewDocIdsState &next) {
        next.ids = ids;
        next.error.reset();
    });
}

void refreshAfterDecision(core::Container &container)
{
    container.get<OpenClustersCountNotifier>().refresh();
    // Nobody asked for the set yet: it is read when first asked for.
    if (container.has<NeedsReviewDocIdsNotifier>())
        container.get<NeedsReviewDocIdsNotifier>().invalidate();
}

void invalidateAnalyzeCachesAfterExternalTrash(core::Container &container)
{
    refreshAfterDecision(container);
    using models::ClusterKind;
    using models::ClusterStatus;
    // A status or kind added to the enums must be added here too, or its cached lists stay as they
    // were.
    constexpr std::array statuses{ClusterStatus::open, ClusterStatus::resolved, ClusterStatus::dismissed,
                                  ClusterStatus::superseded};
    constexpr std::array<std::optional<ClusterKind>, 4> kinds{std::nullopt, ClusterKind::exact, ClusterKind::format,
                                                              ClusterKind::version};
    // Four statuses by four kinds, nullopt being one of them, make 16 keys to look up.
    for (const ClusterStatus status : statuses) {
        for (const std::optional<ClusterKind> kind : kinds) {
            const QString key = ReviewClustersNotifier::keyOf(status, kind);
            // Asked first so that only lists already in use are discarded, and none is made just
            // to be thrown away.
            if (container.has<ReviewClustersNotifier>(key))
                container.family<ReviewClustersNotifier>(key).discard();
        }
    }
}

} // namespace kestrum
