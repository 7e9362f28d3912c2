pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The knowledge picker of the phone's prompt: the suggested documents
// ("Recently") and the knowledge tree ("All locations") with its folders
// and a search, one file or several. "Select" hands the picked files
// (maps with "id", "originalFilename", "storagePath", "documentId") to
// `picked` and closes the sheet. Its texts read the same in every
// interface language, as the desktop picker's do.
BottomSheet {
    id: root

    property string title
    property bool allowMultiple: true

    signal picked(var items)

    objectName: "promptKnowledgeSheet"
    accessibleName: root.title
    maximumHeightFraction: 0.85
    onAboutToShow: picker.open(root.allowMultiple)

    KnowledgePickerState {
        id: picker
        objectName: "promptKnowledgePicker"
    }

    Item {
        implicitWidth: root.availableWidth
        implicitHeight: 0.85 * (root.parent ? root.parent.height : 844 * Theme.hUnit) - root.topPadding
        Column {
            width: root.availableWidth
            height: root.availableHeight

            Item {
                width: parent.width
                height: 40 * Theme.hUnit
                Clickable {
                    id: backButton
                    objectName: "promptKnowledgeBack"
                    visible: picker.inFolder
                    x: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28 * Theme.wUnit
                    height: 28 * Theme.wUnit
                    text: "Back"
                    focusRingRadius: 14 * Theme.wUnit
                    onClicked: picker.back()
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 20 * Theme.wUnit
                        height: 20 * Theme.wUnit
                        path: "assets/app/svg/chevron_left_icon.svg"
                    }
                }
                AppText {
                    objectName: "promptKnowledgeTitle"
                    anchors.left: picker.inFolder ? backButton.right : parent.left
                    anchors.leftMargin: picker.inFolder ? 6 * Theme.wUnit : 20 * Theme.wUnit
                    anchors.right: parent.right
                    anchors.rightMargin: 20 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    text: picker.inFolder ? picker.folderName : root.title
                    textStyle: Theme.text16SemiBold
                    color: Theme.colors.gray900
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }

            Rectangle {
                x: 20 * Theme.wUnit
                width: parent.width - 40 * Theme.wUnit
                height: 40 * Theme.hUnit
                radius: 8 * Theme.wUnit
                border.width: 1
                border.color: Theme.colors.gray300
                AssetBuilder {
                    x: 10 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16 * Theme.wUnit
                    height: 16 * Theme.wUnit
                    path: "assets/app/svg/search_icon.svg"
                    color: Theme.colors.gray400
                }
                TextField {
                    id: search
                    objectName: "promptKnowledgeSearch"
                    anchors.fill: parent
                    anchors.leftMargin: 32 * Theme.wUnit
                    anchors.rightMargin: 8 * Theme.wUnit
                    background: null
                    placeholderText: "Search files"
                    placeholderTextColor: Theme.colors.gray400
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    color: Theme.colors.gray900
                    Accessible.name: "Search files"
                    onTextEdited: picker.setSearchText(search.text)
                    Connections {
                        target: picker
                        function onStateChanged() {
                            if (search.text !== picker.searchText)
                                search.text = picker.searchText;
                        }
                    }
                }
            }

            Row {
                x: 20 * Theme.wUnit
                height: 40 * Theme.hUnit
                visible: !picker.inFolder
                spacing: 24 * Theme.wUnit
                Repeater {
                    model: ["Recently", "All locations"]
                    delegate: Clickable {
                        id: tab
                        required property string modelData
                        required property int index
                        objectName: "promptKnowledgeTab" + tab.index
                        anchors.bottom: parent ? parent.bottom : undefined
                        width: tabLabel.implicitWidth
                        height: 32 * Theme.hUnit
                        text: tab.modelData
                        accessibleRole: Accessible.PageTab
                        checked: picker.tab === tab.index
                        onClicked: picker.selectTab(tab.index)
                        AppText {
                            id: tabLabel
                            anchors.verticalCenter: parent.verticalCenter
                            text: tab.modelData
                            textStyle: Theme.text14Medium
                            color: tab.checked ? Theme.colors.gray900 : Theme.colors.gray400
                        }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 2 * Theme.hUnit
                            visible: tab.checked
                            color: Theme.colors.gray900
                        }
                    }
                }
            }
            Rectangle { id: topLine; width: parent.width; height: 1; color: Theme.colors.gray200 }

            Item {
                width: parent.width
                height: parent.height - 40 * Theme.hUnit - 40 * Theme.hUnit - 40 * Theme.hUnit - topLine.height - bottomLine.height - 64 * Theme.hUnit

                Column {
                    visible: picker.isLoading
                    Repeater {
                        model: picker.isLoading ? 5 : 0
                        delegate: Item {
                            width: root.availableWidth
                            height: 56 * Theme.hUnit
                            Rectangle { x: 20 * Theme.wUnit; y: 14 * Theme.hUnit; width: 28 * Theme.wUnit; height: 28 * Theme.hUnit; radius: 6 * Theme.wUnit; color: Theme.colors.skeleton }
                            Rectangle { x: 60 * Theme.wUnit; y: 14 * Theme.hUnit; width: 180 * Theme.wUnit; height: 12 * Theme.hUnit; radius: 4 * Theme.wUnit; color: Theme.colors.skeleton }
                            Rectangle { x: 60 * Theme.wUnit; y: 32 * Theme.hUnit; width: 120 * Theme.wUnit; height: 10 * Theme.hUnit; radius: 4 * Theme.wUnit; color: Theme.colors.skeleton }
                        }
                    }
                }
                AppText {
                    anchors.centerIn: parent
                    visible: !picker.isLoading && list.count === 0
                    text: "Nothing available"
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray500
                }
                ListView {
                    id: list
                    objectName: "promptKnowledgeList"
                    anchors.fill: parent
                    visible: !picker.isLoading
                    clip: true
                    model: picker.rows
                    onContentYChanged: picker.scrolled(list.contentY, list.contentHeight - list.height)
                    delegate: Clickable {
                        id: itemRow
                        required property int index
                        required property string name
                        required property bool isFolder
                        required property string iconPath
                        required property string detail
                        required property var model
                        readonly property bool picked: itemRow.model.selected
                        objectName: "promptKnowledgeRow"
                        width: list.width
                        height: 56 * Theme.hUnit
                        text: itemRow.name
                        accessibleDescription: itemRow.detail
                        accessibleRole: itemRow.isFolder ? Accessible.Button : Accessible.CheckBox
                        checkable: !itemRow.isFolder
                        checked: itemRow.picked
                        // A file not ready to be read is dimmed and takes no tap.
                        enabled: itemRow.model.pickable
                        opacity: itemRow.enabled ? 1 : 0.5
                        onClicked: picker.tapRow(itemRow.index)
                        Rectangle {
                            anchors.fill: parent
                            color: itemRow.picked ? Theme.colors.gray100 : Theme.colors.white
                        }
                        AssetBuilder {
                            x: 20 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24 * Theme.wUnit
                            height: 24 * Theme.wUnit
                            path: itemRow.iconPath
                        }
                        Column {
                            x: 56 * Theme.wUnit
                            width: parent.width - 56 * Theme.wUnit - 48 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2 * Theme.hUnit
                            AppText {
                                width: parent.width
                                text: itemRow.name
                                textStyle: Theme.text14Medium
                                color: Theme.colors.gray900
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            AppText {
                                width: parent.width
                                text: itemRow.detail
                                textStyle: Theme.text12Regular
                                color: Theme.colors.gray500
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                        }
                        AssetBuilder {
                            visible: itemRow.isFolder || itemRow.picked
                            anchors.right: parent.right
                            anchors.rightMargin: 20 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18 * Theme.wUnit
                            height: 18 * Theme.wUnit
                            path: itemRow.isFolder ? "assets/app/svg/chevron_right_icon.svg" : "assets/app/svg/check_icon.svg"
                            color: itemRow.isFolder ? Theme.colors.gray400 : Theme.colors.blue600
                        }
                    }
                }
            }

            Rectangle { id: bottomLine; width: parent.width; height: 1; color: Theme.colors.gray200 }
            Item {
                width: parent.width
                height: 64 * Theme.hUnit
                AppButton {
                    objectName: "promptKnowledgeSelect"
                    anchors.right: parent.right
                    anchors.rightMargin: 20 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 120 * Theme.wUnit
                    height: 40 * Theme.hUnit
                    text: "Select"
                    enabled: picker.canSelect
                    onClicked: {
                        const chosen = picker.pickedItems();
                        root.close();
                        root.picked(chosen);
                    }
                }
            }
        }
    }
}

