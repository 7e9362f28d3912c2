pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// Creates a tag, or gives one a new name. Set `tagId` ("" to create) and
// `tagName` before opening; each opening starts afresh.
Popup {
    id: root
    objectName: "updateTagDialog"

    property string tagId
    property string tagName

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    padding: 0
    width: 410
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    Overlay.modal: Rectangle {
        color: Theme.colors.barrier
    }
    background: Rectangle {
        radius: 16
        color: Theme.colors.white
    }
    // Each opening starts afresh.
    onAboutToShow: dialogState.restart()

    Item {
            id: content
            width: parent ? parent.width : 0
            height: Math.min(implicitHeight, (root.parent ? root.parent.height : 768) * 0.85)
            implicitHeight: column.implicitHeight + 48

            UpdateTagDialogState {
                id: dialogState
                objectName: "updateTagDialogState"
                tagId: root.tagId
                initialName: root.tagName
                onDone: root.close()
            }

            Column {
                id: column
                x: 24
                y: 24
                width: parent.width - 48
                spacing: 12

                AppText {
                    text: dialogState.title
                    textStyle: Theme.text18SemiBold
                    color: Theme.colors.gray900
                }
                AppText {
                    text: qsTrId("tag_dialog_subtitle")
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray500
                }
                AppText {
                    text: qsTrId("tag_form_name_label")
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray700
                }
                Rectangle {
                    width: parent.width
                    height: 40
                    radius: 8
                    border.color: dialogState.hasNameError ? Theme.colors.red500 : (nameField.activeFocus ? Theme.colors.blue500 : Theme.colors.gray200)
                    TextField {
                        id: nameField
                        objectName: "updateTagName"
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        anchors.rightMargin: 4
                        text: dialogState.name
                        placeholderText: qsTrId("tag_form_name_placeholder")
                        maximumLength: 100
                        font.pixelSize: Theme.fontSizes.px14
                        background: null
                        onTextEdited: dialogState.setName(text)
                                            }
                }
                Item {
                    width: parent.width
                    height: counter.height
                    AppText {
                        objectName: "updateTagError"
                        visible: dialogState.hasNameError
                        text: dialogState.nameError
                        textStyle: Theme.text12Regular
                        color: Theme.colors.red500
                    }
                    AppText {
                        id: counter
                        objectName: "updateTagCounter"
                        anchors.right: parent.right
                        text: dialogState.counter
                        textStyle: Theme.text12Regular
                        color: Theme.colors.gray500
                    }
                }
                Row {
                    width: parent.width
                    spacing: 12
                    Rectangle {
                        objectName: "updateTagCancel"
                        width: (parent.width - 12) / 2
                        height: 40
                        radius: 8
                        border.color: Theme.colors.gray300
                        AppText {
                            anchors.centerIn: parent
                            text: qsTrId("tag_button_cancel")
                            textStyle: Theme.text14SemiBold
                            color: Theme.colors.gray700
                        }
                        TapHandler {
                            enabled: !dialogState.saving
                            onTapped: root.close()
                        }
                    }
                    Rectangle {
                        objectName: "updateTagSave"
                        width: (parent.width - 12) / 2
                        height: 40
                        radius: 8
                        color: dialogState.canSave ? Theme.colors.gray900 : Theme.colors.gray100
                        AppText {
                            anchors.centerIn: parent
                            visible: !dialogState.saving
                            text: dialogState.saveLabel
                            textStyle: Theme.text14SemiBold
                            color: dialogState.canSave ? Theme.colors.white : Theme.colors.gray400
                        }
                        LoadingIndicator {
                            anchors.centerIn: parent
                            visible: dialogState.saving
                            size: 18
                            strokeWidth: 2
                            color: Theme.colors.white
                        }
                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                        TapHandler {
                            enabled: dialogState.canSave
                            onTapped: dialogState.save()
                        }
                    }
                }
            }
        }
}
