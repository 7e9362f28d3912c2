#pragma once

// What a duplicate analysis examines: the whole drive, one folder with its
// subfolders, or one batch of fresh uploads.

#include "core/json_fwd.h"
#include "models/remote/analyze/analyze_enums.h"

#include <optional>

namespace kestrum::models {

struct AnalyzeScope {
    AnalyzeScopeType type = AnalyzeScopeType::drive;
    std::optional<QString> folderId; // of a folder scope
    std::optional<QString> batchId; // of an upload-batch scope

    static AnalyzeScope drive() { return {}; }
    static AnalyzeScope folder(const QString &folderId)
    {
        return {.type = AnalyzeScopeType::folder, .folderId = folderId, .batchId = std::nullopt};
    }
    static AnalyzeScope batch(const QString &batchId)
    {
        return {.type = AnalyzeScopeType::batch, .folderId = std::nullopt, .batchId = batchId};
    }

    // {"type": "drive"}, {"type": "folder", "folderId": ...} or
    // {"type": "batch", "batchId": ...}.
    json::Json toJson() const;
    bool operator==(const AnalyzeScope &) const = default;
};

} // namespace kestrum::models
