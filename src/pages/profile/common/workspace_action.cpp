/*
 * Maps a workspace action to its fixed text and to its translated label, and reads the fixed text
 * back. The reader compares against value() itself, so the texts are spelled in one place.
 */
#include "pages/profile/common/workspace_action.h"

#include "generated/l10n.h"

namespace kestrum::workspace_action {

QString value(WorkspaceAction action)
{
    switch (action) {
    case WorkspaceAction::Leave:
        return QStringLiteral("leave");
    case WorkspaceAction::ChangeOwner:
        return QStringLiteral("changeOwner");
    // Delete leaves the switch and shares the final return with any value outside the enum.
    case WorkspaceAction::Delete:
        break;
    }
    return QStringLiteral("delete");
}

WorkspaceAction fromValue(const QString &text)
{
    // A new action has to join this list as well, or its own text would read back as Delete.
    for (WorkspaceAction action : {WorkspaceAction::Delete, WorkspaceAction::Leave, WorkspaceAction::ChangeOwner}) {
        if (value(action) == text)
            return action;
    }
    return WorkspaceAction::Delete;
}

QString label(WorkspaceAction action)
{
    const S &s = S::current();
    switch (action) {
    case WorkspaceAction::Leave:
        return s.workspace_action_leave();
    case WorkspaceAction::ChangeOwner:
        return s.workspace_action_change_owner();
    case WorkspaceAction::Delete:
        break;
    }
    return s.workspace_action_delete();
}

} // namespace kestrum::workspace_action
