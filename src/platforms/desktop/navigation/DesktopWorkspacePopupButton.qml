pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// An outlined button of the workspace popup: a small icon and a label.
FocusScope {
    id: root

    required property string iconPath
    required property string text

    // The ring follows the keyboard: it waits for a key after a press of
    // the pointer, also when the card took the keyboard as it opened.
    readonly property bool showsRing: root.activeFocus && FocusTools.keyboardInUse

    signal tapped()

    implicitHeight: 34
    implicitWidth: row.implicitWidth + 20
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.text

    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Theme.colors.white
        border.width: root.showsRing ? 2 : 1
        border.color: root.showsRing ? Theme.colors.focusRing : Theme.colors.gray300
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6

        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            path: root.iconPath
            color: Theme.colors.gray800
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textStyle: Theme.text14Medium
            color: Theme.colors.gray900
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: root.tapped()
    }
}
