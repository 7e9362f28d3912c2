pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The action sheet of one item: its icon and name, then build AI knowledge,
// analyse (folders), move, rename, download, share, manage tags and delete.
// A disabled row is dimmed and does nothing; an enabled one closes the
// sheet and acts.
BottomSheet {
    id: root

    required property KnowledgeScreenState screenState

    objectName: "knowledgeFileSheet"
    accessibleName: root.screenState.sheetTitle
    onClosed: root.screenState.closeSheet()
    // Each opening starts on the first entry that may be chosen.
    onOpened: FocusTools.focusInto(entries)

    Connections {
        target: root.screenState
        function onViewChanged() {
            if (root.screenState.sheetOpen && !root.opened && !root.visible)
                root.open();
            else if (!root.screenState.sheetOpen && root.visible)
                root.close();
        }
    }

    Column {
        id: entries
        width: root.availableWidth
        spacing: 0

        Row {
            x: 20 * Theme.wUnit
            height: 48 * Theme.hUnit
            spacing: 12 * Theme.wUnit
            AssetBuilder {
                anchors.verticalCenter: parent.verticalCenter
                width: 28 * Theme.wUnit
                height: 28 * Theme.wUnit
                path: root.screenState.sheetIcon
            }
            HandheldText {
                objectName: "knowledgeFileSheetTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: root.width - 80 * Theme.wUnit
                elide: Text.ElideRight
                text: root.screenState.sheetTitle
                color: Theme.colors.gray800
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                font.weight: Font.DemiBold
            }
        }
        Rectangle {
            width: root.width
            height: 1
            color: Theme.colors.gray200
        }
        Repeater {
            model: root.screenState.sheetChoices
            delegate: Clickable {
                id: entry
                required property string key
                required property string label
                required property string icon
                required property bool allowed
                required property bool danger
                required property int index
                objectName: "knowledgeFileSheetEntry_" + entry.key
                width: root.width
                height: 52 * Theme.hUnit
                text: entry.label
                enabled: entry.allowed
                focus: entry.index === 0
                opacity: entry.allowed ? 1 : 0.4
                onClicked: root.screenState.chooseSheetEntry(entry.key)
                Row {
                    x: 20 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12 * Theme.wUnit
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20 * Theme.wUnit
                        height: 20 * Theme.wUnit
                        path: entry.icon
                        color: entry.danger && entry.allowed ? Theme.colors.red600 : Theme.colors.gray800
                    }
                    HandheldText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.label
                        color: entry.danger && entry.allowed ? Theme.colors.red600 : Theme.colors.gray800
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        font.weight: Font.Medium
                    }
                }
            }
        }
        Item {
            width: root.width
            height: 24 * Theme.hUnit
        }
    }
}
