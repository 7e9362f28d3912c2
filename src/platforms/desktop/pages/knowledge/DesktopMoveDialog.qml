pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// Picks the folder the items go to, one level at a time. Escape cancels,
// Enter moves once a folder is open, a click outside closes it.
Popup {
    id: root
    property string accessibleName: root.dialog.moveTitle
    objectName: "desktopMoveDialog"

    required property DriveMoveDialogState dialog

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(520, parent.width - 80)
    height: Math.min(560, parent.height - 80)
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnPressOutside
    Overlay.modal: Rectangle {
        color: Theme.colors.barrier
    }
    background: Rectangle {
        radius: 16
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text
    }
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300; easing.type: Easing.OutQuad }
    }
    Component.onCompleted: root.open()
    // Its keys' scope, on its first control, which a screen reader names.
    onOpened: FocusTools.enter(body)
    onClosed: root.dialog.dismissMove()

    FocusScope {
        id: body
        anchors.fill: parent
        Keys.onEscapePressed: root.dialog.cancelMove()
        Keys.onReturnPressed: root.dialog.confirmMove()
        Keys.onEnterPressed: root.dialog.confirmMove()

        AppText {
            id: title
            objectName: "desktopMoveDialogTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.dialog.moveTitle
            textStyle: Theme.text18SemiBold
            color: Theme.colors.gray900
        }

        Flickable {
            id: crumbs
            anchors.top: title.bottom
            anchors.topMargin: 16
            width: parent.width
            height: 24
            contentWidth: crumbRow.implicitWidth
            clip: true
            Row {
                id: crumbRow
                spacing: 6
                Clickable {
                    id: rootCrumb
                    objectName: "desktopMoveCrumbRoot"
                    implicitWidth: rootCrumbText.implicitWidth
                    implicitHeight: rootCrumbText.implicitHeight
                    text: "Knowledge"
                    accessibleRole: Accessible.Link
                    enabled: !root.dialog.moveAtRoot
                    onClicked: root.dialog.moveToCrumb(-1)
                    AppText {
                        id: rootCrumbText
                        text: "Knowledge"
                        textStyle: Theme.text14Medium
                        color: root.dialog.moveAtRoot ? Theme.colors.gray900 : Theme.colors.gray500
                        font.underline: rootCrumb.hovered && !root.dialog.moveAtRoot
                    }
                }
                Repeater {
                    model: root.dialog.moveCrumbs
                    delegate: Row {
                        id: crumb
                        required property string modelData
                        required property int index
                        readonly property bool last: crumb.index === root.dialog.moveCrumbs.length - 1
                        spacing: 6
                        AppText {
                            text: "/"
                            textStyle: Theme.text14Regular
                            color: Theme.colors.gray400
                        }
                        Clickable {
                            id: crumbButton
                            objectName: "desktopMoveCrumb"
                            implicitWidth: crumbText.implicitWidth
                            implicitHeight: crumbText.implicitHeight
                            text: crumb.modelData
                            accessibleRole: Accessible.Link
                            enabled: !crumb.last
                            onClicked: root.dialog.moveToCrumb(crumb.index)
                            AppText {
                                id: crumbText
                                text: crumb.modelData
                                textStyle: Theme.text14Medium
                                color: crumb.last ? Theme.colors.gray900 : Theme.colors.gray500
                                font.underline: crumbButton.hovered && !crumb.last
                            }
                        }
                    }
                }
            }
        }

        Item {
            anchors.top: crumbs.bottom
            anchors.topMargin: 12
            anchors.bottom: footer.top
            anchors.bottomMargin: 12
            width: parent.width

            AppText {
                objectName: "desktopMoveEmpty"
                anchors.centerIn: parent
                visible: root.dialog.moveShowsEmpty
                text: qsTrId("emptyOnlyFolderExists")
                textStyle: Theme.text14Regular
                color: Theme.colors.gray500
            }

            Rectangle {
                id: rootRow
                objectName: "desktopMoveRootRow"
                visible: root.dialog.moveAtRoot
                width: parent.width
                height: root.dialog.moveAtRoot ? 40 : 0
                color: Theme.colors.transparent
                opacity: 0.5
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 8
                    spacing: 8
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        path: AppAssets.folderRootIcon.path
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("knowledge_source_my_knowledge")
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray500
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.dialog.moveRootIsCurrent
                        width: rootCurrent.implicitWidth + 12
                        height: 20
                        radius: 4
                        color: Theme.colors.gray100
                        AppText {
                            id: rootCurrent
                            anchors.centerIn: parent
                            text: "Current"
                            textStyle: Theme.text12Medium
                            color: Theme.colors.gray600
                        }
                    }
                }
            }

            ListView {
                id: folders
                objectName: "desktopMoveFolderList"
                anchors.top: rootRow.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                visible: !root.dialog.moveShowsEmpty
                clip: true
                model: root.dialog.moveRows
                delegate: Clickable {
                    id: folder
                    objectName: "desktopMoveFolderRow"
                    required property var modelData
                    property string name: folder.modelData.name
                    width: folders.width
                    height: 40
                    text: folder.modelData.name
                    enabled: !folder.modelData.isDisabled
                    focusRingRadius: 6
                    opacity: folder.modelData.isDisabled ? 0.5 : 1
                    onClicked: root.dialog.moveOpenFolder(folder.modelData.folderId)
                    Rectangle {
                        anchors.fill: parent
                        radius: 6
                        color: folder.hovered && !folder.modelData.isDisabled ? Theme.colors.gray50 : Theme.colors.transparent
                        Behavior on color {
                            ColorAnimation { duration: 120 }
                        }
                    }
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 8
                        spacing: 8
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 14
                            path: AppAssets.cornerRowIcon.path
                        }
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: folder.modelData.iconSize
                            height: folder.modelData.iconSize
                            path: folder.modelData.icon
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, folders.width - 140)
                            text: folder.modelData.name
                            textStyle: Theme.text14Medium
                            color: folder.modelData.isDisabled ? Theme.colors.gray400 : Theme.colors.gray900
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: folder.modelData.isCurrent
                            width: current.implicitWidth + 12
                            height: 20
                            radius: 4
                            color: Theme.colors.gray100
                            AppText {
                                id: current
                                anchors.centerIn: parent
                                text: "Current"
                                textStyle: Theme.text12Medium
                                color: Theme.colors.gray600
                            }
                        }
                    }
                }
            }

            Rectangle {
                anchors.fill: parent
                visible: root.dialog.moveLoading
                color: Theme.colors.whiteAlpha60
                BusyIndicator {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    running: root.dialog.moveLoading
                }
            }
        }

        Item {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: 40

            Clickable {
                objectName: "desktopMoveAddFolder"
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: addFolderText.implicitWidth
                implicitHeight: addFolderText.implicitHeight
                text: qsTrId("btn_add_new_folder")
                focusRingRadius: 4
                onClicked: root.dialog.moveAddFolder()
                AppText {
                    id: addFolderText
                    text: qsTrId("btn_add_new_folder")
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray500
                    font.underline: true
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                DialogActionButton {
                    objectName: "desktopMoveCancel"
                    width: 88
                    height: 40
                    text: "Cancel"
                    fillColor: Theme.colors.white
                    borderColor: Theme.colors.white
                    labelColor: Theme.colors.gray700
                    labelStyle: Theme.text14Medium
                    onClicked: root.dialog.cancelMove()
                }
                DialogActionButton {
                    id: moveButton
                    objectName: "desktopMoveConfirm"
                    width: 88
                    height: 40
                    text: "Move"
                    enabled: root.dialog.moveCanMove
                    fillColor: root.dialog.moveCanMove ? Theme.colors.gray900 : Theme.colors.gray200
                    borderColor: moveButton.fillColor
                    labelColor: Theme.colors.white
                    labelStyle: Theme.text14Medium
                    onClicked: root.dialog.confirmMove()
                }
            }
        }
    }
}
