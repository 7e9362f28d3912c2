pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One task of the getting-started guide: the check circle, title and
// description, and "View more" (open) or "View again" (done). When the task
// becomes done the check mark pops in; only the button reacts to clicks.
Rectangle {
    id: root

    required property string key
    required property string title
    required property string description
    required property bool done
    required property int position

    signal action(int position, string key)

    objectName: "guideTask_" + root.key
    implicitHeight: content.implicitHeight + 24
    radius: 14
    border.width: 1
    border.color: hover.hovered ? Theme.colors.gray300 : Theme.colors.gray200
    color: Theme.colors.white

    // The check mark's scale: at its end for a row made done, else from 0.
    property real checkScale: root.done ? 1 : 0

    Behavior on border.color {
        ColorAnimation {
            duration: 200
        }
    }

    onDoneChanged: {
        checkAnimation.stop();
        checkAnimation.from = root.checkScale;
        checkAnimation.to = root.done ? 1 : 0;
        checkAnimation.start();
    }

    NumberAnimation {
        id: checkAnimation
        target: root
        property: "checkScale"
        duration: 300
        easing.type: Easing.OutElastic
    }

    HoverHandler {
        id: hover
    }

    Row {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        Item {
            objectName: "taskCheck"
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20

            DesktopDashedCircle {
                anchors.fill: parent
                visible: !root.done
            }
            Rectangle {
                anchors.fill: parent
                visible: root.done
                radius: 10
                color: Theme.colors.blue500

                AssetBuilder {
                    anchors.centerIn: parent
                    width: 12
                    height: 12
                    scale: root.checkScale
                    path: AppAssets.checkIcon.path
                    color: Theme.colors.white
                }
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - 20 - buttons.width - 2 * content.spacing
            spacing: 2
            opacity: root.done ? 0.5 : 1

            Behavior on opacity {
                NumberAnimation {
                    duration: 300
                }
            }

            AppText {
                width: parent.width
                text: root.title
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray900
                elide: Text.ElideRight
            }
            AppText {
                width: parent.width
                text: root.description
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
                wrapMode: Text.Wrap
            }
        }

        Item {
            id: buttons
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(viewMore.implicitWidth, viewAgain.implicitWidth)
            height: 26

            DesktopGuideButton {
                id: viewMore
                objectName: "taskViewMore"
                anchors.right: parent.right
                text: "View more"
                accessibleName: text + ": " + root.title
                opacity: root.done ? 0 : 1
                scale: root.done ? 0.9 : 1
                visible: opacity > 0
                onClicked: root.action(root.position, root.key)

                Behavior on opacity {
                    NumberAnimation {
                        duration: 300
                    }
                }
                Behavior on scale {
                    NumberAnimation {
                        duration: 300
                    }
                }
            }
            DesktopGuideButton {
                id: viewAgain
                objectName: "taskViewAgain"
                anchors.right: parent.right
                text: "View again"
                accessibleName: text + ": " + root.title
                iconPath: AppAssets.replayIcon.path
                opacity: root.done ? 1 : 0
                scale: root.done ? 1 : 0.9
                visible: opacity > 0
                onClicked: root.action(root.position, root.key)

                Behavior on opacity {
                    NumberAnimation {
                        duration: 300
                    }
                }
                Behavior on scale {
                    NumberAnimation {
                        duration: 300
                    }
                }
            }
        }
    }
}
