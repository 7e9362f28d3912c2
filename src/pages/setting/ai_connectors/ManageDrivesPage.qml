pragma ComponentBehavior: Bound
// The pop-up's content is named, so it is made at once rather than deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// Managing the drives of the connected Google Drive on the phone: a page over
// the window with the drives, the synced ones ticked; a change is confirmed
// (it resets the connection) and sent. `drivesFinished` tells whether a
// drive set was sent.
Popup {
    id: root

    property bool loggedIn: false

    signal drivesFinished(bool saved)

    function openFor(loggedIn: bool) {
        root.loggedIn = loggedIn;
        root.open();
        drives.load();
    }

    objectName: "manageDrivesPage"
    parent: Overlay.overlay
    property string accessibleName: qsTrId("connector_dialog_manage_drives_title")
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    onClosed: if (!root.ended) drives.cancel()
    onAboutToShow: root.ended = false
    property bool ended: false

    background: Rectangle {
        color: Theme.colors.white
    }

    ManageDrivesState {
        id: drives
        isLoggedIn: root.loggedIn
        catalogueTexts: true
        onFinished: saved => {
            root.ended = true;
            root.close();
            root.drivesFinished(saved);
        }
    }

    readonly property bool confirmShown: drives.confirmShown
    onConfirmShownChanged: if (root.confirmShown) root.askConfirm()

    function askConfirm() {
        const dialog = confirmDialog.createObject(root.contentItem);
        dialog.finished.connect(result => {
            dialog.destroy();
            drives.answerConfirm(result === true);
        });
        dialog.open();
    }

    Component {
        id: confirmDialog
        SettingDialogFrame {
            objectName: "confirmManageDrivesDialog"
            title: qsTrId("connector_dialog_manage_drives_confirm_title")
            message: qsTrId("connector_dialog_manage_drives_confirm_message")
            primaryLabel: qsTrId("btn_confirm")
            primaryColor: Theme.colors.gray800
            secondaryLabel: qsTrId("btn_cancel")
        }
    }

    contentItem: Item {
        Column {
            id: head
            x: 20 * Theme.wUnit
            y: 24 * Theme.hUnit
            width: parent.width - 40 * Theme.wUnit
            spacing: 8 * Theme.hUnit
            ConnectorLogoPair {
                anchors.horizontalCenter: parent.horizontalCenter
                bottomPadding: 8 * Theme.hUnit
                connectorIcon: AppAssets.googleDriveIcon.path
            }
            AppText {
                width: head.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("connector_dialog_manage_drives_title")
                textStyle: Theme.text18SemiBold
                font.pixelSize: Theme.fontSizes.px18 * Theme.spUnit
                color: Theme.colors.gray900
            }
            AppText {
                width: head.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("connector_dialog_manage_drives_desc")
                textStyle: Theme.text14Regular
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                color: Theme.colors.gray600
            }
        }

        Flickable {
            id: list
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: head.bottom
            anchors.topMargin: 16 * Theme.hUnit
            anchors.bottom: buttons.top
            anchors.leftMargin: 20 * Theme.wUnit
            anchors.rightMargin: 20 * Theme.wUnit
            contentHeight: rows.height
            clip: true
            Column {
                id: rows
                width: list.width
                // While the drives load: five placeholder rows, each the
                // box's square and the name's bar.
                Repeater {
                    model: drives.isLoading ? 5 : 0
                    delegate: Item {
                        objectName: "manageDrivesPlaceholder"
                        width: rows.width
                        height: 44 * Theme.hUnit
                        Rectangle {
                            id: placeholderBox
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20 * Theme.wUnit
                            height: 20 * Theme.wUnit
                            radius: 4 * Theme.wUnit
                            color: Theme.colors.gray100
                        }
                        Rectangle {
                            anchors.left: placeholderBox.right
                            anchors.leftMargin: 12 * Theme.wUnit
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            height: 14 * Theme.hUnit
                            radius: 4 * Theme.wUnit
                            color: Theme.colors.gray100
                        }
                    }
                }
                AssetBuilder {
                    objectName: "manageDrivesErrorIcon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !drives.isLoading && drives.error !== ""
                    width: 32 * Theme.wUnit
                    height: 32 * Theme.wUnit
                    path: AppAssets.alertCircleIcon.path
                    color: Theme.colors.red600
                }
                AppText {
                    objectName: "manageDrivesError"
                    width: rows.width
                    visible: !drives.isLoading && drives.error !== ""
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: drives.error
                    textStyle: Theme.text14Regular
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    color: Theme.colors.red700
                }
                Clickable {
                    objectName: "manageDrivesRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !drives.isLoading && drives.error !== ""
                    width: retryLabel.implicitWidth + 16 * Theme.wUnit
                    height: 36 * Theme.hUnit
                    text: retryLabel.text
                    onClicked: drives.load()
                    AppText {
                        id: retryLabel
                        anchors.centerIn: parent
                        text: qsTrId("connector_error_tap_to_retry")
                        textStyle: Theme.text14Medium
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: Theme.colors.blue600
                    }
                }
                Repeater {
                    // What the service syncs of the drives ticked.
                    model: !drives.isLoading && drives.error === "" ? [
                        [qsTrId("connector_step_select_drives_user_owned"), qsTrId("connector_step_select_drives_user_owned_desc")],
                        [qsTrId("connector_step_select_drives_shared"), qsTrId("connector_step_select_drives_shared_desc")]] : []
                    delegate: Column {
                        id: section
                        required property var modelData
                        required property int index
                        width: rows.width
                        topPadding: 10 * Theme.hUnit
                        spacing: 2 * Theme.hUnit
                        AppText {
                            width: section.width
                            wrapMode: Text.WordWrap
                            text: section.modelData[0]
                            textStyle: Theme.text14SemiBold
                            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                            color: Theme.colors.gray900
                        }
                        AppText {
                            width: section.width
                            wrapMode: Text.WordWrap
                            text: section.modelData[1]
                            textStyle: Theme.text12Regular
                            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                            color: Theme.colors.gray500
                        }
                        // The divider between the two sections.
                        Item {
                            visible: section.index === 0
                            width: 1
                            height: 8 * Theme.hUnit
                        }
                        Rectangle {
                            objectName: "manageDrivesSectionDivider"
                            visible: section.index === 0
                            width: section.width
                            height: 1
                            color: Theme.colors.gray200
                        }
                    }
                }
                // A gap before the drives' rows.
                Item {
                    visible: !drives.isLoading && drives.error === "" && drives.drives.length > 0
                    width: 1
                    height: 8 * Theme.hUnit
                }
                Repeater {
                    model: drives.drives
                    delegate: Clickable {
                        id: drive
                        required property var modelData
                        objectName: "driveRow_" + drive.modelData["id"]
                        width: rows.width
                        height: 44 * Theme.hUnit
                        enabled: root.loggedIn
                        text: drive.modelData["name"]
                        checkable: true
                        checked: drive.modelData["selected"]
                        accessibleRole: Accessible.CheckBox
                        onClicked: drives.toggleDrive(drive.modelData["id"])
                        Rectangle {
                            id: box
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20 * Theme.wUnit
                            height: 20 * Theme.wUnit
                            radius: 4 * Theme.wUnit
                            color: drive.checked ? Theme.colors.blue600 : Theme.colors.white
                            border.color: drive.checked ? Theme.colors.blue600 : Theme.colors.gray300
                            AssetBuilder {
                                anchors.centerIn: parent
                                visible: drive.checked
                                width: 12 * Theme.wUnit
                                height: 12 * Theme.wUnit
                                path: AppAssets.checkIcon.path
                                color: Theme.colors.white
                            }
                        }
                        AppText {
                            anchors.left: box.right
                            anchors.leftMargin: 12 * Theme.wUnit
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: drive.modelData["name"]
                            elide: Text.ElideRight
                            textStyle: Theme.text14Regular
                            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                            color: root.loggedIn ? Theme.colors.gray900 : Theme.colors.gray400
                        }
                    }
                }
                // The list's end, under the rows (or under the sections
                // when there are none).
                Item {
                    visible: !drives.isLoading && drives.error === ""
                    width: 1
                    height: 8 * Theme.hUnit
                }
                Rectangle {
                    objectName: "manageDrivesClosingDivider"
                    visible: !drives.isLoading && drives.error === ""
                    width: rows.width
                    height: 1
                    color: Theme.colors.gray200
                }
            }
        }

        Column {
            id: buttons
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 20 * Theme.wUnit
            spacing: 10 * Theme.hUnit
            DialogActionButton {
                objectName: "manageDrivesConfirm"
                width: parent.width
                height: 48 * Theme.hUnit
                enabled: drives.canConfirm
                opacity: drives.canConfirm ? 1 : 0.4
                text: qsTrId("connector_step_select_drives_button_confirm")
                Accessible.name: text
                fillColor: Theme.colors.gray900
                borderColor: Theme.colors.gray900
                labelColor: Theme.colors.white
                labelStyle: Theme.text14SemiBold
                onClicked: drives.confirm()
            }
            DialogActionButton {
                objectName: "manageDrivesCancel"
                width: parent.width
                height: 48 * Theme.hUnit
                text: qsTrId("btn_cancel")
                Accessible.name: text
                fillColor: Theme.colors.white
                borderColor: Theme.colors.gray300
                labelColor: Theme.colors.gray600
                labelStyle: Theme.text14SemiBold
                onClicked: drives.cancel()
            }
        }
    }
}
