pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// One event of the usage log: its type with user and time, the model's
// badge, the resource and the credits. A row whose resource still has a
// name opens it.
Rectangle {
    id: root

    required property var modelData
    required property real share
    property bool last: false

    signal activated

    height: 60
    color: hover.hovered ? Theme.colors.gray50 : Theme.colors.white

    Rectangle {
        visible: !root.last
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.colors.gray50
    }

    Row {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Item {
            width: root.share * 20
            height: 32
            Rectangle {
                id: tile
                width: 32
                height: 32
                radius: 8
                color: root.modelData.light
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    path: root.modelData.glyph
                    color: root.modelData.strong
                }
            }
            Column {
                x: 44
                width: parent.width - 44
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    objectName: root.objectName + "Label"
                    width: parent.width
                    elide: Text.ElideRight
                    text: root.modelData.label
                    font.pixelSize: Theme.fontSizes.px13
                    font.weight: Font.Medium
                    color: Theme.colors.gray900
                }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    visible: text !== ""
                    width: parent.width
                    elide: Text.ElideRight
                    text: root.modelData.meta
                    font.pixelSize: Theme.fontSizes.px11
                    color: Theme.colors.gray400
                }
            }
        }
        Item {
            width: 130
            height: 32
            Rectangle {
                visible: root.modelData.hasModel
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(parent.width, badgeText.implicitWidth + 16)
                height: badgeText.implicitHeight + 4
                radius: height / 2
                color: root.modelData.badgeFill
                Text {
                    id: badgeText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    x: 8
                    width: parent.width - 16
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: root.modelData.model
                    font.pixelSize: Theme.fontSizes.px11
                    font.weight: Font.Medium
                    color: root.modelData.badgeText
                }
            }
            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                visible: !root.modelData.hasModel
                anchors.verticalCenter: parent.verticalCenter
                text: root.modelData.model
                font.pixelSize: Theme.fontSizes.px12
                color: Theme.colors.gray300
            }
        }
        Item {
            width: root.share * 16
            height: 32
            Text {
                id: resource
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width)
                elide: Text.ElideRight
                text: root.modelData.resource
                font.pixelSize: Theme.fontSizes.px12
                color: root.modelData.hasResource ? Theme.colors.gray700 : Theme.colors.gray300
                HoverHandler {
                    id: resourceHover
                }
                ToolTip.visible: resourceHover.hovered && root.modelData.resourceTip !== ""
                ToolTip.text: root.modelData.resourceTip
            }
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            width: 90
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: root.modelData.credits
            font.pixelSize: Theme.fontSizes.px13
            font.weight: Font.Medium
            color: Theme.colors.gray900
        }
        Item {
            width: 28
            height: 32
            AssetBuilder {
                visible: root.modelData.navigable
                anchors.centerIn: parent
                width: 16
                height: 16
                path: AppAssets.arrowUpLeftIcon.path
                rotation: 90
                color: hover.hovered ? Theme.colors.gray600 : Theme.colors.gray300
            }
        }
    }

    HoverHandler {
        id: hover
        cursorShape: root.modelData.navigable ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    Clickable {
        anchors.fill: parent
        enabled: root.modelData.navigable
        text: root.modelData.label
        accessibleDescription: root.modelData.resource
        accessibleRole: Accessible.Row
        onClicked: root.activated()
    }
}
