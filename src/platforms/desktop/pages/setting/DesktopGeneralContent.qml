import QtQuick
import QtQuick.Controls
import Kestrum

// The settings' general page: the workspace's picture and name, which
// owners and admins change here.
Flickable {
    id: root
    objectName: "desktopGeneralContent"

    contentHeight: column.height + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    DesktopGeneralContentState {
        id: pageState
        objectName: "desktopGeneralContentState"
    }

    component SmallButton: Rectangle {
        id: button
        required property string label
        property bool filled: false
        signal clicked
        width: buttonText.implicitWidth + 28
        height: 36
        radius: 8
        color: button.filled ? (hover.hovered ? Theme.colors.gray800 : Theme.colors.gray900)
                             : (hover.hovered ? Theme.colors.gray50 : Theme.colors.white)
        border.width: button.filled ? 0 : 1
        border.color: Theme.colors.gray300
        AppText {
            id: buttonText
            anchors.centerIn: parent
            text: button.label
            textStyle: Theme.text14Medium
            color: button.filled ? Theme.colors.white : Theme.colors.gray800
        }
        HoverHandler {
            id: hover
            cursorShape: Qt.PointingHandCursor
        }
        Clickable {
            anchors.fill: parent
            text: button.label
            focusRingRadius: button.radius
            onClicked: button.clicked()
        }
    }

    Column {
        id: column
        x: 32
        y: 8
        width: root.width - 64
        spacing: 24

        Row {
            spacing: 20
            WorkspaceAvatar {
                objectName: "generalWorkspaceAvatar"
                width: 80
                height: 80
                workspace: pageState.workspace
                textStyle: Theme.text30Bold
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                visible: !pageState.memberView
                AppText {
                    text: "Workspace image"
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray700
                }
                Row {
                    spacing: 8
                    SmallButton {
                        objectName: "generalImageButton"
                        label: pageState.imageButtonLabel
                        onClicked: pageState.uploadImage()
                    }
                    Rectangle {
                        objectName: "generalRemoveLogoButton"
                        visible: !pageState.logoEmpty
                        width: 36
                        height: 36
                        radius: 8
                        border.color: Theme.colors.gray300
                        color: removeHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 18
                            height: 18
                            path: AppAssets.trash2Icon.path
                            color: Theme.colors.gray700
                        }
                        HoverHandler {
                            id: removeHover
                            cursorShape: Qt.PointingHandCursor
                        }
                        Clickable {
                            anchors.fill: parent
                            text: qsTrId("profile_btn_delete")
                            onClicked: pageState.confirmDeleteLogo()
                        }
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }

        Item {
            width: parent.width
            height: nameColumn.height
            Column {
                id: nameColumn
                spacing: 8
                AppText {
                    text: "Workspace name"
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray700
                }
                AppText {
                    objectName: "generalWorkspaceName"
                    visible: !pageState.editing
                    text: pageState.workspaceName
                    textStyle: Theme.text16Regular
                    color: Theme.colors.gray900
                }
                TextField {
                    id: nameField
                    objectName: "generalNameField"
                    Accessible.name: "Workspace name"
                    visible: pageState.editing
                    width: 300
                    text: pageState.nameText
                    maximumLength: pageState.fieldMaxLength
                    placeholderText: "Enter workspace name"
                    font.pixelSize: Theme.fontSizes.px14
                    background: Rectangle {
                        radius: 8
                        border.width: pageState.nameError !== "" || nameField.activeFocus ? 2 : 1
                        border.color: pageState.nameError !== "" ? Theme.colors.red600
                                      : (nameField.activeFocus ? Theme.colors.blue500 : Theme.colors.gray300)
                    }
                    onTextEdited: pageState.setNameText(nameField.text)
                    onAccepted: {
                        if (!pageState.saveEdit())
                            nameField.forceActiveFocus();
                    }
                }
                AppText {
                    objectName: "generalNameError"
                    visible: pageState.editing && pageState.nameError !== ""
                    text: pageState.nameError
                    textStyle: Theme.text12Regular
                    color: Theme.colors.red600
                }
            }
            Row {
                anchors.right: parent.right
                anchors.top: parent.top
                spacing: 8
                visible: !pageState.memberView
                SmallButton {
                    objectName: "generalNameChange"
                    visible: !pageState.editing
                    label: "Change"
                    onClicked: {
                        pageState.startEdit();
                        nameField.forceActiveFocus();
                        nameField.selectAll();
                    }
                }
                SmallButton {
                    objectName: "generalNameCancel"
                    visible: pageState.editing
                    label: "Cancel"
                    onClicked: pageState.cancelEdit()
                }
                SmallButton {
                    objectName: "generalNameSave"
                    visible: pageState.editing
                    filled: true
                    label: "Save"
                    onClicked: {
                        if (!pageState.saveEdit())
                            nameField.forceActiveFocus();
                    }
                }
            }
        }

        Item {
            width: 1
            height: 26
        }

        DesktopDangerZoneSection {
            width: parent.width
        }
    }
}
