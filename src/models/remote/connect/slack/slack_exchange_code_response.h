#pragma once

// The answer of handing the Slack sign-in code to the service.

#include "core/json_record_fwd.h"

#include <optional>

namespace kestrum::models {

struct SlackExchangeCodeData {
    bool isOwner = false;
    KESTRUM_JSON_RECORD(SlackExchangeCodeData)
};

struct SlackExchangeCodeResponse {
    bool status = false; // true: Slack is connected; false also when the service left it out
    std::optional<SlackExchangeCodeData> data;
    KESTRUM_JSON_RECORD(SlackExchangeCodeResponse)
};

SlackExchangeCodeResponse slackExchangeCodeResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
