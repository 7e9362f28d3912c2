import QtQuick
import QtQuick.Controls

// A button of the conversation dialogs: filled (primary) or outlined, with
// a spinner in place of its label while loading.
Rectangle {
    id: root

    property string label
    property bool enabled: true
    property bool isPrimary: false
    property bool isLoading: false
    property color backgroundColor: "#252b37"
    property color hoverColor: "#414651"
    property color textColor: "#414651"
    readonly property bool active: root.enabled && !root.isLoading

    signal tapped()

    implicitHeight: 36
    radius: 8
    border.width: root.isPrimary ? 0 : 1
    border.color: "#d5d7da"
    color: root.isPrimary ? (!root.active && !root.isLoading ? "#e9eaeb" : (area.containsMouse && root.active ? root.hoverColor : root.backgroundColor))
                          : (area.containsMouse && root.active ? "#f5f5f5" : "white")
    Behavior on color { ColorAnimation { duration: 150 } }

    Text {
        anchors.centerIn: parent
        visible: !root.isLoading
        text: root.label
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: root.isPrimary ? "white" : (root.active ? root.textColor : "#a4a7ae")
    }
    BusyIndicator {
        anchors.centerIn: parent
        width: 16
        height: 16
        visible: root.isLoading
        running: visible
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: root.active ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (root.active)
                root.tapped();
        }
    }
}
