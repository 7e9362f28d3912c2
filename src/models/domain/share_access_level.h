#pragma once

// The general access of a shared knowledge item: only the people it is shared
// with, or everyone in the workspace.

#include "core/wire_enum.h"

#include <QString>

namespace kestrum {

enum class ShareAccessLevel {
    restricted,
    organization,
};

} // namespace kestrum

template <>
struct kestrum::json::WireTexts<kestrum::ShareAccessLevel> {
    using ShareAccessLevel = kestrum::ShareAccessLevel;
    static constexpr std::array values{
        std::pair{ShareAccessLevel::restricted, std::string_view("restricted")},
        std::pair{ShareAccessLevel::organization, std::string_view("organization")},
    };
    static constexpr ShareAccessLevel fallback = ShareAccessLevel::restricted;
};

namespace kestrum::share_access_level {

// "restricted" or "organization": the access level of a general-access request.
QString value(ShareAccessLevel level);

} // namespace kestrum::share_access_level
