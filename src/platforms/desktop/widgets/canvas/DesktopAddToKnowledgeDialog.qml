pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// Where the canvas goes in the knowledge base: the folders one level at a
// time (double click opens one), the level itself or one folder chosen,
// then "Add". "Add new folder" opens the drive's create-folder dialog over
// it. A click outside does not close it; Escape does, as Cancel.
Popup {
    id: root
    objectName: "desktopAddToKnowledgeDialog"

    property string canvasId: ""
    property string content: ""
    property string conversationId: ""
    property string title: ""
    signal added()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(400, parent.width - 80)
    height: Math.min(480, parent.height - 80)
    modal: true
    // The keyboard comes to the dialog as it opens.
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape
    Overlay.modal: Rectangle {
        objectName: "addToKnowledgeBarrier"
        color: Theme.colors.barrierLight
    }
    background: Rectangle {
        radius: 12
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text
    }
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutQuad }
        NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }
    Component.onCompleted: root.open()

    AddToKnowledgeState {
        id: dialogState
        objectName: "addToKnowledgeState"
        canvasId: root.canvasId
        content: root.content
        conversationId: root.conversationId
        title: root.title
        folderActions: folderActions
        onAdded: {
            root.close();
            root.added();
        }
        onCloseRequested: root.close()
    }

    // The drive's create-folder dialog, made from its file while it is open.
    DesktopFolderNameDialogState {
        id: folderActions
        objectName: "addToKnowledgeFolderActions"
    }
    Loader {
        id: nameLoader
        active: folderActions.nameDialogOpen
        Component.onCompleted: nameLoader.setSource("../DesktopFolderNameDialog.qml", { dialog: folderActions })
    }

    Column {
        id: top
        width: root.availableWidth
        spacing: 6
        AppText {
            id: title
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Add to Knowledge"
            textStyle: Theme.text18SemiBold
            color: Theme.colors.gray900
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Upload to Knowledge to collaborate with your team and let AI learn from this file. Then choose a save location."
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
        Item {
            width: parent.width
            height: 36
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "All locations"
                textStyle: Theme.text14SemiBold
                color: Theme.colors.gray800
            }
            Rectangle {
                objectName: "addToKnowledgeBack"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: dialogState.showsBack
                width: backRow.width + 16
                height: 28
                radius: 6
                border.width: 1
                border.color: Theme.colors.gray300
                Row {
                    id: backRow
                    anchors.centerIn: parent
                    spacing: 4
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        path: "assets/app/svg/back_icon.svg"
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Back"
                        textStyle: Theme.text12Medium
                        color: Theme.colors.gray700
                    }
                }
                Clickable {
                    objectName: "addToKnowledgeBackArea"
                    anchors.fill: parent
                    text: "Back"
                    focusRingRadius: parent.radius
                    onClicked: dialogState.back()
                }
            }
        }
    }

    Column {
        id: level
        anchors.top: top.bottom
        anchors.topMargin: 4
        width: root.availableWidth
        spacing: 2
        Rectangle {
            objectName: "addToKnowledgeCurrent"
            width: parent.width
            height: 40
            radius: 6
            color: currentArea.hovered ? Theme.colors.gray50 : Theme.colors.white
            Row {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    path: "assets/app/svg/folder_filter_icon.svg"
                }
                AppText {
                    objectName: "addToKnowledgeCurrentName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: dialogState.currentName
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray800
                }
            }
            AssetBuilder {
                objectName: "addToKnowledgeCurrentCheck"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                visible: dialogState.currentChecked
                width: 18
                height: 18
                path: "assets/app/svg/check_icon.svg"
                color: Theme.colors.blue500
            }
            Clickable {
                id: currentArea
                objectName: "addToKnowledgeCurrentArea"
                anchors.fill: parent
                text: dialogState.currentName
                selected: dialogState.currentChecked
                focusRingRadius: parent.radius
                onClicked: dialogState.selectCurrent()
            }
        }
        Column {
            width: parent.width
            spacing: 6
            visible: dialogState.showsPlaceholder
            Repeater {
                model: 3
                delegate: BaseShimmerLoading {
                    width: level.width
                    height: 40
                    baseColor: Theme.colors.gray200
                    highlightColor: Theme.colors.gray100
                }
            }
        }
        AppText {
            objectName: "addToKnowledgeEmpty"
            visible: dialogState.showsEmpty
            x: 8
            height: 40
            verticalAlignment: Text.AlignVCenter
            text: "No folders found"
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
    }

    ListView {
        id: folders
        objectName: "addToKnowledgeFolders"
        anchors.top: level.bottom
        anchors.topMargin: 2
        anchors.bottom: footer.top
        anchors.bottomMargin: 8
        width: root.availableWidth
        clip: true
        spacing: 2
        model: dialogState.folders
        delegate: Rectangle {
            id: row
            required property string folderId
            required property string name
            required property bool selected
            objectName: "addToKnowledgeFolder"
            width: folders.width
            height: 40
            radius: 6
            visible: !dialogState.showsPlaceholder
            color: rowArea.hovered ? Theme.colors.gray50 : Theme.colors.white
            Row {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 40
                spacing: 8
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    path: "assets/app/svg/subfolder_arrow_icon.svg"
                    color: Theme.colors.gray400
                }
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    path: "assets/app/svg/folder_filter_icon.svg"
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 50
                    elide: Text.ElideRight
                    text: row.name
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray800
                }
            }
            AssetBuilder {
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                visible: row.selected
                width: 18
                height: 18
                path: "assets/app/svg/check_icon.svg"
                color: Theme.colors.blue500
            }
            // Space chooses the folder as a click does; Return opens it, as
            // a double click does.
            Clickable {
                id: rowArea
                objectName: "addToKnowledgeFolderArea"
                anchors.fill: parent
                text: row.name
                selected: row.selected
                focusRingRadius: parent.radius
                Keys.onReturnPressed: dialogState.openFolder(row.folderId, row.name)
                Keys.onEnterPressed: dialogState.openFolder(row.folderId, row.name)
                onClicked: dialogState.clickFolder(row.folderId, row.name)
                onDoubleClicked: dialogState.openFolder(row.folderId, row.name)
            }
        }
    }

    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: root.availableWidth
        height: 52
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
        Text {
            id: newFolder
            objectName: "addToKnowledgeNewFolder"
            anchors.left: parent.left
            anchors.verticalCenter: buttons.verticalCenter
            text: qsTrId("btn_add_new_folder")
            font.pixelSize: Theme.fontSizes.px14
            font.weight: Font.Medium
            font.underline: true
            color: Theme.colors.gray700
            opacity: newFolderHover.hovered ? 0.7 : 1
            Clickable {
                id: newFolderHover
                anchors.fill: parent
                text: newFolder.text
                onClicked: dialogState.addNewFolder()
            }
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: 8
            DesktopCanvasDialogButton {
                objectName: "addToKnowledgeCancel"
                width: 80
                text: "Cancel"
                onClicked: root.close()
            }
            DesktopCanvasDialogButton {
                objectName: "addToKnowledgeAdd"
                width: 80
                primary: true
                text: "Add"
                loading: dialogState.adding
                primaryColor: dialogState.adding ? Theme.colors.gray400 : Theme.colors.gray900
                onClicked: dialogState.add()
            }
        }
    }
}
