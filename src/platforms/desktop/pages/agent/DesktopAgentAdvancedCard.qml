pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// An expandable card of the agent form's advanced column: icon tile with a
// count badge, title and description, the master switch and the chevron.
// The body shows while expanded, whatever the switch says.
Rectangle {
    id: root

    required property string icon
    required property color tint
    required property string title
    required property string description
    required property bool enabled_
    property int count: 0
    property bool expanded: true
    default property alias content: body.data

    signal switched(bool on)

    width: parent ? parent.width : 0
    height: column.height
    radius: 8
    color: Theme.colors.white
    border.width: 1
    border.color: Theme.colors.gray200

    Column {
        id: column
        width: parent.width
        Item {
            width: parent.width
            height: 68
            Rectangle {
                id: tile
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                radius: 8
                color: root.tint
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    path: root.icon
                }
                Rectangle {
                    objectName: root.objectName + "Badge"
                    visible: root.count > 0
                    x: parent.width - 10
                    y: -6
                    width: 16
                    height: 16
                    radius: 8
                    color: Theme.colors.blue500
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        anchors.centerIn: parent
                        text: root.count
                        font.pixelSize: Theme.fontSizes.px10
                        font.weight: Font.DemiBold
                        color: Theme.colors.white
                    }
                }
            }
            Column {
                x: tile.x + tile.width + 12
                width: parent.width - x - 110
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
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
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontSizes.px12
                    color: Theme.colors.gray500
                }
            }
            ToggleSwitch {
                objectName: root.objectName + "Switch"
                anchors.right: chevron.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                value: root.enabled_
                switchStyle: ToggleSwitches.Blue
                Accessible.name: root.title
                onToggled: newValue => root.switched(newValue)
            }
            Item {
                id: chevron
                objectName: root.objectName + "Chevron"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    rotation: root.expanded ? 180 : 0
                    path: "assets/app/svg/arrow_down_icon.svg"
                    color: Theme.colors.gray500
                    Behavior on rotation {
                        NumberAnimation {
                            duration: 200
                        }
                    }
                }
                Clickable {
                    anchors.fill: parent
                    accessibleName: root.title
                    accessibleRole: Accessible.Button
                    checkable: true
                    checked: root.expanded
                    onClicked: root.expanded = !root.expanded
                }
            }
        }
        Rectangle {
            visible: root.expanded
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
        Item {
            visible: root.expanded
            width: parent.width
            height: root.expanded ? body.height + 16 : 0
            Column {
                id: body
                x: 16
                y: 8
                width: parent.width - 32
            }
        }
    }
}
