pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The trash filter: the file type from a drop-down list and the range of
// deletion days from two date wheels. "Apply Filter" hands the choice to
// the list; closing the sheet any other way changes nothing.
BottomSheet {
    id: root

    property bool typesOpen: false
    // The app's today: no later day can be chosen.
    property date today: new Date()

    signal applied(string type, date start, date end)

    function edit(type: string, start: date, end: date, today: date) {
        root.today = today;
        draft.begin(type, start, end);
        root.typesOpen = false;
        root.open();
    }

    objectName: "trashFilterSheet"
    accessibleName: qsTrId("label_filter_by_type")
    maximumHeightFraction: 0.7

    TrashFilterDraft {
        id: draft
    }

    component ClearButton: Clickable {
        id: clear
        width: clearText.implicitWidth + 8 * Theme.wUnit
        height: 28 * Theme.hUnit
        text: qsTrId("btn_clear")
        AppText {
            id: clearText
            anchors.centerIn: parent
            text: qsTrId("btn_clear")
            textStyle: Theme.text14Medium
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.blue600
        }
    }

    component DateBox: Clickable {
        id: box
        property string label
        property string value
        property bool chosen: false
        height: 64 * Theme.hUnit
        text: box.label + " " + box.value
        AppText {
            id: boxLabel
            text: box.label
            textStyle: Theme.text12Regular
            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            color: Theme.colors.gray600
        }
        Rectangle {
            anchors.top: boxLabel.bottom
            anchors.topMargin: 4 * Theme.hUnit
            width: parent.width
            height: 40 * Theme.hUnit
            radius: 8 * Theme.wUnit
            border.width: 1
            border.color: box.chosen ? Theme.colors.blue600 : Theme.colors.gray300
            AssetBuilder {
                id: calendar
                x: 10 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 16 * Theme.wUnit
                height: 16 * Theme.wUnit
                path: AppAssets.calendarIcon.path
                color: box.chosen ? Theme.colors.blue600 : Theme.colors.gray400
            }
            AppText {
                anchors.left: calendar.right
                anchors.leftMargin: 8 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                text: box.value
                textStyle: Theme.text14Regular
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                color: box.chosen ? Theme.colors.gray800 : Theme.colors.gray500
            }
        }
    }

    Column {
        width: root.availableWidth
        spacing: 12 * Theme.hUnit

        Item {
            width: parent.width
            height: 32 * Theme.hUnit
            AppText {
                x: 20 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("label_filter_by_type")
                textStyle: Theme.text16SemiBold
                font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                color: Theme.colors.gray800
            }
            Clickable {
                objectName: "trashFilterClose"
                anchors.right: parent.right
                anchors.rightMargin: 16 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 32 * Theme.wUnit
                height: 32 * Theme.hUnit
                text: qsTrId("button_close")
                onClicked: root.close()
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 18 * Theme.wUnit
                    height: 18 * Theme.wUnit
                    path: AppAssets.closeIcon.path
                    color: Theme.colors.gray800
                }
            }
        }

        Item {
            width: parent.width
            height: 28 * Theme.hUnit
            AppText {
                x: 20 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("label_file_type")
                textStyle: Theme.text14SemiBold
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                color: Theme.colors.gray800
            }
            ClearButton {
                objectName: "trashFilterClearType"
                anchors.right: parent.right
                anchors.rightMargin: 16 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                visible: draft.type.length > 0
                onClicked: draft.clearType()
            }
        }

        Flickable {
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            height: Math.min(scrolled.implicitHeight, 360 * Theme.hUnit)
            contentHeight: scrolled.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: scrolled
                width: parent.width
                spacing: 12 * Theme.hUnit

                Clickable {
                    id: typeBox
                    objectName: "trashFilterType"
                    width: parent.width
                    height: 44 * Theme.hUnit
                    text: draft.typeLabel
                    hasMenu: true
                    onClicked: root.typesOpen = !root.typesOpen
                    Rectangle {
                        anchors.fill: parent
                        radius: 8 * Theme.wUnit
                        border.width: 1
                        border.color: Theme.colors.gray300
                    }
                    AppText {
                        x: 12 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        text: draft.typeLabel
                        textStyle: Theme.text14Regular
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: draft.type.length > 0 ? Theme.colors.gray800 : Theme.colors.gray500
                    }
                    AssetBuilder {
                        anchors.right: parent.right
                        anchors.rightMargin: 12 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12 * Theme.wUnit
                        height: 12 * Theme.wUnit
                        path: AppAssets.arrowDownIcon.path
                        rotation: root.typesOpen ? 180 : 0
                    }
                }
                Column {
                    width: parent.width
                    visible: root.typesOpen
                    Repeater {
                        model: root.typesOpen ? draft.typeOptions : []
                        delegate: Clickable {
                            id: option
                            required property var modelData
                            readonly property bool current: option.modelData.value === draft.type
                            objectName: "trashFilterTypeOption_" + option.modelData.value
                            width: scrolled.width
                            height: 40 * Theme.hUnit
                            text: option.modelData.label
                            checkable: true
                            checked: option.current
                            onClicked: {
                                draft.chooseType(option.modelData.value);
                                root.typesOpen = false;
                            }
                            Rectangle {
                                anchors.fill: parent
                                visible: option.current
                                color: Theme.colors.gray100
                            }
                            AssetBuilder {
                                id: optionIcon
                                x: 12 * Theme.wUnit
                                anchors.verticalCenter: parent.verticalCenter
                                width: 18 * Theme.wUnit
                                height: 18 * Theme.wUnit
                                path: option.modelData.icon
                            }
                            AppText {
                                anchors.left: optionIcon.right
                                anchors.leftMargin: 10 * Theme.wUnit
                                anchors.verticalCenter: parent.verticalCenter
                                text: option.modelData.label
                                textStyle: Theme.text14Regular
                                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                                color: Theme.colors.gray800
                            }
                            AssetBuilder {
                                anchors.right: parent.right
                                anchors.rightMargin: 12 * Theme.wUnit
                                anchors.verticalCenter: parent.verticalCenter
                                width: 14 * Theme.wUnit
                                height: 14 * Theme.wUnit
                                visible: option.current
                                path: AppAssets.checkIcon.path
                                color: Theme.colors.gray800
                            }
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: 28 * Theme.hUnit
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("label_date_range")
                        textStyle: Theme.text14SemiBold
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: Theme.colors.gray800
                    }
                    ClearButton {
                        objectName: "trashFilterClearRange"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: draft.hasRange
                        onClicked: draft.clearRange()
                    }
                }
                Row {
                    width: parent.width
                    spacing: 12 * Theme.wUnit
                    DateBox {
                        objectName: "trashFilterFrom"
                        width: (parent.width - parent.spacing) / 2
                        label: qsTrId("audit_log_date_picker_label_from")
                        value: draft.startText
                        chosen: draft.hasRange
                        onClicked: dateSheet.pick(true, draft.earliestDay(), draft.startWheelDate(root.today))
                    }
                    DateBox {
                        objectName: "trashFilterTo"
                        width: (parent.width - parent.spacing) / 2
                        label: qsTrId("audit_log_date_picker_label_to")
                        value: draft.endText
                        chosen: draft.hasRange
                        onClicked: dateSheet.pick(false, draft.endWheelMinimum(), draft.endWheelDate(root.today))
                    }
                }
            }
        }

        AppButton {
            objectName: "trashFilterApply"
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            text: qsTrId("btn_apply_filter")
            size: AppButtons.Xl
            kind: draft.canApply ? AppButtons.Primary : AppButtons.Disabled
            enabled: draft.canApply
            onClicked: {
                root.applied(draft.type, draft.start, draft.end);
                root.close();
            }
        }
        Item {
            width: 1
            height: 8 * Theme.hUnit
        }
    }

    // The date wheels of From or To: "Done" takes the day shown.
    BottomSheet {
        id: dateSheet

        property bool forStart: true
        property date minimumDay
        property date initialDay

        function pick(forStart: bool, minimum: date, initial: date) {
            dateSheet.forStart = forStart;
            dateSheet.minimumDay = minimum;
            dateSheet.initialDay = initial;
            wheels.date = initial;
            dateSheet.open();
        }

        objectName: "trashDateSheet"
        accessibleName: qsTrId("audit_log_date_picker_label_select_date")

        Column {
            width: dateSheet.availableWidth
            Rectangle {
                width: parent.width
                height: 48 * Theme.hUnit
                color: Theme.colors.gray50
                Clickable {
                    objectName: "trashDateCancel"
                    x: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: cancelText.implicitWidth + 16 * Theme.wUnit
                    height: 36 * Theme.hUnit
                    text: qsTrId("audit_log_date_picker_button_cancel")
                    onClicked: dateSheet.close()
                    AppText {
                        id: cancelText
                        anchors.centerIn: parent
                        text: qsTrId("audit_log_date_picker_button_cancel")
                        textStyle: Theme.text14Medium
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: Theme.colors.gray600
                    }
                }
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("audit_log_date_picker_label_select_date")
                    textStyle: Theme.text16SemiBold
                    font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                    color: Theme.colors.gray800
                }
                Clickable {
                    objectName: "trashDateDone"
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: doneText.implicitWidth + 16 * Theme.wUnit
                    height: 36 * Theme.hUnit
                    text: qsTrId("audit_log_date_picker_button_done")
                    onClicked: {
                        if (dateSheet.forStart)
                            draft.pickStart(wheels.chosenDate);
                        else
                            draft.pickEnd(wheels.chosenDate);
                        dateSheet.close();
                    }
                    AppText {
                        id: doneText
                        anchors.centerIn: parent
                        text: qsTrId("audit_log_date_picker_button_done")
                        textStyle: Theme.text14SemiBold
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: Theme.colors.blue600
                    }
                }
            }
            WheelDatePicker {
                id: wheels
                width: parent.width
                height: 220 * Theme.hUnit
                minimumDate: dateSheet.minimumDay
                maximumDate: root.today
                yearName: qsTrId("audit_log_date_picker_label_select_date")
                monthName: qsTrId("audit_log_date_picker_label_select_date")
                dayName: qsTrId("audit_log_date_picker_label_select_date")
            }
        }
    }
}
