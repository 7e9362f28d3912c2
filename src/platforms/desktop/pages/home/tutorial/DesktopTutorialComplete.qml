pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The card shown once every tutorial is done: three next steps and the
// replay control; the close control only when asked for.
Rectangle {
    id: root

    property bool showClose: false

    signal close()
    signal startChat()
    signal openKnowledge()
    signal viewMembers()
    signal replay()

    objectName: "desktopTutorialComplete"
    implicitHeight: column.implicitHeight + 40
    radius: 20
    color: Theme.colors.blue50

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 20
        spacing: 16

        Item {
            width: parent.width
            height: Math.max(26, header.implicitHeight)

            Row {
                id: header
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24

                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        path: AppAssets.checkIcon.path
                        color: Theme.colors.blue600
                    }
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Tutorial Complete"
                    textStyle: Theme.text16SemiBold
                    color: Theme.colors.gray900
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "You're all set. Here's what you can do next."
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray600
                }
            }

            Item {
                objectName: "completeClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.showClose
                width: 26
                height: 26

                AssetBuilder {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    path: AppAssets.closeIcon.path
                    color: Theme.colors.gray600
                }
                Clickable {
                    text: qsTrId("button_close")
                    anchors.fill: parent
                    onClicked: root.close()
                }
            }
        }

        Column {
            width: parent.width
            spacing: 8

            DesktopTutorialActionItem {
                objectName: "completeStartChat"
                width: parent.width
                title: "AI Insights & Inquiry"
                buttonLabel: "Start AI chat"
                onClicked: root.startChat()
            }
            DesktopTutorialActionItem {
                objectName: "completeOpenKnowledge"
                width: parent.width
                title: "Build Team Knowledge Base"
                buttonLabel: "Open knowledge"
                onClicked: root.openKnowledge()
            }
            DesktopTutorialActionItem {
                objectName: "completeViewMembers"
                width: parent.width
                title: "Manage workspace members"
                buttonLabel: "View members"
                onClicked: root.viewMembers()
            }
        }

        DesktopReplayControl {
            objectName: "completeReplay"
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: root.replay()
        }
    }
}
