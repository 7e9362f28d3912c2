pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The selection bar that slides down over the header while items are
// selected: close, "{0} selected" and the bulk actions (build AI knowledge,
// move, rename, share, tag, download, delete). A disabled icon is dimmed,
// grey unless it keeps its colours, and does nothing.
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

    // Every control a finger's width: the close control at the left edge,
    // the count in what the seven actions leave (shrunk, then cut, when
    // long), the actions side by side with the last icon 16 from the edge.
    readonly property real target: 40 * Theme.wUnit

    Clickable {
        id: closeControl
        objectName: "knowledgeSelectionClose"
        x: 0
        y: (root.height - height) / 2
        width: root.target
        height: Theme.touchHeight(44 * Theme.hUnit)
        text: qsTrId("button_close")
        onClicked: root.screenState.exitSelection()
        AssetBuilder {
            anchors.centerIn: parent
            width: 18 * Theme.wUnit
            height: 18 * Theme.wUnit
            path: AppAssets.moveCloseIcon.path
            color: Theme.colors.gray800
        }
    }
    Text {
        objectName: "knowledgeSelectionCount"
        anchors.left: closeControl.right
        anchors.right: actions.left
        anchors.rightMargin: 4 * Theme.wUnit
        anchors.verticalCenter: closeControl.verticalCenter
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSizes.px11 * Theme.spUnit
        text: root.screenState.selectionTitle
        color: Theme.colors.gray800
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
        font.weight: Font.Medium
    }

    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 16 * Theme.wUnit - (root.target - 18 * Theme.wUnit) / 2
        y: (root.height - height) / 2
        height: Theme.touchHeight(44 * Theme.hUnit)

        Repeater {
            model: root.screenState.selectionChoices
            delegate: Clickable {
                id: action
                required property string key
                required property string label
                required property string icon
                required property bool allowed
                required property real iconSize
                required property bool ownColours
                objectName: "knowledgeSelectionAction_" + action.key
                width: root.target
                height: actions.height
                text: action.label
                enabled: action.allowed
                opacity: action.allowed ? 1 : 0.4
                onClicked: root.screenState.chooseSelectionAction(action.key)
                AssetBuilder {
                    objectName: "knowledgeSelectionActionIcon"
                    anchors.centerIn: parent
                    visible: !action.ownColours
                    width: action.iconSize * Theme.wUnit
                    height: action.iconSize * Theme.wUnit
                    path: action.icon
                    color: action.allowed ? Theme.colors.gray800 : Theme.colors.gray400
                }
                AssetBuilder {
                    objectName: "knowledgeSelectionActionIcon"
                    anchors.centerIn: parent
                    visible: action.ownColours
                    width: action.iconSize * Theme.wUnit
                    height: action.iconSize * Theme.wUnit
                    path: action.icon
                }
            }
        }
    }
}
