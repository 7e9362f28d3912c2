#pragma once

#include "core/json_record_fwd.h"

#include <QString>

#include <optional>

namespace kestrum::models {

// The answer of exporting a canvas as a PDF or DOCX file. Read from the
// object under "data", or from the top level when "data" is absent or null.
// Without a non-empty `url` the export failed.
struct CanvasExportResponse {
    std::optional<QString> url; // where the exported file can be downloaded
    std::optional<QString> storagePath;

    static CanvasExportResponse fromJson(const json::Value &object, const json::Path &at = json::Path());
    // "url" and "storagePath" at the top level.
    json::Json toJson() const;
    bool operator==(const CanvasExportResponse &) const = default;

    bool hasUrl() const { return url && !url->isEmpty(); }
};

CanvasExportResponse canvasExportResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
