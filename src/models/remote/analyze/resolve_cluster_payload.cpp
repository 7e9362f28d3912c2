/*
 * Writes the request with only the identifiers its mode uses; the suggestion and dismissal modes
 * send the mode alone.
 */
#include "models/remote/analyze/resolve_cluster_payload.h"

#include "core/json_record.h"

namespace kestrum::models {

json::Json ResolveClusterPayload::toJson() const
{
    json::Json out = json::Json::object();
    out["mode"] = std::string(json::wireText(mode));
    if (mode == ResolveMode::keep) {
        out["keepFileId"] = json::toStd(keepFileId.value_or(QString()));
    } else if (mode == ResolveMode::keepMultiple) {
        // Starting from an explicit array makes an empty selection go out as [] rather than null.
        json::Json ids = json::Json::array();
        for (const QString &id : keepFileIds)
            ids.push_back(json::toStd(id));
        out["keepFileIds"] = std::move(ids);
    }
    return out;
}

} // namespace kestrum::models
