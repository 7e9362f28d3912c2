// The picture's placeholder and error views are components that another
// file's Loader creates: they are not bound (Qt 6.4 refuses bound
// components made elsewhere) and reach this file's ids through the context.
// qmllint disable unqualified
import QtQuick
import Kestrum

// The signed-in person at the bottom of the sidebar: their round picture,
// or the first letter of their name ("U" without one). Tapping it shows the
// settings destination.
FocusScope {
    id: root

    required property string avatarUrl
    required property string initial
    // Their name, which the button says; the initial without one.
    required property string name
    // Avatars.Picture or Avatars.Initial.
    required property int content

    signal tapped()

    implicitHeight: 64
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.name !== "" ? root.name : root.initial

    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.gray50
    }

    Rectangle {
        id: circle
        anchors.centerIn: parent
        width: 28
        height: 28
        radius: 14
        color: Theme.colors.gray200
        border.width: (root.activeFocus && FocusTools.keyboardInUse) ? 2 : 0
        border.color: Theme.colors.focusRing

        AppText {
            objectName: "sidebarUserInitial"
            anchors.centerIn: parent
            visible: Avatars.showsInitial(root.content, picture.view)
            text: root.initial
            textStyle: Theme.text12SemiBold
            color: Theme.colors.gray600
        }

        BaseCachedNetworkImage {
            id: picture
            objectName: "sidebarUserPicture"
            anchors.fill: parent
            circle: true
            visible: root.content === Avatars.Picture
            imageUrl: root.avatarUrl
            placeholder: Component {
                ImageShimmerLoading {
                    size: 28 / Theme.hUnit
                    radius: 14
                }
            }
            errorView: Component {
                Item {}
            }
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: root.tapped()
    }
}
