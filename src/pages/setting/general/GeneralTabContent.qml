pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld general settings page: the workspace image with Upload,
// Change and remove, the name with its in-place editor, the way to the
// members page with the member counts, and the danger zone pinned below.
// Members see all of it but edit nothing.
FocusScope {
    id: root

    signal moveToMembers()

    objectName: "generalTabContent"

    GeneralTabState {
        id: general
    }

    function startEdit() {
        general.startEdit();
        nameField.text = general.nameText;
        nameField.forceActiveFocus();
    }
    function cancelEdit() {
        general.cancelEdit();
        nameField.text = general.nameText;
    }
    function saveEdit() {
        if (!general.saveEdit())
            nameField.forceActiveFocus();
    }
    function uploadImage() {
        (imageSheet.createObject(root) as WorkspaceImageSheet).open();
    }
    function confirmDeleteLogo() {
        const dialog = deleteLogoDialog.createObject(root);
        dialog.finished.connect(result => {
            if (result === true)
                general.removeImage();
            dialog.destroy();
        });
        dialog.open();
    }

    Component {
        id: imageSheet
        WorkspaceImageSheet {
            id: choosing
            onChosen: source => general.changeImage(source)
            onClosed: choosing.destroy()
        }
    }
    Component {
        id: deleteLogoDialog
        DeleteWorkspaceImageDialog {
            title: qsTrId("setting_popup_confirm_delete_logo_title")
            confirmLabel: qsTrId("profile_btn_delete")
        }
    }

    // A tap outside the field takes its focus, editing stays.
    // A tap beside the fields takes the keyboard from them.
    TapHandler {
        readonly property bool ignoredByReader: true
        onTapped: if (nameField.activeFocus) root.forceActiveFocus()
    }

    Flickable {
        id: scroller
        objectName: "generalScroll"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: danger.top
        contentHeight: column.height + 24 * Theme.hUnit
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        Column {
            id: column
            x: 16 * Theme.wUnit
            y: 20 * Theme.hUnit
            width: scroller.width - 32 * Theme.wUnit
            spacing: 20 * Theme.hUnit

            // The image.
            Row {
                width: column.width
                spacing: 16 * Theme.wUnit

                Item {
                    width: 80 * Theme.wUnit
                    height: 80 * Theme.wUnit
                    WorkspaceAvatar {
                        objectName: "generalWorkspaceAvatar"
                        anchors.fill: parent
                        workspace: general.workspace
                        textStyle: Theme.text24Bold
                    }
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !general.memberView
                    spacing: 8 * Theme.hUnit

                    AppText {
                        text: qsTrId("label_workspace_image")
                        textStyle: Theme.text14Medium
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: Theme.colors.gray700
                    }
                    Row {
                        spacing: 8 * Theme.wUnit
                        SettingButton {
                            objectName: "generalImageButton"
                            text: general.logoEmpty ? qsTrId("setting_general_btn_upload") : qsTrId("setting_general_btn_change")
                            onClicked: root.uploadImage()
                        }
                        Clickable {
                            objectName: "generalRemoveImage"
                            visible: !general.logoEmpty
                            width: 36 * Theme.wUnit
                            height: 36 * Theme.hUnit
                            text: qsTrId("profile_btn_delete")
                            focusRingRadius: 8 * Theme.wUnit
                            onClicked: root.confirmDeleteLogo()
                            AssetBuilder {
                                anchors.centerIn: parent
                                width: 20 * Theme.wUnit
                                height: 20 * Theme.wUnit
                                path: AppAssets.trashIcon.path
                                color: Theme.colors.gray500
                            }
                        }
                    }
                }
            }

            Rectangle {
                width: column.width
                height: 1
                color: Theme.colors.gray200
            }

            // The name.
            Item {
                width: column.width
                height: Math.max(nameColumn.height, nameButtons.height)

                Column {
                    id: nameColumn
                    anchors.left: parent.left
                    anchors.right: nameButtons.left
                    anchors.rightMargin: 12 * Theme.wUnit
                    spacing: 6 * Theme.hUnit

                    AppText {
                        text: qsTrId("label_workspace_name")
                        textStyle: Theme.text14Medium
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: Theme.colors.gray700
                    }
                    AppText {
                        objectName: "generalWorkspaceName"
                        width: nameColumn.width
                        visible: !general.editing
                        text: general.shownName
                        textStyle: Theme.text16SemiBold
                        font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                        color: Theme.colors.gray900
                        elide: Text.ElideRight
                    }
                    TextField {
                        id: nameField
                        objectName: "generalNameField"
                        width: nameColumn.width
                        height: 44 * Theme.hUnit
                        visible: general.editing
                        maximumLength: general.fieldMaxLength
                        placeholderText: qsTrId("setting_general_hint_enter_name")
                        placeholderTextColor: Theme.colors.gray400
                        color: Theme.colors.gray900
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        leftPadding: 12 * Theme.wUnit
                        rightPadding: 12 * Theme.wUnit
                        Accessible.name: qsTrId("label_workspace_name")
                        onTextEdited: general.setNameText(nameField.text)
                        onAccepted: root.saveEdit()
                        background: Rectangle {
                            radius: 8 * Theme.wUnit
                            color: Theme.colors.white
                            border.width: nameField.activeFocus ? 2 * Theme.wUnit : 1
                            border.color: general.hasNameError ? Theme.colors.red600
                                                               : (nameField.activeFocus ? Theme.colors.blue500 : Theme.colors.gray300)
                        }
                    }
                    AppText {
                        objectName: "generalNameError"
                        width: nameColumn.width
                        visible: general.editing
                        opacity: general.hasNameError ? 1 : 0
                        text: general.nameError
                        textStyle: Theme.text12Regular
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        color: Theme.colors.red600
                        wrapMode: Text.Wrap
                        Behavior on opacity {
                            NumberAnimation {
                                duration: 400
                            }
                        }
                    }
                }

                Row {
                    id: nameButtons
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 22 * Theme.hUnit
                    visible: !general.memberView
                    spacing: 8 * Theme.wUnit

                    SettingButton {
                        objectName: "generalNameChange"
                        visible: !general.editing
                        text: qsTrId("setting_general_btn_change")
                        onClicked: root.startEdit()
                    }
                    SettingButton {
                        objectName: "generalNameCancel"
                        visible: general.editing
                        text: qsTrId("setting_general_btn_cancel")
                        onClicked: root.cancelEdit()
                    }
                    SettingButton {
                        objectName: "generalNameSave"
                        visible: general.editing
                        primary: true
                        text: qsTrId("setting_general_btn_save")
                        onClicked: root.saveEdit()
                    }
                }
            }

            // The way to the members and their counts.
            Clickable {
                objectName: "generalMembersRow"
                width: column.width
                height: 40 * Theme.hUnit
                text: qsTrId("setting_general_header_members")
                onClicked: root.moveToMembers()

                AppText {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("setting_general_header_members")
                    textStyle: Theme.text16SemiBold
                    font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                    color: Theme.colors.gray900
                }
                AssetBuilder {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20 * Theme.wUnit
                    height: 20 * Theme.wUnit
                    path: AppAssets.chevronRightIcon.path
                    color: Theme.colors.gray500
                }
            }

            Rectangle {
                objectName: "generalMemberCounts"
                width: column.width
                height: 72 * Theme.hUnit
                radius: 12 * Theme.wUnit
                border.color: Theme.colors.gray200
                border.width: 1
                color: Theme.colors.white

                Row {
                    anchors.fill: parent

                    Repeater {
                        model: [{label: qsTrId("setting_general_label_all_members"), count: general.allCount, tip: true},
                            {label: qsTrId("setting_general_label_admins"), count: general.adminCount, tip: false},
                            {label: qsTrId("setting_general_label_members"), count: general.memberCount, tip: false}]

                        delegate: Item {
                            id: cell

                            required property var modelData
                            required property int index

                            width: parent.width / 3
                            height: parent.height

                            Rectangle {
                                anchors.left: parent.left
                                anchors.top: parent.top
                                anchors.bottom: parent.bottom
                                width: 1
                                visible: cell.index > 0
                                color: Theme.colors.gray200
                            }
                            Column {
                                anchors.centerIn: parent
                                spacing: 4 * Theme.hUnit
                                Row {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    spacing: 4 * Theme.wUnit
                                    AppText {
                                        text: cell.modelData.label
                                        textStyle: Theme.text12Medium
                                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                                        color: Theme.colors.gray500
                                    }
                                    InfoTooltip {
                                        visible: cell.modelData.tip
                                        message: qsTrId("setting_general_tooltip_members")
                                        direction: InfoTooltipState.Up
                                        AssetBuilder {
                                            width: 14 * Theme.wUnit
                                            height: 14 * Theme.wUnit
                                            path: AppAssets.allMemberTooltipIcon.path
                                            color: Theme.colors.gray400
                                        }
                                    }
                                }
                                AppText {
                                    objectName: "generalCount" + cell.index
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: String(cell.modelData.count)
                                    textStyle: Theme.text20SemiBold
                                    font.pixelSize: Theme.fontSizes.px20 * Theme.spUnit
                                    color: Theme.colors.gray900
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    DangerZoneSection {
        id: danger
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16 * Theme.wUnit
        anchors.rightMargin: 16 * Theme.wUnit
        anchors.bottomMargin: 24 * Theme.hUnit
    }
}
