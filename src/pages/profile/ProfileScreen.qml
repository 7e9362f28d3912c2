pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld profile tab: the person's picture (upload, change, remove),
// name (changed in place), e-mail address, interface and voice languages,
// the danger zone that starts deleting the account, and the links to the
// terms, the privacy policy and support.
Rectangle {
    id: root
    objectName: "profileScreen"

    color: Theme.colors.white

    ProfileScreenState {
        id: screen
        objectName: "profileScreenState"
        onNameFocusWanted: nameField.focusField()
    }
    DeleteAccountProvider {
        id: deletion
        objectName: "deleteAccountProvider"
    }

    component Divider: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: Theme.colors.gray100
    }
    component LinkRow: Clickable {
        id: link
        width: parent ? parent.width : 0
        height: 52 * Theme.hUnit
        HandheldText {
            x: 16 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            text: link.text
            textStyle: Theme.text14Medium
            color: Theme.colors.gray900
        }
        AssetBuilder {
            anchors.right: parent.right
            anchors.rightMargin: 16 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: 16 * Theme.wUnit
            height: 16 * Theme.wUnit
            path: AppAssets.chevronRightIcon.path
            color: Theme.colors.gray500
        }
    }

    // A tap beside the fields takes the focus off them: no control of its own.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onClicked: root.forceActiveFocus()
    }

    HandheldText {
        id: title
        objectName: "profileTitle"
        x: 16 * Theme.wUnit
        height: 56 * Theme.hUnit
        verticalAlignment: Text.AlignVCenter
        text: qsTrId("profile_page_title")
        textStyle: Theme.text18SemiBold
        color: Theme.colors.gray900
    }

    Flickable {
        id: scroller
        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: rows.implicitHeight + 24 * Theme.hUnit
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onMovementStarted: root.forceActiveFocus()

        Column {
            id: rows
            width: parent.width

            // The picture.
            Item {
                width: parent.width
                height: 88 * Theme.hUnit
                Rectangle {
                    id: avatar
                    objectName: "profileAvatar"
                    x: 16 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56 * Theme.wUnit
                    height: 56 * Theme.wUnit
                    radius: width / 2
                    color: Theme.colors.gray200
                    clip: true
                    HandheldText {
                        objectName: "profileInitial"
                        anchors.centerIn: parent
                        visible: picture.status !== Image.Ready
                        text: screen.initial
                        textStyle: Theme.text20SemiBold
                        color: Theme.colors.gray700
                    }
                    Image {
                        id: picture
                        anchors.fill: parent
                        visible: screen.hasAvatar && picture.status === Image.Ready
                        source: screen.avatar
                        fillMode: Image.PreserveAspectCrop
                        sourceSize.width: 2 * avatar.width
                        sourceSize.height: 2 * avatar.height
                    }
                }
                HandheldText {
                    anchors.left: avatar.right
                    anchors.leftMargin: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("profile_label_image")
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray900
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 16 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8 * Theme.wUnit
                    Clickable {
                        objectName: "profileRemoveImage"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: screen.hasAvatar
                        width: 40 * Theme.wUnit
                        height: 40 * Theme.wUnit
                        text: qsTrId("profile_remove_image")
                        focusRingRadius: 8 * Theme.wUnit
                        onClicked: screen.removeImage()
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 20 * Theme.wUnit
                            height: 20 * Theme.wUnit
                            path: AppAssets.trashIcon.path
                            color: Theme.colors.red600
                        }
                    }
                    AppButton {
                        objectName: "profileImageButton"
                        anchors.verticalCenter: parent.verticalCenter
                        kind: AppButtons.Secondary
                        size: AppButtons.Sm
                        // A finger's target: the small button's look, 40 high.
                        height: 40 * Theme.hUnit
                        text: screen.hasAvatar ? qsTrId("profile_btn_change") : qsTrId("profile_btn_upload")
                        onClicked: screen.uploadImage()
                    }
                }
            }
            Divider {}

            // The name.
            Item {
                width: parent.width
                height: nameColumn.implicitHeight + 24 * Theme.hUnit
                Column {
                    id: nameColumn
                    x: 16 * Theme.wUnit
                    y: 12 * Theme.hUnit
                    width: parent.width - 32 * Theme.wUnit
                    spacing: 8 * Theme.hUnit
                    HandheldText {
                        text: qsTrId("profile_label_name")
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray900
                    }
                    Item {
                        width: parent.width
                        height: 40 * Theme.hUnit
                        visible: !screen.editing
                        HandheldText {
                            objectName: "profileName"
                            anchors.left: parent.left
                            anchors.right: changeName.left
                            anchors.rightMargin: 8 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            text: screen.userName
                            textStyle: Theme.text14Regular
                            color: Theme.colors.gray700
                            elide: Text.ElideRight
                        }
                        AppButton {
                            id: changeName
                            objectName: "profileChangeName"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            kind: AppButtons.Secondary
                            size: AppButtons.Sm
                            // A finger's target: the small button's look, 40 high.
                            height: 40 * Theme.hUnit
                            text: qsTrId("profile_btn_change")
                            onClicked: {
                                screen.startEdit();
                                nameField.focusField();
                            }
                        }
                    }
                    HandheldField {
                        id: nameField
                        width: parent.width
                        visible: screen.editing
                        fieldName: "profileNameField"
                        placeholder: qsTrId("profile_hint_enter_name")
                        text: screen.nameText
                        error: screen.nameError
                        maximumLength: screen.fieldMaxLength
                        onEdited: text => screen.setNameText(text)
                        onAccepted: {
                            if (!screen.saveEdit())
                                nameField.focusField();
                        }
                    }
                    Row {
                        visible: screen.editing
                        spacing: 8 * Theme.wUnit
                        AppButton {
                            objectName: "profileCancelName"
                            kind: AppButtons.Secondary
                            size: AppButtons.Sm
                            // A finger's target: the small button's look, 40 high.
                            height: 40 * Theme.hUnit
                            text: qsTrId("profile_btn_cancel")
                            onClicked: screen.cancelEdit()
                        }
                        AppButton {
                            objectName: "profileSaveName"
                            kind: AppButtons.Primary
                            size: AppButtons.Sm
                            // A finger's target: the small button's look, 40 high.
                            height: 40 * Theme.hUnit
                            text: qsTrId("profile_btn_save")
                            onClicked: {
                                if (!screen.saveEdit())
                                    nameField.focusField();
                            }
                        }
                    }
                }
            }
            Divider {}

            // The e-mail address.
            Item {
                width: parent.width
                height: 52 * Theme.hUnit
                HandheldText {
                    x: 16 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("profile_label_email")
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray900
                }
                HandheldText {
                    objectName: "profileEmail"
                    anchors.right: parent.right
                    anchors.rightMargin: 16 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 0.6 * parent.width)
                    horizontalAlignment: Text.AlignRight
                    text: screen.email
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray600
                    elide: Text.ElideRight
                }
            }
            Divider {}

            ProfileDropdown {
                objectName: "profileLanguage"
                width: parent.width
                label: qsTrId("label_language")
                sheetTitle: qsTrId("dialog_select_language_title")
                chosenLabel: screen.languageLabel
                chosenValue: screen.languageValue
                options: screen.languageOptions
                onChosen: value => screen.chooseLanguage(value)
            }
            ProfileDropdown {
                objectName: "profileVoiceLanguage"
                width: parent.width
                label: qsTrId("profile_voice_language")
                sheetTitle: qsTrId("dialog_select_voice_language_title")
                chosenLabel: screen.voiceLanguageLabel
                chosenValue: screen.voiceLanguageValue
                options: screen.voiceLanguageOptions
                onChosen: value => screen.chooseVoiceLanguage(value)
            }
            Divider {}

            // The danger zone.
            Item {
                width: parent.width
                height: danger.implicitHeight + 24 * Theme.hUnit
                Column {
                    id: danger
                    x: 16 * Theme.wUnit
                    y: 12 * Theme.hUnit
                    width: parent.width - 32 * Theme.wUnit
                    spacing: 8 * Theme.hUnit
                    HandheldText {
                        text: qsTrId("section_danger_zone")
                        textStyle: Theme.text14SemiBold
                        color: Theme.colors.gray900
                    }
                    Item {
                        width: parent.width
                        height: Math.max(dangerTexts.implicitHeight, deleteButton.height)
                        Column {
                            id: dangerTexts
                            anchors.left: parent.left
                            anchors.right: deleteButton.left
                            anchors.rightMargin: 8 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            HandheldText {
                                width: parent.width
                                text: qsTrId("profile_delete_account")
                                textStyle: Theme.text14Medium
                                color: Theme.colors.red600
                            }
                            HandheldText {
                                width: parent.width
                                wrapMode: Text.Wrap
                                text: qsTrId("profile_delete_account_desc")
                                textStyle: Theme.text12Regular
                                color: Theme.colors.gray500
                            }
                        }
                        AppButton {
                            id: deleteButton
                            objectName: "profileDeleteAccount"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            kind: AppButtons.Secondary
                            size: AppButtons.Sm
                            // A finger's target: the small button's look, 40 high.
                            height: 40 * Theme.hUnit
                            borderColor: Theme.colors.red600
                            labelColor: Theme.colors.red600
                            text: qsTrId("profile_btn_delete")
                            loading: deletion.busy
                            onClicked: deletion.start()
                        }
                    }
                }
            }
            Divider {}

            LinkRow {
                objectName: "profileTerms"
                text: qsTrId("menu_terms_of_use")
                onClicked: screen.openTerms()
            }
            LinkRow {
                objectName: "profilePrivacy"
                text: qsTrId("menu_privacy_policy")
                onClicked: screen.openPrivacy()
            }
            LinkRow {
                objectName: "profileReport"
                text: qsTrId("menu_report_problem")
                onClicked: screen.reportProblem()
            }
        }
    }

    // Once the deletion's last sheet has gone, the keys go back to its button.
    function deletionSheetClosed() {
        if (!deletion.reviewOpen && !deletion.changeOwnerOpen && !deletion.finalOpen)
            deleteButton.forceActiveFocus();
    }

    DeleteAccountReviewSheet {
        flow: deletion
        onClosed: root.deletionSheetClosed()
    }
    ChangeOwnerSheet {
        flow: deletion
        onClosed: root.deletionSheetClosed()
    }
    FinalDeleteAccountSheet {
        flow: deletion
        onClosed: root.deletionSheetClosed()
    }
}
