pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kestrum

// The AI rewrite of the selected canvas text: the title of the running
// action, the answer as it streams (or loading, the error with Try Again,
// waiting), and the footer: a free instruction, the Refine menu of other
// actions and the Insert split button with Replace.
Rectangle {
    id: root

    required property CanvasRefineState refine

    radius: 12
    color: Theme.colors.white
    border.color: Theme.colors.coolBlue200

    // The dialog takes the clicks that land on it.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
    }

    Item {
        id: header
        width: parent.width
        height: 52
        Rectangle {
            id: badge
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            radius: 6
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.colors.blue500 }
                GradientStop { position: 1; color: Theme.colors.indigo500 }
            }
            AssetBuilder {
                anchors.centerIn: parent
                width: 14
                height: 14
                path: "assets/app/svg/editor_refine_icon.svg"
                color: Theme.colors.white
            }
        }
        Text {
            objectName: "refineDialogTitle"
            anchors.left: badge.right
            anchors.leftMargin: 10
            anchors.right: closeButton.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: root.refine.title
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSizes.px15
            font.weight: Font.DemiBold
            color: Theme.colors.gray850
        }
        RefineIconButton {
            id: closeButton
            objectName: "refineDialogClose"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            size: 24
            icon: "assets/app/svg/close_icon.svg"
            accessibleName: qsTrId("button_close")
            onTapped: root.refine.closeDialog()
        }
    }

    Item {
        id: body
        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width

        Column {
            anchors.centerIn: parent
            spacing: 8
            visible: root.refine.contentKind === "loading"
            BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; width: 24; height: 24; running: parent.visible }
            Text { text: "Processing your text..."; font.pixelSize: Theme.fontSizes.px13; color: Theme.colors.gray500 }
        }

        Column {
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 8
            visible: root.refine.contentKind === "error"
            AssetBuilder {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 24
                height: 24
                path: "assets/app/svg/alert_circle_icon.svg"
            }
            Text {
                objectName: "refineDialogError"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.refine.errorMessage
                font.pixelSize: Theme.fontSizes.px13
                color: Theme.colors.red600
            }
            Clickable {
                objectName: "refineTryAgain"
                anchors.horizontalCenter: parent.horizontalCenter
                width: tryAgainLabel.implicitWidth
                height: tryAgainLabel.implicitHeight
                text: tryAgainLabel.text
                focusRingRadius: 4
                onClicked: root.refine.tryAgain()
                Text {
                    id: tryAgainLabel
                    text: "Try Again"
                    font.pixelSize: Theme.fontSizes.px13
                    font.weight: Font.DemiBold
                    color: Theme.colors.blue600
                }
            }
        }

        Text {
            anchors.centerIn: parent
            visible: root.refine.contentKind === "waiting"
            text: "Waiting for AI response..."
            font.pixelSize: Theme.fontSizes.px13
            color: Theme.colors.gray500
        }

        Flickable {
            id: resultView
            anchors.fill: parent
            anchors.margins: 16
            visible: root.refine.contentKind === "result"
            clip: true
            contentHeight: resultText.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            Text {
                id: resultText
                objectName: "refineResult"
                width: resultView.width
                wrapMode: Text.Wrap
                textFormat: Text.MarkdownText
                text: root.refine.resultText
                lineHeight: 1.6
                font.pixelSize: Theme.fontSizes.px14
                color: Theme.colors.gray800
            }
        }

        Rectangle {
            objectName: "refineGenerating"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12
            visible: root.refine.contentKind === "result" && root.refine.isStreaming
            width: generating.implicitWidth + 20
            height: 24
            radius: 12
            color: Theme.colors.blue50
            Row {
                id: generating
                anchors.centerIn: parent
                spacing: 6
                BusyIndicator { width: 12; height: 12; running: parent.visible }
                Text { text: "Generating..."; font.pixelSize: Theme.fontSizes.px12; color: Theme.colors.blue600 }
            }
        }
    }

    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 60

        Rectangle {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: refineButton.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            height: 36
            radius: 8
            color: Theme.colors.gray50
            border.color: Theme.colors.gray200
            TextField {
                id: dialogPrompt
                objectName: "refineDialogPrompt"
                anchors.left: parent.left
                anchors.right: dialogSubmit.left
                anchors.verticalCenter: parent.verticalCenter
                placeholderText: "Modify with a prompt..."
                placeholderTextColor: Theme.colors.gray400
                Accessible.name: dialogPrompt.placeholderText
                font.pixelSize: Theme.fontSizes.px13
                color: Theme.colors.gray700
                background: null
                onAccepted: root.submitPrompt()
            }
            RefineIconButton {
                id: dialogSubmit
                objectName: "refineDialogSubmit"
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                icon: "assets/app/svg/refine_submit_icon.svg"
                accessibleName: qsTrId("a11y_send_prompt")
                onTapped: root.submitPrompt()
            }
        }

        Clickable {
            id: refineButton
            objectName: "refineDialogMenuButton"
            anchors.right: insertButton.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: refineLabel.implicitWidth + 40
            height: 36
            text: refineLabel.text
            accessibleRole: Accessible.ButtonMenu
            focusRingRadius: 8
            onClicked: root.toggleMenu(dialogMenu)
            Rectangle {
                anchors.fill: parent
                radius: 8
                border.color: Theme.colors.gray300
                color: refineButton.hovered ? Theme.colors.gray50 : Theme.colors.white
            }
            Row {
                anchors.centerIn: parent
                spacing: 6
                Text { id: refineLabel; anchors.verticalCenter: parent.verticalCenter; text: "Refine"; font.pixelSize: Theme.fontSizes.px13; font.weight: Font.DemiBold; color: Theme.colors.gray700 }
                AssetBuilder { anchors.verticalCenter: parent.verticalCenter; width: 12; height: 12; path: "assets/app/svg/editor_chevron_icon.svg" }
            }
        }

        Rectangle {
            id: insertButton
            objectName: "refineInsert"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: insertLabel.implicitWidth + 24 + 33
            height: 36
            radius: 8
            opacity: root.refine.canInsert ? 1 : 0.4
            color: insertHover.hovered && root.refine.canInsert ? Theme.colors.blue600 : Theme.colors.blue500
            Text {
                id: insertLabel
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                text: "Insert"
                font.pixelSize: Theme.fontSizes.px13
                font.weight: Font.DemiBold
                color: Theme.colors.white
            }
            Clickable {
                id: insertHover
                objectName: "refineInsertButton"
                width: parent.width - 33
                height: parent.height
                enabled: root.refine.canInsert
                text: insertLabel.text
                focusRingRadius: 8
                onClicked: root.refine.insertBelow()
            }
            Rectangle { x: parent.width - 33; width: 1; height: parent.height; color: Theme.colors.whiteAlpha60 }
            Clickable {
                objectName: "refineInsertChevron"
                x: parent.width - 32
                width: 32
                height: parent.height
                // Usable once there is something to insert, as the button is.
                enabled: root.refine.canInsert
                accessibleName: "Replace"
                accessibleRole: Accessible.ButtonMenu
                focusRingRadius: 8
                onClicked: root.toggleMenu(replaceMenu)
                AssetBuilder { anchors.centerIn: parent; width: 12; height: 12; path: "assets/app/svg/editor_chevron_icon.svg"; color: Theme.colors.white }
            }
        }
    }

    // Opens or closes one of the footer's menus; opened, its first entry
    // has the keyboard, and closed by a key the keyboard is back on the
    // button that opened it.
    property Item menuOpener: null
    function toggleMenu(menu) {
        if (menu.visible) {
            root.closeMenu(menu);
            return;
        }
        root.menuOpener = root.Window.activeFocusItem;
        menu.visible = true;
        FocusTools.focusInto(menu, Qt.TabFocusReason);
    }
    function closeMenu(menu) {
        menu.visible = false;
        FocusTools.handBack(root.menuOpener);
        root.menuOpener = null;
    }

    function submitPrompt() {
        if (root.refine.submitDialogPrompt(dialogPrompt.text)) {
            dialogPrompt.clear();
            dialogPrompt.focus = false;
        }
    }

    // The one-item menu above the insert button.
    Rectangle {
        id: replaceMenu
        objectName: "refineReplaceMenu"
        visible: false
        x: insertButton.x
        y: footer.y + insertButton.y - height - 4
        width: insertButton.width
        height: 36
        radius: 8
        color: Theme.colors.white
        border.color: Theme.colors.gray200
        Accessible.role: Accessible.PopupMenu
        Accessible.name: "Replace"
        // Escape closes this menu, not the dialog.
        Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
        Keys.onEscapePressed: root.closeMenu(replaceMenu)
        RefineMenuRow {
            objectName: "refineReplace"
            anchors.fill: parent
            label: "Replace"
            onTapped: {
                replaceMenu.visible = false;
                root.refine.replace();
            }
        }
    }

    // The Refine menu above its button, with the languages beside it.
    Rectangle {
        id: dialogMenu
        objectName: "refineDialogMenu"
        visible: false
        x: refineButton.x
        y: footer.y + refineButton.y - height - 4
        width: 220
        height: dialogMenuColumn.implicitHeight + 8
        radius: 8
        color: Theme.colors.white
        border.color: Theme.colors.gray200
        property bool languagesShown: false
        onVisibleChanged: dialogMenu.languagesShown = false
        Accessible.role: Accessible.PopupMenu
        Accessible.name: refineLabel.text
        Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
        Keys.onEscapePressed: root.closeMenu(dialogMenu)
        Column {
            id: dialogMenuColumn
            y: 4
            width: parent.width
            Repeater {
                model: root.refine.dialogActions
                delegate: RefineMenuRow {
                    id: dialogRow
                    required property var modelData
                    objectName: "refineDialogItem_" + modelData.tool
                    width: dialogMenuColumn.width
                    icon: modelData.icon
                    label: modelData.label
                    hasSubmenu: modelData.submenu
                    selected: modelData.selected && !modelData.submenu
                    highlighted: modelData.submenu && dialogMenu.languagesShown
                    onTapped: {
                        if (dialogRow.hasSubmenu) {
                            dialogMenu.languagesShown = true;
                            FocusTools.focusInto(dialogLanguages, Qt.TabFocusReason);
                            return;
                        }
                        dialogMenu.visible = false;
                        root.refine.runAction(modelData.tool, "");
                    }
                    HoverHandler {
                        enabled: parent.hasSubmenu
                        onHoveredChanged: if (hovered) dialogMenu.languagesShown = true
                    }
                }
            }
        }
        Rectangle {
            id: dialogLanguages
            objectName: "refineDialogLanguages"
            visible: dialogMenu.languagesShown
            x: 224
            y: dialogMenu.height - height
            width: 160
            height: languageColumn.implicitHeight + 4
            radius: 8
            color: Theme.colors.white
            border.color: Theme.colors.gray200
            Column {
                id: languageColumn
                width: parent.width
                Text { leftPadding: 12; topPadding: 8; bottomPadding: 6; text: "Translate to"; font.pixelSize: Theme.fontSizes.px13; font.weight: Font.DemiBold; color: Theme.colors.gray700 }
                Repeater {
                    model: root.refine.languages
                    delegate: RefineMenuRow {
                        required property var modelData
                        objectName: "refineDialogLanguage_" + modelData.code
                        width: languageColumn.width
                        implicitHeight: 32
                        label: modelData.label
                        selected: modelData.selected
                        onTapped: {
                            dialogMenu.visible = false;
                            root.refine.runAction("translate", modelData.code);
                        }
                        Keys.onLeftPressed: {
                            dialogMenu.languagesShown = false;
                            FocusTools.focusInto(dialogMenuColumn, Qt.TabFocusReason);
                        }
                    }
                }
            }
        }
    }
}
