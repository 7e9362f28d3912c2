import QtQuick
import QtQuick.Controls
import Kestrum

// A button of the conversation dialogs: filled (primary) or outlined, with
// a spinner in place of its label while loading. While not `enabled` (or
// loading) it is greyed, takes no press and a screen reader hears so.
Rectangle {
    id: root

    property string label
    property bool isPrimary: false
    property bool isLoading: false
    property color backgroundColor: Theme.colors.gray800
    property color hoverColor: Theme.colors.gray700
    property color textColor: Theme.colors.gray700
    readonly property bool active: root.enabled && !root.isLoading

    signal tapped()

    implicitHeight: 36
    radius: 8
    border.width: root.isPrimary ? 0 : 1
    border.color: Theme.colors.gray300
    color: root.isPrimary ? (!root.active && !root.isLoading ? Theme.colors.gray200 : (area.hovered && root.active ? root.hoverColor : root.backgroundColor))
                          : (area.hovered && root.active ? Theme.colors.gray100 : Theme.colors.white)
    Behavior on color { ColorAnimation { duration: 150 } }

    Text {
        anchors.centerIn: parent
        visible: !root.isLoading
        text: root.label
        font.pixelSize: Theme.fontSizes.px14
        font.weight: Font.DemiBold
        color: root.isPrimary ? Theme.colors.white : (root.active ? root.textColor : Theme.colors.gray400)
    }
    BusyIndicator {
        anchors.centerIn: parent
        width: 16
        height: 16
        visible: root.isLoading
        running: visible
    }
    Clickable {
        id: area
        objectName: "dialogButtonArea"
        anchors.fill: parent
        text: root.label
        enabled: root.active
        cursorShape: root.active ? Qt.PointingHandCursor : Qt.ArrowCursor
        focusRingRadius: root.radius
        onClicked: root.tapped()
    }
}
