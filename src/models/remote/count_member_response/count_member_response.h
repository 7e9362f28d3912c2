#pragma once

// The number of workspace members per role bucket.

#include "core/held_json.h"
#include "core/json_record_fwd.h"
#include "core/wire_enum.h"

#include <QList>

#include <optional>

namespace kestrum::models {

// The role buckets of the member count, with the texts the service uses.
enum class RoleName { allMembers, admin, member };

} // namespace kestrum::models

template <>
struct kestrum::json::WireTexts<kestrum::models::RoleName> {
    using RoleName = kestrum::models::RoleName;
    static constexpr std::array values{
        std::pair{RoleName::allMembers, std::string_view("All Members")},
        std::pair{RoleName::admin, std::string_view("Admin")},
        std::pair{RoleName::member, std::string_view("Member")},
    };
    static constexpr RoleName fallback = RoleName::allMembers;
};

namespace kestrum::models {

// One bucket. "roleName" is matched exactly against the bucket texts. A
// value that names no bucket (another letter case, an unknown text, a
// number, null) leaves `roleName` unset, so that count is never taken for
// any bucket; the value received is kept and written back unchanged.
struct CountMemberItem {
    std::optional<RoleName> roleName;
    json::HeldJson receivedRoleName; // the "roleName" value when it named no bucket
    std::optional<qint64> count;
    KESTRUM_JSON_RECORD(CountMemberItem)
};

struct CountMemberResponse {
    QList<CountMemberItem> data;
    KESTRUM_JSON_RECORD(CountMemberResponse)

    // The count of the first entry of that bucket, in answer order; 0 when no
    // entry is of that bucket or it carries no count.
    qint64 countOf(RoleName bucket) const;
};

CountMemberResponse countMemberResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
