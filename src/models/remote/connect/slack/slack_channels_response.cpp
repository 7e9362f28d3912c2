/*
 * Maps the Slack channel list between JSON and records; unlike the other connector answers, this
 * one has "data" as its only key, so no status is kept.
 */
#include "models/remote/connect/slack/slack_channels_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(SlackChannel,
    field("id", &Self::id),
    field("name", &Self::name),
    field("numMembers", &Self::numMembers),
    field("isPrivate", &Self::isPrivate))

KESTRUM_JSON_FIELDS(SlackChannelsResponse,
    field("data", &Self::data))

SlackChannelsResponse slackChannelsResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<SlackChannelsResponse>(body);
}

} // namespace kestrum::models
