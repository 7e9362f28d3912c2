#pragma once

// The request that resolves one duplicate group: keep the suggestion, keep
// one chosen file, keep several chosen files, or dismiss the group.

#include "core/json_fwd.h"
#include "models/remote/analyze/analyze_enums.h"

#include <QStringList>

#include <optional>

namespace kestrum::models {

struct ResolveClusterPayload {
    ResolveMode mode = ResolveMode::keepSuggestion;
    std::optional<QString> keepFileId; // with keep
    QStringList keepFileIds; // with keepMultiple

    static ResolveClusterPayload keepSuggestion() { return {}; }
    static ResolveClusterPayload dismiss() { return {.mode = ResolveMode::dismiss}; }
    static ResolveClusterPayload keep(const QString &fileId) { return {.mode = ResolveMode::keep, .keepFileId = fileId}; }
    static ResolveClusterPayload keepMultiple(const QStringList &fileIds)
    {
        return {.mode = ResolveMode::keepMultiple, .keepFileId = std::nullopt, .keepFileIds = fileIds};
    }

    // {"mode": ...}, with "keepFileId" for keep and "keepFileIds" for keepMultiple.
    json::Json toJson() const;
    bool operator==(const ResolveClusterPayload &) const = default;
};

} // namespace kestrum::models
