pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The audit-log page of the desktop settings: the overview of recorded
// actions per resource type and the activity log with its filters, search
// and pages. The panels of the filter and date buttons open in a layer
// over the window; the custom range opens in a dialog.
Item {
    id: root
    objectName: "desktopAuditLogContent"

    DesktopAuditLogContentState {
        id: pageState
        objectName: "desktopAuditLogContentState"
        onCustomRangeRequested: rangeDialog.openWith(pageState.rangeStart, pageState.rangeEnd)
    }

    Flickable {
        id: scroller
        objectName: "auditLogScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: 40
            y: 24
            width: scroller.width - 80
            spacing: 32

            AuditLogOverviewSection {
                width: parent.width
                pageState: pageState
            }
            AuditLogActivitySection {
                id: activity
                width: parent.width
                pageState: pageState
            }
        }
    }

    // The open panel's layer: a surface over the whole window that closes
    // the panel when tapped, and the panel under its button (over it when
    // the window ends below the button).
    Item {
        id: layer
        objectName: "auditLogDropdownLayer"
        parent: root.Window.contentItem
        anchors.fill: parent
        z: 1000
        visible: pageState.filterOpen || pageState.dateOpen

        MouseArea {
            objectName: "auditLogDropdownSurface"
            anchors.fill: parent
            onClicked: pageState.closeDropdowns()
        }

        AuditLogFilterDropdown {
            objectName: "auditLogFilterPanel"
            visible: pageState.filterOpen
            width: 660
            readonly property point at: pageState.filterOpen ? activity.filterButton.mapToItem(layer, 0, 0) : Qt.point(0, 0)
            x: pageState.filterPanelX(layer.width, at.x, activity.filterButton.width)
            y: pageState.panelY(layer.height, at.y, activity.filterButton.height, height)
            pageState: pageState
        }

        AuditLogDateDropdown {
            objectName: "auditLogDatePanel"
            visible: pageState.dateOpen
            width: 180
            readonly property point at: pageState.dateOpen ? activity.dateButton.mapToItem(layer, 0, 0) : Qt.point(0, 0)
            x: pageState.datePanelX(layer.width, at.x, activity.dateButton.width)
            y: pageState.panelY(layer.height, at.y, activity.dateButton.height, height)
            pageState: pageState
        }
    }

    AuditLogCustomDateRangeDialog {
        id: rangeDialog
        pageState: pageState
    }
}
