pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The custom range dialog: From and To chips over a month calendar; Apply
// hands the days to the page, Cancel or a tap beside the card closes it
// with nothing.
Popup {
    id: root
    property string accessibleName: qsTrId("audit_log_date_picker_label_custom_range")
    objectName: "auditLogRangeDialog"

    required property DesktopAuditLogContentState pageState
    property var startDate
    property var endDate

    function openWith(start, end) {
        root.startDate = start;
        root.endDate = end;
        root.open();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 360
    modal: true
    dim: true
    padding: 0
    margins: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle { color: Theme.colors.blackAlpha16 }

    background: Rectangle {
        objectName: "auditLogRangeDialogCard"
        radius: 16
        color: Theme.colors.white
        border.color: Theme.colors.gray200
    }

    component DateChip: Rectangle {
        id: chip
        property string label
        property string value
        property bool active: false
        height: chipColumn.implicitHeight + 16
        radius: 8
        color: Theme.colors.gray50
        border.color: chip.active ? Theme.colors.gray800 : Theme.colors.gray200
        Column {
            id: chipColumn
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                text: chip.label
                textStyle: Theme.text12Regular
                color: Theme.colors.gray400
            }
            AppText {
                objectName: chip.objectName + "Value"
                text: chip.value
                textStyle: Theme.text14Medium
                color: Theme.colors.gray900
            }
        }
    }

    Column {
        width: 360

        Item {
            width: parent.width
            height: fromChip.height + 20 + 16
            readonly property bool chipsActive: root.startDate !== undefined && root.endDate === undefined
            DateChip {
                id: fromChip
                objectName: "rangeFromChip"
                x: 20
                y: 20
                width: (parent.width - 40 - 32) / 2
                label: qsTrId("audit_log_date_picker_label_from")
                value: root.pageState.chipText(root.startDate)
                active: parent.chipsActive
            }
            Rectangle {
                x: fromChip.x + fromChip.width + 8
                anchors.verticalCenter: fromChip.verticalCenter
                width: 16
                height: 1
                color: Theme.colors.gray400
            }
            DateChip {
                objectName: "rangeToChip"
                x: fromChip.x + fromChip.width + 32
                y: 20
                width: fromChip.width
                label: qsTrId("audit_log_date_picker_label_to")
                value: root.pageState.chipText(root.endDate)
                active: parent.chipsActive
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.colors.gray200 }
        }

        Item {
            width: parent.width
            height: calendar.height + 12 + 16
            DesktopDateRangePicker {
                id: calendar
                objectName: "rangeCalendar"
                x: 16
                y: 12
                width: parent.width - 32
                start: root.startDate
                end: root.endDate
                initialMonth: root.startDate
                onDayTapped: day => {
                    const range = DesktopListControls.rangeAfterTap(root.startDate, root.endDate, day);
                    root.startDate = range.start;
                    root.endDate = range.end;
                }
            }
        }

        Item {
            width: parent.width
            height: 12 + 40 + 16
            Rectangle { width: parent.width; height: 1; color: Theme.colors.gray200 }
            Row {
                x: 16
                y: 12
                spacing: 10
                Rectangle {
                    objectName: "rangeCancel"
                    width: (360 - 32 - 10) / 2
                    height: 40
                    radius: 8
                    color: Theme.colors.white
                    border.color: Theme.colors.gray200
                    AppText {
                        anchors.centerIn: parent
                        text: qsTrId("btn_cancel")
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray800
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    TapHandler { onTapped: root.close() }
                }
                Rectangle {
                    id: apply
                    objectName: "rangeApply"
                    readonly property bool ready: root.pageState.canApplyRange(root.startDate, root.endDate)
                    width: (360 - 32 - 10) / 2
                    height: 40
                    radius: 8
                    color: apply.ready ? Theme.colors.gray900 : Theme.colors.gray200
                    AppText {
                        anchors.centerIn: parent
                        text: qsTrId("audit_log_date_picker_button_apply")
                        textStyle: Theme.text14Medium
                        color: apply.ready ? Theme.colors.white : Theme.colors.gray400
                    }
                    HoverHandler {
                        enabled: apply.ready
                        cursorShape: Qt.PointingHandCursor
                    }
                    TapHandler {
                        enabled: apply.ready
                        onTapped: {
                            root.pageState.chooseCustomRange(root.startDate, root.endDate);
                            root.close();
                        }
                    }
                }
            }
        }
    }
}
