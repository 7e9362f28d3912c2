pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The knowledge picker: a modal 600 × 500 dialog with the suggested
// documents ("Recently") and the knowledge tree ("All locations") with its
// folders, a search box, and Cancel / Select. Its texts read the same in
// every interface language. `picked` gets the chosen files (maps with
// "id", "originalFilename", "storagePath", "documentId", "mimeType") in the
// order of picking.
Popup {
    id: root
    property string accessibleName: qsTrId("btn_select_from_drive")

    property string title: "Select a template from Knowledge"
    property bool allowMultiple: false
    readonly property KnowledgePickerState pickerState: KnowledgePickerState {}

    signal picked(var items)

    modal: true
    width: 600
    height: 500
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: root.pickerState.open(root.allowMultiple)
    Overlay.modal: Rectangle { color: Theme.colors.gray800Alpha30 }
    background: Rectangle {
        radius: 12
        color: Theme.colors.white
    }

    // The contents are made only while the dialog shows.
    Repeater {
        model: root.visible ? 1 : 0
        delegate: Column {
            Item {
                width: root.width
                height: 64
                Text {
                    x: 20
                    width: parent.width - 260
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.title
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontSizes.px18
                    font.weight: Font.DemiBold
                    color: Theme.colors.gray850
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 200
                    height: 36
                    radius: 8
                    border.color: Theme.colors.gray300
                    AssetBuilder {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        path: "assets/app/svg/search_icon.svg"
                        color: Theme.colors.gray400
                    }
                    TextInput {
                        id: search
                        objectName: "knowledgeSearch"
                        activeFocusOnTab: true
                        Accessible.role: Accessible.EditableText
                        Accessible.name: "Search files"
                        anchors.fill: parent
                        anchors.leftMargin: 32
                        anchors.rightMargin: 28
                        verticalAlignment: TextInput.AlignVCenter
                        font.pixelSize: Theme.fontSizes.px13
                        clip: true
                        onTextEdited: root.pickerState.setSearchText(search.text)
                        Connections {
                            target: root.pickerState
                            function onStateChanged() {
                                if (search.text !== root.pickerState.searchText)
                                    search.text = root.pickerState.searchText
                            }
                        }
                    }
                    Text {
                        x: 32
                        anchors.verticalCenter: parent.verticalCenter
                        visible: search.text.length === 0
                        text: "Search files"
                        font.pixelSize: Theme.fontSizes.px13
                        color: Theme.colors.gray400
                    }
                    AssetBuilder {
                        objectName: "knowledgeSearchClear"
                        visible: search.text.length > 0
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        path: "assets/app/svg/close_icon.svg"
                        color: Theme.colors.gray500
                        Clickable {
                            anchors.fill: parent
                            touchWidth: 24
                            touchHeight: 24
                            accessibleName: qsTrId("a11y_clear_text")
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.pickerState.clearSearch()
                        }
                    }
                }
            }
            Item {
                width: root.width
                height: 30
                Row {
                    x: 20
                    visible: !root.pickerState.inFolder
                    spacing: 24
                    Repeater {
                        model: ["Recently", "All locations"]
                        delegate: Clickable {
                            id: tabItem
                            required property string modelData
                            required property int index
                            objectName: "knowledgeTab" + tabItem.index
                            implicitWidth: tabColumn.implicitWidth
                            implicitHeight: tabColumn.implicitHeight
                            text: tabItem.modelData
                            accessibleRole: Accessible.PageTab
                            checkable: true
                            checked: root.pickerState.tab === tabItem.index
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.pickerState.selectTab(tabItem.index)
                            Column {
                                id: tabColumn
                                spacing: 6
                                Text {
                                    text: tabItem.modelData
                                    font.pixelSize: Theme.fontSizes.px14
                                    font.weight: Font.Medium
                                    color: root.pickerState.tab === tabItem.index ? Theme.colors.gray850 : Theme.colors.gray400
                                }
                                Rectangle {
                                    width: parent.width
                                    height: 2
                                    color: root.pickerState.tab === tabItem.index ? Theme.colors.gray850 : Theme.colors.transparent
                                }
                            }
                        }
                    }
                }
                Row {
                    x: 16
                    visible: root.pickerState.inFolder
                    spacing: 6
                    AssetBuilder {
                        objectName: "knowledgeBack"
                        width: 20
                        height: 20
                        rotation: 180
                        path: "assets/app/svg/chevron_right_icon.svg"
                        Clickable {
                            anchors.fill: parent
                            accessibleName: qsTrId("label_back")
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.pickerState.back()
                        }
                    }
                    Text {
                        width: root.width - 80
                        text: root.pickerState.folderName
                        elide: Text.ElideRight
                        font.pixelSize: Theme.fontSizes.px14
                        font.weight: Font.Medium
                        color: Theme.colors.gray850
                    }
                }
            }
            Rectangle { width: root.width; height: 1; color: Theme.colors.gray200 }
            Item {
                width: root.width
                height: root.height - 64 - 30 - 1 - 64
                Column {
                    visible: root.pickerState.isLoading
                    Repeater {
                        model: 6
                        delegate: Item {
                            width: root.width
                            height: 56
                            Rectangle { x: 20; y: 14; width: 28; height: 28; radius: 6; color: Theme.colors.skeleton }
                            Rectangle { x: 60; y: 12; width: 200; height: 14; radius: 4; color: Theme.colors.skeleton }
                            Rectangle { x: 60; y: 32; width: 150; height: 10; radius: 4; color: Theme.colors.skeleton }
                        }
                    }
                }
                Text {
                    anchors.centerIn: parent
                    visible: !root.pickerState.isLoading && list.count === 0
                    text: "Nothing available"
                    color: Theme.colors.gray500
                    font.pixelSize: Theme.fontSizes.px14
                }
                ListView {
                    id: list
                    objectName: "knowledgeList"
                    anchors.fill: parent
                    visible: !root.pickerState.isLoading
                    clip: true
                    model: root.pickerState.rows
                    onContentYChanged: root.pickerState.scrolled(list.contentY, list.contentHeight - list.height)
                    ScrollBar.vertical: ScrollBar {}
                    delegate: Rectangle {
                        id: itemRow
                        required property int index
                        required property string name
                        required property bool isFolder
                        required property string iconPath
                        required property int iconSize
                        required property string detail
                        required property bool selected
                        objectName: "knowledgeRow"
                        width: list.width
                        height: 57
                        color: itemRow.selected ? Theme.colors.gray100 : (rowHover.hovered ? Theme.colors.gray50 : Theme.colors.transparent)
                        Clickable {
                            id: rowHover
                            anchors.fill: parent
                            text: itemRow.name
                            accessibleDescription: itemRow.detail
                            accessibleRole: Accessible.ListItem
                            selected: itemRow.selected
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.pickerState.tapRow(itemRow.index)
                        }
                        AssetBuilder {
                            x: 20 + (24 - itemRow.iconSize) / 2
                            y: (56 - itemRow.iconSize) / 2
                            width: itemRow.iconSize
                            height: itemRow.iconSize
                            path: itemRow.iconPath
                        }
                        Column {
                            x: 56
                            width: parent.width - 56 - 48
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            Text {
                                width: parent.width
                                text: itemRow.name
                                elide: Text.ElideRight
                                font.pixelSize: Theme.fontSizes.px14
                                font.weight: Font.Medium
                                color: Theme.colors.gray850
                            }
                            Row {
                                spacing: 4
                                AssetBuilder {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 12
                                    height: 12
                                    path: "assets/app/svg/user_icon.svg"
                                    color: Theme.colors.gray400
                                }
                                Text {
                                    width: itemRow.width - 56 - 48 - 16
                                    text: itemRow.detail
                                    elide: Text.ElideRight
                                    font.pixelSize: Theme.fontSizes.px12
                                    color: Theme.colors.gray500
                                }
                            }
                        }
                        AssetBuilder {
                            visible: itemRow.isFolder || itemRow.selected
                            anchors.right: parent.right
                            anchors.rightMargin: 20
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            path: itemRow.isFolder ? "assets/app/svg/chevron_right_icon.svg" : "assets/app/svg/check_icon.svg"
                            color: itemRow.isFolder ? Theme.colors.gray400 : Theme.colors.blue600
                        }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: Theme.colors.skeleton
                        }
                    }
                }
            }
            Rectangle { width: root.width; height: 1; color: Theme.colors.gray200 }
            Item {
                width: root.width
                height: 63
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    ComposerDialogButton {
                        objectName: "knowledgeCancel"
                        label: "Cancel"
                        onTapped: root.close()
                    }
                    ComposerDialogButton {
                        objectName: "knowledgeSelect"
                        label: "Select"
                        primary: true
                        enabled: root.pickerState.canSelect
                        onTapped: {
                            const chosen = root.pickerState.pickedItems()
                            root.close()
                            root.picked(chosen)
                        }
                    }
                }
            }
        }
    }
}
