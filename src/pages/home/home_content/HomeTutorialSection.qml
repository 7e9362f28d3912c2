pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The phone home's getting-started section: the guide with its tasks while
// tutorials remain, the completion card with three next steps once all are
// done, or the collapsed bar with its replay control.
Item {
    id: root

    property HomeContentState contentState
    property bool showSkip: true
    property bool showClose: true
    readonly property var progress: TutorialNotifier.state

    // A next step of the completion card: "chat", "knowledge" or "members".
    signal nextStepChosen(string step)

    implicitHeight: root.contentState.tutorialView === HomeContentState.Guide ? guide.height
        : root.contentState.tutorialView === HomeContentState.Complete ? complete.height : collapsed.height
    Behavior on implicitHeight { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
    height: implicitHeight

    GuideRows {
        id: rows
        localizedFallback: true
        tutorialState: TutorialNotifier.state
    }

    // The guide.
    Rectangle {
        id: guide
        objectName: "homeGettingStartedGuide"
        visible: root.contentState.tutorialView === HomeContentState.Guide
        width: parent.width
        height: guideColumn.implicitHeight + 32 * Theme.hUnit
        radius: 16 * Theme.wUnit
        color: Theme.colors.gray50

        Column {
            id: guideColumn
            x: 16 * Theme.wUnit
            y: 16 * Theme.hUnit
            width: parent.width - 32 * Theme.wUnit
            spacing: 12 * Theme.hUnit

            Item {
                width: parent.width
                height: 24 * Theme.wUnit
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8 * Theme.wUnit
                    AppText {
                        text: qsTrId("label_getting_started_guide")
                        textStyle: Theme.text14SemiBold
                        color: Theme.colors.gray900
                    }
                    AppText {
                        id: progressText
                        objectName: "homeGuideProgress"
                        property int shown: root.progress.completedTasks
                        Behavior on shown { NumberAnimation { duration: 400 } }
                        text: qsTrId("label_getting_started_progress").arg(progressText.shown).arg(root.progress.totalTasks)
                        textStyle: Theme.text12Medium
                        color: Theme.colors.gray500
                    }
                }
                Clickable {
                    objectName: "homeGuideSkip"
                    visible: root.showSkip
                    anchors.right: parent.right
                    width: 24 * Theme.wUnit
                    height: 24 * Theme.wUnit
                    text: "Skip"
                    focusRingRadius: 4 * Theme.wUnit
                    onClicked: root.contentState.skipTutorials()
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 18 * Theme.wUnit
                        height: 18 * Theme.wUnit
                        path: "assets/app/svg/chevron_right_icon.svg"
                        color: Theme.colors.gray500
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 6 * Theme.hUnit
                Repeater {
                    model: root.progress.isLoading && !root.progress.hasData ? 4 : 0
                    delegate: Rectangle {
                        width: parent.width
                        height: 56 * Theme.hUnit
                        radius: 12 * Theme.wUnit
                        color: Theme.colors.white
                    }
                }
                Repeater {
                    model: root.progress.isLoading && !root.progress.hasData ? null : rows
                    delegate: Clickable {
                        id: task
                        required property string key
                        required property string title
                        required property string description
                        required property bool done
                        required property int position
                        objectName: "homeGuideTask"
                        width: parent.width
                        height: taskColumn.implicitHeight + 24 * Theme.hUnit
                        text: task.title
                        accessibleDescription: task.description
                        checkable: true
                        checked: task.done
                        focusRingRadius: 12 * Theme.wUnit
                        onClicked: root.contentState.taskTapped(task.position, task.key)

                        Rectangle {
                            anchors.fill: parent
                            radius: 12 * Theme.wUnit
                            color: Theme.colors.white
                        }
                        Rectangle {
                            id: circle
                            x: 12 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20 * Theme.wUnit
                            height: 20 * Theme.wUnit
                            radius: width / 2
                            color: task.done ? Theme.colors.blue500 : Theme.colors.transparent
                            border.width: task.done ? 0 : 1.5 * Theme.wUnit
                            border.color: Theme.colors.gray300
                            AssetBuilder {
                                anchors.centerIn: parent
                                visible: task.done
                                width: 12 * Theme.wUnit
                                height: 12 * Theme.wUnit
                                path: "assets/app/svg/check_icon.svg"
                                color: Theme.colors.white
                            }
                        }
                        Column {
                            id: taskColumn
                            anchors.left: circle.right
                            anchors.leftMargin: 12 * Theme.wUnit
                            anchors.right: parent.right
                            anchors.rightMargin: 34 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2 * Theme.hUnit
                            AppText {
                                width: parent.width
                                text: task.title
                                textStyle: Theme.text14SemiBold
                                color: task.done ? Theme.colors.gray400 : Theme.colors.gray900
                                elide: Text.ElideRight
                            }
                            AppText {
                                width: parent.width
                                text: task.description
                                textStyle: Theme.text12Regular
                                color: Theme.colors.gray500
                                wrapMode: Text.Wrap
                            }
                        }
                        AssetBuilder {
                            anchors.right: parent.right
                            anchors.rightMargin: 12 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16 * Theme.wUnit
                            height: 16 * Theme.wUnit
                            path: task.done ? AppAssets.replayIcon.path : "assets/app/svg/chevron_right_icon.svg"
                            color: Theme.colors.gray400
                        }
                    }
                }
            }
        }
    }

    // The completion card: made when it first shows, then kept. Named by
    // address (not by type), so that it stays out of memory while the guide
    // shows.
    Loader {
        id: complete
        readonly property bool shown: root.contentState.tutorialView === HomeContentState.Complete
        function make() {
            if (complete.shown && !complete.item)
                complete.setSource(Qt.resolvedUrl("HomeTutorialComplete.qml"), {
                    "contentState": root.contentState,
                    "showClose": root.showClose
                });
        }
        visible: complete.shown
        width: parent.width
        onShownChanged: complete.make()
        Component.onCompleted: complete.make()
    }
    Binding {
        target: complete.item
        property: "showClose"
        value: root.showClose
        when: complete.status === Loader.Ready
    }
    Connections {
        target: complete.item
        function onNextStepChosen(step: string) {
            root.nextStepChosen(step);
        }
    }

    // The collapsed bar.
    Rectangle {
        id: collapsed
        objectName: "homeTutorialCollapsed"
        visible: root.contentState.tutorialView === HomeContentState.Collapsed
        width: parent.width
        height: 48 * Theme.hUnit
        radius: 12 * Theme.wUnit
        color: Theme.colors.gray50
        AppText {
            x: 16 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("home_screen_getting_started_guide")
            textStyle: Theme.text14SemiBold
            color: Theme.colors.gray900
        }
        Clickable {
            objectName: "homeTutorialCollapsedReplay"
            anchors.right: parent.right
            anchors.rightMargin: 12 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: collapsedRow.implicitWidth + 12 * Theme.wUnit
            height: 32 * Theme.hUnit
            text: qsTrId("home_screen_button_replay")
            onClicked: root.contentState.replayTutorials()
            Row {
                id: collapsedRow
                anchors.centerIn: parent
                spacing: 4 * Theme.wUnit
                AssetBuilder {
                    width: 16 * Theme.wUnit
                    height: 16 * Theme.wUnit
                    path: AppAssets.replayIcon.path
                    color: Theme.colors.gray700
                }
                AppText {
                    text: qsTrId("home_screen_button_replay")
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray700
                }
            }
        }
    }
}
