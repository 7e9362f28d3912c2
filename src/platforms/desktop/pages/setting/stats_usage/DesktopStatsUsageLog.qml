pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The usage log: every credit-consuming event of the period and filters,
// newest first, a page at a time, narrowed by its own event-type filter.
Rectangle {
    id: root

    required property DesktopStatsUsageState pageState

    // One share of the width the event (20) and resource (16) columns split.
    readonly property real share: Math.max(0, root.width - 32 - 130 - 90 - 28 - 32) / 36

    objectName: "statsUsageLog"
    implicitHeight: content.implicitHeight
    radius: 12
    color: Theme.colors.white
    border.width: 1
    border.color: Theme.colors.gray200

    component HeaderText: Text {
        Accessible.role: Accessible.ColumnHeader
        Accessible.name: text
        font.pixelSize: Theme.fontSizes.px10
        font.weight: Font.DemiBold
        font.letterSpacing: 0.6
        color: Theme.colors.gray400
    }

    Column {
        id: content
        width: root.width
        Item {
            width: parent.width
            height: 72
            AssetBuilder {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                path: AppAssets.clockIcon.path
                color: Theme.colors.gray600
            }
            Column {
                x: 44
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: qsTrId("statsUsageLogs")
                    font.pixelSize: Theme.fontSizes.px15
                    font.weight: Font.DemiBold
                    color: Theme.colors.gray900
                }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: qsTrId("statsUsageLogsSubtitle")
                    font.pixelSize: Theme.fontSizes.px12
                    color: Theme.colors.gray500
                }
            }
            DesktopStatsMultiSelectFilter {
                objectName: "statsTypeFilter"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                label: qsTrId("statsUsageType")
                searchHint: qsTrId("statsUsageSearchEventTypes")
                countLabel: qsTrId("statsUsageEventTypesCount")
                options: root.pageState.typeOptions
                selected: root.pageState.selectedTypes
                showColorDot: false
                onApplied: values => root.pageState.setTypes(values)
            }
        }
        Rectangle {
            width: parent.width
            height: 34
            color: Theme.colors.gray50
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
            Row {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                HeaderText {
                    width: root.share * 20
                    text: qsTrId("statsUsageEventCol")
                }
                HeaderText {
                    width: 130
                    text: qsTrId("statsUsageModelCol")
                }
                HeaderText {
                    width: root.share * 16
                    text: qsTrId("statsUsageResourceCol")
                }
                HeaderText {
                    width: 90
                    horizontalAlignment: Text.AlignRight
                    text: qsTrId("statsUsageCreditsCol")
                }
            }
        }
        Column {
            objectName: "statsLogPlaceholder"
            visible: root.pageState.logStatus === "loading"
            x: 16
            width: parent.width - 32
            topPadding: 8
            bottomPadding: 8
            spacing: 6
            Repeater {
                model: root.pageState.placeholderRows
                delegate: Rectangle {
                    width: content.width - 32
                    height: 44
                    radius: 6
                    color: Theme.colors.gray100
                }
            }
        }
        DesktopStatsSectionError {
            objectName: "statsLogError"
            visible: root.pageState.logStatus === "error"
            width: parent.width
            title: qsTrId("stats_usage_log_error_title")
            retryName: "statsLogRetry"
            onRetry: root.pageState.retry()
        }
        Item {
            objectName: "statsLogEmpty"
            visible: root.pageState.logStatus === "empty"
            width: parent.width
            height: visible ? 160 : 0
            Column {
                anchors.centerIn: parent
                spacing: 8
                AssetBuilder {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 32
                    height: 32
                    path: AppAssets.clockIcon.path
                    color: Theme.colors.gray300
                }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: qsTrId("statsUsageNoActivity")
                    font.pixelSize: Theme.fontSizes.px13
                    color: Theme.colors.gray400
                }
            }
        }
        Repeater {
            model: root.pageState.logStatus === "rows" ? root.pageState.logRows : []
            delegate: DesktopStatsLogRow {
                id: logRow
                required property int index
                share: root.share
                objectName: "statsLogRow_" + logRow.index
                width: content.width
                last: logRow.index === root.pageState.logRows.length - 1
                onActivated: root.pageState.openRow(logRow.index)
            }
        }
        Item {
            visible: root.pageState.showsPagination
            width: parent.width
            height: visible ? 57 : 0
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.colors.gray100
            }
            Row {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("statsUsageRowsPerPage")
                    font.pixelSize: Theme.fontSizes.px12
                    color: Theme.colors.gray500
                }
                DesktopStatsSegmentedControl {
                    anchors.verticalCenter: parent.verticalCenter
                    compact: true
                    namePrefix: "statsRowsPerPage_"
                    options: [
                        {
                            value: "10",
                            label: "10",
                            name: qsTrId("statsUsageRowsPerPage") + ": 10"
                        },
                        {
                            value: "20",
                            label: "20",
                            name: qsTrId("statsUsageRowsPerPage") + ": 20"
                        },
                        {
                            value: "50",
                            label: "50",
                            name: qsTrId("statsUsageRowsPerPage") + ": 50"
                        }
                    ]
                    selected: root.pageState.rowsPerPage
                    onActivated: value => root.pageState.setRowsPerPage(value)
                }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    objectName: "statsLogRange"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.pageState.rangeText
                    font.pixelSize: Theme.fontSizes.px12
                    color: Theme.colors.gray500
                }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                PageButton {
                    objectName: "statsLogPrev"
                    glyph: AppAssets.chevronLeftIcon.path
                    label: qsTrId("a11y_previous_page")
                    active: root.pageState.canGoBack
                    onTapped: root.pageState.goToPage(root.pageState.page - 1)
                }
                Repeater {
                    model: root.pageState.pageButtons
                    delegate: PageButton {
                        id: pageButton
                        required property int modelData
                        objectName: "statsLogPage_" + pageButton.modelData
                        number: pageButton.modelData
                        label: Tr.format(qsTrId("pdf_page_number"), [pageButton.modelData, root.pageState.pageCount])
                        current: pageButton.modelData === root.pageState.page
                        onTapped: root.pageState.goToPage(pageButton.modelData)
                    }
                }
                PageButton {
                    objectName: "statsLogNext"
                    glyph: AppAssets.chevronRightIcon.path
                    label: qsTrId("a11y_next_page")
                    active: root.pageState.canGoForward
                    onTapped: root.pageState.goToPage(root.pageState.page + 1)
                }
            }
        }
    }

    component PageButton: Rectangle {
        id: button
        property int number: 0
        property string glyph: ""
        property bool current: false
        property bool active: true
        // What a screen reader calls it: its number unless told.
        property string label: button.number
        signal tapped
        width: 30
        height: 30
        radius: 6
        opacity: button.active ? 1 : 0.4
        color: button.current ? Theme.colors.gray900 : buttonHover.hovered && button.active ? Theme.colors.gray50 : Theme.colors.white
        border.width: button.current ? 0 : 1
        border.color: Theme.colors.gray200
        Behavior on opacity {
            NumberAnimation {
                duration: 100
            }
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            visible: button.glyph === ""
            anchors.centerIn: parent
            text: button.number
            font.pixelSize: Theme.fontSizes.px12
            font.weight: Font.Medium
            color: button.current ? Theme.colors.white : Theme.colors.gray700
        }
        AssetBuilder {
            visible: button.glyph !== ""
            anchors.centerIn: parent
            width: 16
            height: 16
            path: button.glyph
            color: Theme.colors.gray700
        }
        HoverHandler {
            id: buttonHover
            cursorShape: button.active ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
        Clickable {
            anchors.fill: parent
            enabled: button.active
            text: button.label
            accessibleRole: Accessible.PageTab
            selected: button.current
            focusRingRadius: button.radius
            onClicked: button.tapped()
        }
    }
}
