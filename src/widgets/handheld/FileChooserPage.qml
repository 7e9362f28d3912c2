pragma ComponentBehavior: Bound
// The page's parts name each other, so they are made at once rather than
// deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The application's file chooser (HandheldFileChooser), above every sheet
// and dialog: on the phone a page over the whole window, on the desktop a
// panel in its middle over a dimmed window. A header with the way up, the
// title and Cancel, the folder's path, its entries (folders first; a
// file's date and size on a line under its name) and, at the bottom, the
// name of a file to save or the button that takes what was chosen. On the
// desktop a click selects with Ctrl and Shift as a desktop list does, and
// a double click takes a file at once.
Popup {
    id: root
    objectName: "fileChooserPage"

    parent: Overlay.overlay
    readonly property bool handheld: HandheldFileChooser.handheld
    // The phone's page grows with the window as every handheld page does;
    // the desktop's panel keeps the desktop's own sizes.
    readonly property real wu: root.handheld ? Theme.wUnit : 1
    readonly property real hu: root.handheld ? Theme.hUnit : 1
    readonly property real sp: root.handheld ? Theme.spUnit : 1
    z: 2
    width: !parent ? 0 : root.handheld ? parent.width : Math.min(720, parent.width - 80)
    height: !parent ? 0 : root.handheld ? parent.height : Math.min(560, parent.height - 80)
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    padding: 0
    modal: true
    dim: !root.handheld
    focus: true
    closePolicy: Popup.NoAutoClose
    visible: HandheldFileChooser.open
    background: Rectangle {
        // The popup reads this name (its title) as the keyboard goes in.
        Accessible.role: Accessible.Dialog
        Accessible.name: HandheldFileChooser.title
        color: Theme.colors.white
        radius: root.handheld ? 0 : 12
        border.width: root.handheld ? 0 : 1
        border.color: Theme.colors.gray200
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
            height: 56 * root.hu

            Clickable {
                objectName: "fileChooserUp"
                anchors.left: parent.left
                anchors.leftMargin: 4 * root.wu
                anchors.verticalCenter: parent.verticalCenter
                width: 44 * root.wu
                height: 44 * root.wu
                visible: HandheldFileChooser.canGoUp
                text: qsTrId("label_back")
                focusRingRadius: 8 * root.wu
                onClicked: HandheldFileChooser.goUp()
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 24 * root.wu
                    height: 24 * root.wu
                    path: AppAssets.backIcon.path
                    color: Theme.colors.gray800
                }
            }
            HandheldText {
                objectName: "fileChooserTitle"
                anchors.left: parent.left
                anchors.leftMargin: 52 * root.wu
                anchors.right: cancel.left
                anchors.rightMargin: 8 * root.wu
                anchors.verticalCenter: parent.verticalCenter
                text: HandheldFileChooser.title
                textStyle: Theme.text16SemiBold
                font.pixelSize: Theme.text16SemiBold.font.pixelSize * root.sp
                color: Theme.colors.gray900
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Clickable {
                id: cancel
                objectName: "fileChooserCancel"
                anchors.right: parent.right
                anchors.rightMargin: 4 * root.wu
                anchors.verticalCenter: parent.verticalCenter
                width: cancelLabel.implicitWidth + 24 * root.wu
                height: 44 * root.wu
                text: qsTrId("btn_cancel")
                focusRingRadius: 8 * root.wu
                onClicked: HandheldFileChooser.cancel()
                HandheldText {
                    id: cancelLabel
                    anchors.centerIn: parent
                    text: qsTrId("btn_cancel")
                    textStyle: Theme.text14Medium
                    font.pixelSize: Theme.text14Medium.font.pixelSize * root.sp
                    color: Theme.colors.gray700
                }
            }
        }

        // The phone shows the folder's path; the desktop an address field
        // that takes a typed one.
        HandheldText {
            id: path
            objectName: "fileChooserPath"
            y: header.height
            x: 16 * root.wu
            width: parent.width - 32 * root.wu
            visible: root.handheld
            text: HandheldFileChooser.folderPath
            textStyle: Theme.text12Regular
            font.pixelSize: Theme.text12Regular.font.pixelSize * root.sp
            color: Theme.colors.gray500
            elide: Text.ElideMiddle
            maximumLineCount: 1
        }
        Column {
            id: addressBox
            y: header.height
            x: 16
            width: parent.width - 32
            spacing: 4
            visible: !root.handheld
            height: visible ? implicitHeight : 0
            TextField {
                id: address
                objectName: "fileChooserAddress"
                width: parent.width
                height: 36
                font.pixelSize: Theme.fontSizes.px14
                placeholderText: qsTrId("file_chooser_address_hint")
                selectByMouse: true
                text: HandheldFileChooser.folderPath
                onAccepted: HandheldFileChooser.goTo(address.text)
                // A folder opened shows its path again, over what was typed.
                Connections {
                    target: HandheldFileChooser
                    function onFolderChanged() {
                        address.text = HandheldFileChooser.folderPath;
                    }
                }
            }
            AppText {
                objectName: "fileChooserAddressError"
                width: parent.width
                visible: text !== ""
                text: HandheldFileChooser.addressError
                textStyle: Theme.text12Regular
                color: Theme.colors.red600
                wrapMode: Text.Wrap
            }
        }
        Rectangle {
            id: rule
            y: (root.handheld ? path.y + path.height : addressBox.y + addressBox.height) + 8 * root.hu
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }

        // The desktop's places: the home folder, the root, the mounted volumes.
        ListView {
            id: places
            objectName: "fileChooserPlaces"
            y: rule.y + 1
            width: root.handheld ? 0 : 168
            height: footer.y - y
            visible: !root.handheld
            clip: true
            topMargin: 8
            model: HandheldFileChooser.places
            delegate: Clickable {
                id: place
                required property string name
                required property string path
                required property bool current
                required property int index
                objectName: "fileChooserPlace"
                x: 8
                width: places.width - 16
                height: 36
                text: place.name
                selected: place.current
                focusRingRadius: 6
                onClicked: HandheldFileChooser.openPlace(place.index)
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: place.current ? Theme.colors.blue50 : (place.hovered ? Theme.colors.gray50 : Theme.colors.white)
                }
                AssetBuilder {
                    id: placeIcon
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    path: AppAssets.folderIcon.path
                    color: Theme.colors.blue500
                }
                AppText {
                    objectName: "fileChooserPlaceName"
                    anchors.left: placeIcon.right
                    anchors.leftMargin: 8
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: place.name
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray800
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
        Rectangle {
            x: places.width
            y: rule.y + 1
            width: 1
            height: footer.y - y
            visible: places.visible
            color: Theme.colors.gray200
        }

        ListView {
            id: list
            objectName: "fileChooserList"
            x: places.width + (places.visible ? 1 : 0)
            y: rule.y + 1
            width: parent.width - x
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
                height: 56 * root.hu
                text: entry.name
                checkable: HandheldFileChooser.mode === 1 && !entry.folder
                checked: entry.chosen
                onClicked: {
                    if (root.handheld)
                        HandheldFileChooser.openRow(entry.index);
                    else
                        HandheldFileChooser.clickRow(entry.index, entry.clickModifiers);
                }
                onDoubleClicked: {
                    if (!root.handheld)
                        HandheldFileChooser.activateRow(entry.index);
                }

                Rectangle {
                    anchors.fill: parent
                    color: entry.chosen ? Theme.colors.blue50 : (entry.pressed ? Theme.colors.gray50 : Theme.colors.white)
                }
                AssetBuilder {
                    id: kind
                    x: 16 * root.wu
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24 * root.wu
                    height: 24 * root.wu
                    path: entry.folder ? AppAssets.folderIcon.path : AppAssets.fileIcon.path
                    color: entry.folder ? Theme.colors.blue500 : Theme.colors.gray500
                }
                Column {
                    anchors.left: kind.right
                    anchors.leftMargin: 12 * root.wu
                    anchors.right: check.left
                    anchors.rightMargin: 8 * root.wu
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2 * root.hu
                    HandheldText {
                        objectName: "fileChooserRowName"
                        width: parent.width
                        text: entry.name
                        textStyle: Theme.text14Medium
                        font.pixelSize: Theme.text14Medium.font.pixelSize * root.sp
                        color: Theme.colors.gray900
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                    }
                    HandheldText {
                        objectName: "fileChooserRowDetail"
                        width: parent.width
                        text: entry.detail
                        textStyle: Theme.text12Regular
                        font.pixelSize: Theme.text12Regular.font.pixelSize * root.sp
                        color: Theme.colors.gray500
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                AssetBuilder {
                    id: check
                    anchors.right: parent.right
                    anchors.rightMargin: 16 * root.wu
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20 * root.wu
                    height: 20 * root.wu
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
                font.pixelSize: Theme.text14Regular.font.pixelSize * root.sp
                color: Theme.colors.gray500
            }
        }

        Column {
            id: footer
            objectName: "fileChooserFooter"
            y: parent.height - height
            width: parent.width
            topPadding: 12 * root.hu
            bottomPadding: 16 * root.hu
            spacing: 12 * root.hu
            // A file of several is chosen by its check; on the phone one
            // is chosen by its tap, with no button.
            visible: HandheldFileChooser.mode !== 0 || !root.handheld
            height: visible ? implicitHeight : 0

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
            HandheldField {
                id: nameField
                x: 16 * root.wu
                width: parent.width - 32 * root.wu
                visible: root.saving
                fieldName: "fileChooserName"
                accessibleName: qsTrId("a11y_file_chooser_name")
                text: HandheldFileChooser.fileName
                maximumLength: 255
                onEdited: text => HandheldFileChooser.fileName = text
                onAccepted: HandheldFileChooser.accept()
            }
            // The field's text in the page's unit too.
            Binding {
                target: nameField.input
                property: "font.pixelSize"
                value: Theme.fontSizes.px14 * root.sp
            }
            HandheldText {
                objectName: "fileChooserFilter"
                x: 16 * root.wu
                width: parent.width - 32 * root.wu
                // The kinds of file listed, as the asking dialog names them.
                visible: !root.handheld && text !== ""
                text: HandheldFileChooser.filterName
                textStyle: Theme.text12Regular
                font.pixelSize: Theme.text12Regular.font.pixelSize * root.sp
                color: Theme.colors.gray500
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            HandheldText {
                objectName: "fileChooserReplaceQuestion"
                x: 16 * root.wu
                width: parent.width - 32 * root.wu
                visible: text !== ""
                text: HandheldFileChooser.replaceQuestion
                textStyle: Theme.text14Regular
                font.pixelSize: Theme.text14Regular.font.pixelSize * root.sp
                color: Theme.colors.red600
                wrapMode: Text.Wrap
            }
            AppButton {
                objectName: "fileChooserAccept"
                x: 16 * root.wu
                width: parent.width - 32 * root.wu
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
