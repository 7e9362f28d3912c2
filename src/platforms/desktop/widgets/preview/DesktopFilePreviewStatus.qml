import QtQuick
import Kestrum

// The error and unsupported views of the preview: an icon, a title, a
// message, an optional detail line and one dark button.
Item {
    id: root

    property string iconPath
    property color iconColor: Theme.colors.gray500
    property color iconBackground: Theme.colors.transparent
    property string title
    property string message
    property string detail
    property string actionLabel
    property string actionIcon
    property string actionName

    signal action

    Column {
        anchors.centerIn: parent
        width: Math.min(420, root.width - 48)
        spacing: 12

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            radius: 32
            color: root.iconBackground
            AssetBuilder {
                anchors.centerIn: parent
                width: 36
                height: 36
                path: root.iconPath
                color: root.iconColor
            }
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            textStyle: Theme.text18SemiBold
            color: Theme.colors.gray900
        }
        AppText {
            objectName: "filePreviewStatusMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.message
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
        AppText {
            objectName: "filePreviewStatusDetail"
            visible: root.detail.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: root.detail
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
        }
        Item {
            width: 1
            height: 8
        }
        Rectangle {
            objectName: root.actionName
            anchors.horizontalCenter: parent.horizontalCenter
            width: actionRow.implicitWidth + 32
            height: 40
            radius: 8
            color: actionTap.hovered ? Theme.colors.gray700 : Theme.colors.gray900
            Behavior on color { ColorAnimation { duration: 150 } }
            Row {
                id: actionRow
                anchors.centerIn: parent
                spacing: 8
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    path: root.actionIcon
                    color: Theme.colors.white
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.actionLabel
                    textStyle: Theme.text14Medium
                    color: Theme.colors.white
                }
            }
            Clickable {
                id: actionTap
                anchors.fill: parent
                text: root.actionLabel
                focusRingRadius: 8
                onClicked: root.action()
            }
        }
    }
}
