/*
 * Converts the Slack sync settings and the answer to changing them. Settings are read with one
 * table and written with a smaller one, so the team name comes in but does not go out. The
 * remaining records use a single table for both directions.
 */
#include "models/remote/connect/slack/slack_sync_settings_response.h"

#include "core/json_record.h"

namespace kestrum::models {

namespace {

const auto &writtenFields()
{
    using namespace json;
    // This is the base of both tables: a key added here is written and, through readFields, also
    // read.
    static const auto table = std::tuple{field("channels", &SlackSyncSettings::channels),
                                         field("isIncludeNewChannel", &SlackSyncSettings::isIncludeNewChannel)};
    return table;
}

const auto &readFields()
{
    using namespace json;
    // Keys that must not be sent back belong here and not in writtenFields.
    static const auto table =
        std::tuple_cat(writtenFields(), std::tuple{field("teamName", &SlackSyncSettings::teamName)});
    return table;
}

} // namespace

SlackSyncSettings SlackSyncSettings::fromJson(const json::Value &object, const json::Path &at)
{
    return json::decodeFields<SlackSyncSettings>(object, at, readFields());
}

json::Json SlackSyncSettings::toJson() const
{
    // Reading this output back leaves `teamName` unset, so the result differs from a record that
    // had one.
    return json::encodeFields(*this, writtenFields());
}

KESTRUM_JSON_FIELDS(SlackSyncSettingsResponse,
    field("data", &Self::data),
    field("status", &Self::status))

KESTRUM_JSON_FIELDS(SlackSyncSettingsUpdateData,
    field("message", &Self::message))

KESTRUM_JSON_FIELDS(SlackSyncSettingsUpdateResponse,
    field("data", &Self::data),
    field("status", &Self::status))

SlackSyncSettingsResponse slackSyncSettingsResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<SlackSyncSettingsResponse>(body);
}

// A decoded answer does not yet mean the change was made; isUpdated decides that from the message.
SlackSyncSettingsUpdateResponse slackSyncSettingsUpdateResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<SlackSyncSettingsUpdateResponse>(body);
}

} // namespace kestrum::models
