pragma ComponentBehavior: Bound
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld connectors page: the connected apps with their status and
// settings menu, the apps still to connect, and the connect flow, the
// manage-drives page and the disconnect dialogs around them (Google Drive's
// disconnection runs from its own notice, under a progress dialog that may
// be cancelled). Pulled down, it loads the list again.
FocusScope {
    id: root

    objectName: "aiConnectorsTabContent"

    AIConnectorsTabState {
        id: page
        onFlowRequested: request => flow.openWith(request)
        onPermissionNeeded: texts => root.notice(texts.title, texts.message, "", "", true)
        onDisconnectAsked: question => root.askDisconnect(question)
        onDisconnected: notice => root.notice(notice.title, notice.message, notice.note, notice.icon, false)
        onManageDrivesRequested: (connectorId, loggedIn) => drives.openFor(loggedIn)
        onDriveNoticeAsked: notice => root.askDriveNotice(notice)
        onDriveDisconnected: {
            driveProgress.close();
            if (root.driveNotice)
                root.driveNotice.answerWith(true);
        }
    }

    // The open Google Drive notice, while it is up.
    property SettingDialogFrame driveNotice: null
    readonly property string driveStep: page.driveDisconnect
    onDriveStepChanged: if (root.driveStep === "") driveProgress.close()

    function askDriveNotice(notice: var) {
        const dialog = driveNoticeDialog.createObject(root, {
            title: notice.title,
            message: notice.infoTitle,
            note: notice.infoDesc
        }) as SettingDialogFrame;
        dialog.primaryPressed.connect(() => {
            page.disconnectDrive(notice.id);
            if (root.driveStep !== "")
                driveProgress.open();
        });
        dialog.finished.connect(() => {
            root.driveNotice = null;
            dialog.destroy();
        });
        root.driveNotice = dialog;
        dialog.open();
    }

    function askDisconnect(question: var) {
        const dialog = disconnectDialog.createObject(root, {
            title: question.title,
            message: question.message,
            primaryLabel: question.button
        });
        dialog.finished.connect(result => {
            dialog.destroy();
            if (result === true)
                page.disconnect(question.id);
        });
        dialog.open();
    }
    // The permission notice goes with a tap outside; a disconnection's
    // notice only with its button.
    function notice(title: string, message: string, note: string, icon: string, dismissible: bool) {
        const dialog = noticeDialog.createObject(root, {
            title: title,
            message: message,
            note: note,
            headerConnectorIcon: icon,
            dismissible: dismissible
        });
        dialog.finished.connect(() => dialog.destroy());
        dialog.open();
    }

    Component {
        id: disconnectDialog
        SettingDialogFrame {
            objectName: "connectorDisconnectDialog"
            title: ""
            primaryLabel: ""
            secondaryLabel: qsTrId("btn_cancel")
            dismissible: false
        }
    }
    Component {
        id: noticeDialog
        SettingDialogFrame {
            objectName: "connectorNoticeDialog"
            title: ""
            primaryLabel: qsTrId("setting_popup_confirm_leave_btn")
            primaryColor: Theme.colors.gray800
        }
    }
    Component {
        id: driveNoticeDialog
        SettingDialogFrame {
            objectName: "driveDisconnectNotice"
            title: ""
            primaryLabel: qsTrId("btn_confirm")
            primaryColor: Theme.colors.gray800
            secondaryLabel: qsTrId("btn_cancel")
            dismissible: false
            holdsOnPrimary: true
            headerConnectorIcon: AppAssets.googleDriveIcon.path
        }
    }

    // Google Drive being disconnected: Cancel drops the call's answer, a
    // failure greys it out until the dialog goes.
    Popup {
        id: driveProgress
        parent: Overlay.overlay
        modal: true
        dim: true
        focus: true
        padding: 24 * Theme.wUnit
        width: (parent ? parent.width : 390 * Theme.wUnit) - 48 * Theme.wUnit
        x: ((parent ? parent.width : width) - width) / 2
        y: ((parent ? parent.height : height) - height) / 2
        closePolicy: Popup.NoAutoClose
        onOpened: progressCancel.forceActiveFocus(Qt.PopupFocusReason)

        Overlay.modal: Rectangle {
            color: Theme.colors.blackAlpha35
        }
        background: Rectangle {
            radius: 16 * Theme.wUnit
            color: Theme.colors.white
        }
        contentItem: Column {
            objectName: "driveDisconnectingDialog"
            spacing: 16 * Theme.hUnit
            Accessible.role: Accessible.Dialog
            Accessible.name: progressTitle.text

            ConnectorLogoPair {
                anchors.horizontalCenter: parent.horizontalCenter
                connectorIcon: AppAssets.googleDriveIcon.path
                arrow: false
            }
            AppText {
                id: progressTitle
                width: driveProgress.availableWidth
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                // No catalogue entry: the same words in every language.
                text: "Disconnecting Google Drive from Varnhold"
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray900
            }
            LoadingIndicator {
                objectName: "driveDisconnectingSpinner"
                anchors.horizontalCenter: parent.horizontalCenter
                size: 32 * Theme.wUnit
                color: Theme.colors.gray800
                running: root.driveStep === "running"
            }
            DialogActionButton {
                id: progressCancel
                objectName: "driveDisconnectingCancel"
                width: driveProgress.availableWidth
                height: 36 * Theme.hUnit
                enabled: root.driveStep === "running"
                text: "Cancel"
                Accessible.name: text
                fillColor: Theme.colors.white
                borderColor: Theme.colors.gray300
                labelColor: enabled ? Theme.colors.gray800 : Theme.colors.gray400
                labelStyle: Theme.text14SemiBold
                onClicked: page.cancelDriveDisconnect()
            }
        }
    }

    ConnectorFlowPage {
        id: flow
        onFlowFinished: (request, connected) => page.flowFinished(request, connected)
    }
    ManageDrivesPage {
        id: drives
        onDrivesFinished: saved => page.drivesFinished(saved)
    }

    Flickable {
        id: scroller
        objectName: "connectorsScroll"
        anchors.fill: parent
        contentHeight: column.height + 32 * Theme.hUnit
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        Column {
            id: column
            x: 16 * Theme.wUnit
            y: 16 * Theme.hUnit
            width: scroller.width - 32 * Theme.wUnit
            spacing: 12 * Theme.hUnit

            AppText {
                width: column.width
                wrapMode: Text.WordWrap
                text: qsTrId("connector_main_description")
                textStyle: Theme.text14Regular
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                color: Theme.colors.gray600
            }

            AppText {
                visible: page.showsConnected
                text: qsTrId("connector_section_connected")
                textStyle: Theme.text16SemiBold
                font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                color: Theme.colors.gray900
            }
            Repeater {
                model: page.rows
                delegate: Rectangle {
                    id: row

                    required property string connectorId
                    required property string type
                    required property string name
                    required property string icon
                    required property string subtitle
                    required property string statusText
                    required property color statusColor
                    required property color statusFill
                    required property bool statusClickable
                    required property bool settingsEnabled

                    objectName: "connectorRow_" + row.type
                    width: column.width
                    height: 64 * Theme.hUnit
                    radius: 12 * Theme.wUnit
                    border.color: Theme.colors.gray200
                    border.width: 1
                    color: Theme.colors.white

                    AssetBuilder {
                        id: rowIcon
                        anchors.left: parent.left
                        anchors.leftMargin: 12 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32 * Theme.wUnit
                        height: 32 * Theme.wUnit
                        path: row.icon
                    }
                    Column {
                        anchors.left: rowIcon.right
                        anchors.leftMargin: 12 * Theme.wUnit
                        anchors.right: status.left
                        anchors.rightMargin: 8 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        AppText {
                            width: parent.width
                            text: row.name
                            elide: Text.ElideRight
                            textStyle: Theme.text14SemiBold
                            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                            color: Theme.colors.gray900
                        }
                        AppText {
                            width: parent.width
                            visible: text !== ""
                            text: row.subtitle
                            elide: Text.ElideRight
                            textStyle: Theme.text12Regular
                            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                            color: Theme.colors.gray500
                        }
                    }
                    Clickable {
                        id: status
                        objectName: "connectorStatus_" + row.type
                        anchors.right: settings.left
                        anchors.rightMargin: 4 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: statusLabel.implicitWidth + 16 * Theme.wUnit
                        height: 24 * Theme.hUnit
                        enabled: row.statusClickable
                        text: row.statusText
                        onClicked: page.statusTapped(row.connectorId)
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: row.statusFill
                        }
                        AppText {
                            id: statusLabel
                            anchors.centerIn: parent
                            text: row.statusText
                            textStyle: Theme.text12Medium
                            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                            color: row.statusColor
                        }
                    }
                    Clickable {
                        id: settings
                        objectName: "connectorSettings_" + row.type
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28 * Theme.wUnit
                        height: 28 * Theme.wUnit
                        enabled: row.settingsEnabled && page.menuEntries(row.connectorId).length > 0
                        text: row.name
                        hasMenu: true
                        // Under the control, their right edges aligned.
                        onClicked: menu.popup(settings, settings.width - menu.width, settings.height + 4 * Theme.hUnit)
                        onMenuRequested: menu.popup(settings, settings.width - menu.width, settings.height + 4 * Theme.hUnit)
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 18 * Theme.wUnit
                            height: 18 * Theme.wUnit
                            path: AppAssets.settingIcon.path
                            color: settings.enabled ? Theme.colors.gray600 : Theme.colors.gray300
                        }
                        Menu {
                            id: menu
                            property string accessibleName: qsTrId("btn_settings")
                            width: 180 * Theme.wUnit
                            // The entries as they stand when it opens (the
                            // viewer's role may have changed since the row came).
                            onAboutToShow: menuEntries.model = page.menuEntries(row.connectorId)
                            // Its first entry has the keyboard as it opens,
                            // where the menu itself held it, read as nothing.
                            onOpened: FocusTools.focusInto(menu.contentItem, Qt.TabFocusReason)
                            background: Rectangle {
                                radius: 12 * Theme.wUnit
                                color: Theme.colors.white
                                border.color: Theme.colors.gray200
                            }
                            Repeater {
                                id: menuEntries
                                model: page.menuEntries(row.connectorId)
                                delegate: AppMenuItem {
                                    id: entry
                                    required property var modelData
                                    objectName: "connectorMenu_" + modelData.value
                                    text: modelData.label
                                    enabled: modelData.enabled
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                                    onTriggered: page.menuChosen(row.connectorId, modelData.value)
                                    // Grey while it cannot be chosen; a disconnection in red.
                                    contentItem: AppText {
                                        leftPadding: 8 * Theme.wUnit
                                        verticalAlignment: Text.AlignVCenter
                                        text: entry.text
                                        textStyle: Theme.text14Regular
                                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                                        color: !entry.enabled ? Theme.colors.gray400
                                                              : entry.modelData.danger ? Theme.colors.red600
                                                                                       : Theme.colors.gray900
                                    }
                                }
                            }
                        }
                    }
                }
            }

            AppText {
                visible: page.showsAvailable
                text: qsTrId("connector_section_connect_apps")
                textStyle: Theme.text16SemiBold
                font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                color: Theme.colors.gray900
            }
            Repeater {
                model: page.showsAvailable ? page.cards : null
                delegate: Clickable {
                    id: card

                    required property string type
                    required property string name
                    required property string icon

                    objectName: "connectorCard_" + card.type
                    width: column.width
                    height: 56 * Theme.hUnit
                    text: card.name
                    focusRingRadius: 12 * Theme.wUnit
                    onClicked: page.connectorTapped(card.type)

                    Rectangle {
                        anchors.fill: parent
                        radius: 12 * Theme.wUnit
                        border.color: Theme.colors.gray200
                        border.width: 1
                        color: Theme.colors.white
                    }
                    AssetBuilder {
                        id: cardIcon
                        anchors.left: parent.left
                        anchors.leftMargin: 12 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28 * Theme.wUnit
                        height: 28 * Theme.wUnit
                        path: card.icon
                    }
                    AppText {
                        anchors.left: cardIcon.right
                        anchors.leftMargin: 12 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.name
                        textStyle: Theme.text14SemiBold
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: Theme.colors.gray900
                    }
                    AssetBuilder {
                        anchors.right: parent.right
                        anchors.rightMargin: 12 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18 * Theme.wUnit
                        height: 18 * Theme.wUnit
                        path: AppAssets.plusIcon.path
                        color: Theme.colors.gray600
                    }
                }
            }
        }
    }

    PullToRefresh {
        anchors.fill: parent
        target: scroller
        refreshing: page.showsLoading
        onRefresh: page.refresh()
    }

    Rectangle {
        objectName: "connectorsLoading"
        anchors.fill: parent
        visible: page.showsLoading
        color: Theme.colors.whiteAlpha60
        LoadingIndicator {
            anchors.centerIn: parent
            size: 32 * Theme.wUnit
            color: Theme.colors.gray800
        }
        TapHandler {}
    }
}
