pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The getting-started guide: its header with the progress count and the
// skip control, and the task rows; while loading, its skeleton instead.
Rectangle {
    id: root

    required property int completedCount
    required property int totalCount
    // The rows (GuideRows).
    required property var rows
    required property bool loading
    required property bool showSkip

    signal taskAction(int position, string key)
    signal skip()

    objectName: "desktopGettingStartedGuide"
    implicitHeight: root.loading ? skeleton.implicitHeight : column.implicitHeight + 40
    radius: 20
    color: Theme.colors.gray100

    // The count of the header: runs up from 0 when the guide first shows,
    // then from the shown value to each new count.
    property int shownCount: 0
    Behavior on shownCount {
        NumberAnimation {
            duration: 300
        }
    }
    Component.onCompleted: root.shownCount = Qt.binding(() => root.completedCount)

    // Made only while loading, from its file (Qt 6.4's Loader refuses this
    // file's bound components).
    Loader {
        id: skeleton
        anchors.left: parent.left
        anchors.right: parent.right
        active: root.loading
        source: skeleton.active ? Qt.resolvedUrl("DesktopGuideSkeleton.qml") : ""
    }

    Column {
        id: column
        visible: !root.loading
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 20
        spacing: 16

        Item {
            width: parent.width
            height: 26

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                AppText {
                    anchors.baseline: parent.verticalCenter
                    text: "Getting Started Guide"
                    textStyle: Theme.text16SemiBold
                    color: Theme.colors.gray900
                }
                AppText {
                    objectName: "guideProgress"
                    anchors.baseline: parent.verticalCenter
                    text: root.shownCount + " / " + root.totalCount + " Completed"
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray500
                }
            }

            Rectangle {
                objectName: "guideSkip"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.showSkip
                height: 26
                width: skipRow.implicitWidth + 16
                radius: 6
                color: skipHover.hovered ? Theme.colors.gray200 : Theme.colors.transparent

                Behavior on color {
                    ColorAnimation {
                        duration: 200
                    }
                }

                Row {
                    id: skipRow
                    anchors.centerIn: parent
                    spacing: 4

                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Skip"
                        textStyle: Theme.text12Medium
                        color: skipHover.hovered ? Theme.colors.gray800 : Theme.colors.gray500
                    }
                    // A double arrow: two chevrons overlapping.
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: -8

                        Repeater {
                            model: 2

                            AssetBuilder {
                                width: 14
                                height: 14
                                path: AppAssets.chevronRightIcon.path
                                color: skipHover.hovered ? Theme.colors.gray800 : Theme.colors.gray500
                            }
                        }
                    }
                }

                Clickable {
                    id: skipHover
                    text: "Skip"
                    anchors.fill: parent
                    onClicked: root.skip()
                }
            }
        }

        Column {
            width: parent.width
            spacing: 8

            Repeater {
                model: root.rows

                DesktopGuideTaskRow {
                    width: parent.width
                    onAction: (position, key) => root.taskAction(position, key)
                }
            }
        }
    }
}
