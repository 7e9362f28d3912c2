pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One entry of the activity log: the person's picture (or the letter of the
// resource type), the action, its details and a chip of the resource type,
// and at the right the day and the time. A line parts it from the next.
Item {
    id: root

    required property string actionName
    required property string details
    required property string resourceIcon
    required property real resourceIconSize
    required property string resourceLabel
    required property string avatar
    required property string letter
    required property string dayText
    required property string timeText
    required property bool last

    objectName: "auditLogActivityItem"
    height: 84 * Theme.hUnit
    Accessible.role: Accessible.ListItem
    Accessible.name: root.actionName + ", " + root.details + ", " + root.resourceLabel + ", " + root.dayText
                     + (root.timeText !== "" ? " " + root.timeText : "")

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
    }

    Rectangle {
        id: avatarCircle
        anchors.left: parent.left
        anchors.leftMargin: 16 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 40 * Theme.wUnit
        height: width
        radius: width / 2
        color: Theme.colors.gray100
        clip: true

        BaseCachedNetworkImage {
            id: picture
            anchors.fill: parent
            circle: true
            visible: root.avatar !== "" && picture.status === Image.Ready
            imageUrl: root.avatar
        }
        AppText {
            objectName: "auditLogActivityLetter"
            anchors.centerIn: parent
            visible: !picture.visible
            text: root.letter
            textStyle: Theme.text16SemiBold
            font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
            color: Theme.colors.gray600
        }
    }

    Column {
        anchors.left: avatarCircle.right
        anchors.leftMargin: 12 * Theme.wUnit
        anchors.right: when.left
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3 * Theme.hUnit

        AppText {
            objectName: "auditLogActivityAction"
            width: parent.width
            text: root.actionName
            textStyle: Theme.text14SemiBold
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.gray900
            elide: Text.ElideRight
        }
        AppText {
            width: parent.width
            text: root.details
            textStyle: Theme.text12Regular
            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            color: Theme.colors.gray500
            elide: Text.ElideRight
        }
        Rectangle {
            width: chip.width + 12 * Theme.wUnit
            height: 20 * Theme.hUnit
            radius: 6 * Theme.wUnit
            color: Theme.colors.gray100

            Row {
                id: chip
                anchors.centerIn: parent
                spacing: 4 * Theme.wUnit
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.resourceIconSize * Theme.wUnit
                    height: root.resourceIconSize * Theme.wUnit
                    path: root.resourceIcon
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.resourceLabel
                    textStyle: Theme.text12Medium
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.gray700
                }
            }
        }
    }

    Column {
        id: when
        anchors.right: parent.right
        anchors.rightMargin: 16 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * Theme.hUnit

        AppText {
            anchors.right: parent.right
            text: root.dayText
            textStyle: Theme.text12Medium
            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            color: Theme.colors.gray700
        }
        AppText {
            anchors.right: parent.right
            visible: root.timeText !== ""
            text: root.timeText
            textStyle: Theme.text12Regular
            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            color: Theme.colors.gray500
        }
    }

    Rectangle {
        objectName: "auditLogActivityDivider"
        anchors.left: parent.left
        anchors.leftMargin: 16 * Theme.wUnit
        anchors.right: parent.right
        anchors.rightMargin: 16 * Theme.wUnit
        anchors.bottom: parent.bottom
        height: 1
        visible: !root.last
        color: Theme.colors.gray200
    }
}
