/*
 * Decodes a finished analysis, the result reaching the report's decoder through objectOrNone.
 * Absent members take their defaults, while a count or list of the wrong kind fails the whole
 * decode.
 */
#include "models/remote/analyze/analyze_report.h"

#include "core/json_record.h"

#include "models/remote/analyze/analyze_json.h"

namespace kestrum::models {

AnalyzeReport AnalyzeReport::fromJson(const json::Value &object, const json::Path &at)
{
    using namespace analyze;
    requireObject(object, at);
    AnalyzeReport out;
    out.totalFiles = count(object, "totalFiles", at);
    out.clusters = skippingList<DuplicateCluster>(object, "clusters", at);
    out.redundantCount = count(object, "redundantCount", at);
    out.wastedBytes = count(object, "wastedBytes", at);
    return out;
}

AnalyzeResult AnalyzeResult::fromJson(const json::Value &object, const json::Path &at)
{
    using namespace analyze;
    requireObject(object, at);
    AnalyzeResult out;
    out.analysisId = identifierText(object, "analysisId");
    // A "report" that is a text or an array becomes the empty report, but once it is an object, a
    // bad member inside it still fails the whole result.
    out.report = objectOrNone<AnalyzeReport>(object, "report", at).value_or(AnalyzeReport{});
    out.scannedFiles = count(object, "scannedFiles", at);
    out.isCapped = trueOnly(object, "isCapped");
    out.focusDocumentIds = textFormList(object, "focusDocumentIds", at);
    return out;
}

// None keeps the current identifier; a given text replaces it, even an empty one.
AnalyzeResult AnalyzeResult::copyWith(std::optional<QString> newAnalysisId) const
{
    AnalyzeResult copy = *this;
    if (newAnalysisId)
        copy.analysisId = std::move(*newAnalysisId);
    return copy;
}

} // namespace kestrum::models
