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

    // The completion card.
    Rectangle {
        id: complete
        objectName: "homeTutorialComplete"
        visible: root.contentState.tutorialView === HomeContentState.Complete
        width: parent.width
        height: completeColumn.implicitHeight + 32 * Theme.hUnit
        radius: 16 * Theme.wUnit
        color: Theme.colors.blue50

        Column {
            id: completeColumn
            x: 16 * Theme.wUnit
            y: 16 * Theme.hUnit
            width: parent.width - 32 * Theme.wUnit
            spacing: 8 * Theme.hUnit
            Item {
                width: parent.width
                height: 24 * Theme.wUnit
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8 * Theme.wUnit
                    AssetBuilder {
                        objectName: "homeTutorialCompleteCheck"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18 * Theme.wUnit
                        height: 18 * Theme.wUnit
                        path: AppAssets.checkIcon.path
                        color: Theme.colors.blue600
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("home_screen_tutorial_complete_title")
                        textStyle: Theme.text16SemiBold
                        color: Theme.colors.gray900
                    }
                }
                Clickable {
                    objectName: "homeTutorialCompleteClose"
                    visible: root.showClose
                    anchors.right: parent.right
                    width: 24 * Theme.wUnit
                    height: 24 * Theme.wUnit
                    text: qsTrId("button_close")
                    onClicked: root.contentState.closeTutorialComplete()
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 18 * Theme.wUnit
                        height: 18 * Theme.wUnit
                        path: AppAssets.closeIcon.path
                        color: Theme.colors.gray600
                    }
                }
            }
            AppText {
                width: parent.width
                text: qsTrId("home_screen_tutorial_complete_description")
                textStyle: Theme.text14Regular
                color: Theme.colors.gray600
                wrapMode: Text.Wrap
            }
            // The next steps: only each tile's button reacts.
            Column {
                width: parent.width
                spacing: 6 * Theme.hUnit
                Repeater {
                    model: [{key: "chat", title: qsTrId("home_screen_action_ai_insights_inquiry"),
                             button: qsTrId("home_screen_action_button_start_ai_chat")},
                        {key: "knowledge", title: qsTrId("home_screen_action_build_knowledge_base"),
                         button: qsTrId("home_screen_action_button_open")},
                        {key: "members", title: qsTrId("home_screen_action_manage_workspace_members"),
                         button: qsTrId("home_screen_action_button_view")}]
                    delegate: Rectangle {
                        id: tile
                        required property var modelData
                        objectName: "homeTutorialAction"
                        width: parent.width
                        height: 52 * Theme.hUnit
                        radius: 12 * Theme.wUnit
                        color: Theme.colors.white
                        border.width: 1
                        border.color: Theme.colors.gray200
                        AppText {
                            anchors.left: parent.left
                            anchors.leftMargin: 12 * Theme.wUnit
                            anchors.right: tileButton.left
                            anchors.rightMargin: 8 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            text: tile.modelData.title
                            textStyle: Theme.text14SemiBold
                            color: Theme.colors.gray900
                            elide: Text.ElideRight
                        }
                        Clickable {
                            id: tileButton
                            objectName: "homeTutorialActionButton_" + tile.modelData.key
                            anchors.right: parent.right
                            anchors.rightMargin: 4 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            width: tileButtonRow.implicitWidth + 16 * Theme.wUnit
                            height: 44 * Theme.hUnit
                            text: tile.modelData.button
                            accessibleDescription: tile.modelData.title
                            onClicked: root.nextStepChosen(tile.modelData.key)
                            Row {
                                id: tileButtonRow
                                anchors.centerIn: parent
                                spacing: 2 * Theme.wUnit
                                AppText {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: tile.modelData.button
                                    textStyle: Theme.text12Medium
                                    color: Theme.colors.gray700
                                }
                                AssetBuilder {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 14 * Theme.wUnit
                                    height: 14 * Theme.wUnit
                                    path: AppAssets.chevronRightIcon.path
                                    color: Theme.colors.gray700
                                }
                            }
                        }
                    }
                }
            }
            Clickable {
                objectName: "homeTutorialReplay"
                anchors.horizontalCenter: parent.horizontalCenter
                width: replayRow.implicitWidth + 16 * Theme.wUnit
                height: 32 * Theme.hUnit
                text: qsTrId("home_screen_button_replay_tutorial")
                onClicked: root.contentState.replayTutorials()
                Row {
                    id: replayRow
                    anchors.centerIn: parent
                    spacing: 4 * Theme.wUnit
                    AssetBuilder {
                        width: 16 * Theme.wUnit
                        height: 16 * Theme.wUnit
                        path: AppAssets.replayIcon.path
                        color: Theme.colors.gray700
                    }
                    AppText {
                        text: qsTrId("home_screen_button_replay_tutorial")
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray700
                    }
                }
            }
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
