#pragma once

// The entries of a share member's permission menu: remove the member, or make
// it a viewer or an editor.

#include <QString>

namespace kestrum {

enum class PermissionAction {
    delete_, // "delete"
    viewer,
    editor,
};

namespace permission_action {

// "delete", "viewer" or "editor": what the menu reports.
QString value(PermissionAction action);
// "Delete", "Viewer" or "Editor" in the interface language.
QString getLabel(PermissionAction action);

} // namespace permission_action

} // namespace kestrum
