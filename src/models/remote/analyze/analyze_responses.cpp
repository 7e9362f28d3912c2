#include "models/remote/analyze/analyze_responses.h"

#include "models/remote/analyze/analyze_json.h"

namespace kestrum::models {

using namespace analyze;

AnalyzeStartResponse AnalyzeStartResponse::fromJson(const json::Json &object, const json::Path &at)
{
    requireObject(object, at);
    const json::Json &payload = unwrapAnalyzeEnvelope(object);
    return {.analysisId = identifierText(payload, "analysisId")};
}

AnalyzeStatusResponse AnalyzeStatusResponse::fromJson(const json::Json &object, const json::Path &at)
{
    requireObject(object, at);
    const json::Json &payload = unwrapAnalyzeEnvelope(object);
    const json::Path inner(at, "data");
    const json::Path &here = &payload == &object ? at : inner;
    AnalyzeStatusResponse out;
    out.status = optionalEnum<AnalyzeJobStatus>(payload, "status", here);
    out.result = objectOrNone<AnalyzeResult>(payload, "result", here);
    count(payload, "progress", here); // not kept, but it must be a number
    return out;
}

ClusterListMeta ClusterListMeta::fromJson(const json::Json &object, const json::Path &at)
{
    requireObject(object, at);
    return {.page = count(object, "page", at),
            .take = count(object, "take", at),
            .total = count(object, "total", at),
            .totalPages = count(object, "totalPages", at),
            .hasNextPage = trueOnly(object, "hasNextPage")};
}

ClusterListSummary ClusterListSummary::fromJson(const json::Json &object, const json::Path &at)
{
    requireObject(object, at);
    ClusterListSummary out;
    out.openClusters = count(object, "openClusters", at);
    out.resolvedClusters = count(object, "resolvedClusters", at);
    out.redundantCount = count(object, "redundantCount", at);
    out.wastedBytes = count(object, "wastedBytes", at);
    const json::Json *byKind = json::find(object, "openByKind");
    if (byKind != nullptr && !byKind->is_null()) {
        const json::Path kindsAt(at, "openByKind");
        if (!byKind->is_object())
            json::failKind(kindsAt, "object", *byKind);
        for (const auto &[key, value] : byKind->get_ref<const json::Json::object_t &>()) {
            const std::optional<ClusterKind> kind = json::matchWireText<ClusterKind>(key);
            if (kind)
                out.openByKind[*kind] = count(*byKind, key, kindsAt);
        }
    }
    return out;
}

ClusterListResponse ClusterListResponse::fromJson(const json::Json &object, const json::Path &at)
{
    requireObject(object, at);
    const json::Json &payload = unwrapAnalyzeEnvelope(object);
    const json::Path inner(at, "data");
    const json::Path &here = &payload == &object ? at : inner;
    ClusterListResponse out;
    out.data = skippingList<DuplicateCluster>(payload, "data", here);
    out.meta = objectOrNone<ClusterListMeta>(payload, "meta", here).value_or(ClusterListMeta{});
    out.summary = objectOrNone<ClusterListSummary>(payload, "summary", here).value_or(ClusterListSummary{});
    out.closedDegenerateCount = count(payload, "closedDegenerateCount", here);
    return out;
}

ResolveClusterResponse ResolveClusterResponse::fromJson(const json::Json &object, const json::Path &at)
{
    requireObject(object, at);
    const json::Json &payload = unwrapAnalyzeEnvelope(object);
    const json::Path inner(at, "data");
    const json::Path &here = &payload == &object ? at : inner;
    return {.status = identifierText(payload, "status"), .deletedCount = count(payload, "deletedCount", here)};
}

BulkResolveResponse BulkResolveResponse::fromJson(const json::Json &object, const json::Path &at)
{
    requireObject(object, at);
    const json::Json &payload = unwrapAnalyzeEnvelope(object);
    const json::Path inner(at, "data");
    const json::Path &here = &payload == &object ? at : inner;
    return {.resolvedClusters = count(payload, "resolvedClusters", here),
            .deletedFiles = count(payload, "deletedFiles", here)};
}

} // namespace kestrum::models
