pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The date range of the activity log: four presets, then a month calendar
// on which a first tap makes a one-day range and further taps move its
// other end. Apply hands the range over, Clear drops the page's range;
// each then closes the sheet. Cancel goes back to the range it opened with
// and keeps it open. Dismissed, it tells nothing.
BottomSheet {
    id: root

    readonly property real sidePadding: 20 * Theme.wUnit
    readonly property real column: (root.availableWidth - 2 * root.sidePadding) / 7

    signal applied(date start, date end)
    signal cleared

    function show(start: var, end: var) {
        picker.begin(start, end);
        root.open();
    }

    objectName: "auditLogDateSheet"
    accessibleName: qsTrId("audit_log_select_date")
    maximumHeightFraction: 0.85
    // Its first preset has the keyboard as it opens, where the list of them
    // held it, read as nothing.
    onOpened: FocusTools.focusInto(presetList, Qt.PopupFocusReason)

    AuditDateRangeSheetState {
        id: picker
        objectName: "auditDateRangeSheetState"
    }

    Column {
        width: root.availableWidth

        Item {
            id: titleRow
            width: parent.width
            height: 40 * Theme.hUnit

            AppText {
                anchors.left: parent.left
                anchors.leftMargin: root.sidePadding
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("audit_log_select_date")
                textStyle: Theme.text16SemiBold
                font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                color: Theme.colors.gray900
                Accessible.role: Accessible.Heading
                Accessible.name: qsTrId("audit_log_select_date")
            }
            Clickable {
                objectName: "auditLogDateClear"
                anchors.right: parent.right
                anchors.rightMargin: 12 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: clearLabel.implicitWidth + 16 * Theme.wUnit
                height: 32 * Theme.hUnit
                visible: picker.opensWithRange
                text: qsTrId("audit_log_date_picker_button_clear")
                onClicked: {
                    root.cleared();
                    root.close();
                }
                AppText {
                    id: clearLabel
                    anchors.centerIn: parent
                    text: qsTrId("audit_log_date_picker_button_clear")
                    textStyle: Theme.text14SemiBold
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    color: Theme.colors.blue500
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }

        Flickable {
            id: scroller
            width: parent.width
            // What the window leaves for it under the title and over the buttons.
            height: Math.min(scrolled.height, (root.parent ? root.parent.height : 0) * root.maximumHeightFraction
                             - root.topPadding - titleRow.height - 1 - buttonRow.height)
            contentHeight: scrolled.height
            clip: true
            interactive: scroller.contentHeight > scroller.height
            boundsBehavior: Flickable.DragAndOvershootBounds

            Column {
                id: scrolled
                width: scroller.width

                Column {
                    id: presetList
                    width: parent.width
                    focus: true

                    Repeater {
                        model: picker.presets

                        delegate: Clickable {
                            id: preset

                            required property var modelData

                            objectName: "auditLogDatePreset_" + preset.modelData.id
                            width: presetList.width
                            height: 44 * Theme.hUnit
                            text: preset.modelData.label
                            accessibleRole: Accessible.RadioButton
                            checkable: true
                            checked: preset.modelData.checked
                            onClicked: picker.selectPreset(preset.modelData.id)

                            Rectangle {
                                anchors.fill: parent
                                visible: preset.modelData.checked
                                color: Theme.colors.gray100
                            }
                            AppText {
                                anchors.left: parent.left
                                anchors.leftMargin: root.sidePadding
                                anchors.verticalCenter: parent.verticalCenter
                                text: preset.modelData.label
                                textStyle: Theme.text14Medium
                                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                                color: Theme.colors.gray900
                            }
                            AssetBuilder {
                                anchors.right: parent.right
                                anchors.rightMargin: root.sidePadding
                                anchors.verticalCenter: parent.verticalCenter
                                width: 20 * Theme.wUnit
                                height: 20 * Theme.wUnit
                                visible: preset.modelData.checked
                                path: AppAssets.checkIcon.path
                                color: Theme.colors.gray900
                            }
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: 48 * Theme.hUnit

                    Clickable {
                        objectName: "auditLogDatePreviousMonth"
                        anchors.left: parent.left
                        // A finger's 40 round the arrow, which stays where it was.
                        anchors.leftMargin: root.sidePadding - 10 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40 * Theme.wUnit
                        height: 40 * Theme.wUnit
                        text: qsTrId("a11y_previous_month")
                        onClicked: picker.previousMonth()
                        // Quick taps come in pairs as double taps: each one counts.
                        onDoubleClicked: picker.previousMonth()
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 20 * Theme.wUnit
                            height: 20 * Theme.wUnit
                            path: AppAssets.chevronLeftIcon.path
                            color: Theme.colors.gray700
                        }
                    }
                    AppText {
                        objectName: "auditLogDateMonthTitle"
                        anchors.centerIn: parent
                        text: picker.monthTitle
                        textStyle: Theme.text16SemiBold
                        font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                        color: Theme.colors.gray900
                        Accessible.role: Accessible.Heading
                        Accessible.name: picker.monthTitle
                    }
                    Clickable {
                        objectName: "auditLogDateNextMonth"
                        anchors.right: parent.right
                        // A finger's 40 round the arrow, which stays where it was.
                        anchors.rightMargin: root.sidePadding - 10 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40 * Theme.wUnit
                        height: 40 * Theme.wUnit
                        text: qsTrId("a11y_next_month")
                        onClicked: picker.nextMonth()
                        // Quick taps come in pairs as double taps: each one counts.
                        onDoubleClicked: picker.nextMonth()
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 20 * Theme.wUnit
                            height: 20 * Theme.wUnit
                            path: AppAssets.chevronRightIcon.path
                            color: Theme.colors.gray700
                        }
                    }
                }

                Row {
                    x: root.sidePadding
                    Repeater {
                        model: picker.weekdays
                        delegate: AppText {
                            required property string modelData
                            width: root.column
                            height: 28 * Theme.hUnit
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: modelData
                            textStyle: Theme.text12Medium
                            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                            color: Theme.colors.gray500
                        }
                    }
                }

                // Room for six weeks whatever the month holds, so that paging
                // months leaves the sheet, and its arrows, where they are.
                Grid {
                    objectName: "auditLogDateGrid"
                    x: root.sidePadding
                    height: 6 * root.column * 0.75
                    columns: 7

                    Repeater {
                        model: picker.days

                        delegate: Clickable {
                            id: cell

                            required property var modelData
                            readonly property real disc: cell.height * 0.78

                            objectName: "auditLogDateDay_" + cell.modelData.date
                            width: root.column
                            height: root.column * 0.75
                            text: Qt.formatDate(Date.fromLocaleDateString(Qt.locale("C"), cell.modelData.date, "yyyy-MM-dd"),
                                                Locale.LongFormat)
                            checkable: true
                            checked: cell.modelData.endpoint
                            onClicked: picker.tapDay(cell.modelData.date)

                            // The band of a range behind the disc, rounded at its ends.
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                x: cell.modelData.bandStart ? (cell.width - cell.disc) / 2 : 0
                                width: cell.width - (cell.modelData.bandStart ? (cell.width - cell.disc) / 2 : 0)
                                       - (cell.modelData.bandEnd ? (cell.width - cell.disc) / 2 : 0)
                                height: cell.disc
                                radius: cell.modelData.bandStart || cell.modelData.bandEnd ? cell.disc / 2 : 0
                                visible: cell.modelData.inBand
                                color: Theme.colors.gray100
                            }
                            // Squares the band towards the inside of the range.
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                x: cell.modelData.bandStart ? cell.width / 2 : 0
                                width: cell.width / 2
                                height: cell.disc
                                visible: cell.modelData.inBand && (cell.modelData.bandStart !== cell.modelData.bandEnd)
                                color: Theme.colors.gray100
                            }
                            Rectangle {
                                anchors.centerIn: parent
                                width: cell.disc
                                height: cell.disc
                                radius: cell.disc / 2
                                color: cell.modelData.endpoint ? Theme.colors.gray900 : Theme.colors.transparent
                                border.width: !cell.modelData.endpoint && cell.modelData.today ? 1 : 0
                                border.color: Theme.colors.gray400

                                AppText {
                                    anchors.centerIn: parent
                                    text: cell.modelData.day
                                    textStyle: cell.modelData.endpoint || cell.modelData.today ? Theme.text14SemiBold
                                                                                                : Theme.text14Regular
                                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                                    color: cell.modelData.endpoint ? Theme.colors.white
                                                                   : cell.modelData.inMonth ? Theme.colors.gray900
                                                                                            : Theme.colors.gray400
                                }
                            }
                        }
                    }
                }
            }
        }

        // The buttons' room is kept while they are away, so that their
        // coming after the first day leaves the calendar under the finger.
        Item {
            id: buttonRow
            width: parent.width
            height: buttons.topPadding + cancelButton.implicitHeight + buttons.bottomPadding

            Row {
                id: buttons
                x: root.sidePadding
                topPadding: 12 * Theme.hUnit
                bottomPadding: 16 * Theme.hUnit
                spacing: 12 * Theme.wUnit
                visible: picker.hasChanges

                AppButton {
                    id: cancelButton
                    objectName: "auditLogDateCancel"
                    width: (root.availableWidth - 2 * root.sidePadding - 12 * Theme.wUnit) / 2
                    kind: AppButtons.Secondary
                    text: qsTrId("audit_log_date_picker_button_cancel")
                    onClicked: picker.cancel()
                }
                AppButton {
                    objectName: "auditLogDateApply"
                    width: (root.availableWidth - 2 * root.sidePadding - 12 * Theme.wUnit) / 2
                    kind: picker.canApply ? AppButtons.Primary : AppButtons.Disabled
                    text: qsTrId("audit_log_date_picker_button_apply")
                    onClicked: {
                        if (!picker.canApply)
                            return;
                        const start = picker.chosenStart;
                        const end = picker.chosenEnd;
                        root.close();
                        root.applied(start, end);
                    }
                }
            }
        }
    }
}
