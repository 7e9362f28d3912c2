pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A button of the canvas dialogs: primary (filled) or secondary (outlined);
// a spinner replaces the label while loading.
Rectangle {
    id: root

    property string text: ""
    property bool primary: false
    property bool loading: false
    property bool enabledAction: true
    property color primaryColor: Theme.colors.gray800
    property color primaryHoverColor: Theme.colors.gray700
    property color textColor: Theme.colors.gray800
    signal clicked()

    readonly property bool active: root.enabledAction && !root.loading

    height: 36
    radius: 8
    border.width: root.primary ? 0 : 1
    border.color: Theme.colors.gray300
    color: root.primary ? (area.hovered && root.active ? root.primaryHoverColor : root.primaryColor)
                        : (area.hovered ? Theme.colors.gray100 : Theme.colors.white)
    Behavior on color { ColorAnimation { duration: 150 } }

    AppText {
        anchors.centerIn: parent
        visible: !root.loading
        text: root.text
        textStyle: Theme.text12Medium
        font.pixelSize: Theme.fontSizes.px13
        color: root.primary ? Theme.colors.white : root.textColor
    }
    LoadingIndicator {
        anchors.centerIn: parent
        size: 16
        visible: root.loading
        running: root.loading
        color: Theme.colors.white
    }
    // The shared pressable: Tab reaches it, Space and Return press it, a
    // screen reader names it; greyed or loading it reads disabled.
    Clickable {
        id: area
        objectName: root.objectName + "Area"
        anchors.fill: parent
        text: root.text
        enabled: root.active
        focusRingRadius: root.radius
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
