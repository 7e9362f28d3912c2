pragma ComponentBehavior: Bound
// The popover's parts name each other, so they are made at once.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The period button of the usage filter bar: a popover of four presets and
// a month grid with year arrows. Only Apply hands the period over.
Rectangle {
    id: root

    required property string timeRange
    required property string startDate

    signal applied(string timeRange, string startDate, string endDate)

    implicitWidth: buttonRow.implicitWidth + 20
    implicitHeight: 32
    radius: 8
    color: Theme.colors.white
    border.width: 1
    border.color: popup.opened ? Theme.colors.gray300 : Theme.colors.gray200

    StatsPeriodPickerState {
        id: picker
        timeRange: root.timeRange
        startDate: root.startDate
    }

    Row {
        id: buttonRow
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            path: AppAssets.calendarIcon.path
            color: Theme.colors.gray400
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            objectName: "statsPeriodPickerText"
            anchors.verticalCenter: parent.verticalCenter
            text: picker.buttonText
            font.pixelSize: Theme.fontSizes.px13
            font.weight: Font.Medium
            color: Theme.colors.gray900
        }
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            path: AppAssets.arrowDownIcon.path
            color: Theme.colors.gray400
        }
    }

    Clickable {
        anchors.fill: parent
        text: picker.buttonText
        accessibleRole: Accessible.ButtonMenu
        focusRingRadius: root.radius
        onClicked: {
            if (popup.opened) {
                popup.close();
            } else {
                picker.open();
                popup.open();
            }
        }
    }

    Popup {
        id: popup
        property string accessibleName: qsTrId("stats_usage_filter_period_sheet_title")
        objectName: "statsPeriodPopup"
        x: root.width - width
        y: root.height + 4
        width: 256
        padding: 0
        closePolicy: Popup.CloseOnPressOutsideParent | Popup.CloseOnEscape
        // The chosen preset (else the first) takes the keyboard.
        focus: true
        onOpened: FocusTools.focusInto(FocusTools.rowWhere(presets, "checked", true) ?? presets.itemAt(0))
        background: Rectangle {
            radius: 12
            color: Theme.colors.white
            border.width: 1
            border.color: Theme.colors.gray200
        }
        contentItem: Column {
            width: 256
            topPadding: 6
            Repeater {
                id: presets
                model: picker.presets
                delegate: Rectangle {
                    id: preset
                    required property var modelData
                    readonly property bool checked: preset.modelData.checked
                    objectName: "statsPeriodPreset_" + preset.modelData.key
                    x: 6
                    width: 244
                    height: 34
                    radius: 6
                    color: preset.modelData.checked || presetHover.hovered ? Theme.colors.gray100 : Theme.colors.transparent
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: preset.modelData.label
                        font.pixelSize: Theme.fontSizes.px13
                        font.weight: preset.modelData.checked ? Font.Medium : Font.Normal
                        color: Theme.colors.gray900
                    }
                    AssetBuilder {
                        visible: preset.modelData.checked
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        path: AppAssets.checkIcon.path
                        color: Theme.colors.gray900
                    }
                    HoverHandler {
                        id: presetHover
                        cursorShape: Qt.PointingHandCursor
                    }
                    Clickable {
                        anchors.fill: parent
                        text: preset.modelData.label
                        accessibleRole: Accessible.RadioButton
                        checkable: true
                        checked: preset.modelData.checked
                        focusRingRadius: preset.radius
                        onClicked: picker.selectPreset(preset.modelData.key)
                    }
                }
            }
            Item {
                width: parent.width
                height: 13
                Rectangle {
                    y: 6
                    width: parent.width
                    height: 1
                    color: Theme.colors.gray100
                }
            }
            Item {
                x: 12
                width: parent.width - 24
                height: 28
                Rectangle {
                    objectName: "statsPeriodPrevYear"
                    width: 28
                    height: 28
                    radius: 6
                    color: Theme.colors.transparent
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        path: AppAssets.chevronLeftIcon.path
                        color: Theme.colors.gray500
                    }
                    Clickable {
                        anchors.fill: parent
                        accessibleName: qsTrId("a11y_previous_year")
                        focusRingRadius: parent.radius
                        onClicked: picker.previousYear()
                    }
                }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    objectName: "statsPeriodYear"
                    anchors.centerIn: parent
                    text: picker.year
                    font.pixelSize: Theme.fontSizes.px14
                    font.weight: Font.Medium
                    color: Theme.colors.gray900
                }
                Rectangle {
                    objectName: "statsPeriodNextYear"
                    anchors.right: parent.right
                    width: 28
                    height: 28
                    radius: 6
                    color: Theme.colors.transparent
                    opacity: picker.canGoForward ? 1 : 0.4
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        path: AppAssets.chevronRightIcon.path
                        color: Theme.colors.gray500
                    }
                    Clickable {
                        anchors.fill: parent
                        enabled: picker.canGoForward
                        accessibleName: qsTrId("a11y_next_year")
                        focusRingRadius: parent.radius
                        onClicked: picker.nextYear()
                    }
                }
            }
            Item {
                width: parent.width
                height: 8
            }
            Grid {
                id: months
                x: 10
                columns: 3
                spacing: 2
                readonly property real cellWidth: (256 - 20 - 4) / 3
                Repeater {
                    model: picker.months
                    delegate: Rectangle {
                        id: cell
                        required property var modelData
                        objectName: "statsPeriodMonth_" + cell.modelData.month
                        width: months.cellWidth
                        height: months.cellWidth / 2.8
                        radius: 6
                        color: cell.modelData.selected ? Theme.colors.gray900
                             : cellHover.hovered && cell.modelData.enabled ? Theme.colors.gray50 : Theme.colors.transparent
                        Behavior on color {
                            ColorAnimation {
                                duration: 100
                            }
                        }
                        Text {
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            anchors.centerIn: parent
                            text: cell.modelData.label
                            font.pixelSize: Theme.fontSizes.px12
                            color: cell.modelData.selected ? Theme.colors.white
                                 : cell.modelData.enabled ? Theme.colors.gray700 : Theme.colors.gray300
                        }
                        HoverHandler {
                            id: cellHover
                            cursorShape: cell.modelData.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                        Clickable {
                            anchors.fill: parent
                            enabled: cell.modelData.enabled
                            text: cell.modelData.label
                            accessibleRole: Accessible.RadioButton
                            checkable: true
                            checked: cell.modelData.selected
                            focusRingRadius: cell.radius
                            onClicked: picker.selectMonth(cell.modelData.month)
                        }
                    }
                }
            }
            Item {
                width: parent.width
                height: 7
                Rectangle {
                    y: 6
                    width: parent.width
                    height: 1
                    color: Theme.colors.gray100
                }
            }
            Item {
                width: parent.width
                height: 46
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    objectName: "statsPeriodFooter"
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: picker.footerText
                    font.pixelSize: Theme.fontSizes.px12
                    font.weight: Font.Medium
                    color: Theme.colors.gray500
                }
                Rectangle {
                    objectName: "statsPeriodApply"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: applyText.implicitWidth + 24
                    height: applyText.implicitHeight + 12
                    radius: 8
                    color: Theme.colors.gray900
                    Text {
                        id: applyText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        anchors.centerIn: parent
                        text: qsTrId("statsUsageApply")
                        font.pixelSize: Theme.fontSizes.px12
                        font.weight: Font.Medium
                        color: Theme.colors.white
                    }
                    Clickable {
                        anchors.fill: parent
                        text: applyText.text
                        focusRingRadius: parent.radius
                        onClicked: {
                            const period = picker.resolved();
                            root.applied(period.timeRange, period.startDate, period.endDate);
                            popup.close();
                        }
                    }
                }
            }
        }
    }
}
