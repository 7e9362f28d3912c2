pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The settings' "My account" page: the person's picture and name, which
// they change here, their e-mail address, the interface language and the
// deletion of the account.
Flickable {
    id: root
    objectName: "desktopMyAccountContent"

    contentHeight: column.height + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    DesktopMyAccountProvider {
        id: page
        objectName: "desktopMyAccountProvider"
        onNameFocusWanted: nameField.forceActiveFocus()
    }

    DeleteAccountProvider {
        id: flow
        objectName: "desktopDeleteAccountProvider"
    }

    component OutlinedButton: Rectangle {
        id: button
        required property string label
        property color lineColor: Theme.colors.gray300
        property color textColor: Theme.colors.gray800
        property color fillColor: Theme.colors.white
        property color hoverColor: Theme.colors.gray50
        signal clicked
        width: buttonText.implicitWidth + 32
        height: 36
        radius: 8
        color: hover.hovered ? button.hoverColor : button.fillColor
        border.width: 1
        border.color: button.lineColor
        AppText {
            id: buttonText
            anchors.centerIn: parent
            text: button.label
            textStyle: Theme.text14Medium
            color: button.textColor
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

    component Divider: Rectangle {
        width: column.width
        height: 1
        color: Theme.colors.gray200
    }

    component Gap: Item {
        width: 1
        height: 24
    }

    Column {
        id: column
        x: 40
        y: 8
        width: root.width - 80

        // The picture.
        Row {
            spacing: 20
            DesktopAccountPicture {
                width: 80
                height: 80
                avatarUrl: page.avatar
                initial: page.initial
                absent: page.avatarAbsent
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                AppText {
                    text: "Profile image"
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray700
                }
                Row {
                    spacing: 12
                    OutlinedButton {
                        objectName: "myAccountImageButton"
                        label: page.imageButtonLabel
                        onClicked: page.uploadImage()
                    }
                    Rectangle {
                        objectName: "myAccountRemoveImage"
                        visible: !page.avatarAbsent
                        width: 36
                        height: 36
                        radius: 8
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
                            accessibleName: qsTrId("profile_remove_image")
                            focusRingRadius: parent.radius
                            onClicked: page.confirmDeleteAvatar()
                        }
                    }
                }
            }
        }

        Gap {}
        Divider {}
        Gap {}

        // The name.
        Item {
            width: column.width
            height: nameColumn.height
            Column {
                id: nameColumn
                spacing: 8
                AppText {
                    id: nameCaption
                    text: "Name"
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray700
                }
                AppText {
                    objectName: "myAccountName"
                    visible: !page.editing
                    text: page.userName
                    textStyle: Theme.text16Regular
                    color: Theme.colors.gray500
                }
                TextField {
                    id: nameField
                    objectName: "myAccountNameField"
                    visible: page.editing
                    width: 300
                    text: page.nameText
                    maximumLength: page.fieldMaxLength
                    placeholderText: "Enter your name"
                    Accessible.name: nameCaption.text
                    font.pixelSize: Theme.fontSizes.px14
                    background: Rectangle {
                        radius: 8
                        border.width: page.nameError !== "" || nameField.activeFocus ? 2 : 1
                        border.color: page.nameError !== "" ? Theme.colors.red600
                                      : (nameField.activeFocus ? Theme.colors.blue500 : Theme.colors.gray300)
                    }
                    onTextEdited: page.setNameText(nameField.text)
                    onAccepted: {
                        if (!page.saveEdit())
                            nameField.forceActiveFocus();
                    }
                }
                AppText {
                    objectName: "myAccountNameError"
                    visible: page.editing && page.nameError !== ""
                    text: page.nameError
                    textStyle: Theme.text12Regular
                    color: Theme.colors.red600
                }
            }
            Row {
                anchors.right: parent.right
                anchors.top: parent.top
                spacing: 8
                OutlinedButton {
                    objectName: "myAccountNameChange"
                    visible: !page.editing
                    label: "Change"
                    onClicked: {
                        page.startEdit();
                        nameField.forceActiveFocus();
                    }
                }
                OutlinedButton {
                    objectName: "myAccountNameCancel"
                    visible: page.editing
                    label: "Cancel"
                    onClicked: page.cancelEdit()
                }
                OutlinedButton {
                    objectName: "myAccountNameSave"
                    visible: page.editing
                    label: "Save"
                    fillColor: Theme.colors.gray900
                    hoverColor: Theme.colors.gray800
                    lineColor: Theme.colors.gray900
                    textColor: Theme.colors.white
                    onClicked: {
                        if (!page.saveEdit())
                            nameField.forceActiveFocus();
                    }
                }
            }
        }

        Gap {}
        Divider {}
        Gap {}

        // The e-mail address.
        Column {
            spacing: 8
            AppText {
                text: "Email"
                textStyle: Theme.text14Medium
                color: Theme.colors.gray700
            }
            AppText {
                objectName: "myAccountEmail"
                text: page.email
                textStyle: Theme.text16Regular
                color: Theme.colors.gray500
            }
        }

        Gap {}
        Divider {}
        Gap {}

        // The interface language.
        Item {
            width: column.width
            height: languageBox.height
            AppText {
                id: languageCaption
                anchors.verticalCenter: parent.verticalCenter
                text: "Language"
                textStyle: Theme.text14Medium
                color: Theme.colors.gray700
            }
            Rectangle {
                id: languageBox
                objectName: "myAccountLanguage"
                anchors.right: parent.right
                width: languageRow.implicitWidth + 24
                height: 36
                radius: 8
                border.width: 1
                border.color: Theme.colors.gray300
                color: languageHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                Row {
                    id: languageRow
                    anchors.centerIn: parent
                    spacing: 6
                    AppText {
                        objectName: "myAccountLanguageLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.languageLabel
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray800
                    }
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        path: AppAssets.arrowDownIcon.path
                        color: Theme.colors.gray500
                    }
                }
                HoverHandler {
                    id: languageHover
                    cursorShape: Qt.PointingHandCursor
                }
                Clickable {
                    anchors.fill: parent
                    id: languageButton
                    text: page.languageLabel
                    accessibleDescription: languageCaption.text
                    accessibleRole: Accessible.ButtonMenu
                    focusRingRadius: languageBox.radius
                    onClicked: languageMenu.open()
                }
                Popup {
                    id: languageMenu
                    property string accessibleName: qsTrId("label_language")
                    objectName: "myAccountLanguageMenu"
                    y: 40
                    x: languageBox.width - width
                    width: 180
                    padding: 4
                    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
                    // The chosen language takes the keyboard.
                    focus: true
                    onOpened: FocusTools.focusInto(FocusTools.rowWhere(languages, "chosen", true))
                    background: Rectangle {
                        radius: 8
                        color: Theme.colors.white
                        border.color: Theme.colors.gray200
                    }
                    Column {
                        Repeater {
                            id: languages
                            model: [
                                { locale: 1, label: "English", chosen: page.englishChosen },
                                { locale: 2, label: "Korean", chosen: !page.englishChosen }
                            ]
                            delegate: Rectangle {
                                id: entry
                                required property var modelData
                                readonly property bool chosen: entry.modelData.chosen
                                objectName: "myAccountLanguage_" + entry.modelData.locale
                                width: 172
                                height: 48
                                radius: 6
                                color: entryHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                                AppText {
                                    x: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: entry.modelData.label
                                    textStyle: Theme.text14Medium
                                    color: entry.modelData.chosen ? Theme.colors.blue500 : Theme.colors.gray800
                                }
                                AssetBuilder {
                                    anchors.right: parent.right
                                    anchors.rightMargin: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 16
                                    height: 16
                                    visible: entry.modelData.chosen
                                    path: AppAssets.checkIcon.path
                                    color: Theme.colors.blue500
                                }
                                HoverHandler {
                                    id: entryHover
                                    cursorShape: Qt.PointingHandCursor
                                }
                                Clickable {
                                    anchors.fill: parent
                                    text: entry.modelData.label
                                    accessibleRole: Accessible.MenuItem
                                    checkable: true
                                    checked: entry.modelData.chosen
                                    focusRingRadius: entry.radius
                                    onClicked: {
                                        languageMenu.close();
                                        page.chooseLanguage(entry.modelData.locale);
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Item {
            width: 1
            height: 48
        }

        // The danger zone.
        AppText {
            text: "Danger zone"
            textStyle: Theme.text16SemiBold
            color: Theme.colors.red600
        }
        Item {
            width: 1
            height: 12
        }
        Rectangle {
            width: column.width
            height: 1
            color: Theme.colors.red200
        }
        Item {
            width: 1
            height: 16
        }
        Item {
            width: column.width
            height: 36
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Manage account"
                textStyle: Theme.text14Medium
                color: Theme.colors.gray700
            }
            OutlinedButton {
                objectName: "myAccountDeleteAccount"
                anchors.right: parent.right
                label: "Delete account"
                lineColor: Theme.colors.red600
                textColor: Theme.colors.red600
                opacity: flow.busy ? 0.5 : 1
                onClicked: flow.start()
            }
        }
    }

    DesktopDeleteAccountDialog {
        flow: flow
    }
    DesktopChangeOwnerDialog {
        flow: flow
    }
    DesktopFinalDeleteAccountDialog {
        flow: flow
    }
}
