pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The date panel: four presets, the custom range and, while a range is
// chosen, Clear.
Rectangle {
    id: root

    required property DesktopAuditLogContentState pageState

    height: rows.height
    radius: 10
    color: Theme.colors.white
    border.color: Theme.colors.gray200
    clip: true

    // Taps on the panel stay on it.
    MouseArea { anchors.fill: parent; Accessible.ignored: true }

    // `label` and `selected` are required so that a preset row of the
    // Repeater takes them from its model row.
    component PresetRow: Rectangle {
        id: presetRow
        required property string label
        required property bool selected
        property string trailingIcon
        property color textColor: presetRow.selected ? Theme.colors.gray900 : Theme.colors.gray700
        signal tapped()
        width: rows.width
        height: rowText.implicitHeight + 20
        color: presetRow.selected ? Theme.colors.gray100 : Theme.colors.white
        AppText {
            id: rowText
            objectName: "presetLabel"
            x: 14
            width: parent.width - 28 - 18
            anchors.verticalCenter: parent.verticalCenter
            text: presetRow.label
            textStyle: Theme.text14Medium
            color: presetRow.textColor
            elide: Text.ElideRight
        }
        AssetBuilder {
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            visible: presetRow.trailingIcon !== "" || presetRow.selected
            width: 14
            height: 14
            path: presetRow.trailingIcon !== "" ? presetRow.trailingIcon : AppAssets.checkIcon.path
        }
        Clickable {
            anchors.fill: parent
            text: presetRow.label
            accessibleRole: Accessible.RadioButton
            checkable: true
            checked: presetRow.selected
            onClicked: presetRow.tapped()
        }
    }

    Column {
        id: rows
        width: parent.width

        Repeater {
            model: root.pageState.datePresets
            delegate: PresetRow {
                id: preset
                required property string presetId
                objectName: "datePreset_" + preset.presetId
                onTapped: root.pageState.choosePreset(preset.presetId)
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.colors.gray200 }
        PresetRow {
            objectName: "dateCustomRange"
            label: root.pageState.customRangeLabel
            selected: root.pageState.customSelected
            trailingIcon: AppAssets.calenderAuditLogIcon.path
            onTapped: root.pageState.openCustomRange()
        }
        Rectangle {
            visible: root.pageState.showsDateClear
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
        PresetRow {
            objectName: "dateClear"
            visible: root.pageState.showsDateClear
            label: qsTrId("audit_log_date_picker_button_clear")
            selected: false
            textColor: Theme.colors.red600
            onTapped: root.pageState.clearRange()
        }
    }
}
