/*
 * Reads and writes the connector list, with hand-made conversions around the "message" key, which
 * may hold a text, another simple value or an object. On reading, ConnectorData decodes its other
 * keys by table and then reduces "message" to a text, running an object through ConnectorMessage
 * first as a check. On writing, the same tables are joined again with "message" in its place
 * between them.
 */
#include "models/remote/connect/list_connector_response.h"

#include "core/json_record.h"

namespace kestrum::models {

namespace {

// Shared by reading and writing. A key added here is decoded at once, but ConnectorMessage::toJson
// copies keys one by one and needs its own line for it.
const auto &messageFields()
{
    using namespace json;
    using Self = ConnectorMessage;
    static const auto table = std::tuple{field("ok", &Self::ok),
                                         field("scope", &Self::scope),
                                         field("app_id", &Self::appId),
                                         field("token_type", &Self::tokenType),
                                         field("bot_user_id", &Self::botUserId),
                                         field("is_enterprise_install", &Self::isEnterpriseInstall)};
    return table;
}

// The keys before and after "message", which is read by hand.
const auto &connectorFieldsBeforeMessage()
{
    using namespace json;
    using Self = ConnectorData;
    // The table is split at "message" so that writing can put that key back between
    // "isSelectedChannel" and "status". It is built on the first call and lives until the program
    // ends, so the returned reference stays valid.
    static const auto table = std::tuple{field("id", &Self::id),
                                         field("createdBy", &Self::createdBy),
                                         field("createdAt", &Self::createdAt),
                                         field("updatedAt", &Self::updatedAt),
                                         field("isLoggedIn", &Self::isLoggedIn),
                                         field("orgId", &Self::orgId),
                                         field("name", &Self::name),
                                         field("isConnected", &Self::isConnected),
                                         field("isOwnerConnector", &Self::isOwnerConnector),
                                         field("emailOwnerConnector", &Self::emailOwnerConnector),
                                         field("syncFrequency", &Self::syncFrequency),
                                         field("lastSyncAt", &Self::lastSyncAt),
                                         field("teamName", &Self::teamName),
                                         field("percentSync", &Self::percentSync),
                                         field("statusSync", &Self::statusSync),
                                         field("isSelectedChannel", &Self::isSelectedChannel)};
    return table;
}

const auto &connectorFieldsAfterMessage()
{
    using namespace json;
    using Self = ConnectorData;
    static const auto table = std::tuple{field("status", &Self::status), field("isOwnerMessage", &Self::isOwnerMessage)};
    return table;
}

const auto &connectorMessageField()
{
    using namespace json;
    // Used for writing only, when "message" is already a text; reading must accept other kinds and
    // so goes past this table.
    static const auto table = std::tuple{field("message", &ConnectorData::message)};
    return table;
}

} // namespace

ConnectorMessage ConnectorMessage::fromJson(const json::Value &object, const json::Path &at)
{
    return json::decodeFields<ConnectorMessage>(object, at, messageFields());
}

json::Json ConnectorMessage::toJson() const
{
    // The held values are encoded into a temporary object first, then copied by key among the
    // fixed ones, which sets the order of insertion.
    json::Json read = json::encodeFields(*this, messageFields());
    json::Json out = json::Json::object();
    out["ok"] = read["ok"];
    out["team"] = nullptr;
    out["scope"] = read["scope"];
    out["app_id"] = read["app_id"];
    // An empty list and not null, unlike the other keys that have no member.
    out["channels"] = json::Json::array();
    out["token_type"] = read["token_type"];
    out["authed_user"] = nullptr;
    out["bot_user_id"] = read["bot_user_id"];
    out["access_token"] = nullptr;
    out["is_enterprise_install"] = read["is_enterprise_install"];
    return out;
}

ConnectorData ConnectorData::fromJson(const json::Value &object, const json::Path &at)
{
    // "message" is left out of the joined tables, so a number or an object there does not meet the
    // rules of a text field.
    ConnectorData out = json::decodeFields<ConnectorData>(
        object, at, std::tuple_cat(connectorFieldsBeforeMessage(), connectorFieldsAfterMessage()));
    const std::optional<json::Value> message = json::find(object, "message");
    // An absent "message" and a null one both leave the member unset.
    if (!message || message->is_null())
        return out;
    if (message->is_object()) {
        // Checked like any nested record, then replaced by the marker.
        ConnectorMessage::fromJson(*message, json::Path(at, "message"));
        // The decoded ConnectorMessage is dropped, so nothing of the object reaches the record,
        // neither its tokens nor its scope.
        out.message = messageObjectMarker;
    } else {
        // A boolean true becomes "true" and the number 42 becomes "42". An array also takes this
        // branch, since only objects are singled out above.
        out.message = json::textFormOf(*message);
    }
    return out;
}

json::Json ConnectorData::toJson() const
{
    // The order of the joined tables gives the order of the fields: 16 keys, then "message", then
    // 2 more. A marker written here is a plain text, so reading it back gives the marker again.
    return json::encodeFields(
        *this, std::tuple_cat(connectorFieldsBeforeMessage(), connectorMessageField(), connectorFieldsAfterMessage()));
}

KESTRUM_JSON_FIELDS(ListConnectorResponse,
    field("data", &Self::data),
    field("status", &Self::status))

ListConnectorResponse listConnectorResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<ListConnectorResponse>(body);
}

} // namespace kestrum::models
