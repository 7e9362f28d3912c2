/*
 * Gives each menu action two texts: a fixed identifier for code and a label from the current
 * translations for people.
 */
#include "models/domain/permission_action.h"

#include "generated/l10n.h"

namespace kestrum::permission_action {

QString value(PermissionAction action)
{
    switch (action) {
    case PermissionAction::delete_:
        return QStringLiteral("delete");
    case PermissionAction::viewer:
        return QStringLiteral("viewer");
    case PermissionAction::editor:
        return QStringLiteral("editor");
    }
    // Reached only by a number outside the enumerators, which gives an empty text.
    return QString();
}

QString getLabel(PermissionAction action)
{
    // Looked up on each call, so no label is kept here.
    const S &texts = S::current();
    switch (action) {
    case PermissionAction::delete_:
        return texts.action_delete();
    case PermissionAction::viewer:
        return texts.action_viewer();
    case PermissionAction::editor:
        return texts.action_editor();
    }
    return QString();
}

} // namespace kestrum::permission_action
