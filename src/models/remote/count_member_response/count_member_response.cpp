/*
 * Reads the member counts per role and looks one up by role. Each entry matches its role text by
 * hand, so that an unmatched value is kept beside the unset role and can be written back.
 */
#include "models/remote/count_member_response/count_member_response.h"

#include "core/json_record.h"

namespace kestrum::models {

namespace {

const auto &countField()
{
    static const auto table = std::tuple{json::field("count", &CountMemberItem::count)};
    return table;
}

} // namespace

CountMemberItem CountMemberItem::fromJson(const json::Value &viewed, const json::Path &at)
{
    const json::Value &object = viewed;
    CountMemberItem item = json::decodeFields<CountMemberItem>(object, at, countField());
    const std::optional<json::Value> value = json::find(object, "roleName");
    // Matching can yield no value, so the enum's fallback is not used: "Admin" gives
    // RoleName::admin, while "admin" leaves the role unset.
    if (value && value->is_string())
        item.roleName = json::matchWireText<RoleName>(value->text());
    // Covers both an unmatched text and a value that is no text, null included.
    if (!item.roleName && value)
        item.receivedRoleName = value->toJson();
    return item;
}

json::Json CountMemberItem::toJson() const
{
    json::Json out = json::Json::object();
    out["roleName"] = roleName ? json::Kind<RoleName>::write(*roleName) : receivedRoleName.get();
    // An unset count is written as null, so the key is present either way.
    out["count"] = count ? json::Json(*count) : json::Json();
    return out;
}

KESTRUM_JSON_FIELDS(CountMemberResponse,
    field("data", &Self::data))

qint64 CountMemberResponse::countOf(RoleName bucket) const
{
    for (const CountMemberItem &item : data) {
        // An unset role equals no bucket, so such entries are passed over. With two admin entries
        // of 3 and 5 the result is 3, and a first match without a count gives 0 without looking
        // further.
        if (item.roleName == bucket)
            return item.count.value_or(0);
    }
    return 0;
}

CountMemberResponse countMemberResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<CountMemberResponse>(body);
}

} // namespace kestrum::models
