pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The selection bar that slides down over the header while items are
// selected: close, "{0} selected" and the bulk actions (build AI knowledge,
// move, rename, share, tag, download, delete). A disabled icon is grey and
// does nothing.
Rectangle {
    id: root

    required property KnowledgeScreenState screenState

    objectName: "knowledgeSelectionHeader"
    color: Theme.colors.white
    visible: slide.y > -root.height
    clip: false

    transform: Translate {
        id: slide
        y: root.screenState.isSelectionMode ? 0 : -root.height
        Behavior on y {
            NumberAnimation {
                duration: 300
                easing.type: Easing.OutCubic
            }
        }
    }

    // Every control takes a finger over 40 of height; the actions share
    // the row's width without gaps between them.
    Row {
        x: 8 * Theme.wUnit
        y: 40 * Theme.hUnit
        height: 44 * Theme.hUnit
        spacing: 4 * Theme.wUnit

        Clickable {
            objectName: "knowledgeSelectionClose"
            anchors.verticalCenter: parent.verticalCenter
            width: 40 * Theme.wUnit
            height: 40 * Theme.hUnit
            text: qsTrId("button_close")
            onClicked: root.screenState.exitSelection()
            AssetBuilder {
                anchors.centerIn: parent
                width: 18 * Theme.wUnit
                height: 18 * Theme.wUnit
                path: AppAssets.closeIcon.path
                color: Theme.colors.gray800
            }
        }
        Text {
            objectName: "knowledgeSelectionCount"
            anchors.verticalCenter: parent.verticalCenter
            text: root.screenState.selectionTitle
            color: Theme.colors.gray800
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            font.weight: Font.Medium
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 8 * Theme.wUnit
        y: 40 * Theme.hUnit
        height: 44 * Theme.hUnit
        spacing: 0

        Repeater {
            model: root.screenState.selectionChoices
            delegate: Clickable {
                id: action
                required property string key
                required property string label
                required property string icon
                required property bool allowed
                objectName: "knowledgeSelectionAction_" + action.key
                y: 2 * Theme.hUnit
                width: 36 * Theme.wUnit
                height: 40 * Theme.hUnit
                text: action.label
                enabled: action.allowed
                onClicked: root.screenState.chooseSelectionAction(action.key)
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 18 * Theme.wUnit
                    height: 18 * Theme.wUnit
                    path: action.icon
                    color: action.allowed ? Theme.colors.gray800 : Theme.colors.gray400
                }
            }
        }
    }
}
