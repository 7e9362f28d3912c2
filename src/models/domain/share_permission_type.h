#pragma once

// A member's permission on a shared knowledge item.

#include "core/wire_enum.h"

#include <QString>

#include <optional>

namespace kestrum {

enum class SharePermissionType {
    viewer,
    editor,
    owner,
};

} // namespace kestrum

template <>
struct kestrum::json::WireTexts<kestrum::SharePermissionType> {
    using SharePermissionType = kestrum::SharePermissionType;
    static constexpr std::array values{
        std::pair{SharePermissionType::viewer, std::string_view("viewer")},
        std::pair{SharePermissionType::editor, std::string_view("editor")},
        std::pair{SharePermissionType::owner, std::string_view("owner")},
    };
    static constexpr SharePermissionType fallback = SharePermissionType::viewer;
};

namespace kestrum::share_permission_type {

// The value whose wire text equals the text in any letter case; none for
// any other text. Use it wherever the permission is acted on.
std::optional<SharePermissionType> match(const QString &text);
// For display: as match, but viewer for a text that names no permission.
SharePermissionType fromString(const QString &text);
// "viewer", "editor" or "owner".
QString value(SharePermissionType type);
// "Viewer", "Editor" or "Owner" in the interface language.
QString getDisplayName(SharePermissionType type);

} // namespace kestrum::share_permission_type
