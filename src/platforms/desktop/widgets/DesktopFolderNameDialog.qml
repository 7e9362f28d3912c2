pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The create-folder dialog (name, location, permissions) and the rename
// dialog (name only). Enter saves, Escape cancels, a click outside closes it.
Popup {
    id: root
    objectName: "desktopFolderNameDialog"

    required property DesktopFolderNameDialogState dialog

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(440, parent.width - 80)
    modal: true
    padding: 24
    closePolicy: Popup.CloseOnPressOutside
    Overlay.modal: Rectangle {
        color: Theme.colors.barrier
    }
    background: Rectangle {
        objectName: "desktopFolderNameDialogPanel"
        radius: 16
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: root.dialog.nameDialogTitle
    }
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250; easing.type: Easing.OutQuad }
        NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 250; easing.type: Easing.OutCubic }
    }
    Component.onCompleted: root.open()
    onOpened: nameField.forceActiveFocus()
    onClosed: root.dialog.dismissName()

    Column {
        width: root.availableWidth
        spacing: 16
        // Escape cancels from wherever the keyboard is in it.
        Keys.onEscapePressed: root.dialog.cancelName()

        Column {
            width: parent.width
            spacing: 4
            AppText {
                objectName: "desktopFolderNameDialogTitle"
                width: parent.width
                text: root.dialog.nameDialogTitle
                textStyle: Theme.text18SemiBold
                color: Theme.colors.gray900
            }
            AppText {
                visible: !root.dialog.nameDialogIsRename
                width: parent.width
                text: "Organize your knowledge files"
                textStyle: Theme.text14Regular
                color: Theme.colors.gray500
            }
        }

        Column {
            width: parent.width
            spacing: 6
            AppText {
                id: fieldLabel
                text: "Folder name"
                textStyle: Theme.text14Medium
                color: Theme.colors.gray700
            }
            TextField {
                id: nameField
                objectName: "desktopFolderNameField"
                width: parent.width
                height: 40
                text: root.dialog.nameText
                enabled: !root.dialog.nameSaving
                placeholderText: "Enter folder name"
                // Named by what the dialog does with it: the folder's name, or
                // the renamed item's.
                Accessible.name: root.dialog.nameDialogIsRename ? root.dialog.nameDialogTitle : fieldLabel.text
                font.pixelSize: Theme.fontSizes.px14
                background: Rectangle {
                    radius: 8
                    border.width: 1
                    border.color: root.dialog.nameError !== "" ? Theme.colors.red600 : Theme.colors.gray300
                }
                onActiveFocusChanged: {
                    if (nameField.activeFocus)
                        root.dialog.nameFieldFocused();
                }
                onTextEdited: root.dialog.setNameText(nameField.text)
                onAccepted: root.dialog.saveName()
            }
            AppText {
                objectName: "desktopFolderNameError"
                visible: root.dialog.nameError !== ""
                width: parent.width
                text: root.dialog.nameError
                textStyle: Theme.text12Regular
                color: Theme.colors.red600
                wrapMode: Text.Wrap
            }
        }

        Column {
            visible: !root.dialog.nameDialogIsRename
            width: parent.width
            spacing: 6
            AppText {
                text: "Location"
                textStyle: Theme.text14Medium
                color: Theme.colors.gray700
            }
            Rectangle {
                id: locationField
                objectName: "desktopFolderLocationField"
                width: parent.width
                height: 40
                radius: 8
                color: root.dialog.locationLocked ? Theme.colors.gray50 : Theme.colors.white
                border.width: 1
                border.color: root.dialog.locationDropdownOpen ? Theme.colors.blue500 : Theme.colors.gray300
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    spacing: 8
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.dialog.locationAtTop
                        width: 16
                        height: 16
                        path: AppAssets.homeIcon.path
                        color: Theme.colors.gray600
                    }
                    AppText {
                        objectName: "desktopFolderLocationText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.dialog.locationText
                        textStyle: Theme.text14Regular
                        color: Theme.colors.gray800
                    }
                }
                AssetBuilder {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !root.dialog.locationLocked
                    width: 16
                    height: 16
                    rotation: root.dialog.locationDropdownOpen ? -90 : 90
                    path: AppAssets.chevronRightIcon.path
                    color: Theme.colors.gray500
                }
                // The shared pressable: Tab reaches it unless the place is
                // fixed; Space or Return opens the list of places.
                Clickable {
                    anchors.fill: parent
                    enabled: !root.dialog.locationLocked
                    text: root.dialog.locationText
                    accessibleDescription: "Location"
                    accessibleRole: Accessible.ButtonMenu
                    focusRingRadius: parent.radius
                    onClicked: root.dialog.toggleLocationDropdown()
                }
            }
            Rectangle {
                objectName: "desktopFolderLocationList"
                visible: root.dialog.locationDropdownOpen
                width: parent.width
                height: Math.min(140, locations.contentHeight + 8)
                radius: 8
                border.width: 1
                border.color: Theme.colors.gray200
                ListView {
                    id: locations
                    anchors.fill: parent
                    anchors.margins: 4
                    clip: true
                    model: root.dialog.locationEntries
                    delegate: Rectangle {
                        id: location
                        objectName: "desktopFolderLocationEntry"
                        required property var modelData
                        property string name: location.modelData.name
                        width: locations.width
                        height: 32
                        radius: 4
                        color: locationHover.hovered && location.modelData.enabled ? Theme.colors.gray50 : Theme.colors.transparent
                        opacity: location.modelData.enabled ? 1 : 0.4
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            x: location.modelData.isTop ? 8 : 24
                            spacing: 8
                            AssetBuilder {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 16
                                height: 16
                                path: location.modelData.isTop ? AppAssets.homeIcon.path : AppAssets.folderFilterIcon.path
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: location.modelData.name
                                textStyle: Theme.text14Regular
                                color: Theme.colors.gray800
                            }
                        }
                        AssetBuilder {
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            visible: location.modelData.selected
                            width: 16
                            height: 16
                            path: AppAssets.checkIcon.path
                            color: Theme.colors.blue600
                        }
                        Clickable {
                            id: locationHover
                            anchors.fill: parent
                            enabled: location.modelData.enabled
                            text: location.modelData.name
                            selected: location.modelData.selected
                            focusRingRadius: parent.radius
                            onClicked: root.dialog.chooseLocation(location.modelData.folderId)
                        }
                    }
                }
            }
        }

        Column {
            objectName: "desktopFolderPermissions"
            visible: !root.dialog.nameDialogIsRename && root.dialog.showsPermissions
            width: parent.width
            spacing: 8
            AppText {
                text: "Permissions"
                textStyle: Theme.text14Medium
                color: Theme.colors.gray700
            }
            Repeater {
                model: [
                    { inherit: true, title: "Inherit from parent", subtitle: "Share with same people as parent folder", name: "desktopFolderInheritOption" },
                    { inherit: false, title: "Private", subtitle: "Only you can access this folder", name: "desktopFolderPrivateOption" }
                ]
                delegate: Rectangle {
                    id: option
                    required property var modelData
                    readonly property bool chosen: option.modelData.inherit === root.dialog.inheritParent
                    objectName: option.modelData.name
                    width: root.availableWidth
                    height: 56
                    radius: 8
                    color: option.chosen ? Theme.colors.blue50 : Theme.colors.white
                    border.width: 1
                    border.color: option.chosen ? Theme.colors.blue500 : Theme.colors.gray200
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 12
                        spacing: 10
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 20
                            path: option.modelData.inherit ? AppAssets.userGroupIcon.path : AppAssets.lockIcon.path
                            color: option.chosen ? Theme.colors.blue600 : Theme.colors.gray600
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            AppText {
                                text: option.modelData.title
                                textStyle: Theme.text14Medium
                                color: option.chosen ? Theme.colors.blue600 : Theme.colors.gray900
                            }
                            AppText {
                                text: option.modelData.subtitle
                                textStyle: Theme.text12Regular
                                color: Theme.colors.gray500
                            }
                        }
                    }
                    Rectangle {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        radius: 9
                        border.width: option.chosen ? 5 : 1
                        border.color: option.chosen ? Theme.colors.blue600 : Theme.colors.gray300
                    }
                    Clickable {
                        anchors.fill: parent
                        text: option.modelData.title
                        accessibleDescription: option.modelData.subtitle
                        accessibleRole: Accessible.RadioButton
                        checkable: true
                        checked: option.chosen
                        focusRingRadius: parent.radius
                        onClicked: root.dialog.setInheritParent(option.modelData.inherit)
                    }
                }
            }
        }

        Row {
            width: parent.width
            spacing: 8
            DialogActionButton {
                objectName: "desktopFolderNameCancel"
                width: (parent.width - 8) / 2
                height: 40
                text: "Cancel"
                enabled: !root.dialog.nameSaving
                fillColor: Theme.colors.white
                borderColor: Theme.colors.gray300
                labelColor: Theme.colors.gray800
                labelStyle: Theme.text14Medium
                onClicked: root.dialog.cancelName()
            }
            DialogActionButton {
                id: saveButton
                objectName: "desktopFolderNameSave"
                width: (parent.width - 8) / 2
                height: 40
                text: root.dialog.nameSaveLabel
                enabled: root.dialog.nameCanSave
                fillColor: root.dialog.nameCanSave || root.dialog.nameSaving ? Theme.colors.gray900 : Theme.colors.gray200
                borderColor: saveButton.fillColor
                labelColor: Theme.colors.white
                labelStyle: Theme.text14Medium
                onClicked: root.dialog.saveName()
                BusyIndicator {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    running: root.dialog.nameSaving
                    visible: root.dialog.nameSaving
                }
            }
        }
    }
}
