pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld sheet that adds a canvas to a knowledge folder: the levels of
// the folder tree one at a time (a tap enters a folder and chooses it), Back,
// "Add new folder" and Add. A tap outside does not close it; Cancel and
// Escape do.
BottomSheet {
    id: root

    property string canvasId: ""
    property string canvasTitle: ""
    property string content: ""
    property string conversationId: ""
    signal added()

    objectName: "addToKnowledgeSheet"
    accessibleName: qsTrId("canvas_add_knowledge_title")
    maximumHeightFraction: 0.85
    closePolicy: Popup.CloseOnEscape

    AddToKnowledgeState {
        id: adding
        objectName: "addToKnowledgeState"
        sheet: true
        canvasId: root.canvasId
        title: root.canvasTitle
        content: root.content
        conversationId: root.conversationId
        onAdded: {
            root.close();
            root.added();
        }
        onCloseRequested: root.close()
        folderActions: folderPrompt
    }

    // "Add new folder": the phone's create-folder dialog, for the level
    // browsed.
    HandheldFolderNamePrompt {
        id: folderPrompt
        onOpenRequested: folderDialog.show()
    }
    AddFolderDialog {
        id: folderDialog
        uploadState: folderPrompt
    }

    Column {
        width: root.availableWidth
        spacing: 8 * Theme.hUnit
        bottomPadding: 16 * Theme.hUnit

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("canvas_add_knowledge_title")
            font.family: "Pretendard"
            font.pixelSize: 17 * Theme.spUnit
            font.weight: Font.DemiBold
            color: Theme.colors.gray800
        }
        Text {
            x: 24 * Theme.wUnit
            width: parent.width - 48 * Theme.wUnit
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("canvas_add_knowledge_subtitle")
            font.family: "Pretendard"
            font.pixelSize: 13 * Theme.spUnit
            color: Theme.colors.gray500
        }
        Item {
            x: 16 * Theme.wUnit
            width: parent.width - 32 * Theme.wUnit
            height: 36 * Theme.hUnit
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("canvas_add_knowledge_all_locations")
                font.family: "Pretendard"
                font.pixelSize: 13 * Theme.spUnit
                color: Theme.colors.gray600
            }
            Button {
                objectName: "addToKnowledgeBack"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: adding.showsBack
                text: qsTrId("canvas_add_knowledge_back")
                onClicked: adding.back()
            }
        }
        // "Knowledge" at the top level, chosen by a tap; inside a folder,
        // that folder, always checked.
        FolderRow {
            objectName: "addToKnowledgeCurrent"
            name: adding.currentName
            checked: adding.currentChecked
            onClicked: if (!adding.showsBack) adding.selectCurrent()
        }
        Rectangle {
            x: 16 * Theme.wUnit
            width: parent.width - 32 * Theme.wUnit
            height: 1
            color: Theme.colors.gray200
        }
        Column {
            width: parent.width
            visible: adding.showsPlaceholder
            Repeater {
                model: 3
                delegate: Rectangle {
                    x: 16 * Theme.wUnit
                    width: root.width - 32 * Theme.wUnit
                    height: 44 * Theme.hUnit
                    color: Theme.colors.skeleton
                    radius: 6 * Theme.wUnit
                }
            }
        }
        Text {
            x: 16 * Theme.wUnit
            visible: adding.showsEmpty
            text: qsTrId("canvas_add_knowledge_empty_folders")
            font.family: "Pretendard"
            font.pixelSize: 13 * Theme.spUnit
            color: Theme.colors.gray500
        }
        ListView {
            width: parent.width
            height: Math.min(contentHeight, 300 * Theme.hUnit)
            visible: !adding.showsPlaceholder && !adding.showsEmpty
            clip: true
            model: adding.folders
            // The row's own `name` takes the role's (a required property of
            // that name would hide the one the row draws).
            delegate: FolderRow {
                required property var model
                required property string folderId
                required property bool selected
                objectName: "addToKnowledgeFolder"
                name: model.name
                sub: true
                checked: selected
                onClicked: adding.openFolder(folderId, name)
            }
        }
        Row {
            x: 16 * Theme.wUnit
            width: parent.width - 32 * Theme.wUnit
            spacing: 8 * Theme.wUnit
            Clickable {
                objectName: "addToKnowledgeAddFolder"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - cancel.width - add.width - 16 * Theme.wUnit
                height: 40 * Theme.hUnit
                text: qsTrId("canvas_add_knowledge_button_add_folder")
                onClicked: adding.addNewFolder()
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    elide: Text.ElideRight
                    text: qsTrId("canvas_add_knowledge_button_add_folder")
                    font.family: "Pretendard"
                    font.pixelSize: 14 * Theme.spUnit
                    font.underline: true
                    color: Theme.colors.gray800
                }
            }
            Button {
                id: cancel
                objectName: "addToKnowledgeCancel"
                text: qsTrId("canvas_add_knowledge_button_cancel")
                Accessible.name: qsTrId("canvas_add_knowledge_button_cancel")
                onClicked: root.close()
            }
            Button {
                id: add
                objectName: "addToKnowledgeAdd"
                highlighted: true
                enabled: !adding.adding
                text: qsTrId("canvas_add_knowledge_button_add")
                Accessible.name: qsTrId("canvas_add_knowledge_button_add")
                onClicked: adding.add()
            }
        }
    }

    component FolderRow: Clickable {
        id: row
        property string name
        property bool sub: false
        checkable: true
        width: root.width
        height: 48 * Theme.hUnit
        text: row.name

        Row {
            x: 16 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8 * Theme.wUnit
            AssetBuilder {
                visible: row.sub
                anchors.verticalCenter: parent.verticalCenter
                width: 16 * Theme.wUnit
                height: 16 * Theme.wUnit
                path: "assets/app/svg/subfolder_arrow_icon.svg"
            }
            AssetBuilder {
                anchors.verticalCenter: parent.verticalCenter
                width: 20 * Theme.wUnit
                height: 20 * Theme.wUnit
                path: "assets/app/svg/folder_filter_icon.svg"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: root.width - 120 * Theme.wUnit
                text: row.name
                elide: Text.ElideRight
                font.family: "Pretendard"
                font.pixelSize: 14 * Theme.spUnit
                color: Theme.colors.gray800
            }
        }
        AssetBuilder {
            anchors.right: parent.right
            anchors.rightMargin: 16 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            visible: row.checked
            width: 18 * Theme.wUnit
            height: 18 * Theme.wUnit
            path: "assets/app/svg/check_share_icon.svg"
        }
    }
}
