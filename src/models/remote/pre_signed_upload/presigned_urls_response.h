#pragma once

// The attachments of a stored classic message with their download
// addresses (the message's "presignedUrls" object).

#include "core/json_record_fwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

struct PresignedUrlItemResponse {
    std::optional<QString> key; // the file's storage key
    std::optional<QString> url; // the pre-signed download address; never logged
    std::optional<QString> mimeType;
    std::optional<QString> sourceType; // as the service writes it
    std::optional<QString> documentId;
    std::optional<QString> title;
    KESTRUM_JSON_RECORD(PresignedUrlItemResponse)
};

struct PresignedUrlsResponse {
    QList<QString> keysToAsk; // storage keys of the files the message asked about
    QList<PresignedUrlItemResponse> presignedUrls;
    KESTRUM_JSON_RECORD(PresignedUrlsResponse)
};

} // namespace kestrum::models
