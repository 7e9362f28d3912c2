pragma ComponentBehavior: Bound
// The pop-ups' content is named, so it is made at once rather than deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// Manage drives of a connected Google Drive: the drives with the synced ones
// ticked, changed only while the connector's login is valid, and sent after
// a confirmation that the connection will be reset. A click outside
// changes nothing; Escape cancels, as Cancel does.
Popup {
    id: root
    objectName: "manageDrivesDialog"
    property string accessibleName: "Select Drives to Connect"

    required property bool isLoggedIn
    // The dialog ended; `saved`: a drive set was sent.
    signal finished(bool saved)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    // The keyboard comes to the dialog as it opens.
    focus: true
    padding: 24
    closePolicy: Popup.NoAutoClose
    width: 410
    height: Math.min(600, parent ? parent.height - 40 : 600)
    Overlay.modal: Rectangle {
        color: Theme.colors.barrier
    }
    background: Rectangle {
        radius: 12
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text
    }

    onAboutToShow: drives.load()

    ManageDrivesState {
        id: drives
        objectName: "manageDrivesState"
        isLoggedIn: root.isLoggedIn
        onFinished: saved => {
            root.close();
            root.finished(saved);
        }
    }

    component ActionButton: DialogActionButton {
        id: button
        property bool primary: true
        width: parent ? parent.width : 0
        height: 40
        fillColor: button.enabled ? (button.primary ? Theme.colors.gray900 : Theme.colors.white) : Theme.colors.gray200
        borderColor: button.primary ? button.fillColor : Theme.colors.gray300
        labelColor: button.primary ? Theme.colors.white : Theme.colors.gray600
        labelStyle: Theme.text14SemiBold
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    component IconBox: Rectangle {
        id: box
        required property string icon
        width: 48
        height: 48
        radius: 10
        color: Theme.colors.white
        border.color: Theme.colors.gray200
        AssetBuilder {
            anchors.centerIn: parent
            width: 32
            height: 32
            path: box.icon
        }
    }

    contentItem: Item {
        // Escape cancels from wherever the keyboard is in it.
        Keys.onEscapePressed: drives.cancel()
        Flickable {
            anchors.top: parent.top
            anchors.bottom: buttons.top
            anchors.bottomMargin: 16
            width: parent.width
            contentHeight: body.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: body
                width: parent.width
                spacing: 16
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    IconBox {
                        icon: drives.brandIcon
                    }
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        path: AppAssets.arrowRightIcon.path
                        color: Theme.colors.gray400
                    }
                    IconBox {
                        icon: AppAssets.googleDriveIcon.path
                    }
                }
                AppText {
                    id: title
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "Select Drives to Connect"
                    textStyle: Theme.text18SemiBold
                    color: Theme.colors.gray900
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: "Connecting more drives helps provide more relevant and useful AI responses"
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray600
                }
                Repeater {
                    model: drives.isLoading ? 5 : 0
                    delegate: BaseShimmerLoading {
                        width: body.width
                        height: 24
                    }
                }
                Column {
                    objectName: "manageDrivesError"
                    visible: !drives.isLoading && drives.error !== ""
                    width: parent.width
                    spacing: 8
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: drives.error
                        textStyle: Theme.text14Medium
                        color: Theme.colors.red600
                    }
                    AppText {
                        id: retry
                        objectName: "manageDrivesRetry"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Tap to retry"
                        textStyle: Theme.text14Medium
                        color: Theme.colors.blue600
                        Clickable {
                            anchors.fill: parent
                            text: retry.text
                            onClicked: drives.load()
                        }
                    }
                }
                DesktopDriveSections {
                    visible: !drives.isLoading && drives.error === ""
                    drives: drives.drives
                    editable: root.isLoggedIn
                    onToggled: id => drives.toggleDrive(id)
                }
            }
        }
        Column {
            id: buttons
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: 8
            ActionButton {
                objectName: "manageDrivesConfirm"
                enabled: drives.canConfirm
                text: "Confirm selection"
                onClicked: drives.confirm()
            }
            ActionButton {
                objectName: "manageDrivesCancel"
                primary: false
                text: "Cancel"
                onClicked: drives.cancel()
            }
        }
    }

    Popup {
        objectName: "confirmManageDrivesDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        dim: true
        padding: 24
        width: 324
        closePolicy: Popup.NoAutoClose
        // It takes the keyboard from the dialog under it; Escape answers
        // Cancel.
        focus: true
        visible: drives.confirmShown
        Overlay.modal: Rectangle {
            color: Theme.colors.barrier
        }
        background: Rectangle {
            radius: 12
            color: Theme.colors.white
            Accessible.role: Accessible.Dialog
            Accessible.name: confirmTitle.text
        }
        contentItem: Column {
            spacing: 12
            Keys.onEscapePressed: drives.answerConfirm(false)
            AppText {
                id: confirmTitle
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Continue?"
                textStyle: Theme.text18SemiBold
                color: Theme.colors.gray900
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "The Google Drive connection will be reset. This may take up to 36 hours, and AI answers will be unavailable until the process is complete."
                textStyle: Theme.text14Regular
                color: Theme.colors.gray600
            }
            ActionButton {
                objectName: "confirmManageDrivesConfirm"
                text: "Confirm"
                onClicked: drives.answerConfirm(true)
            }
            ActionButton {
                objectName: "confirmManageDrivesCancel"
                primary: false
                text: "Cancel"
                onClicked: drives.answerConfirm(false)
            }
        }
    }
}
