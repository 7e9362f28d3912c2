/*
 * Forwards a decision to the service, refreshes the dependent state once the answer is in, and
 * then hands that answer to the caller. An exception from the awaited request skips the refresh.
 */
#include "pages/knowledge/analyze_actions.h"

#include "core/container.h"
#include "pages/knowledge/needs_review_doc_ids_notifier.h"

namespace kestrum {

AnalyzeActions::AnalyzeActions(core::Container &container)
    : m_container(container)
    , m_api(container)
{
}

// The arguments are taken by value so that they live in the coroutine's frame while it is
// suspended; references could outlast the caller's objects.
QCoro::Task<models::ResolveClusterResponse> AnalyzeActions::resolveCluster(QString clusterId,
                                                                          models::ResolveClusterPayload payload)
{
    models::ResolveClusterResponse answer = co_await m_api.resolveCluster(clusterId, payload);
    refreshAfterDecision(m_container);
    co_return answer;
}

QCoro::Task<models::BulkResolveResponse> AnalyzeActions::bulkApprove(QString analysisId, QList<models::ClusterKind> kinds)
{
    models::BulkResolveResponse answer = co_await m_api.bulkResolve(analysisId, kinds);
    refreshAfterDecision(m_container);
    co_return answer;
}

} // namespace kestrum
