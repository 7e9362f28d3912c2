pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The activity log: heading with the date and filter buttons, the search
// field, one page of entries and the page row.
Column {
    id: root
    objectName: "auditLogActivity"

    required property DesktopAuditLogContentState pageState
    readonly property Item dateButton: dateButton
    readonly property Item filterButton: filterButton

    spacing: 0

    Item {
        width: parent.width
        height: 40
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                text: qsTrId("audit_log_page_activity_logs_title")
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray900
            }
            AppText {
                text: qsTrId("audit_log_page_activity_logs_subtitle")
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
            }
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Rectangle {
                id: dateButton
                objectName: "auditLogDateButton"
                width: dateRow.implicitWidth + 20
                height: 34
                radius: 7
                color: root.pageState.hasDateRange || root.pageState.dateOpen ? Theme.colors.gray100 : Theme.colors.white
                border.color: root.pageState.dateOpen ? Theme.colors.gray500 : Theme.colors.gray200
                Clickable {
                    anchors.fill: parent
                    text: root.pageState.dateButtonLabel
                    accessibleRole: Accessible.ButtonMenu
                    focusRingRadius: dateButton.radius
                    onClicked: root.pageState.toggleDate()
                }
                Row {
                    id: dateRow
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    AppText {
                        objectName: "auditLogDateLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.pageState.dateButtonLabel
                        textStyle: Theme.text14Regular
                        color: Theme.colors.gray800
                    }
                    Item {
                        objectName: "auditLogDateClear"
                        visible: root.pageState.hasDateRange
                        anchors.verticalCenter: parent.verticalCenter
                        width: 13
                        height: 13
                        AssetBuilder {
                            anchors.fill: parent
                            path: AppAssets.closeIcon.path
                            color: Theme.colors.gray500
                        }
                        // Its own press: the button under it stays shut.
                        Clickable {
                            anchors.fill: parent
                            anchors.margins: -4
                            accessibleName: qsTrId("audit_log_date_picker_button_clear")
                            onClicked: root.pageState.clearRange()
                        }
                    }
                    AssetBuilder {
                        visible: !root.pageState.hasDateRange
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        path: root.pageState.dateOpen ? AppAssets.arrowUpKnowledgeIcon.path : AppAssets.arrowDownKnowledgeIcon.path
                        color: Theme.colors.gray500
                    }
                }
            }

            Rectangle {
                id: filterButton
                objectName: "auditLogFilterButton"
                width: 34
                height: 34
                radius: 7
                color: root.pageState.filterOpen ? Theme.colors.gray100 : Theme.colors.white
                border.color: root.pageState.filterOpen ? Theme.colors.gray500 : Theme.colors.gray200
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    path: AppAssets.filterIcon.path
                    color: root.pageState.filterOpen ? Theme.colors.gray900 : Theme.colors.gray600
                }
                Rectangle {
                    objectName: "auditLogFilterDot"
                    visible: root.pageState.filterActive
                    x: parent.width - 5
                    y: -3
                    width: 8
                    height: 8
                    radius: 4
                    color: Theme.colors.gray900
                }
                Clickable {
                    anchors.fill: parent
                    accessibleName: qsTrId("label_filter")
                    accessibleRole: Accessible.ButtonMenu
                    focusRingRadius: filterButton.radius
                    onClicked: root.pageState.toggleFilter()
                }
            }
        }
    }

    Item { width: 1; height: 14 }

    Rectangle {
        width: parent.width
        height: 40
        radius: 8
        color: Theme.colors.white
        border.color: Theme.colors.gray300
        AssetBuilder {
            id: searchIcon
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            path: AppAssets.searchIcon.path
            color: Theme.colors.gray500
        }
        TextField {
            objectName: "auditLogSearchField"
            x: 40
            width: parent.width - 48
            anchors.verticalCenter: parent.verticalCenter
            text: root.pageState.searchText
            placeholderText: qsTrId("audit_log_activity_search_hint")
            Accessible.name: qsTrId("a11y_search")
            font.pixelSize: Theme.fontSizes.px14
            background: null
            onTextEdited: root.pageState.setSearchText(text)
        }
    }

    Item { width: 1; height: 16 }

    AuditLogLogsTable {
        width: parent.width
        pageState: root.pageState
    }

    Item {
        width: parent.width
        height: root.pageState.showsPagination ? 16 + 28 : 0
        visible: root.pageState.showsPagination
        Row {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: 4
            AppText {
                objectName: "auditLogRangeText"
                anchors.verticalCenter: parent.verticalCenter
                rightPadding: 8
                text: root.pageState.rangeText
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
            }
            Rectangle {
                objectName: "auditLogPreviousPage"
                width: 28
                height: 28
                radius: 6
                color: Theme.colors.white
                border.color: root.pageState.canGoPrevious ? Theme.colors.gray300 : Theme.colors.gray100
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    path: AppAssets.chevronLeftIcon.path
                    color: root.pageState.canGoPrevious ? Theme.colors.gray800 : Theme.colors.gray300
                }
                Clickable {
                    anchors.fill: parent
                    enabled: root.pageState.canGoPrevious
                    accessibleName: qsTrId("a11y_previous_page")
                    focusRingRadius: parent.radius
                    onClicked: root.pageState.previousPage()
                }
            }
            Rectangle {
                objectName: "auditLogNextPage"
                width: 28
                height: 28
                radius: 6
                color: Theme.colors.white
                border.color: root.pageState.canGoNext ? Theme.colors.gray300 : Theme.colors.gray100
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    path: AppAssets.chevronRightIcon.path
                    color: root.pageState.canGoNext ? Theme.colors.gray800 : Theme.colors.gray300
                }
                Clickable {
                    anchors.fill: parent
                    enabled: root.pageState.canGoNext
                    accessibleName: qsTrId("a11y_next_page")
                    focusRingRadius: parent.radius
                    onClicked: root.pageState.nextPage()
                }
            }
        }
    }
}
