pragma ComponentBehavior: Bound
// The page's parts name each other, so they are made at once rather than
// deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The phone's file chooser (HandheldFileChooser) as a page over the whole
// window, above every sheet and dialog: a header with the way up, the
// title and Cancel, the folder's path, its entries (folders first; a
// file's date and size on a line under its name) and, at the bottom, the
// name of a file to save or the button that takes what was chosen.
Popup {
    id: root
    objectName: "fileChooserPage"

    parent: Overlay.overlay
    x: 0
    y: 0
    z: 2
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.NoAutoClose
    visible: HandheldFileChooser.open
    background: Rectangle {
        color: Theme.colors.white
    }
    enter: null
    exit: null

    readonly property bool saving: HandheldFileChooser.mode === 3

    contentItem: FocusScope {
        // Up one folder, and from the first one out.
        BackStep {
            enabled: HandheldFileChooser.open
            onTaken: HandheldFileChooser.back()
        }

        Item {
            id: header
            width: parent.width
            height: 56 * Theme.hUnit

            Clickable {
                objectName: "fileChooserUp"
                anchors.left: parent.left
                anchors.leftMargin: 4 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 44 * Theme.wUnit
                height: 44 * Theme.wUnit
                visible: HandheldFileChooser.canGoUp
                text: qsTrId("label_back")
                focusRingRadius: 8 * Theme.wUnit
                onClicked: HandheldFileChooser.goUp()
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 24 * Theme.wUnit
                    height: 24 * Theme.wUnit
                    path: AppAssets.backIcon.path
                    color: Theme.colors.gray800
                }
            }
            HandheldText {
                objectName: "fileChooserTitle"
                anchors.left: parent.left
                anchors.leftMargin: 52 * Theme.wUnit
                anchors.right: cancel.left
                anchors.rightMargin: 8 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                text: HandheldFileChooser.title
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray900
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Clickable {
                id: cancel
                objectName: "fileChooserCancel"
                anchors.right: parent.right
                anchors.rightMargin: 4 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: cancelLabel.implicitWidth + 24 * Theme.wUnit
                height: 44 * Theme.wUnit
                text: qsTrId("btn_cancel")
                focusRingRadius: 8 * Theme.wUnit
                onClicked: HandheldFileChooser.cancel()
                HandheldText {
                    id: cancelLabel
                    anchors.centerIn: parent
                    text: qsTrId("btn_cancel")
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray700
                }
            }
        }

        HandheldText {
            id: path
            objectName: "fileChooserPath"
            y: header.height
            x: 16 * Theme.wUnit
            width: parent.width - 32 * Theme.wUnit
            text: HandheldFileChooser.folderPath
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
            elide: Text.ElideMiddle
            maximumLineCount: 1
        }
        Rectangle {
            id: rule
            y: path.y + path.height + 8 * Theme.hUnit
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }

        ListView {
            id: list
            objectName: "fileChooserList"
            y: rule.y + 1
            width: parent.width
            height: footer.y - y
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: HandheldFileChooser.rows
            delegate: Clickable {
                id: entry
                required property string name
                required property bool folder
                required property string detail
                required property bool chosen
                required property int index
                objectName: "fileChooserRow"
                width: list.width
                height: 56 * Theme.hUnit
                text: entry.name
                checkable: HandheldFileChooser.mode === 1 && !entry.folder
                checked: entry.chosen
                onClicked: HandheldFileChooser.openRow(entry.index)

                Rectangle {
                    anchors.fill: parent
                    color: entry.chosen ? Theme.colors.blue50 : (entry.pressed ? Theme.colors.gray50 : Theme.colors.white)
                }
                AssetBuilder {
                    id: kind
                    x: 16 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24 * Theme.wUnit
                    height: 24 * Theme.wUnit
                    path: entry.folder ? AppAssets.folderIcon.path : AppAssets.fileIcon.path
                    color: entry.folder ? Theme.colors.blue500 : Theme.colors.gray500
                }
                Column {
                    anchors.left: kind.right
                    anchors.leftMargin: 12 * Theme.wUnit
                    anchors.right: check.left
                    anchors.rightMargin: 8 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2 * Theme.hUnit
                    HandheldText {
                        objectName: "fileChooserRowName"
                        width: parent.width
                        text: entry.name
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray900
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                    }
                    HandheldText {
                        objectName: "fileChooserRowDetail"
                        width: parent.width
                        text: entry.detail
                        textStyle: Theme.text12Regular
                        color: Theme.colors.gray500
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                AssetBuilder {
                    id: check
                    anchors.right: parent.right
                    anchors.rightMargin: 16 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20 * Theme.wUnit
                    height: 20 * Theme.wUnit
                    visible: entry.chosen
                    path: AppAssets.checkIcon.path
                    color: Theme.colors.blue500
                }
            }

            HandheldText {
                anchors.centerIn: parent
                visible: list.count === 0
                text: qsTrId("empty_folder_empty")
                textStyle: Theme.text14Regular
                color: Theme.colors.gray500
            }
        }

        Column {
            id: footer
            objectName: "fileChooserFooter"
            y: parent.height - height
            width: parent.width
            topPadding: 12 * Theme.hUnit
            bottomPadding: 16 * Theme.hUnit
            spacing: 12 * Theme.hUnit
            // A file of several is chosen by its check; one is chosen by
            // its tap, with no button.
            visible: HandheldFileChooser.mode !== 0
            height: visible ? implicitHeight : 0

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
            HandheldField {
                x: 16 * Theme.wUnit
                width: parent.width - 32 * Theme.wUnit
                visible: root.saving
                fieldName: "fileChooserName"
                text: HandheldFileChooser.fileName
                maximumLength: 255
                onEdited: text => HandheldFileChooser.fileName = text
                onAccepted: HandheldFileChooser.accept()
            }
            HandheldText {
                objectName: "fileChooserReplaceQuestion"
                x: 16 * Theme.wUnit
                width: parent.width - 32 * Theme.wUnit
                visible: text !== ""
                text: HandheldFileChooser.replaceQuestion
                textStyle: Theme.text14Regular
                color: Theme.colors.red600
                wrapMode: Text.Wrap
            }
            AppButton {
                objectName: "fileChooserAccept"
                x: 16 * Theme.wUnit
                width: parent.width - 32 * Theme.wUnit
                size: AppButtons.Xl
                kind: HandheldFileChooser.canAccept ? AppButtons.Primary : AppButtons.Disabled
                text: HandheldFileChooser.replaceQuestion !== "" ? qsTrId("file_chooser_replace")
                      : root.saving ? qsTrId("btn_save")
                                  : HandheldFileChooser.mode === 2 ? qsTrId("btn_select") : qsTrId("btn_open")
                onClicked: HandheldFileChooser.accept()
            }
        }
    }
}
