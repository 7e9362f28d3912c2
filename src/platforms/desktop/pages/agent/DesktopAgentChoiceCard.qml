pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A card of a one-of-three choice on the agent form (response style, input
// length): optional icon with its radio dot, title, description, a rule and
// a size hint; blue while chosen.
Rectangle {
    id: root

    property string icon: ""
    required property string title
    required property string description
    required property string hint
    required property bool selected

    signal tapped()

    implicitHeight: column.height + 24
    radius: 8
    color: root.selected ? Theme.colors.blue50 : Theme.colors.white
    border.width: 1
    border.color: root.selected ? Theme.colors.blue500 : hover.hovered ? Theme.colors.gray400 : Theme.colors.gray200

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 6
        Item {
            visible: root.icon !== ""
            width: parent.width
            height: 20
            AssetBuilder {
                width: 18
                height: 18
                path: root.icon
                color: Theme.colors.gray700
            }
            Rectangle {
                anchors.right: parent.right
                width: 16
                height: 16
                radius: 8
                color: Theme.colors.white
                border.width: root.selected ? 5 : 1
                border.color: root.selected ? Theme.colors.blue500 : Theme.colors.gray300
            }
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            width: parent.width
            text: root.title
            font.pixelSize: Theme.fontSizes.px14
            font.weight: Font.DemiBold
            color: Theme.colors.gray850
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            width: parent.width
            text: root.description
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontSizes.px12
            color: Theme.colors.gray500
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            width: parent.width
            text: root.hint
            font.pixelSize: Theme.fontSizes.px12
            font.weight: Font.DemiBold
            color: Theme.colors.gray700
        }
    }
    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    Clickable {
        anchors.fill: parent
        text: root.title
        accessibleDescription: root.description
        accessibleRole: Accessible.RadioButton
        checkable: true
        checked: root.selected
        focusRingRadius: root.radius
        onClicked: root.tapped()
    }
}
