import QtQuick
import Kestrum

// The settings page of the workspace's knowledge tags. Empty until its screen is built.
Rectangle {
    objectName: "tagsContent"
    color: Theme.colors.white
}
