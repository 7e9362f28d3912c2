pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The audit log's activity: a search, the count of the last answer with the
// date-range and resource filters, and the entries, paged as the list
// nears its end and reloaded by a pull. Its query starts empty each time
// it is shown.
FocusScope {
    id: root

    required property AuditLogScreenState screen

    objectName: "auditLogActivityLogsPage"
    Component.onCompleted: root.screen.openActivity()

    Rectangle {
        id: searchBand
        anchors.left: parent.left
        anchors.right: parent.right
        height: 64 * Theme.hUnit
        color: Theme.colors.white

        TextField {
            id: search
            objectName: "auditLogSearchField"
            anchors.fill: parent
            anchors.margins: 12 * Theme.wUnit
            placeholderText: qsTrId("audit_log_activity_search_hint")
            placeholderTextColor: Theme.colors.gray400
            color: Theme.colors.gray900
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            leftPadding: 36 * Theme.wUnit
            Accessible.name: qsTrId("audit_log_activity_search_hint")
            onTextChanged: root.screen.setSearchText(search.text)
            background: Rectangle {
                radius: 8 * Theme.wUnit
                color: Theme.colors.white
                border.width: 1
                border.color: search.activeFocus ? Theme.colors.blue500 : Theme.colors.gray200
            }
            AssetBuilder {
                anchors.left: parent.left
                anchors.leftMargin: 10 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 18 * Theme.wUnit
                height: 18 * Theme.wUnit
                path: AppAssets.searchIcon.path
                color: Theme.colors.gray500
            }
        }
    }

    Item {
        id: headerRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: searchBand.bottom
        height: 52 * Theme.hUnit

        AppText {
            objectName: "auditLogRecentTitle"
            anchors.left: parent.left
            anchors.leftMargin: 16 * Theme.wUnit
            anchors.right: buttons.left
            anchors.verticalCenter: parent.verticalCenter
            text: root.screen.recentTitle
            textStyle: Theme.text16SemiBold
            font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
            color: Theme.colors.gray900
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: root.screen.recentTitle
        }

        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 16 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8 * Theme.wUnit

            Clickable {
                id: dateButton
                objectName: "auditLogDateButton"
                width: dateContent.width + 16 * Theme.wUnit
                height: 36 * Theme.hUnit
                text: root.screen.hasDateRange ? qsTrId("audit_log_select_date") + ", " + root.screen.dateButtonText
                                               : qsTrId("audit_log_select_date")
                hasMenu: true
                focusRingRadius: 8 * Theme.wUnit
                onClicked: dateSheet.show(root.screen.rangeStart, root.screen.rangeEnd)

                Rectangle {
                    anchors.fill: parent
                    radius: 8 * Theme.wUnit
                    visible: root.screen.hasDateRange
                    color: Theme.colors.gray100
                    border.width: 1
                    border.color: Theme.colors.gray200
                }
                Row {
                    id: dateContent
                    anchors.centerIn: parent
                    spacing: 6 * Theme.wUnit
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20 * Theme.wUnit
                        height: 20 * Theme.wUnit
                        path: AppAssets.calenderAuditLogIcon.path
                    }
                    AppText {
                        objectName: "auditLogDateButtonText"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.screen.hasDateRange
                        text: root.screen.dateButtonText
                        textStyle: Theme.text12Medium
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        color: Theme.colors.gray800
                    }
                }
            }

            Clickable {
                objectName: "auditLogFilterButton"
                width: 36 * Theme.wUnit
                height: 36 * Theme.hUnit
                text: qsTrId("audit_log_filter_title")
                hasMenu: true
                focusRingRadius: 8 * Theme.wUnit
                onClicked: filterSheet.show(root.screen.resourceType)

                AssetBuilder {
                    anchors.centerIn: parent
                    width: 20 * Theme.wUnit
                    height: 20 * Theme.wUnit
                    path: AppAssets.filterIcon.path
                }
                Rectangle {
                    objectName: "auditLogFilterDot"
                    x: parent.width - width - 4 * Theme.wUnit
                    y: 4 * Theme.hUnit
                    width: 8 * Theme.wUnit
                    height: width
                    radius: width / 2
                    visible: root.screen.filterActive
                    color: Theme.colors.gray900
                }
            }
        }
    }

    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: headerRow.bottom
        anchors.bottom: parent.bottom

        AuditLogStateMessage {
            objectName: "auditLogActivityError"
            anchors.centerIn: parent
            width: parent.width - 48 * Theme.wUnit
            visible: root.screen.showsActivityError
            error: true
            icon: "assets/app/svg/md_error_outline.svg"
            title: qsTrId("audit_log_activity_error_load_failed")
            message: root.screen.activityError
            retryName: "auditLogActivityRetry"
            onRetry: root.screen.reload()
        }

        AuditLogStateMessage {
            objectName: "auditLogActivityEmpty"
            anchors.centerIn: parent
            width: parent.width - 48 * Theme.wUnit
            visible: !root.screen.showsActivityError && root.screen.showsActivityEmpty
            icon: "assets/app/svg/md_inbox_outlined.svg"
            title: qsTrId("audit_log_activity_empty_state_title")
            message: root.screen.emptyHint
        }

        ListView {
            id: list
            objectName: "auditLogActivityList"
            anchors.fill: parent
            visible: !root.screen.showsActivityError && !root.screen.showsActivityEmpty
            clip: true
            boundsBehavior: Flickable.DragAndOvershootBounds
            model: root.screen.activityRows
            reuseItems: true
            onContentYChanged: root.screen.scrolled(list.contentY - list.originY, list.contentHeight, list.height)

            // Room below the last row for the next page's spinner or failure.
            bottomMargin: listEnd.height

            delegate: AuditLogActivityItem {
                width: list.width
            }
        }

        // The end of the list: a spinner while the next page loads, or its
        // failure with a Retry that asks for that page again.
        Item {
            id: listEnd
            anchors.left: parent.left
            anchors.right: parent.right
            y: Math.min(body.height - listEnd.height, list.contentHeight - list.contentY + list.originY)
            visible: list.visible && listEnd.height > 0
            height: root.screen.isLoadingMore ? more.implicitHeight : root.screen.showsMoreError ? moreError.height : 0

            LoadMoreIndicator {
                id: more
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.screen.isLoadingMore
            }
            Column {
                id: moreError
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.screen.showsMoreError && !root.screen.isLoadingMore
                topPadding: 12 * Theme.hUnit
                bottomPadding: 16 * Theme.hUnit
                spacing: 8 * Theme.hUnit
                AppText {
                    objectName: "auditLogMoreError"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("audit_log_activity_error_load_failed")
                    textStyle: Theme.text12Regular
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.red500
                }
                AppButton {
                    objectName: "auditLogMoreRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    kind: AppButtons.Secondary
                    size: AppButtons.Sm
                    text: qsTrId("btn_retry")
                    onClicked: root.screen.retryMore()
                }
            }
        }

        PullToRefresh {
            anchors.fill: parent
            target: list
            refreshing: false
            onRefresh: root.screen.reload()
        }
    }

    AuditLogFilterBottomSheet {
        id: filterSheet
        options: root.screen.filterOptions
        onApplied: value => root.screen.applyResourceType(value)
        onCleared: root.screen.clearResourceType()
    }

    CustomDateRangePickerBottomSheet {
        id: dateSheet
        onApplied: (start, end) => root.screen.applyRange(start, end)
        onCleared: root.screen.clearRange()
    }
}
