pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A small outlined label that reacts to the pointer: the quick prompts and
// the open button of a recommendation card.
Rectangle {
    id: root

    property string label

    signal tapped()

    implicitWidth: text.implicitWidth + 20
    implicitHeight: text.implicitHeight + 8
    radius: 6
    border.color: Theme.colors.gray200
    color: hover.hovered || silentHover.hovered ? Theme.colors.gray100 : Theme.colors.white
    Behavior on color { ColorAnimation { duration: 150 } }

    Text {
        id: text
        anchors.centerIn: parent
        text: root.label
        font.pixelSize: Theme.fontSizes.px12
        color: Theme.colors.gray700
    }
    // A chip without a label is drawn and still takes a click, but says
    // nothing: neither Tab nor a screen reader stops at it.
    Clickable {
        id: hover
        objectName: "homeChipArea"
        readonly property bool says: root.label.length > 0
        text: root.label
        anchors.fill: parent
        activeFocusOnTab: hover.says
        handlesPointer: hover.says
        Accessible.ignored: !hover.says
        onClicked: root.tapped()
        HoverHandler {
            id: silentHover
            enabled: !hover.says
        }
        TapHandler {
            enabled: !hover.says
            readonly property bool ignoredByReader: true
            cursorShape: Qt.PointingHandCursor
            onTapped: hover.clicked()
        }
    }
}
