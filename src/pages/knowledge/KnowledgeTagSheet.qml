pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The manage-tags sheet: "Manage Tags" with the subject, the tags carried
// (a cross takes one off), a search over the workspace's tags with the add
// control beside it, and the tags that can still be put on (a tap puts one
// on). Every change is sent at once; while one runs the tags are dimmed and
// do nothing. The add control slides in the page that creates a tag by its
// name; back from it the list is asked for again. `finished` tells whether
// anything changed when the sheet goes.
BottomSheet {
    id: root

    signal finished(bool changed)

    // Every opening starts afresh: no search, nothing changed yet.
    function edit(itemIds: list<string>, tags: var, subtitle: string, bulk: bool) {
        search.text = "";
        tagState.begin(itemIds, tags, subtitle, bulk);
        root.open();
    }

    objectName: "knowledgeTagSheet"
    accessibleName: qsTrId("btn_manage_tags")
    maximumHeightFraction: 0.9
    onClosed: root.finished(tagState.changed)

    ManageTagsState {
        id: tagState
    }

    // The two pages side by side; the sheet shows one, sliding between them.
    Item {
        id: pages
        width: root.availableWidth
        implicitHeight: tagState.createShown ? createPage.height : managePage.implicitHeight
        clip: true

        Item {
            id: strip
            width: 2 * pages.width
            height: pages.height
            x: tagState.createShown ? -pages.width : 0
            Behavior on x {
                NumberAnimation {
                    duration: 300
                    easing.type: Easing.InOutQuad
                }
            }

            Column {
                id: managePage
                width: pages.width
                spacing: 12 * Theme.hUnit
                enabled: !tagState.createShown

                Item {
                    width: parent.width
                    height: 44 * Theme.hUnit
                    Rectangle {
                        id: badge
                        x: 20 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 36 * Theme.wUnit
                        height: 36 * Theme.wUnit
                        radius: 8 * Theme.wUnit
                        color: Theme.colors.blue50
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 18 * Theme.wUnit
                            height: 18 * Theme.wUnit
                            path: AppAssets.tagTitleIcon.path
                        }
                    }
                    Column {
                        anchors.left: badge.right
                        anchors.leftMargin: 12 * Theme.wUnit
                        anchors.right: closeButton.left
                        anchors.rightMargin: 8 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            width: parent.width
                            text: qsTrId("btn_manage_tags")
                            color: Theme.colors.gray800
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                            font.weight: Font.DemiBold
                        }
                        Text {
                            objectName: "knowledgeTagSheetSubtitle"
                            width: parent.width
                            text: tagState.subtitle
                            elide: Text.ElideRight
                            color: Theme.colors.gray500
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSizes.px13 * Theme.spUnit
                        }
                    }
                    Clickable {
                        id: closeButton
                        objectName: "knowledgeTagSheetClose"
                        anchors.right: parent.right
                        anchors.rightMargin: 16 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32 * Theme.wUnit
                        height: 32 * Theme.hUnit
                        text: qsTrId("button_close")
                        onClicked: root.close()
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 18 * Theme.wUnit
                            height: 18 * Theme.wUnit
                            path: AppAssets.closeIcon.path
                            color: Theme.colors.gray800
                        }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.colors.gray200
                }

                Text {
                    objectName: "knowledgeTagSheetCurrentTitle"
                    x: 20 * Theme.wUnit
                    text: tagState.currentTitle
                    color: Theme.colors.gray800
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    font.weight: Font.Medium
                }
                Text {
                    x: 20 * Theme.wUnit
                    visible: !tagState.hasCurrent
                    text: qsTrId("no_tags_assigned")
                    color: Theme.colors.gray500
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizes.px13 * Theme.spUnit
                }
                Flickable {
                    x: 20 * Theme.wUnit
                    width: parent.width - 40 * Theme.wUnit
                    visible: tagState.hasCurrent
                    height: Math.min(chips.implicitHeight, 110 * Theme.hUnit)
                    contentHeight: chips.implicitHeight
                    clip: true
                    Flow {
                        id: chips
                        width: parent.width
                        spacing: 8 * Theme.wUnit
                        Repeater {
                            model: tagState.currentTags
                            delegate: Item {
                                id: chip
                                required property string key
                                required property string label
                                required property string color
                                objectName: "knowledgeTagChip_" + chip.key
                                width: chipRow.implicitWidth + 20 * Theme.wUnit
                                height: 30 * Theme.hUnit
                                opacity: tagState.busy ? 0.5 : 1
                                Rectangle {
                                    anchors.fill: parent
                                    radius: height / 2
                                    color: Theme.colors.gray100
                                }
                                Row {
                                    id: chipRow
                                    anchors.centerIn: parent
                                    spacing: 6 * Theme.wUnit
                                    Rectangle {
                                        anchors.verticalCenter: parent.verticalCenter
                                        visible: chip.color.length > 0
                                        width: 8 * Theme.wUnit
                                        height: 8 * Theme.wUnit
                                        radius: width / 2
                                        color: chip.color.length > 0 ? chip.color : Theme.colors.transparent
                                    }
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: chip.label
                                        elide: Text.ElideRight
                                        color: Theme.colors.gray800
                                        font.family: Theme.fontFamily
                                        font.pixelSize: Theme.fontSizes.px13 * Theme.spUnit
                                    }
                                    Clickable {
                                        objectName: "knowledgeTagRemove_" + chip.key
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 18 * Theme.wUnit
                                        height: 18 * Theme.wUnit
                                        text: qsTrId("button_close") + " " + chip.label
                                        enabled: !tagState.busy
                                        onClicked: tagState.detach(chip.key)
                                        AssetBuilder {
                                            anchors.centerIn: parent
                                            width: 12 * Theme.wUnit
                                            height: 12 * Theme.wUnit
                                            path: AppAssets.closeIcon.path
                                            color: Theme.colors.gray500
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                Text {
                    x: 20 * Theme.wUnit
                    text: qsTrId("task_add_tags")
                    color: Theme.colors.gray800
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    font.weight: Font.Medium
                }
                // The search and beside it the add control.
                Item {
                    width: parent.width
                    height: Theme.touchHeight(40 * Theme.hUnit)
                    Rectangle {
                        id: searchBox
                        objectName: "knowledgeTagSearchBox"
                        x: 20 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 40 * Theme.wUnit - addControl.width - 8 * Theme.wUnit
                        height: 40 * Theme.hUnit
                        radius: 8 * Theme.wUnit
                        border.width: 1
                        border.color: search.activeFocus ? Theme.colors.gray800 : Theme.colors.gray200
                        AssetBuilder {
                            id: searchIcon
                            x: 12 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16 * Theme.wUnit
                            height: 16 * Theme.wUnit
                            path: AppAssets.searchIcon.path
                            color: Theme.colors.gray500
                        }
                        TextField {
                            id: search
                            objectName: "knowledgeTagSearch"
                            anchors.left: searchIcon.right
                            anchors.right: parent.right
                            anchors.leftMargin: 4 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            background: null
                            placeholderText: qsTrId("hint_search_tags")
                            placeholderTextColor: Theme.colors.gray400
                            Accessible.name: qsTrId("hint_search_tags")
                            color: Theme.colors.gray800
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                            onTextEdited: tagState.setSearchText(search.text)
                        }
                    }
                    Clickable {
                        id: addControl
                        objectName: "knowledgeTagCreate"
                        anchors.right: parent.right
                        anchors.rightMargin: 20 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.touchHeight(40 * Theme.hUnit)
                        height: Theme.touchHeight(40 * Theme.hUnit)
                        text: qsTrId("create_new_tag_title")
                        focusRingRadius: 8 * Theme.wUnit
                        onClicked: {
                            search.focus = false;
                            tagState.showCreate();
                            nameField.forceActiveFocus();
                        }
                        Rectangle {
                            anchors.centerIn: parent
                            width: 40 * Theme.hUnit
                            height: 40 * Theme.hUnit
                            radius: 8 * Theme.wUnit
                            color: Theme.colors.white
                            border.width: 1
                            border.color: Theme.colors.gray200
                        }
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 18 * Theme.wUnit
                            height: 18 * Theme.wUnit
                            path: AppAssets.plusIcon.path
                            color: Theme.colors.gray800
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: Math.min(Math.max(available.contentHeight, 44 * Theme.hUnit), 240 * Theme.hUnit)
                    LoadMoreIndicator {
                        anchors.centerIn: parent
                        visible: tagState.listLoading
                    }
                    Text {
                        objectName: "knowledgeTagEmpty"
                        anchors.centerIn: parent
                        visible: tagState.emptyText.length > 0
                        text: tagState.emptyText
                        color: Theme.colors.gray500
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSizes.px13 * Theme.spUnit
                    }
                    ListView {
                        id: available
                        objectName: "knowledgeTagAvailableList"
                        anchors.fill: parent
                        visible: !tagState.listLoading
                        clip: true
                        model: tagState.availableTags
                        delegate: Clickable {
                            id: entry
                            required property string key
                            required property string label
                            required property string color
                            objectName: "knowledgeTagAvailable_" + entry.key
                            width: ListView.view.width
                            height: 44 * Theme.hUnit
                            text: entry.label
                            enabled: !tagState.busy
                            opacity: tagState.busy ? 0.5 : 1
                            onClicked: tagState.attach(entry.key)
                            Row {
                                x: 20 * Theme.wUnit
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 10 * Theme.wUnit
                                AssetBuilder {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 16 * Theme.wUnit
                                    height: 16 * Theme.wUnit
                                    path: AppAssets.tagTitleIcon.path
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: entry.label
                                    elide: Text.ElideRight
                                    color: Theme.colors.gray800
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                                }
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 6 * Theme.wUnit
                                    height: 6 * Theme.wUnit
                                    radius: width / 2
                                    color: entry.color.length > 0 ? entry.color : Theme.colors.gray400
                                }
                            }
                        }
                    }
                }
            }

            // The create page: a new tag's name (blanks around it are not sent),
            // then Cancel or "Create Tag".
            Item {
                id: createPage
                x: pages.width
                width: pages.width
                height: 300 * Theme.hUnit
                enabled: tagState.createShown

                Connections {
                    target: tagState
                    function onNewNameCleared() {
                        nameField.text = "";
                    }
                }

                Column {
                    width: parent.width
                    spacing: 12 * Theme.hUnit

                    Item {
                        width: parent.width
                        height: 44 * Theme.hUnit
                        Clickable {
                            id: createBack
                            objectName: "knowledgeTagCreateBack"
                            x: 8 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            width: Theme.touchHeight(40 * Theme.hUnit)
                            height: Theme.touchHeight(40 * Theme.hUnit)
                            text: qsTrId("label_back")
                            onClicked: tagState.backToManage()
                            AssetBuilder {
                                anchors.centerIn: parent
                                width: 18 * Theme.wUnit
                                height: 18 * Theme.wUnit
                                path: AppAssets.backIcon.path
                                color: Theme.colors.gray800
                            }
                        }
                        HandheldText {
                            objectName: "knowledgeTagCreateTitle"
                            anchors.left: createBack.right
                            anchors.leftMargin: 4 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("create_new_tag_title")
                            color: Theme.colors.gray800
                            textStyle: Theme.text16SemiBold
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                    }
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Theme.colors.gray200
                    }
                    HandheldText {
                        x: 20 * Theme.wUnit
                        text: qsTrId("label_tag_name")
                        color: Theme.colors.gray800
                        textStyle: Theme.text14Medium
                    }
                    Rectangle {
                        objectName: "knowledgeTagNameBox"
                        x: 20 * Theme.wUnit
                        width: parent.width - 40 * Theme.wUnit
                        height: 44 * Theme.hUnit
                        radius: 8 * Theme.wUnit
                        border.width: tagState.nameInvalid ? 1.5 * Theme.wUnit : 1
                        border.color: tagState.nameInvalid ? Theme.colors.red600
                                                           : (nameField.activeFocus ? Theme.colors.gray800 : Theme.colors.gray200)
                        Behavior on border.color {
                            ColorAnimation {
                                duration: 300
                            }
                        }
                        TextField {
                            id: nameField
                            objectName: "knowledgeTagNameField"
                            anchors.fill: parent
                            anchors.leftMargin: 12 * Theme.wUnit
                            anchors.rightMargin: 12 * Theme.wUnit
                            background: null
                            maximumLength: 100
                            enabled: !tagState.creating
                            placeholderText: qsTrId("hint_enter_tag_name")
                            placeholderTextColor: Theme.colors.gray400
                            Accessible.name: qsTrId("label_tag_name")
                            color: Theme.colors.gray800
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                            onTextChanged: tagState.setNewName(nameField.text)
                            onAccepted: tagState.createTag()
                        }
                    }
                    SheetButtons {
                        x: 20 * Theme.wUnit
                        width: parent.width - 40 * Theme.wUnit
                        cancelText: qsTrId("btn_cancel")
                        actionText: qsTrId("btn_create_tag")
                        actionName: "knowledgeTagCreateConfirm"
                        actionEnabled: tagState.canCreate
                        working: tagState.creating
                        onCancelled: tagState.backToManage()
                        onAction: tagState.createTag()
                    }
                }
            }
        }
    }
}
