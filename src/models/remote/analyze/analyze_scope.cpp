/*
 * Writes a scope as JSON with only the identifier its type uses: a batchId set on a folder scope
 * is dropped, and a missing folderId is sent as the empty text.
 */
#include "models/remote/analyze/analyze_scope.h"

#include "core/json_record.h"

namespace kestrum::models {

json::Json AnalyzeScope::toJson() const
{
    json::Json out = json::Json::object();
    out["type"] = std::string(json::wireText(type));
    if (type == AnalyzeScopeType::folder)
        out["folderId"] = json::toStd(folderId.value_or(QString()));
    else if (type == AnalyzeScopeType::batch)
        out["batchId"] = json::toStd(batchId.value_or(QString()));
    return out;
}

} // namespace kestrum::models
