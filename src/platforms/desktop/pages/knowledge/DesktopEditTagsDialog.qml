pragma ComponentBehavior: Bound
// The tag menu's height follows its list, so its parts are made at once
// rather than deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// Adds workspace tags to items or takes them off; "Save" sends the change
// in one request. Escape cancels, a click outside closes it.
Popup {
    id: root
    property string accessibleName: "Edit tags"
    objectName: "desktopEditTagsDialog"

    required property DriveTagsDialogState dialog

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(410, parent.width - 80)
    modal: true
    focus: true
    padding: 24
    // Escape closes it wherever the keyboard is in it (the search input
    // takes its own Escape to close the menu first).
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    Overlay.modal: Rectangle {
        color: Theme.colors.barrier
    }
    background: Rectangle {
        radius: 16
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: tagsTitle.text
    }
    Component.onCompleted: root.open()
    // Its keys' scope, on its first control, which a screen reader names.
    onOpened: FocusTools.enter(body)
    onClosed: root.dialog.cancelTags()

    FocusScope {
        id: body
        width: root.availableWidth
        implicitHeight: content.implicitHeight
        Keys.onEscapePressed: root.dialog.cancelTags()
        Keys.onReturnPressed: root.dialog.saveTags()
        Keys.onEnterPressed: root.dialog.saveTags()

        Column {
            id: content
            width: parent.width
            spacing: 16

            Column {
                width: parent.width
                spacing: 4
                AppText {
                    id: tagsTitle
                    objectName: "desktopEditTagsTitle"
                    text: "Edit tags"
                    textStyle: Theme.text18SemiBold
                    color: Theme.colors.gray900
                }
                AppText {
                    objectName: "desktopEditTagsSubtitle"
                    text: root.dialog.tagsSubtitle
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray500
                }
            }

            Rectangle {
                id: field
                objectName: "desktopEditTagsField"
                width: parent.width
                height: 36
                radius: 8
                border.width: 1
                border.color: root.dialog.tagDropdownOpen ? Theme.colors.blue500 : Theme.colors.gray300
                // Opens and closes the list of tags, by the pointer (below the
                // search field, which takes the presses on it while it shows)
                // and by the keyboard.
                Clickable {
                    id: fieldPress
                    objectName: "desktopEditTagsFieldPress"
                    anchors.fill: parent
                    text: "Search tags"
                    accessibleRole: Accessible.ComboBox
                    focusRingRadius: field.radius
                    onClicked: root.dialog.toggleTagDropdown()
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    visible: !root.dialog.tagDropdownOpen
                    text: "Search tags"
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray400
                }
                TextField {
                    id: search
                    objectName: "desktopEditTagsSearch"
                    anchors.fill: parent
                    anchors.rightMargin: 32
                    visible: root.dialog.tagDropdownOpen
                    placeholderText: "Search tags"
                    font.pixelSize: Theme.fontSizes.px14
                    background: null
                    onVisibleChanged: {
                        search.text = "";
                        if (search.visible)
                            search.forceActiveFocus();
                    }
                    onTextEdited: root.dialog.setTagSearch(search.text)
                    // Shown, Escape closes the menu; hidden (the menu's closing
                    // gives the keyboard back to it), Escape goes on to the
                    // dialog and closes it, and it takes no typing.
                    enabled: search.visible
                    Keys.onEscapePressed: event => {
                        event.accepted = search.visible;
                        root.dialog.closeTagDropdown();
                    }
                }
                AssetBuilder {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    rotation: root.dialog.tagDropdownOpen ? -90 : 90
                    path: AppAssets.chevronRightIcon.path
                    color: Theme.colors.gray500
                    Behavior on rotation {
                        NumberAnimation { duration: 200 }
                    }
                }
            }

            Flow {
                objectName: "desktopEditTagsChips"
                width: parent.width
                spacing: 10
                visible: chips.count > 0
                Repeater {
                    id: chips
                    model: root.dialog.tagChips
                    delegate: Rectangle {
                        id: chip
                        objectName: "desktopEditTagsChip"
                        required property var modelData
                        property string name: chip.modelData.name
                        width: chipRow.implicitWidth + 16
                        height: 28
                        radius: 14
                        color: chipHover.hovered ? Theme.colors.gray200 : Theme.colors.gray100
                        Behavior on color {
                            ColorAnimation { duration: 150 }
                        }
                        HoverHandler {
                            id: chipHover
                        }
                        Row {
                            id: chipRow
                            anchors.centerIn: parent
                            spacing: 6
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: chip.modelData.name
                                textStyle: Theme.text12Medium
                                color: Theme.colors.gray800
                            }
                            AssetBuilder {
                                objectName: "desktopEditTagsChipRemove"
                                anchors.verticalCenter: parent.verticalCenter
                                width: 12
                                height: 12
                                path: AppAssets.closeIcon.path
                                color: Theme.colors.gray600
                                TapHandler {
                                    onTapped: root.dialog.removeTag(chip.modelData.tagId)
                                }
                            }
                        }
                    }
                }
            }

            DialogActionButton {
                objectName: "desktopEditTagsSave"
                width: parent.width
                height: 40
                text: root.dialog.tagsSaving ? "" : "Save"
                enabled: !root.dialog.tagsSaving
                fillColor: Theme.colors.gray900
                borderColor: Theme.colors.gray900
                labelColor: Theme.colors.white
                labelStyle: Theme.text14Medium
                onClicked: root.dialog.saveTags()
                BusyIndicator {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    visible: root.dialog.tagsSaving
                    running: visible
                }
            }
            DialogActionButton {
                objectName: "desktopEditTagsCancel"
                width: parent.width
                height: 36
                text: "Cancel"
                enabled: !root.dialog.tagsSaving
                fillColor: Theme.colors.white
                borderColor: Theme.colors.white
                labelColor: Theme.colors.gray700
                labelStyle: Theme.text14Medium
                onClicked: root.dialog.cancelTags()
            }
        }
    }

    // The tags offered, as a layer 4 below the field and as wide: it covers
    // what lies below rather than pushing it down, and a press anywhere
    // outside it closes it.
    Popup {
        id: menu
        parent: field
        y: field.height + 4
        width: field.width
        height: Math.min(210, Math.max(40, options.contentHeight + 8))
        padding: 0
        modal: true
        dim: false
        focus: false
        closePolicy: Popup.CloseOnPressOutside
        // Opened and closed as the dialog's state says; closed by a press
        // outside, it tells the state.
        readonly property bool wanted: root.dialog.tagDropdownOpen
        onWantedChanged: menu.wanted ? menu.open() : menu.close()
        onClosed: if (menu.wanted) root.dialog.closeTagDropdown()
        enter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 }
            NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 200 }
        }
        exit: null
        background: Rectangle {
            objectName: "desktopEditTagsMenu"
            radius: 8
            border.width: 1
            border.color: Theme.colors.gray200
            color: Theme.colors.white
        }

        contentItem: Item {
            BusyIndicator {
                anchors.centerIn: parent
                width: 20
                height: 20
                visible: root.dialog.tagMenuLoading
                running: visible
            }
            AppText {
                objectName: "desktopEditTagsMenuText"
                anchors.centerIn: parent
                visible: root.dialog.tagMenuText !== ""
                text: root.dialog.tagMenuText
                textStyle: Theme.text14Regular
                color: Theme.colors.gray500
            }
            ListView {
                id: options
                anchors.fill: parent
                anchors.margins: 4
                clip: true
                model: root.dialog.tagOptions
                delegate: Rectangle {
                    id: option
                    objectName: "desktopEditTagsOption"
                    required property var modelData
                    property string name: option.modelData.name
                    width: options.width
                    height: 32
                    radius: 4
                    color: optionHover.hovered && !option.modelData.selected ? Theme.colors.gray50 : Theme.colors.transparent
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 8
                        width: parent.width - 40
                        text: option.modelData.name
                        textStyle: Theme.text14Regular
                        color: option.modelData.selected ? Theme.colors.gray400 : Theme.colors.gray800
                        elide: Text.ElideRight
                    }
                    AssetBuilder {
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        visible: option.modelData.selected
                        width: 14
                        height: 14
                        path: AppAssets.checkIcon.path
                        color: Theme.colors.gray400
                    }
                    HoverHandler {
                        id: optionHover
                    }
                    TapHandler {
                        onTapped: root.dialog.addTag(option.modelData.tagId)
                    }
                }
            }
        }
    }
}
