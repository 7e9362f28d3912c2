pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The resource filter of the activity log: one row per resource type, "All
// Resources" first, with the pending choice checked. Apply Filter hands the
// choice over ("" for every type), Clear drops the page's filter; each then
// closes the sheet. Dismissed, it tells nothing.
BottomSheet {
    id: root

    // The options' rows: value, label, icon, iconSize.
    property var options: null
    // The type the page applies ("" for none) and the pending choice.
    property string given: ""
    property string pending: "all"
    readonly property string normalizedGiven: root.given === "all" ? "" : root.given
    readonly property string normalizedPending: root.pending === "all" ? "" : root.pending
    readonly property bool hasChanges: root.normalizedPending !== root.normalizedGiven

    signal applied(string value)
    signal cleared

    function show(resourceType: string) {
        root.given = resourceType;
        root.pending = resourceType === "" ? "all" : resourceType;
        root.open();
    }

    objectName: "auditLogFilterSheet"
    accessibleName: qsTrId("audit_log_filter_title")
    maximumHeightFraction: 0.8
    onOpened: list.forceActiveFocus(Qt.PopupFocusReason)

    Column {
        width: root.availableWidth

        Item {
            id: titleRow
            width: parent.width
            height: 40 * Theme.hUnit

            AppText {
                anchors.left: parent.left
                anchors.leftMargin: 20 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("audit_log_filter_title")
                textStyle: Theme.text16SemiBold
                font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                color: Theme.colors.gray900
                Accessible.role: Accessible.Heading
                Accessible.name: qsTrId("audit_log_filter_title")
            }
            Clickable {
                objectName: "auditLogFilterClear"
                anchors.right: parent.right
                anchors.rightMargin: 12 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: clearLabel.implicitWidth + 16 * Theme.wUnit
                height: 32 * Theme.hUnit
                visible: root.normalizedGiven !== ""
                text: qsTrId("audit_log_filter_button_clear")
                onClicked: {
                    root.cleared();
                    root.close();
                }
                AppText {
                    id: clearLabel
                    anchors.centerIn: parent
                    text: qsTrId("audit_log_filter_button_clear")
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

        ListView {
            id: list
            objectName: "auditLogFilterOptions"
            width: parent.width
            // What the window leaves for it under the title and over the buttons.
            height: Math.min(list.contentHeight, (root.parent ? root.parent.height : 0) * root.maximumHeightFraction
                             - root.topPadding - titleRow.height - 1 - buttonRow.height)
            clip: true
            boundsBehavior: Flickable.DragAndOvershootBounds
            keyNavigationEnabled: true
            model: root.options
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("audit_log_filter_title")

            delegate: Clickable {
                id: option

                required property string value
                required property string label
                required property string icon
                required property real iconSize
                readonly property bool picked: option.value === root.pending

                objectName: "auditLogFilterOption_" + option.value
                width: list.width
                height: 48 * Theme.hUnit
                text: option.label
                accessibleRole: Accessible.RadioButton
                checkable: true
                checked: option.picked
                onClicked: root.pending = option.value

                Rectangle {
                    anchors.fill: parent
                    visible: option.picked
                    color: Theme.colors.gray100
                }
                AssetBuilder {
                    id: optionIcon
                    anchors.left: parent.left
                    anchors.leftMargin: 20 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: option.iconSize * Theme.wUnit
                    height: option.iconSize * Theme.wUnit
                    path: option.icon
                }
                AppText {
                    anchors.left: parent.left
                    anchors.leftMargin: 52 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    text: option.label
                    textStyle: Theme.text14Medium
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    color: Theme.colors.gray900
                }
                AssetBuilder {
                    anchors.right: parent.right
                    anchors.rightMargin: 20 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20 * Theme.wUnit
                    height: 20 * Theme.wUnit
                    visible: option.picked
                    path: AppAssets.checkIcon.path
                    color: Theme.colors.gray900
                }
            }
        }

        Row {
            id: buttonRow
            x: 20 * Theme.wUnit
            topPadding: 12 * Theme.hUnit
            bottomPadding: 16 * Theme.hUnit
            spacing: 12 * Theme.wUnit
            visible: root.hasChanges
            height: root.hasChanges ? implicitHeight : 0

            AppButton {
                objectName: "auditLogFilterCancel"
                width: (root.availableWidth - 52 * Theme.wUnit) / 2
                kind: AppButtons.Secondary
                text: qsTrId("audit_log_date_picker_button_cancel")
                onClicked: root.pending = root.given === "" ? "all" : root.given
            }
            AppButton {
                objectName: "auditLogFilterApply"
                width: (root.availableWidth - 52 * Theme.wUnit) / 2
                kind: AppButtons.Primary
                text: qsTrId("audit_log_filter_button_apply")
                onClicked: {
                    root.applied(root.normalizedPending);
                    root.close();
                }
            }
        }
    }
}
