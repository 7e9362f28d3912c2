pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The phone home's card once every tutorial is done: its close button, the
// three next steps and the replay control.
Rectangle {
    id: root

    property HomeContentState contentState
    property bool showClose: true

    // A next step: "chat", "knowledge" or "members".
    signal nextStepChosen(string step)

    objectName: "homeTutorialComplete"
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
