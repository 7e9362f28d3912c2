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

    // Where the keyboard was as a panel opened: it goes back there as the
    // panel closes (a hidden panel keeps it otherwise).
    property Item panelOpener: null
    function panelShown(panel: Item) {
        if (panel.visible) {
            root.panelOpener = root.Window.activeFocusItem;
            FocusTools.focusInto(panel);
        } else if (FocusTools.holds(panel, root.Window.activeFocusItem)) {
            FocusTools.handBack(root.panelOpener);
            root.panelOpener = null;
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
        // An open panel takes the keyboard on its chosen row (else its
        // first); Escape closes it, and its button has the keyboard again.
        Keys.onEscapePressed: pageState.closeDropdowns()

        MouseArea {
            objectName: "auditLogDropdownSurface"
            anchors.fill: parent
            Accessible.ignored: true
            onClicked: pageState.closeDropdowns()
        }

        AuditLogFilterDropdown {
            id: filterPanel
            objectName: "auditLogFilterPanel"
            visible: pageState.filterOpen
            width: 660
            readonly property point at: pageState.filterOpen ? activity.filterButton.mapToItem(layer, 0, 0) : Qt.point(0, 0)
            x: pageState.filterPanelX(layer.width, at.x, activity.filterButton.width)
            y: pageState.panelY(layer.height, at.y, activity.filterButton.height, height)
            pageState: pageState
            onVisibleChanged: root.panelShown(filterPanel)
        }

        AuditLogDateDropdown {
            id: datePanel
            objectName: "auditLogDatePanel"
            visible: pageState.dateOpen
            width: 180
            readonly property point at: pageState.dateOpen ? activity.dateButton.mapToItem(layer, 0, 0) : Qt.point(0, 0)
            x: pageState.datePanelX(layer.width, at.x, activity.dateButton.width)
            y: pageState.panelY(layer.height, at.y, activity.dateButton.height, height)
            pageState: pageState
            onVisibleChanged: root.panelShown(datePanel)
        }
    }

    AuditLogCustomDateRangeDialog {
        id: rangeDialog
        pageState: pageState
    }
}
