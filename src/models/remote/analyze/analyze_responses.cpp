/*
 * Turns the replies of the analysis calls into response structs. The decoders of whole replies
 * require an object, swap it for the envelope's payload when there is one, and read their members
 * from that. ClusterListMeta and ClusterListSummary are parts nested in the list's payload, so
 * they read their object directly. Where a path is passed on, it runs through "data" only if an
 * envelope was found, so that errors match the reply as received.
 */
#include "models/remote/analyze/analyze_responses.h"

#include "core/json_record.h"

#include "models/remote/analyze/analyze_json.h"

namespace kestrum::models {

using namespace analyze;

AnalyzeStartResponse AnalyzeStartResponse::fromJson(const json::Value &object, const json::Path &at)
{
    requireObject(object, at);
    const json::Value payload = unwrapAnalyzeEnvelope(object);
    return {.analysisId = identifierText(payload, "analysisId")};
}

AnalyzeStatusResponse AnalyzeStatusResponse::fromJson(const json::Value &object, const json::Path &at)
{
    requireObject(object, at);
    // The optional is kept instead of calling unwrapAnalyzeEnvelope because whether it holds a
    // value also decides the path below.
    const std::optional<json::Value> wrapped = analyzeEnvelopePayload(object);
    const json::Value payload = wrapped.value_or(object);
    const json::Path inner(at, "data");
    // A bad "result" member is reported under "data" for a wrapped reply and directly under the
    // given path for a bare one. The reference needs inner to stay a named local.
    const json::Path &here = wrapped ? inner : at;
    AnalyzeStatusResponse out;
    out.status = optionalEnum<AnalyzeJobStatus>(payload, "status", here);
    out.result = objectOrNone<AnalyzeResult>(payload, "result", here);
    count(payload, "progress", here); // not kept, but it must be a number
    return out;
}

ClusterListMeta ClusterListMeta::fromJson(const json::Value &object, const json::Path &at)
{
    requireObject(object, at);
    return {.page = count(object, "page", at),
            .take = count(object, "take", at),
            .total = count(object, "total", at),
            .totalPages = count(object, "totalPages", at),
            .hasNextPage = trueOnly(object, "hasNextPage")};
}

ClusterListSummary ClusterListSummary::fromJson(const json::Value &object, const json::Path &at)
{
    requireObject(object, at);
    ClusterListSummary out;
    out.openClusters = count(object, "openClusters", at);
    out.resolvedClusters = count(object, "resolvedClusters", at);
    out.redundantCount = count(object, "redundantCount", at);
    out.wastedBytes = count(object, "wastedBytes", at);
    out.analysisId = identifierText(object, "analysisId");
    const std::optional<json::Value> byKind = json::find(object, "openByKind");
    if (byKind && !byKind->is_null()) {
        const json::Path kindsAt(at, "openByKind");
        if (!byKind->is_object())
            json::failKind(kindsAt, "object", *byKind);
        for (const json::Member member : byKind->members()) {
            // An unknown key is passed over before its value is read, so a text under it does no
            // harm, whereas under a known kind it fails. A known kind with a null count is stored
            // as 0, which differs from having no entry.
            const std::optional<ClusterKind> kind = json::matchWireText<ClusterKind>(member.key);
            if (kind)
                out.openByKind[*kind] = count(*byKind, member.key, kindsAt);
        }
    }
    return out;
}

ClusterListResponse ClusterListResponse::fromJson(const json::Value &object, const json::Path &at)
{
    requireObject(object, at);
    const std::optional<json::Value> wrapped = analyzeEnvelopePayload(object);
    const json::Value payload = wrapped.value_or(object);
    const json::Path inner(at, "data");
    const json::Path &here = wrapped ? inner : at;
    ClusterListResponse out;
    // In a bare reply "data" is the array of groups itself. analyzeEnvelopePayload accepts only an
    // object there, so {"status": true, "data": [...]} counts as bare and its groups are still
    // read here.
    out.data = skippingList<DuplicateCluster>(payload, "data", here);
    out.meta = objectOrNone<ClusterListMeta>(payload, "meta", here).value_or(ClusterListMeta{});
    out.summary = objectOrNone<ClusterListSummary>(payload, "summary", here).value_or(ClusterListSummary{});
    out.closedDegenerateCount = count(payload, "closedDegenerateCount", here);
    return out;
}

ResolveClusterResponse ResolveClusterResponse::fromJson(const json::Value &object, const json::Path &at)
{
    requireObject(object, at);
    const std::optional<json::Value> wrapped = analyzeEnvelopePayload(object);
    const json::Value payload = wrapped.value_or(object);
    const json::Path inner(at, "data");
    const json::Path &here = wrapped ? inner : at;
    // This is the payload's own "status", not the envelope's flag. It stays a text so that an
    // unknown outcome still decodes; outcome() then gives none for it.
    return {.status = identifierText(payload, "status"), .deletedCount = count(payload, "deletedCount", here)};
}

BulkResolveResponse BulkResolveResponse::fromJson(const json::Value &object, const json::Path &at)
{
    requireObject(object, at);
    const std::optional<json::Value> wrapped = analyzeEnvelopePayload(object);
    const json::Value payload = wrapped.value_or(object);
    const json::Path inner(at, "data");
    const json::Path &here = wrapped ? inner : at;
    return {.resolvedClusters = count(payload, "resolvedClusters", here),
            .deletedFiles = count(payload, "deletedFiles", here)};
}

} // namespace kestrum::models
