pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A read-only cell grid of one sheet with frozen column letters and row
// numbers, and the sheet tabs under it when the workbook has several.
Item {
    id: root
    objectName: "sheetWorkbookView"

    required property SheetWorkbookModel workbook
    // The file's name: what a screen reader calls the cells.
    property string fileName

    AppText {
        anchors.centerIn: parent
        visible: !root.workbook.hasSheet
        text: "No sheets in this workbook."
        textStyle: Theme.text14Regular
        color: Theme.colors.gray500
    }

    Item {
        id: gridArea
        visible: root.workbook.hasSheet
        anchors.top: parent.top
        anchors.bottom: tabs.visible ? tabs.top : parent.bottom
        width: parent.width

        SheetGridItem {
            id: grid
            objectName: "sheetGrid"
            anchors.fill: parent
            workbook: root.workbook
            contentX: flick.contentX
            contentY: flick.contentY
            // One stop of Tab; its arrows, pages, Home and End scroll the cells.
            activeFocusOnTab: true
            Keys.onPressed: event => event.accepted = FocusTools.scrollByKey(flick, event.key, event.modifiers)
            Accessible.role: Accessible.Document
            Accessible.name: root.fileName
            Accessible.description: root.workbook.sheetNames[root.workbook.selected] ?? ""
        }

        // Scrolls the cells; the grid item paints what is in view.
        Flickable {
            id: flick
            objectName: "sheetGridFlick"
            x: 48
            y: 24
            width: parent.width - 48
            height: parent.height - 24
            contentWidth: root.workbook.totalWidth
            contentHeight: root.workbook.totalHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar { objectName: "sheetGridVScroll"; policy: ScrollBar.AsNeeded }
            ScrollBar.horizontal: ScrollBar { objectName: "sheetGridHScroll"; policy: ScrollBar.AsNeeded }

            Connections {
                target: root.workbook
                function onSelectedChanged() {
                    flick.contentX = 0;
                    flick.contentY = 0;
                }
            }
        }
    }

    DocumentFocusFrame {
        target: grid
        anchors.fill: gridArea
    }

    Rectangle {
        id: tabs
        objectName: "sheetTabBar"
        visible: root.workbook.showTabs
        anchors.bottom: parent.bottom
        width: parent.width
        height: 36
        color: Theme.colors.gray50
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
        ListView {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            anchors.topMargin: 4
            anchors.bottomMargin: 4
            orientation: ListView.Horizontal
            spacing: 4
            clip: true
            model: root.workbook.sheetNames
            delegate: Rectangle {
                id: tab
                required property int index
                required property string modelData
                readonly property bool selected: tab.index === root.workbook.selected
                objectName: "sheetTab_" + tab.index
                height: 28
                width: tabLabel.implicitWidth + 28
                radius: 6
                color: tab.selected ? Theme.colors.white : Theme.colors.transparent
                border.width: tab.selected ? 1 : 0
                border.color: Theme.colors.gray200
                AppText {
                    id: tabLabel
                    anchors.centerIn: parent
                    text: tab.modelData
                    textStyle: tab.selected ? Theme.text12SemiBold : Theme.text12Regular
                    color: tab.selected ? Theme.colors.gray900 : Theme.colors.gray500
                }
                Clickable {
                    anchors.fill: parent
                    text: tab.modelData
                    accessibleRole: Accessible.PageTab
                    selected: tab.selected
                    cursorShape: Qt.PointingHandCursor
                    focusRingRadius: tab.radius
                    onClicked: root.workbook.select(tab.index)
                }
            }
        }
    }
}
