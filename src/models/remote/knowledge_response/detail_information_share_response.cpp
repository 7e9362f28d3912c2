/*
 * Decodes the share settings of an item, or just a message when one is sent.
 * ShareInformationData::fromJson picks the form by looking at the message key before it reads any
 * other field. Both forms are written by one field table that leaves out unset members.
 */
#include "models/remote/knowledge_response/detail_information_share_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(ShareOwner,
    field("id", &Self::id),
    field("name", &Self::name),
    field("email", &Self::email),
    field("avatar", &Self::avatar))

KESTRUM_JSON_FIELDS(SharedWithEntity,
    field("entityType", &Self::entityType),
    field("entityId", &Self::entityId),
    field("permissionType", &Self::permissionType),
    field("grantedAt", &Self::grantedAt))

namespace {

using ShareData = ShareInformationData;

// On reading, the message entry can only meet an absent or null key, since fromJson returns early
// otherwise; it matters for toJson.
const auto &shareInformationFields()
{
    using namespace json;
    static const auto table = std::tuple{
        field("message", &ShareData::message, omitUnset),
        field("shareToken", &ShareData::shareToken, omitUnset),
        field("shareUrl", &ShareData::shareUrl, omitUnset),
        field("accessLevel", &ShareData::accessLevel, omitUnset),
        field("permissionType", &ShareData::permissionType, omitUnset),
        field("isActive", &ShareData::isActive, omitUnset),
        field("sharedAt", &ShareData::sharedAt, omitUnset),
        field("expiresAt", &ShareData::expiresAt, omitUnset),
        field("owner", &ShareData::owner, omitUnset),
        field("sharedWith", &ShareData::sharedWith, omitUnset),
    };
    return table;
}

} // namespace

ShareInformationData ShareInformationData::fromJson(const json::Value &viewed, const json::Path &at)
{
    const json::Value &object = viewed;
    if (!object.is_object())
        json::failKind(at, "object", object);
    const std::optional<json::Value> message = json::find(object, "message");
    // A null message does not choose the message form, but an empty text does.
    if (message && !message->is_null()) {
        // The other keys are not read here, so a malformed owner beside a message does not fail
        // the decode, and hasShareLink() is false even if a token and an address were sent.
        ShareInformationData out;
        out.message = json::Kind<QString>::read(*message, json::Path(at, "message"));
        return out;
    }
    return json::decodeFields<ShareData>(object, at, shareInformationFields());
}

json::Json ShareInformationData::toJson() const
{
    return json::encodeFields(*this, shareInformationFields());
}

KESTRUM_JSON_FIELDS(ShareInformationResponse,
    field("status", &Self::status),
    field("data", &Self::data, required))

ShareInformationResponse shareInformationResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<ShareInformationResponse>(body);
}

} // namespace kestrum::models
