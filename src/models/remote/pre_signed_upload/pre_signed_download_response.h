#pragma once

// A temporary download address for a file stored with a chat.

#include "core/json_date_time.h"
#include "core/json_record_fwd.h"

#include <QString>

#include <optional>

namespace kestrum::models {

struct PreSignedDownloadData {
    std::optional<QString> preSignedUrl; // never logged
    std::optional<QString> path; // the storage path that was asked for
    // The moment the address stops working (a point in time despite the
    // name); a text that is not an ISO 8601 date-time fails the decode.
    std::optional<json::DateTime> expiresIn;
    KESTRUM_JSON_RECORD(PreSignedDownloadData)
};

struct PreSignedDownloadResponse {
    std::optional<PreSignedDownloadData> data;
    KESTRUM_JSON_RECORD(PreSignedDownloadResponse)
};

PreSignedDownloadResponse preSignedDownloadResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
