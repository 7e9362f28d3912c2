/*
 * Maps the answer of the Slack code exchange between JSON and records; "is_owner" sits in the
 * nested "data", apart from the "status" that tells the outcome.
 */
#include "models/remote/connect/slack/slack_exchange_code_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(SlackExchangeCodeData,
    field("is_owner", &Self::isOwner))

KESTRUM_JSON_FIELDS(SlackExchangeCodeResponse,
    field("status", &Self::status),
    field("data", &Self::data))

SlackExchangeCodeResponse slackExchangeCodeResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<SlackExchangeCodeResponse>(body);
}

} // namespace kestrum::models
