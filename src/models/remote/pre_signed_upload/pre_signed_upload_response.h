#pragma once

// The request and answer of the call that hands out one upload address for a
// chat attachment, a workspace logo, a profile image or an agent avatar.

#include "core/json_record_fwd.h"

#include <QString>

#include <optional>

namespace kestrum::models {

// `dataSource` says what the file is for: "chat_ask", "logo_org",
// "avatar_user" or "avatar_agent". Only ever written.
struct PreSignedUploadRequest {
    QString filename; // the file's name, its last path segment
    QString dataSource;
    KESTRUM_JSON_RECORD(PreSignedUploadRequest)
};

struct UtilsPreSignedUploadData {
    std::optional<QString> preSignedUrl; // where the file is PUT
    std::optional<QString> path; // the file's storage path
    KESTRUM_JSON_RECORD(UtilsPreSignedUploadData)
};

struct GetPreSignedUploadResponse {
    std::optional<UtilsPreSignedUploadData> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(GetPreSignedUploadResponse)
};

GetPreSignedUploadResponse getPreSignedUploadResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
