/*
 * Converts a permission between its wire text, its enum value and its translated name, with
 * match() as the strict reader that fromString() softens with a default.
 */
#include "models/domain/share_permission_type.h"

#include "generated/l10n.h"

namespace kestrum::share_permission_type {

std::optional<SharePermissionType> match(const QString &text)
{
    // Lowered first because the wire texts are lower case: "Editor" becomes "editor" and matches.
    return json::matchWireText<SharePermissionType>(text.toLower().toStdString());
}

SharePermissionType fromString(const QString &text)
{
    return match(text).value_or(SharePermissionType::viewer);
}

QString value(SharePermissionType type)
{
    return json::wireQString(type);
}

QString getDisplayName(SharePermissionType type)
{
    const S &texts = S::current();
    switch (type) {
    case SharePermissionType::viewer:
        return texts.permission_viewer();
    case SharePermissionType::editor:
        return texts.permission_editor();
    case SharePermissionType::owner:
        return texts.permission_owner();
    }
    // Reached only by a value outside the three enumerators, which shows as viewer.
    return texts.permission_viewer();
}

} // namespace kestrum::share_permission_type
