// The inline components are not bound: Qt 6.4's Loader refuses bound
// components made in another file.
// qmllint disable unqualified
import QtQuick
import Kestrum

// A workspace's square picture with rounded corners: its logo (a shimmer
// while it loads), or its initial on light grey when there is no logo or
// it cannot be loaded.
Item {
    id: root

    required property var workspace
    property var textStyle

    readonly property avatarFace face: Avatars.workspaceFaceOf(root.workspace)

    implicitWidth: 40
    implicitHeight: 40

    Rectangle {
        objectName: "workspaceInitialBox"
        anchors.fill: parent
        radius: Avatars.workspaceRadius
        color: Avatars.initialBackground
        visible: Avatars.showsInitial(root.face.content, logo.view)

        // The initial is made only while it shows: a list of logos would
        // otherwise make and lay out a hidden text per row.
        Loader {
            anchors.centerIn: parent
            active: parent.visible
            sourceComponent: Component {
                AppText {
                    objectName: "workspaceInitial"
                    text: root.face.initial
                    textStyle: root.textStyle ?? Avatars.workspaceInitialStyle()
                    color: Avatars.workspaceInitialColor
                }
            }
        }
    }

    BaseCachedNetworkImage {
        id: logo
        objectName: "workspaceLogo"
        anchors.fill: parent
        cornerRadius: Avatars.workspaceRadius
        visible: root.face.content === Avatars.Picture
        imageUrl: root.face.imageUrl
        placeholder: Component {
            ImageShimmerLoading {
                size: root.height / Theme.hUnit
                radius: Avatars.workspaceRadius
            }
        }
        errorView: Component {
            Item {}
        }
    }
}
