import QtQuick
import Kestrum

// The handheld workspace switcher: the current workspace, the others to
// switch to, invitations to accept, a new workspace and signing out. It
// reads the person's workspaces itself; whoever opens it only makes it and
// calls open(). Empty until the sheet is built.
BottomSheet {
    objectName: "workspaceBottomSheet"
    accessibleName: "Workspaces"
}
