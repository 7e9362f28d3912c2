pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The search box of the drive's header with its quick results under it.
Rectangle {
    id: root
    objectName: "desktopKnowledgeSearchBar"

    required property string text
    required property string parentFolderId

    signal textEdited(string text)
    signal queryEmptied()
    signal submitted()
    signal resultChosen(var item)

    height: 36
    radius: 8
    color: Theme.colors.white
    border.width: 1
    border.color: barState.isDropdownOpen ? Theme.colors.blue500 : Theme.colors.gray200

    // The quick results never lie over a dialog.
    DialogWatch {
        id: dialogs
        overlay: root.Overlay.overlay
        hostDialogs: DialogHost.count
    }

    DesktopSearchBarState {
        id: barState
        objectName: "desktopSearchBarState"
        parentFolderId: root.parentFolderId
        dialogShown: dialogs.dialogShown
        onQueryEmptied: root.queryEmptied()
        onSubmitted: root.submitted()
        onResultChosen: item => root.resultChosen(item)
        onReleaseFocus: field.focus = false
        onClearText: field.clear()
    }

    Connections {
        target: barState
        function onStateChanged() {
            if (barState.isDropdownOpen)
                dropdown.open();
            else
                dropdown.close();
        }
    }

    AssetBuilder {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        path: AppAssets.searchIcon.path
    }

    TextField {
        id: field
        objectName: "desktopKnowledgeSearchField"
        x: 34
        width: parent.width - 34 - (clearButton.visible ? 32 : 8)
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        placeholderText: "Search"
        Accessible.name: qsTrId("a11y_search")
        font: Theme.text14Regular.font
        background: null
        selectByMouse: true
        onTextEdited: root.textEdited(field.text)
        onTextChanged: barState.onTextChanged(field.text, field.activeFocus)
        onActiveFocusChanged: barState.onFocusChanged(field.activeFocus, field.text, field.focusReason)
        onAccepted: barState.seeAll(field.text)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_A && (event.modifiers & (Qt.ControlModifier | Qt.MetaModifier))) {
                field.selectAll();
                event.accepted = true;
            }
        }
    }

    Item {
        id: clearButton
        objectName: "desktopKnowledgeSearchClear"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        visible: field.text !== ""
        AssetBuilder {
            anchors.centerIn: parent
            width: 14
            height: 14
            path: AppAssets.closeIcon.path
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        TapHandler {
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: barState.clear()
        }
    }

    Popup {
        id: dropdown
        objectName: "desktopSearchDropdown"
        y: 40
        width: root.width > 0 ? root.width : 320
        height: Math.min(400, results.implicitHeight + 16)
        padding: 8
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        onClosed: barState.dismiss()
        background: Rectangle {
            radius: 10
            color: Theme.colors.white
            border.color: Theme.colors.gray200
        }

        Flickable {
            anchors.fill: parent
            clip: true
            contentHeight: results.implicitHeight
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: results
                width: parent.width

                LoadingIndicator {
                    objectName: "desktopSearchDropdownSpinner"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: barState.showsSpinner
                    size: 20
                }
                AppText {
                    objectName: "desktopSearchDropdownEmpty"
                    visible: barState.showsNoResults
                    padding: 8
                    text: "No search results found"
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray500
                }
                AppText {
                    visible: barState.results.length > 0
                    leftPadding: 8
                    topPadding: 4
                    bottomPadding: 4
                    text: "Files"
                    textStyle: Theme.text12Medium
                    color: Theme.colors.gray500
                }
                Repeater {
                    model: barState.results
                    delegate: Rectangle {
                        id: resultRow
                        required property var modelData
                        required property int index
                        objectName: "desktopSearchDropdownResult"
                        property string title: resultRow.modelData.title
                        width: results.width
                        height: 48
                        radius: 6
                        color: resultHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                        AssetBuilder {
                            id: resultIcon
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            width: 22
                            height: 22
                            path: resultRow.modelData.icon
                        }
                        Column {
                            anchors.left: resultIcon.right
                            anchors.leftMargin: 10
                            anchors.right: resultChip.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            AppText {
                                width: parent.width
                                text: resultRow.modelData.title
                                textStyle: Theme.text14Medium
                                color: Theme.colors.gray900
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            AppText {
                                width: parent.width
                                text: resultRow.modelData.subtitle
                                textStyle: Theme.text12Regular
                                color: Theme.colors.gray500
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                        }
                        Rectangle {
                            id: resultChip
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            visible: resultRow.modelData.statusChip.visible
                            width: visible ? chipText.implicitWidth + 12 : 0
                            height: 20
                            radius: 4
                            color: resultRow.modelData.statusChip.background
                            AppText {
                                id: chipText
                                anchors.centerIn: parent
                                text: resultRow.modelData.statusChip.text
                                textStyle: Theme.text12Medium
                                color: resultRow.modelData.statusChip.textColor
                            }
                        }
                        HoverHandler { id: resultHover; cursorShape: Qt.PointingHandCursor }
                        TapHandler {
                            gesturePolicy: TapHandler.ReleaseWithinBounds
                            onTapped: barState.select(resultRow.index)
                        }
                    }
                }
                Rectangle {
                    visible: barState.results.length > 0
                    width: parent.width
                    height: 1
                    color: Theme.colors.gray100
                }
                Rectangle {
                    objectName: "desktopSearchSeeAll"
                    visible: barState.results.length > 0
                    width: parent.width
                    height: 40
                    radius: 6
                    color: seeAllHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                    Row {
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            path: AppAssets.searchIcon.path
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "See all results"
                            textStyle: Theme.text14Medium
                            color: Theme.colors.gray800
                        }
                    }
                    HoverHandler { id: seeAllHover; cursorShape: Qt.PointingHandCursor }
                    TapHandler {
                        gesturePolicy: TapHandler.ReleaseWithinBounds
                        onTapped: barState.seeAll(field.text)
                    }
                }
            }
        }
    }
}
