pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The referenced conversation above the prompt: a chat mark and its title,
// with a close mark when it can be closed.
Item {
    id: root

    property string text
    property bool closable: true
    property int topPadding: 0

    signal closeRequested()

    width: 180
    height: 44 + root.topPadding

    Rectangle {
        y: root.topPadding
        width: 180
        height: 44
        radius: 10
        color: Theme.colors.gray100
        border.color: Theme.colors.gray200
        Rectangle {
            x: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            radius: 6
            color: Theme.colors.gray400
            AssetBuilder {
                anchors.centerIn: parent
                width: 16
                height: 16
                path: "assets/app/svg/ic_chat.svg"
                color: Theme.colors.white
            }
        }
        AppText {
            x: 46
            width: 180 - 46 - 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            elide: Text.ElideRight
            textStyle: Theme.text12Medium
            color: Theme.colors.gray900
        }
        Rectangle {
            objectName: "quickPromptClose"
            visible: root.closable
            x: parent.width - 12
            y: -4
            width: 16
            height: 16
            radius: 8
            color: Theme.colors.gray800
            AssetBuilder {
                anchors.centerIn: parent
                width: 10
                height: 10
                path: "assets/app/svg/close_icon.svg"
                color: Theme.colors.white
            }
            Clickable {
                anchors.fill: parent
                text: Tr.format(qsTrId("a11y_remove_item"), [root.text])
                focusRingRadius: parent.radius
                onClicked: root.closeRequested()
            }
        }
    }
}
