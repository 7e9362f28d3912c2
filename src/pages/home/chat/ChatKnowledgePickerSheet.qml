pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// "Select files from Knowledge": the suggested files ("Recently") and the
// knowledge tree ("All locations") with its folders, searched 1 s after the
// last keystroke and paged as the list nears its end. A file is picked
// once it is ready to be read (the others are dimmed); a folder opens.
// Select hands the picked files over (`picked`, in the order of picking)
// and closes the sheet; Cancel, a tap outside or a drag down close it
// with nothing.
//
// For the context files ("Select context files", `forContext`) only files
// ready to be read are listed, each marked AI ready; the files chosen
// before (`initialFiles`) start picked, the picks stay across folders and
// tabs, and Select, offered once the picks differ, hands over the whole
// new set, which may be empty.
BottomSheet {
    id: root

    property bool allowMultiple: true
    property bool forContext: false
    // The context files chosen before (the composer's maps).
    property var initialFiles: []
    readonly property string title: root.forContext ? qsTrId("context_sheet_title")
                                                    : qsTrId("dialog_select_files_from_knowledge")
    readonly property KnowledgePickerState pickerState: picker
    property bool searching: false

    signal picked(var items)

    objectName: "knowledgePickerSheetPopup"
    accessibleName: root.title
    maximumHeightFraction: 0.85
    onAboutToShow: {
        root.searching = false;
        search.text = "";
        if (root.forContext)
            picker.openForContext(root.initialFiles);
        else
            picker.open(root.allowMultiple);
    }

    KnowledgePickerState {
        id: picker
    }

    Column {
        objectName: root.forContext ? "contextKnowledgeSheet" : "knowledgePickerSheet"
        width: parent ? parent.width : 0
        height: (root.parent ? root.parent.height : 844 * Theme.hUnit) * 0.85 - 24 * Theme.hUnit

        // The title row, or the search row while searching.
        Item {
            id: titleRow
            width: parent.width
            height: 48 * Theme.hUnit

            AppText {
                visible: !root.searching
                anchors.left: parent.left
                anchors.right: searchButton.left
                anchors.leftMargin: 20 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                textStyle: Theme.text16Medium
                color: Theme.colors.gray800
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Clickable {
                id: searchButton
                objectName: "knowledgePickerSearch"
                visible: !root.searching
                anchors.right: parent.right
                anchors.rightMargin: 8 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 44 * Theme.wUnit
                height: 44 * Theme.hUnit
                text: qsTrId("hint_search_files")
                onClicked: {
                    root.searching = true;
                    search.forceActiveFocus();
                }
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 20 * Theme.wUnit
                    height: 20 * Theme.wUnit
                    path: AppAssets.searchIcon.path
                    color: Theme.colors.gray500
                }
            }

            Rectangle {
                visible: root.searching
                anchors.fill: parent
                anchors.leftMargin: 16 * Theme.wUnit
                anchors.rightMargin: 16 * Theme.wUnit
                anchors.topMargin: 4 * Theme.hUnit
                anchors.bottomMargin: 4 * Theme.hUnit
                radius: 10 * Theme.wUnit
                color: Theme.colors.gray100
                border.color: Theme.colors.gray200
                border.width: 1

                Clickable {
                    id: searchBack
                    objectName: "knowledgePickerSearchBack"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36 * Theme.wUnit
                    height: 36 * Theme.hUnit
                    text: qsTrId("button_close")
                    onClicked: {
                        root.searching = false;
                        search.text = "";
                        picker.clearSearch();
                    }
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 18 * Theme.wUnit
                        height: 18 * Theme.wUnit
                        rotation: 180
                        path: AppAssets.arrowRightIcon.path
                        color: Theme.colors.gray600
                    }
                }
                TextField {
                    id: search
                    objectName: "knowledgePickerSearchField"
                    anchors.left: searchBack.right
                    anchors.right: clearButton.left
                    anchors.verticalCenter: parent.verticalCenter
                    placeholderText: qsTrId("hint_search_files")
                    placeholderTextColor: Theme.colors.gray400
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    color: Theme.colors.gray900
                    background: null
                    Accessible.name: qsTrId("hint_search_files")
                    onTextEdited: picker.setSearchText(search.text)
                }
                Clickable {
                    id: clearButton
                    objectName: "knowledgePickerSearchClear"
                    visible: search.text.length > 0
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: visible ? 36 * Theme.wUnit : 0
                    height: 36 * Theme.hUnit
                    text: qsTrId("button_close")
                    onClicked: {
                        search.text = "";
                        picker.clearSearch();
                    }
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 16 * Theme.wUnit
                        height: 16 * Theme.wUnit
                        path: AppAssets.closeIcon.path
                        color: Theme.colors.gray500
                    }
                }
            }
        }

        // The tabs at the top level, the open folder inside one.
        Item {
            width: parent.width
            height: 44 * Theme.hUnit

            Row {
                visible: !picker.inFolder
                anchors.fill: parent
                Repeater {
                    model: ["Recently", "All locations"]
                    delegate: Clickable {
                        id: tab
                        required property string modelData
                        required property int index
                        objectName: "knowledgePickerTab"
                        width: parent.width / 2
                        height: parent.height
                        text: tab.modelData
                        accessibleRole: Accessible.PageTab
                        checkable: true
                        checked: picker.tab === tab.index
                        onClicked: picker.selectTab(tab.index)
                        AppText {
                            anchors.centerIn: parent
                            text: tab.modelData
                            textStyle: Theme.text14Medium
                            color: tab.checked ? Theme.colors.gray800 : Theme.colors.gray400
                        }
                        Rectangle {
                            visible: tab.checked
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 2 * Theme.hUnit
                            color: Theme.colors.gray800
                        }
                    }
                }
            }

            Clickable {
                objectName: "knowledgePickerFolderBack"
                visible: picker.inFolder
                anchors.fill: parent
                text: picker.folderName
                onClicked: picker.back()
                Row {
                    x: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6 * Theme.wUnit
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18 * Theme.wUnit
                        height: 18 * Theme.wUnit
                        rotation: 180
                        path: AppAssets.arrowRightIcon.path
                        color: Theme.colors.gray600
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, root.width - 60 * Theme.wUnit)
                        text: picker.folderName
                        textStyle: Theme.text16Medium
                        color: Theme.colors.gray800
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }

        Item {
            width: parent.width
            height: parent.height - titleRow.height - 44 * Theme.hUnit - 1 - buttons.height

            Column {
                objectName: "knowledgePickerLoading"
                visible: picker.isLoading
                width: parent.width
                Repeater {
                    model: 6
                    delegate: Item {
                        width: parent.width
                        height: 70 * Theme.hUnit
                        BaseShimmerLoading {
                            x: 24 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 48 * Theme.wUnit
                            height: 36 * Theme.hUnit
                            radius: 8 * Theme.wUnit
                        }
                    }
                }
            }

            AppText {
                objectName: "knowledgePickerEmpty"
                visible: !picker.isLoading && rows.count === 0
                anchors.centerIn: parent
                text: qsTrId("label_nothing_available")
                textStyle: Theme.text14Regular
                color: Theme.colors.gray400
            }

            ListView {
                id: rows
                objectName: "knowledgePickerRows"
                anchors.fill: parent
                visible: !picker.isLoading
                clip: true
                model: picker.rows
                onContentYChanged: picker.scrolled(rows.contentY - rows.originY, Math.max(0, rows.contentHeight - rows.height))
                delegate: Clickable {
                    id: row
                    required property int index
                    required property string name
                    required property bool isFolder
                    required property string iconPath
                    required property int iconSize
                    required property string detail
                    required property bool selected
                    required property bool pickable
                    required property string aiStatus
                    objectName: "knowledgePickerRow"
                    width: rows.width
                    height: 70 * Theme.hUnit
                    text: row.name
                    accessibleDescription: row.detail
                    checkable: !row.isFolder
                    checked: row.selected
                    enabled: row.pickable
                    opacity: row.pickable ? 1 : 0.5
                    onClicked: picker.tapRow(row.index)

                    Rectangle {
                        anchors.fill: parent
                        color: row.selected ? Theme.colors.gray100 : Theme.colors.white
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.colors.gray200
                    }
                    AssetBuilder {
                        id: rowIcon
                        x: 24 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: row.iconSize * Theme.wUnit
                        height: row.iconSize * Theme.wUnit
                        path: row.iconPath
                    }
                    Column {
                        anchors.left: rowIcon.right
                        anchors.right: badge.left
                        anchors.leftMargin: 12 * Theme.wUnit
                        anchors.rightMargin: 6 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2 * Theme.hUnit
                        AppText {
                            width: parent.width
                            text: row.name
                            textStyle: Theme.text14Medium
                            color: Theme.colors.gray800
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        AppText {
                            width: parent.width
                            text: row.detail
                            textStyle: Theme.text12Regular
                            color: Theme.colors.gray400
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                    Rectangle {
                        id: badge
                        objectName: "knowledgePickerBadge"
                        visible: row.aiStatus !== ""
                        anchors.right: trailing.left
                        anchors.rightMargin: 6 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: visible ? badgeText.implicitWidth + 12 * Theme.wUnit : 0
                        height: badgeText.implicitHeight + 4 * Theme.hUnit
                        radius: 4 * Theme.wUnit
                        color: row.aiStatus === "ready" ? Theme.colors.green50
                             : row.aiStatus === "failed" ? Theme.colors.red50 : Theme.colors.gray200
                        AppText {
                            id: badgeText
                            anchors.centerIn: parent
                            text: row.aiStatus === "ready" ? qsTrId("status_ai_ready")
                                : row.aiStatus === "failed" ? qsTrId("status_chunk_failed") : qsTrId("status_chunking")
                            textStyle: Theme.text12Medium
                            color: row.aiStatus === "ready" ? Theme.colors.green600
                                 : row.aiStatus === "failed" ? Theme.colors.red500 : Theme.colors.gray500
                        }
                    }
                    AssetBuilder {
                        id: trailing
                        anchors.right: parent.right
                        anchors.rightMargin: 20 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18 * Theme.wUnit
                        height: 18 * Theme.wUnit
                        visible: row.isFolder || row.selected
                        path: row.isFolder ? AppAssets.arrowRightIcon.path : AppAssets.checkIcon.path
                        color: row.isFolder ? Theme.colors.gray400 : Theme.colors.gray800
                    }
                }
            }
        }

        SheetButtons {
            id: buttons
            x: 16 * Theme.wUnit
            width: parent.width - 32 * Theme.wUnit
            cancelText: qsTrId("action_cancel")
            actionText: root.forContext ? qsTrId("label_select") : "Select"
            actionName: "knowledgePickerSelect"
            actionEnabled: picker.canSelect
            onCancelled: root.close()
            onAction: {
                root.picked(picker.pickedItems());
                root.close();
            }
        }
    }
}
