pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A small segmented switch: options side by side on a grey track, the
// selected one raised. A value that matches no option highlights none.
Rectangle {
    id: root

    // Each option: { value, label }, and a screen reader's name where it
    // says more than the label.
    required property var options
    required property string selected
    property bool compact: false
    // Each option's objectName is this prefix and its value.
    property string namePrefix: "segment_"

    signal activated(string value)

    implicitWidth: row.implicitWidth + 4
    implicitHeight: row.implicitHeight + 4
    radius: 8
    color: Theme.colors.gray100

    Row {
        id: row
        x: 2
        y: 2
        Repeater {
            model: root.options
            delegate: Rectangle {
                id: segment
                required property var modelData
                readonly property bool isSelected: segment.modelData.value === root.selected
                objectName: root.namePrefix + segment.modelData.value
                implicitWidth: label.implicitWidth + (root.compact ? 16 : 24)
                implicitHeight: label.implicitHeight + 8
                radius: 6
                color: segment.isSelected ? Theme.colors.white : hover.hovered ? Theme.colors.whiteAlpha60 : Theme.colors.transparent
                Behavior on color {
                    ColorAnimation {
                        duration: 120
                    }
                }
                Text {
                    id: label
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    anchors.centerIn: parent
                    text: segment.modelData.label
                    font.pixelSize: Theme.fontSizes.px12
                    font.weight: segment.isSelected ? Font.DemiBold : Font.Medium
                    color: segment.isSelected ? Theme.colors.gray900 : Theme.colors.gray500
                }
                HoverHandler {
                    id: hover
                    cursorShape: Qt.PointingHandCursor
                }
                Clickable {
                    anchors.fill: parent
                    text: segment.modelData.label
                    // An option may say more than its label, as "Rows per page: 20".
                    accessibleName: segment.modelData.name ?? segment.modelData.label
                    accessibleRole: Accessible.RadioButton
                    checkable: true
                    checked: segment.isSelected
                    focusRingRadius: segment.radius
                    onClicked: root.activated(segment.modelData.value)
                }
            }
        }
    }
}
