#pragma once

#include "core/json_record_fwd.h"

#include <QString>

#include <optional>

namespace kestrum::models {

// Where to upload canvas content to. The address is pre-signed: never log it.
struct CanvasUploadUrlData {
    std::optional<QString> preSignedUrl;
    std::optional<QString> storagePath; // where the upload lands
    std::optional<qint64> expiresIn;
    KESTRUM_JSON_RECORD(CanvasUploadUrlData)
};

struct CanvasUploadUrlResponse {
    std::optional<CanvasUploadUrlData> data;
    bool status = false;
    KESTRUM_JSON_RECORD(CanvasUploadUrlResponse)
};

CanvasUploadUrlResponse canvasUploadUrlResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
