pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A filter's multi-select sheet: every option with its check box, a search,
// "Select all" and Apply. It edits a pending copy; only Apply hands it back
// (`applied`, once), and an empty list means all. The last checked option
// stays checked.
BottomSheet {
    id: root

    // "model", "activityType" or "member"
    property string dimension: "model"
    property var options: []
    property var selected: []
    property var draft: []
    property string query: ""
    property bool applied: false
    required property var dashboard

    signal applyRequested(var ids)

    objectName: "multiSelectSheetPopup"
    accessibleName: root.title
    maximumHeightFraction: 0.7
    onAboutToShow: {
        root.draft = root.selected.slice();
        root.applied = false;
    }

    readonly property string title: root.dimension === "model" ? qsTrId("stats_usage_filter_model_sheet_title")
                                  : root.dimension === "activityType" ? qsTrId("stats_usage_filter_type_sheet_title")
                                  : qsTrId("stats_usage_filter_member_sheet_title")
    readonly property var visibleOptions: root.options.filter(option => root.query === ""
        || String(option.label).toLowerCase().indexOf(root.query) >= 0
        || (option.subtitle && String(option.subtitle).toLowerCase().indexOf(root.query) >= 0))

    function isChecked(id: string): bool {
        return root.draft.length === 0 || root.draft.indexOf(id) >= 0;
    }
    function apply() {
        if (root.applied)
            return;
        root.applied = true;
        root.applyRequested(root.draft.slice());
        root.close();
    }

    Item {
        objectName: "multiSelectSheet"
        width: parent ? parent.width : 0
        implicitHeight: (root.parent ? root.parent.height : 844 * Theme.hUnit) * 0.7 - 24 * Theme.hUnit

        Item {
            id: titleRow
            width: parent.width
            height: 44 * Theme.hUnit
            AppText {
                x: 20 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                textStyle: Theme.text18SemiBold
                font.pixelSize: Theme.fontSizes.px18 * Theme.spUnit
                color: Theme.colors.gray800
            }
            Clickable {
                objectName: "multiSelectClose"
                accessibleName: qsTrId("button_close")
                anchors.right: parent.right
                anchors.rightMargin: 10 * Theme.wUnit
                width: 44 * Theme.wUnit
                height: 44 * Theme.hUnit
                onClicked: root.close()
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 24 * Theme.wUnit
                    height: 24 * Theme.wUnit
                    path: "assets/app/svg/close_icon.svg"
                    color: Theme.colors.gray500
                }
            }
        }
        Rectangle {
            id: topLine
            anchors.top: titleRow.bottom
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
        TextField {
            id: search
            objectName: "multiSelectSearch"
            anchors.top: topLine.bottom
            anchors.topMargin: 12 * Theme.hUnit
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            height: 40 * Theme.hUnit
            leftPadding: 12 * Theme.wUnit
            placeholderText: root.dimension === "model" ? qsTrId("stats_usage_filter_search_models_placeholder")
                           : root.dimension === "activityType" ? qsTrId("stats_usage_filter_search_event_types_placeholder")
                           : qsTrId("stats_usage_filter_search_members_placeholder")
            placeholderTextColor: Theme.colors.gray400
            color: Theme.colors.gray900
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            Accessible.name: search.placeholderText
            onTextChanged: root.query = search.text.trim().toLowerCase()
            background: Rectangle {
                radius: 8 * Theme.wUnit
                color: Theme.colors.white
                border.width: 1
                border.color: search.activeFocus ? Theme.colors.blue500 : Theme.colors.gray300
            }
        }
        Item {
            id: countRow
            anchors.top: search.bottom
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            height: (root.draft.length === 0 ? 32 : 44) * Theme.hUnit
            AppText {
                objectName: "multiSelectCount"
                anchors.verticalCenter: parent.verticalCenter
                text: root.dimension === "model" ? Tr.format(qsTrId("stats_usage_filter_count_label_models"), [root.options.length])
                    : root.dimension === "activityType" ? Tr.format(qsTrId("stats_usage_filter_count_label_activity_types"), [root.options.length])
                    : Tr.format(qsTrId("stats_usage_filter_count_label_members"), [root.options.length])
                textStyle: Theme.text12Medium
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                color: Theme.colors.gray500
            }
            Clickable {
                objectName: "multiSelectSelectAll"
                visible: root.draft.length > 0
                anchors.right: parent.right
                height: 44 * Theme.hUnit
                width: selectAllText.implicitWidth + 8 * Theme.wUnit
                accessibleName: qsTrId("stats_usage_filter_select_all")
                onClicked: root.draft = []
                AppText {
                    id: selectAllText
                    anchors.centerIn: parent
                    text: qsTrId("stats_usage_filter_select_all")
                    textStyle: Theme.text14Medium
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    color: Theme.colors.blue600
                }
            }
        }
        Flickable {
            id: list
            objectName: "multiSelectList"
            anchors.top: countRow.bottom
            anchors.bottom: lockStrip.top
            width: parent.width
            clip: true
            contentHeight: rows.height
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rows
                width: list.width
                AppText {
                    visible: root.options.length === 0
                    objectName: "multiSelectNoUsage"
                    width: rows.width
                    topPadding: 48 * Theme.hUnit
                    bottomPadding: 48 * Theme.hUnit
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: (root.dimension === "model" ? qsTrId("stats_usage_filter_no_usage_title_models")
                        : root.dimension === "activityType" ? qsTrId("stats_usage_filter_no_usage_title_activity_types")
                        : qsTrId("stats_usage_filter_no_usage_title_members")) + "\n" + qsTrId("stats_usage_filter_no_usage_body")
                    textStyle: Theme.text14Medium
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    color: Theme.colors.gray800
                }
                AppText {
                    visible: root.options.length > 0 && root.visibleOptions.length === 0
                    objectName: "multiSelectNoMatches"
                    width: rows.width
                    topPadding: 48 * Theme.hUnit
                    bottomPadding: 48 * Theme.hUnit
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("stats_usage_filter_no_matches")
                    textStyle: Theme.text12Regular
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.gray400
                }
                Repeater {
                    model: root.visibleOptions
                    delegate: Clickable {
                        id: optionRow
                        required property var modelData
                        required property int index
                        readonly property bool checked: root.isChecked(optionRow.modelData.id)
                        readonly property bool locked: root.draft.length === 1 && root.draft[0] === optionRow.modelData.id
                        objectName: "multiSelectOption_" + optionRow.modelData.id
                        accessibleName: optionRow.modelData.label
                        accessibleRole: Accessible.CheckBox
                        checkable: true
                        width: rows.width
                        height: 52 * Theme.hUnit
                        onClicked: {
                            if (!optionRow.locked)
                                root.draft = root.dashboard.toggled(root.draft, root.options, optionRow.modelData.id);
                        }
                        Rectangle {
                            id: box
                            objectName: "multiSelectCheck"
                            x: 20 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20 * Theme.wUnit
                            height: 20 * Theme.wUnit
                            radius: 4 * Theme.wUnit
                            opacity: optionRow.locked ? 0.5 : 1
                            color: optionRow.checked ? Theme.colors.blue500 : Theme.colors.white
                            border.width: optionRow.checked ? 0 : 1
                            border.color: Theme.colors.gray300
                            AssetBuilder {
                                anchors.centerIn: parent
                                visible: optionRow.checked
                                width: 14 * Theme.wUnit
                                height: 14 * Theme.wUnit
                                path: "assets/app/svg/check_icon.svg"
                                color: Theme.colors.white
                            }
                        }
                        Rectangle {
                            id: lead
                            anchors.left: box.right
                            anchors.leftMargin: 8 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            readonly property bool member: root.dimension === "member"
                            width: (lead.member ? 28 : 8) * Theme.wUnit
                            height: lead.width
                            radius: lead.width / 2
                            color: lead.member ? Theme.colors.gray100 : (optionRow.modelData.color ?? Theme.colors.gray400)
                            AppText {
                                anchors.centerIn: parent
                                visible: lead.member
                                text: optionRow.modelData.initials ?? "?"
                                textStyle: Theme.text12Medium
                                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                                color: Theme.colors.gray600
                            }
                        }
                        Column {
                            anchors.left: lead.right
                            anchors.leftMargin: 8 * Theme.wUnit
                            anchors.right: credits.left
                            anchors.rightMargin: (optionRow.locked ? 30 : 8) * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            AppText {
                                width: parent.width
                                text: optionRow.modelData.label
                                elide: Text.ElideRight
                                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                                color: Theme.colors.gray900
                            }
                            AppText {
                                width: parent.width
                                visible: !!optionRow.modelData.subtitle
                                text: optionRow.modelData.subtitle ?? ""
                                elide: Text.ElideRight
                                textStyle: Theme.text12Regular
                                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                                color: Theme.colors.gray400
                            }
                        }
                        AssetBuilder {
                            objectName: "multiSelectLock"
                            visible: optionRow.locked
                            anchors.right: credits.left
                            anchors.rightMargin: 8 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14 * Theme.wUnit
                            height: 14 * Theme.wUnit
                            path: "assets/app/svg/lock_icon.svg"
                            color: Theme.colors.gray400
                        }
                        AppText {
                            id: credits
                            anchors.right: parent.right
                            anchors.rightMargin: 20 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            text: optionRow.modelData.creditsLabel
                            textStyle: Theme.text12Medium
                            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                            color: Theme.colors.gray400
                        }
                        Rectangle {
                            visible: optionRow.index < root.visibleOptions.length - 1
                            anchors.bottom: parent.bottom
                            x: 12 * Theme.wUnit
                            width: parent.width - 24 * Theme.wUnit
                            height: 1
                            color: Theme.colors.gray100
                        }
                    }
                }
            }
        }
        Rectangle {
            id: lockStrip
            objectName: "multiSelectLockHint"
            anchors.bottom: footer.top
            width: parent.width
            height: root.draft.length === 1 ? 32 * Theme.hUnit : 0
            visible: root.draft.length === 1
            color: Theme.colors.amber50
            AppText {
                x: 20 * Theme.wUnit
                width: parent.width - 40 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("stats_usage_filter_locked_hint")
                elide: Text.ElideRight
                textStyle: Theme.text12Regular
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                color: Theme.colors.gray600
            }
        }
        Item {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: 56 * Theme.hUnit
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
            AppText {
                objectName: "multiSelectFooter"
                x: 20 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.format(qsTrId("stats_usage_filter_footer_count"),
                                [root.draft.length === 0 ? root.options.length : root.draft.length, root.options.length])
                textStyle: Theme.text12Regular
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                color: Theme.colors.gray400
            }
            ApplyButton {
                objectName: "multiSelectApply"
                anchors.right: parent.right
                anchors.rightMargin: 20 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                onClicked: root.apply()
            }
        }
    }
}
