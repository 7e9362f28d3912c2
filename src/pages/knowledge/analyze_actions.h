#pragma once

// Decisions on duplicate groups: resolve one group, or approve every
// suggestion of a run. A success brings the open-group count and the
// needs-review set up to date; a
// failure changes nothing and reaches the caller as it is.

#include "services/apis/analyze/analyze_api.h"

#include <QObject>

namespace kestrum {

namespace core {
class Container;
}

class AnalyzeActions : public QObject {
    Q_OBJECT
public:
    explicit AnalyzeActions(core::Container &container);

    QCoro::Task<models::ResolveClusterResponse> resolveCluster(QString clusterId, models::ResolveClusterPayload payload);
    QCoro::Task<models::BulkResolveResponse> bulkApprove(QString analysisId, QList<models::ClusterKind> kinds);

private:
    core::Container &m_container;
    api::AnalyzeApi m_api;
};

} // namespace kestrum
