pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A one-month calendar for choosing a range of past days. It marks the
// range its owner passes in, greys out the days after today and reports
// every tapped day (`dayTapped`, local midnight); the owner decides the
// range (DesktopListControls.rangeAfterTap is the usual rule) and passes it
// back. The arrows move the month shown; the next one stops at the
// current month. The calendar keeps the height of six weeks for every
// month, so a dialog around it stays where it is while the months turn.
Column {
    id: root

    property var start
    property var end
    property var initialMonth
    // The first day of the month shown; set once, then moved by the arrows.
    property date displayMonth: DesktopListControls.firstMonth(root.initialMonth, root.start)

    readonly property int dayHeight: 34

    signal dayTapped(date day)

    spacing: 8
    width: 280

    Component.onCompleted: root.displayMonth = DesktopListControls.firstMonth(root.initialMonth, root.start)

    Item {
        width: parent.width
        height: 28
        DesktopPaginationButton {
            objectName: "previousMonth"
            label: qsTrId("a11y_previous_month")
            size: 28
            glyph: "‹"
            onTapped: root.displayMonth = DesktopListControls.shiftMonth(root.displayMonth, -1)
        }
        Text {
            objectName: "monthTitle"
            anchors.centerIn: parent
            text: DesktopListControls.monthTitle(root.displayMonth)
            font.pixelSize: Theme.fontSizes.px14
            font.weight: Font.DemiBold
            color: Theme.colors.gray850
        }
        DesktopPaginationButton {
            objectName: "nextMonth"
            label: qsTrId("a11y_next_month")
            anchors.right: parent.right
            size: 28
            glyph: "›"
            enabled: DesktopListControls.canGoForward(root.displayMonth)
            onTapped: root.displayMonth = DesktopListControls.shiftMonth(root.displayMonth, 1)
        }
    }

    Row {
        Repeater {
            model: DesktopListControls.weekdayNames()
            delegate: Text {
                required property string modelData
                width: root.width / 7
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                font.pixelSize: Theme.fontSizes.px12
                font.weight: Font.Medium
                color: Theme.colors.gray400
            }
        }
    }

    Grid {
        id: grid
        objectName: "calendarGrid"
        columns: 7
        rowSpacing: 2
        height: 6 * root.dayHeight + 5 * grid.rowSpacing
        Repeater {
            model: DesktopListControls.calendarCells(root.displayMonth, root.start, root.end)
            delegate: Rectangle {
                id: cell
                required property var modelData
                objectName: cell.modelData.day > 0 ? "day" + cell.modelData.day : "emptyDay"
                width: root.width / 7
                height: root.dayHeight
                radius: 8
                color: cell.modelData.isEdge ? Theme.colors.gray800 : (cell.modelData.isInside ? Theme.colors.gray800Alpha8 : Theme.colors.transparent)
                Text {
                    visible: cell.modelData.day > 0
                    anchors.centerIn: parent
                    text: cell.modelData.day
                    font.pixelSize: Theme.fontSizes.px14
                    font.weight: cell.modelData.isEdge ? Font.DemiBold : Font.Normal
                    color: cell.modelData.isEdge ? Theme.colors.white
                        : (cell.modelData.isFuture ? Theme.colors.gray300 : (cell.modelData.isInside ? Theme.colors.gray850 : Theme.colors.gray700))
                }
                TapHandler {
                    enabled: cell.modelData.day > 0 && !cell.modelData.isFuture
                    onTapped: root.dayTapped(cell.modelData.date)
                }
            }
        }
    }
}
