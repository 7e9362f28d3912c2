pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// Creates a tag (name only) or changes a tag's name and colour. The name is
// checked as it is typed; a name the workspace has already is told under the
// field. Closes itself once the save went through.
Popup {
    id: root
    property string accessibleName: modalState.title
    objectName: "tagModal"

    required property DesktopTagManagementState page

    // Opens for a tag in change mode, or in create mode for "".
    function openFor(tagId: string, name: string, colorCode: string) {
        modalState.open(tagId, name, colorCode);
        nameField.text = modalState.name;
        root.open();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 410
    modal: true
    padding: 24
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Rectangle { color: Theme.colors.blackAlpha30 }
    background: Rectangle { radius: 12; color: Theme.colors.white }
    onOpened: nameField.forceActiveFocus()

    DesktopTagModalState {
        id: modalState
        objectName: "tagModalState"
        page: root.page
        onDone: root.close()
    }

    Column {
        id: body
        // Escape closes it as Cancel does, but not while it saves.
        Keys.onEscapePressed: cancel.enabled && root.close()
        width: root.availableWidth
        spacing: 16

        Text {
            objectName: "tagModalTitle"
            width: root.availableWidth
            horizontalAlignment: Text.AlignHCenter
            text: modalState.title
            font.pixelSize: Theme.fontSizes.px18
            font.weight: Font.DemiBold
            color: Theme.colors.gray900
        }

        Column {
            spacing: 6
            TextField {
                id: nameField
                objectName: "tagModalField"
                Accessible.name: modalState.title
                width: root.availableWidth
                maximumLength: 30
                placeholderText: modalState.hint
                font.pixelSize: Theme.fontSizes.px14
                background: Rectangle {
                    radius: 8
                    border.width: 1
                    border.color: modalState.hasNameError ? Theme.colors.red600 : Theme.colors.gray300
                }
                onTextEdited: modalState.setName(nameField.text)
                onAccepted: modalState.save()
            }
            Text {
                objectName: "tagModalError"
                visible: modalState.hasNameError
                text: modalState.nameError
                font.pixelSize: Theme.fontSizes.px12
                color: Theme.colors.red600
            }
        }

        Column {
            visible: modalState.isEdit
            spacing: 8
            Text {
                text: "Color"
                font.pixelSize: Theme.fontSizes.px14
                font.weight: Font.Medium
                color: Theme.colors.gray700
            }
            Flow {
                width: root.availableWidth
                spacing: 10
                Repeater {
                    model: modalState.palette
                    delegate: Rectangle {
                        id: swatch
                        required property var modelData
                        objectName: "tagSwatch"
                        property string code: swatch.modelData.code
                        width: 26
                        height: 26
                        radius: 13
                        color: swatch.modelData.color
                        border.width: swatch.modelData.selected ? 2 : 0
                        border.color: Theme.colors.gray800
                        AssetBuilder {
                            anchors.centerIn: parent
                            visible: swatch.modelData.selected
                            width: 12
                            height: 12
                            path: AppAssets.checkIcon.path
                            color: Theme.colors.white
                        }
                        Clickable {
                            anchors.fill: parent
                            accessibleName: swatch.code
                            accessibleRole: Accessible.RadioButton
                            checkable: true
                            checked: swatch.modelData.selected
                            focusRingRadius: swatch.radius
                            cursorShape: modalState.saving ? Qt.ArrowCursor : Qt.PointingHandCursor
                            onClicked: modalState.selectColor(swatch.code)
                        }
                    }
                }
            }
        }

        Row {
            spacing: 12
            Rectangle {
                objectName: "tagModalCancel"
                width: (root.availableWidth - 12) / 2
                height: 40
                radius: 8
                border.color: Theme.colors.gray300
                color: cancel.hovered && !modalState.saving ? Theme.colors.gray50 : Theme.colors.white
                Text {
                    anchors.centerIn: parent
                    text: "Cancel"
                    font.pixelSize: Theme.fontSizes.px14
                    font.weight: Font.Medium
                    color: modalState.saving ? Theme.colors.gray400 : Theme.colors.gray700
                }
                Clickable {
                    id: cancel
                    anchors.fill: parent
                    text: "Cancel"
                    enabled: !modalState.saving
                    focusRingRadius: 8
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.close()
                }
            }
            Rectangle {
                objectName: "tagModalSave"
                width: (root.availableWidth - 12) / 2
                height: 40
                radius: 8
                color: !modalState.canSave && !modalState.saving ? Theme.colors.gray200
                     : (save.hovered ? Theme.colors.gray800 : Theme.colors.gray900)
                Text {
                    anchors.centerIn: parent
                    visible: !modalState.saving
                    text: modalState.saveLabel
                    font.pixelSize: Theme.fontSizes.px14
                    font.weight: Font.Medium
                    color: Theme.colors.white
                }
                LoadingIndicator {
                    anchors.centerIn: parent
                    visible: modalState.saving
                    size: 16
                    color: Theme.colors.white
                }
                Clickable {
                    id: save
                    anchors.fill: parent
                    text: modalState.saveLabel
                    // Greyed, it keeps its place for Tab and says it cannot act.
                    readonly property bool readsDisabled: !modalState.canSave
                    focusRingRadius: 8
                    cursorShape: Qt.PointingHandCursor
                    onClicked: modalState.save()
                }
            }
        }
    }
}
