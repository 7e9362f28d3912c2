#pragma once

// Connecting Gmail: the request body and the answer.

#include "core/json_record_fwd.h"
#include "models/remote/success_response.h"

#include <QString>

#include <optional>

namespace kestrum::models {

// All three keys always. `token` is a Google access token: never log it.
struct SyncGmailRequest {
    QString subject; // the Google account's e-mail address
    QString hd; // the account's hosted domain
    QString token;
    KESTRUM_JSON_RECORD(SyncGmailRequest)
};

using SyncGmailData = SuccessResponse;

struct SyncGmailResponse {
    std::optional<SyncGmailData> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(SyncGmailResponse)

    // Gmail is connected only when the answer's data says success is true.
    bool isConnected() const { return data && data->success.value_or(false); }
};

SyncGmailResponse syncGmailResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
