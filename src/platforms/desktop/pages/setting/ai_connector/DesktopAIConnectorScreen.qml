pragma ComponentBehavior: Bound
// The pop-ups' content is named, so it is made at once rather than deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The connectors page of the desktop settings: the connected connectors as
// a table, the kinds still to connect as cards, and the dialogs around
// them. Connecting runs in the connect flow dialog.
Item {
    id: root
    objectName: "desktopAIConnectorScreen"

    // The dialogs' texts, as plain objects.
    readonly property var confirmTexts: screen.confirmDisconnect
    readonly property var disconnectedTexts: screen.disconnected

    DesktopAIConnectorScreenState {
        id: screen
        objectName: "desktopAIConnectorScreenState"
        onFlowRequested: request => flowDialog.openWith(request)
    }

    component CellText: AppText {
        textStyle: Theme.text14Regular
        color: Theme.colors.gray600
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    // An entry of the settings menu; the arrows step to the entry `by`
    // rows away, round the ends.
    component MenuEntryRow: Item {
        required property int index
        property Item entry: null
        function step(by: int) {
            const count = menuEntries.count;
            const next = menuEntries.itemAt((index + by + count) % count) as MenuEntryRow;
            next?.entry?.forceActiveFocus(Qt.TabFocusReason);
        }
    }

    component DialogButton: DialogActionButton {
        id: button
        property bool primary: false
        property bool destructive: false
        height: 40
        fillColor: button.destructive ? Theme.colors.red600 : (button.primary ? Theme.colors.gray900 : Theme.colors.white)
        borderColor: button.primary ? button.fillColor : Theme.colors.gray300
        labelColor: button.primary ? Theme.colors.white : Theme.colors.gray800
        labelStyle: Theme.text14SemiBold
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    Flickable {
        id: page
        objectName: "connectorPage"
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        visible: !screen.showsSkeleton

        Column {
            id: column
            width: page.width
            spacing: 16

            AppText {
                objectName: "connectorReloadFailure"
                visible: screen.showsReloadFailure
                width: parent.width
                text: "Couldn't refresh the connectors. What is shown may be out of date."
                textStyle: Theme.text14Medium
                color: Theme.colors.red600
                wrapMode: Text.WordWrap
            }

            AppText {
                visible: screen.showsConnected
                text: "Connected"
                textStyle: Theme.text18SemiBold
                color: Theme.colors.gray900
            }

            // The table: a header line and one row per connected connector.
            Column {
                objectName: "connectedTable"
                visible: screen.showsConnected
                width: parent.width

                Item {
                    width: parent.width
                    height: 40
                    Row {
                        anchors.fill: parent
                        CellText {
                            width: (parent.width - 48) * 3 / 7
                            anchors.verticalCenter: parent.verticalCenter
                            text: "App"
                            textStyle: Theme.text12Medium
                            color: Theme.colors.gray500
                        }
                        CellText {
                            width: (parent.width - 48) * 2 / 7
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Updated"
                            textStyle: Theme.text12Medium
                            color: Theme.colors.gray500
                        }
                        CellText {
                            width: (parent.width - 48) * 2 / 7
                            anchors.verticalCenter: parent.verticalCenter
                            text: "State"
                            textStyle: Theme.text12Medium
                            color: Theme.colors.gray500
                        }
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.colors.gray200
                    }
                }

                Repeater {
                    model: screen.rows
                    delegate: Rectangle {
                        id: row
                        required property string connectorId
                        required property string type
                        required property string name
                        required property string icon
                        required property string subtitle
                        required property string timeAgo
                        required property string statusText
                        required property color statusColor
                        required property color statusFill
                        required property bool showsLoginButton
                        required property bool statusClickable
                        required property bool settingsEnabled
                        objectName: "connectorRow_" + row.type
                        width: parent ? parent.width : 0
                        height: 64
                        color: rowHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                        Behavior on color {
                            ColorAnimation {
                                duration: 150
                            }
                        }
                        HoverHandler {
                            id: rowHover
                        }

                        Row {
                            anchors.fill: parent
                            Item {
                                width: (parent.width - 48) * 3 / 7
                                height: parent.height
                                AssetBuilder {
                                    id: rowIcon
                                    width: 28
                                    height: 28
                                    anchors.verticalCenter: parent.verticalCenter
                                    path: row.icon
                                }
                                Column {
                                    anchors.left: rowIcon.right
                                    anchors.leftMargin: 12
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    CellText {
                                        objectName: "connectorRowName"
                                        width: parent.width
                                        text: row.name
                                        textStyle: Theme.text14Medium
                                        color: Theme.colors.gray900
                                    }
                                    CellText {
                                        objectName: "connectorRowSubtitle"
                                        width: parent.width
                                        visible: text !== ""
                                        text: row.subtitle
                                        textStyle: Theme.text12Regular
                                        color: Theme.colors.gray500
                                    }
                                }
                            }
                            Item {
                                width: (parent.width - 48) * 2 / 7
                                height: parent.height
                                CellText {
                                    objectName: "connectorRowUpdated"
                                    width: parent.width
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: row.timeAgo
                                }
                            }
                            Item {
                                width: (parent.width - 48) * 2 / 7
                                height: parent.height
                                // The status badge, or the login button.
                                Rectangle {
                                    objectName: "connectorStatus_" + row.type
                                    visible: !row.showsLoginButton
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: badgeText.implicitWidth + 16
                                    height: 24
                                    radius: 12
                                    color: row.statusFill
                                    AppText {
                                        id: badgeText
                                        objectName: "connectorStatusText"
                                        anchors.centerIn: parent
                                        text: row.statusText
                                        textStyle: Theme.text12Medium
                                        color: row.statusColor
                                    }
                                    Clickable {
                                        anchors.fill: parent
                                        enabled: row.statusClickable
                                        text: row.statusText
                                        accessibleDescription: row.name
                                        focusRingRadius: parent.radius
                                        onClicked: screen.statusTapped(row.connectorId)
                                    }
                                }
                                Rectangle {
                                    objectName: "connectorLoginRequired_" + row.type
                                    visible: row.showsLoginButton
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: loginRow.implicitWidth + 16
                                    height: 28
                                    radius: 6
                                    color: Theme.colors.white
                                    border.color: Theme.colors.red600
                                    Row {
                                        id: loginRow
                                        anchors.centerIn: parent
                                        spacing: 4
                                        AssetBuilder {
                                            width: 14
                                            height: 14
                                            anchors.verticalCenter: parent.verticalCenter
                                            path: AppAssets.alertTriangleIcon.path
                                            color: Theme.colors.red600
                                        }
                                        AppText {
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: row.statusText
                                            textStyle: Theme.text12Medium
                                            color: Theme.colors.red600
                                        }
                                    }
                                    Clickable {
                                        anchors.fill: parent
                                        text: row.statusText
                                        accessibleDescription: row.name
                                        focusRingRadius: parent.radius
                                        onClicked: screen.statusTapped(row.connectorId)
                                    }
                                }
                            }
                            Item {
                                id: settingsCell
                                objectName: "connectorSettings_" + row.type
                                width: 48
                                height: parent.height
                                AssetBuilder {
                                    anchors.centerIn: parent
                                    width: 20
                                    height: 20
                                    path: AppAssets.settingIcon.path
                                    color: row.settingsEnabled ? Theme.colors.gray500 : Theme.colors.gray300
                                }
                                Clickable {
                                    id: settingsButton
                                    anchors.fill: parent
                                    enabled: row.settingsEnabled
                                    accessibleName: Tr.format(qsTrId("a11y_settings_for"), [row.name])
                                    accessibleRole: Accessible.ButtonMenu
                                    onClicked: {
                                        settingsMenu.opener = settingsButton;
                                        const place = settingsCell.mapToItem(root, settingsCell.width, settingsCell.height + 4);
                                        settingsMenu.x = place.x - settingsMenu.width;
                                        settingsMenu.y = place.y;
                                        screen.settingsTapped(row.connectorId);
                                        settingsMenu.open();
                                    }
                                }
                            }
                        }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: Theme.colors.gray200
                        }
                    }
                }
            }

            Item {
                visible: screen.showsConnected && screen.showsAvailable
                width: 1
                height: 8
            }

            AppText {
                visible: screen.showsAvailable
                text: "Connect your apps"
                textStyle: Theme.text18SemiBold
                color: Theme.colors.gray900
            }

            Row {
                id: cards
                objectName: "connectorCards"
                visible: screen.showsAvailable
                width: parent.width
                spacing: 12
                Repeater {
                    id: cardRepeater
                    model: screen.cards
                    delegate: Rectangle {
                        id: card
                        required property string type
                        required property string name
                        required property string icon
                        objectName: "connectorCard_" + card.type
                        width: (cards.width - cards.spacing * (cardRepeater.count - 1)) / Math.max(1, cardRepeater.count)
                        height: 64
                        radius: 10
                        color: Theme.colors.white
                        border.color: cardHover.hovered ? Theme.colors.gray400 : Theme.colors.gray200
                        Behavior on border.color {
                            ColorAnimation {
                                duration: 150
                            }
                        }
                        AssetBuilder {
                            id: cardIcon
                            x: 16
                            width: 28
                            height: 28
                            anchors.verticalCenter: parent.verticalCenter
                            path: card.icon
                        }
                        AppText {
                            anchors.left: cardIcon.right
                            anchors.leftMargin: 12
                            anchors.right: addBox.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: card.name
                            textStyle: Theme.text14Medium
                            color: Theme.colors.gray900
                            elide: Text.ElideRight
                        }
                        Rectangle {
                            id: addBox
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            width: 28
                            height: 28
                            radius: 6
                            color: Theme.colors.gray900
                            AssetBuilder {
                                anchors.centerIn: parent
                                width: 16
                                height: 16
                                path: AppAssets.plusIcon.path
                                color: Theme.colors.white
                            }
                        }
                        HoverHandler {
                            id: cardHover
                            cursorShape: Qt.PointingHandCursor
                        }
                        Clickable {
                            anchors.fill: parent
                            text: card.name
                            accessibleDescription: qsTrId("btn_connect")
                            focusRingRadius: card.radius
                            onClicked: screen.connectorTapped(card.type)
                        }
                    }
                }
            }
        }
    }

    // The loading outline of the page.
    Column {
        objectName: "connectorSkeleton"
        visible: screen.showsSkeleton
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        spacing: 16
        Repeater {
            model: 3
            delegate: BaseShimmerLoading {
                width: parent ? parent.width : 0
                height: 56
            }
        }
    }

    // The row's settings menu: its first entry takes the keyboard, the
    // arrows go from entry to entry, and the settings button has the
    // keyboard again once it closes.
    Popup {
        id: settingsMenu
        property string accessibleName: qsTrId("btn_settings")
        objectName: "connectorSettingsMenu"
        property Item opener: null
        width: 200
        padding: 4
        focus: true
        onOpened: (menuEntries.itemAt(0) as MenuEntryRow)?.entry?.forceActiveFocus(Qt.TabFocusReason)
        onClosed: FocusTools.handBack(settingsMenu.opener)
        background: Rectangle {
            radius: 8
            color: Theme.colors.white
            border.color: Theme.colors.gray200
        }
        contentItem: Column {
            Repeater {
                id: menuEntries
                model: screen.menuEntries
                delegate: MenuEntryRow {
                    id: menuEntry
                    required property string value
                    required property string label
                    required property string icon
                    required property bool destructive
                    width: 192
                    height: menuEntry.destructive && menuEntry.index > 0 ? 45 : 36
                    Rectangle {
                        visible: menuEntry.destructive && menuEntry.index > 0
                        width: parent.width
                        height: 1
                        color: Theme.colors.gray200
                    }
                    Rectangle {
                        objectName: "connectorMenu_" + menuEntry.value
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 36
                        radius: 6
                        color: entryHover.hovered ? Theme.colors.gray100 : Theme.colors.white
                        Row {
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            AssetBuilder {
                                width: 16
                                height: 16
                                anchors.verticalCenter: parent.verticalCenter
                                path: menuEntry.icon
                                color: menuEntry.destructive ? Theme.colors.red600 : Theme.colors.gray500
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: menuEntry.label
                                textStyle: Theme.text14Medium
                                color: menuEntry.destructive ? Theme.colors.red600 : Theme.colors.gray900
                            }
                        }
                        HoverHandler {
                            id: entryHover
                            cursorShape: Qt.PointingHandCursor
                        }
                        Clickable {
                            id: entryButton
                            anchors.fill: parent
                            text: menuEntry.label
                            accessibleRole: Accessible.MenuItem
                            focusRingRadius: parent.radius
                            Component.onCompleted: menuEntry.entry = entryButton
                            Keys.onDownPressed: menuEntry.step(1)
                            Keys.onUpPressed: menuEntry.step(-1)
                            onClicked: {
                                const value = menuEntry.value;
                                settingsMenu.close();
                                screen.menuChosen(value);
                            }
                        }
                    }
                }
            }
        }
    }

    component CardDialog: Popup {
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        dim: true
        padding: 24
        Overlay.modal: Rectangle {
            color: Theme.colors.barrier
        }
        background: Rectangle {
            radius: 12
            color: Theme.colors.white
        }
    }

    CardDialog {
        id: permissionDialog
        objectName: "connectorPermissionDialog"
        width: 360
        visible: screen.permissionDialogShown
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        onClosed: screen.closePermissionDialog()
        contentItem: Column {
            spacing: 12
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "You don't have permission"
                textStyle: Theme.text18SemiBold
                color: Theme.colors.gray900
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Only the workspace owner or admin can connect apps. Please request access from the workspace owner."
                textStyle: Theme.text14Regular
                color: Theme.colors.gray600
            }
            DialogButton {
                objectName: "connectorPermissionConfirm"
                width: parent.width
                primary: true
                text: "Confirm"
                onClicked: screen.closePermissionDialog()
            }
        }
    }

    CardDialog {
        id: confirmDisconnectDialog
        objectName: "connectorConfirmDisconnect"
        width: 400
        visible: screen.confirmDisconnectShown
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        onClosed: screen.answerDisconnect(false)
        contentItem: Column {
            spacing: 12
            Rectangle {
                width: 40
                height: 40
                radius: 8
                color: Theme.colors.red50
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    path: AppAssets.closeIcon.path
                    color: Theme.colors.red600
                }
            }
            AppText {
                objectName: "connectorConfirmDisconnectTitle"
                width: parent.width
                text: root.confirmTexts.title ?? ""
                textStyle: Theme.text18SemiBold
                color: Theme.colors.gray900
            }
            AppText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: root.confirmTexts.message ?? ""
                textStyle: Theme.text14Regular
                color: Theme.colors.gray600
            }
            Row {
                width: parent.width
                spacing: 12
                DialogButton {
                    objectName: "connectorDisconnectCancel"
                    width: (parent.width - 12) / 2
                    text: "Cancel"
                    onClicked: screen.answerDisconnect(false)
                }
                DialogButton {
                    objectName: "connectorDisconnectConfirm"
                    width: (parent.width - 12) / 2
                    primary: true
                    destructive: true
                    text: "Disconnect"
                    onClicked: screen.answerDisconnect(true)
                }
            }
        }
    }

    CardDialog {
        objectName: "connectorDisconnectedDialog"
        width: 400
        visible: screen.disconnectedShown
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        onClosed: screen.closeDisconnected()
        contentItem: Column {
            spacing: 12
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 48
                height: 48
                radius: 24
                color: Theme.colors.green50
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    path: AppAssets.checkIcon.path
                    color: Theme.colors.green600
                }
            }
            AppText {
                objectName: "connectorDisconnectedTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.disconnectedTexts.title ?? ""
                textStyle: Theme.text18SemiBold
                color: Theme.colors.gray900
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.disconnectedTexts.message ?? ""
                textStyle: Theme.text14Regular
                color: Theme.colors.gray600
            }
            DialogButton {
                objectName: "connectorDisconnectedDone"
                width: parent.width
                primary: true
                text: "Done"
                onClicked: screen.closeDisconnected()
            }
        }
    }

    DesktopConnectorFlowDialog {
        id: flowDialog
        onFlowFinished: (request, connected) => screen.flowFinished(request, connected)
    }

    DesktopManageDrivesDialog {
        isLoggedIn: screen.manageDrivesLoggedIn
        visible: screen.manageDrivesShown
        onFinished: saved => screen.manageDrivesFinished(saved)
    }
}
