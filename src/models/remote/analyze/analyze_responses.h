#pragma once

// The answers of the duplicate-analysis calls. Each decoder first unwraps the
// reply envelope ({"status": true, "data": payload}) and reads the payload.

#include "core/json_fwd.h"
#include "models/remote/analyze/analyze_enums.h"
#include "models/remote/analyze/analyze_report.h"
#include "models/remote/analyze/duplicate_cluster.h"

#include <QList>

#include <map>
#include <optional>

namespace kestrum::models {

// The answer of starting a run.
struct AnalyzeStartResponse {
    QString analysisId; // empty when not sent

    static AnalyzeStartResponse fromJson(const json::Value &object, const json::Path &at = json::Path());
    bool operator==(const AnalyzeStartResponse &) const = default;
};

// The state of a running analysis.
struct AnalyzeStatusResponse {
    std::optional<AnalyzeJobStatus> status; // none for an unknown state
    std::optional<AnalyzeResult> result; // when the answer holds an object there

    static AnalyzeStatusResponse fromJson(const json::Value &object, const json::Path &at = json::Path());
    bool operator==(const AnalyzeStatusResponse &) const = default;
};

// The paging of the group list. A missing meta has no next page.
struct ClusterListMeta {
    qint64 page = 0;
    qint64 take = 0;
    qint64 total = 0;
    qint64 totalPages = 0;
    bool hasNextPage = false; // true only for JSON true

    static ClusterListMeta fromJson(const json::Value &object, const json::Path &at = json::Path());
    bool operator==(const ClusterListMeta &) const = default;
};

// Totals over all groups, whatever the page.
struct ClusterListSummary {
    qint64 openClusters = 0; // the open-group badge
    qint64 resolvedClusters = 0;
    qint64 redundantCount = 0;
    qint64 wastedBytes = 0;
    std::map<ClusterKind, qint64> openByKind; // kinds we do not know are left out
    QString analysisId; // the analysis whose groups are in review; "" when not sent

    static ClusterListSummary fromJson(const json::Value &object, const json::Path &at = json::Path());
    bool operator==(const ClusterListSummary &) const = default;
};

// One page of groups.
struct ClusterListResponse {
    QList<DuplicateCluster> data; // elements that are not objects are left out
    ClusterListMeta meta;
    ClusterListSummary summary;
    qint64 closedDegenerateCount = 0; // groups the service closed while answering

    static ClusterListResponse fromJson(const json::Value &object, const json::Path &at = json::Path());
    bool operator==(const ClusterListResponse &) const = default;
};

// The outcome of resolving one group.
struct ResolveClusterResponse {
    QString status; // the outcome as sent
    qint64 deletedCount = 0; // files moved to the trash

    static ResolveClusterResponse fromJson(const json::Value &object, const json::Path &at = json::Path());
    bool operator==(const ResolveClusterResponse &) const = default;

    // The outcome as a group state; none for a text that names none.
    std::optional<ClusterStatus> outcome() const { return analyze::fromWire<ClusterStatus>(status); }
    // The group was dismissed.
    bool isDismissal() const { return outcome() == ClusterStatus::dismissed; }
    // The group was resolved. An outcome that is neither a dismissal nor a
    // resolution is not taken for either: the group should be loaded again.
    bool isResolution() const { return outcome() == ClusterStatus::resolved; }
};

// The outcome of approving every suggestion.
struct BulkResolveResponse {
    qint64 resolvedClusters = 0;
    qint64 deletedFiles = 0;

    static BulkResolveResponse fromJson(const json::Value &object, const json::Path &at = json::Path());
    bool operator==(const BulkResolveResponse &) const = default;
};

} // namespace kestrum::models
