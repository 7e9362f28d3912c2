#pragma once

// Who a knowledge item is shared with: a user, a member group or the whole
// workspace.

#include "core/wire_enum.h"

#include <QString>

#include <optional>

namespace kestrum {

enum class ShareEntityType {
    user,
    group,
    organization,
};

} // namespace kestrum

template <>
struct kestrum::json::WireTexts<kestrum::ShareEntityType> {
    using ShareEntityType = kestrum::ShareEntityType;
    static constexpr std::array values{
        std::pair{ShareEntityType::user, std::string_view("user")},
        std::pair{ShareEntityType::group, std::string_view("group")},
        std::pair{ShareEntityType::organization, std::string_view("organization")},
    };
    static constexpr ShareEntityType fallback = ShareEntityType::user;
};

namespace kestrum::share_entity_type {

// The value whose wire text equals the text in any letter case; none for any
// other text. Requests that name an entity use it, so an entity of a kind we
// do not know is never sent as a user.
std::optional<ShareEntityType> match(const QString &text);
// For display: as match, but user for a text that names no entity kind.
ShareEntityType fromString(const QString &text);
// "user", "group" or "organization".
QString value(ShareEntityType type);
// "User", "Group" or "Organization" in the interface language.
QString getDisplayName(ShareEntityType type);

} // namespace kestrum::share_entity_type
