pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A button of the sign-in screens: dark with white text, or white with a
// grey border (`outlined`), optionally with an icon before the label. While
// not `active` the dark fill shows at 10 % opacity and the label turns grey,
// so that it still reads on the pale fill, and a press does nothing.
Rectangle {
    id: root

    property string text
    property bool active: true
    property bool outlined: false
    property string iconPath
    property real iconSize: 24
    property appTextStyle textStyle: Theme.text16SemiBold

    signal clicked

    radius: 8
    color: root.outlined ? Theme.colors.white
                         : Qt.rgba(Theme.colors.gray800.r, Theme.colors.gray800.g, Theme.colors.gray800.b,
                                   root.active ? 1 : 0.1)
    border.width: root.outlined ? 1 : 0
    border.color: Theme.colors.gray300
    scale: area.pressed && root.active ? 0.97 : 1
    // The keyboard given to the button goes to the part that presses it.
    onActiveFocusChanged: {
        if (root.activeFocus)
            area.forceActiveFocus(Qt.TabFocusReason);
    }

    Behavior on scale {
        NumberAnimation {
            duration: 100
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: 12

        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.iconPath.length > 0
            width: root.iconSize
            height: root.iconSize
            path: root.iconPath
        }

        AppText {
            objectName: "authButtonLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textStyle: root.textStyle
            color: root.outlined ? Theme.colors.gray800 : root.active ? Theme.colors.white : Theme.colors.gray500
        }
    }

    Clickable {
        id: area
        objectName: "authButtonArea"
        anchors.fill: parent
        text: root.text
        enabled: root.active
        cursorShape: root.active ? Qt.PointingHandCursor : Qt.ArrowCursor
        focusRingRadius: root.radius
        onClicked: root.clicked()
    }
}
