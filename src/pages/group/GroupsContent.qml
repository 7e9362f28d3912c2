import QtQuick
import Kestrum

// The handheld settings page of the workspace's member groups. Empty until its screen is built.
Rectangle {
    objectName: "groupsContent"
    color: Theme.colors.white
}
