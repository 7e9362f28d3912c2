/*
 * Describes what comes back after a canvas is saved or created: an outer status and, when there is
 * one, a nested record with the details of the canvas.
 */
#pragma once

#include "core/json_record_fwd.h"

#include <QString>

#include <optional>

namespace kestrum::models {

struct CanvasSaveData {
    std::optional<QString> id;
    std::optional<QString> externalCanvasId;
    // No value is distinct from version 0.
    std::optional<qint64> version;
    std::optional<QString> createdAt;
    std::optional<QString> title;
    KESTRUM_JSON_RECORD(CanvasSaveData)
};

// The answer of saving and of creating a canvas.
struct CanvasSaveResponse {
    // False until something sets it, so a newly built answer does not report success.
    bool status = false;
    std::optional<CanvasSaveData> data;
    KESTRUM_JSON_RECORD(CanvasSaveResponse)
};

CanvasSaveResponse canvasSaveResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
