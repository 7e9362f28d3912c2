pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One destination of the sidebar: its icon in a rounded box (filled when
// selected, half filled under the pointer) over its fixed label. Reachable
// with Tab; Return or Space chooses it.
FocusScope {
    id: root

    required property int destination
    required property bool selected

    signal tapped()

    implicitWidth: 60
    implicitHeight: column.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: DesktopNavigationDestination.label(root.destination)

    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Column {
        id: column
        width: parent.width
        spacing: 4

        Rectangle {
            objectName: "sidebarItemBox"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: 36
            radius: 8
            color: root.selected ? Theme.colors.gray200
                                 : (hover.hovered ? Qt.rgba(Theme.colors.gray200.r, Theme.colors.gray200.g, Theme.colors.gray200.b, 0.5) : Theme.colors.transparent)
            border.width: (root.activeFocus && FocusTools.keyboardInUse) ? 2 : 0
            border.color: Theme.colors.focusRing

            Behavior on color {
                ColorAnimation {
                    duration: 150
                }
            }

            AssetBuilder {
                anchors.centerIn: parent
                width: 18
                height: 18
                path: DesktopNavigationDestination.iconPath(root.destination)
                color: Theme.colors.gray800
            }
        }

        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: DesktopNavigationDestination.label(root.destination)
            textStyle: Theme.text12SemiBold
            color: Theme.colors.gray800
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: root.tapped()
    }
}
