pragma ComponentBehavior: Bound
// The sheet's content is named, so it is made at once rather than deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// A sheet of choices for the agent form: one row per option, the chosen
// one marked. An option is {label, selected} and may add a description, a
// meta line and a badge (rich cards: the response style). `chosen`
// tells the tapped index; a dismissed sheet tells nothing.
BottomSheet {
    id: root

    property string title
    property var options: []

    signal chosen(int index)

    function openWith(title: string, options: var, onChosen: var) {
        root.title = title;
        root.options = options;
        root.pending = onChosen;
        root.open();
    }

    property var pending: null

    objectName: "agentOptionSheet"
    accessibleName: root.title
    maximumHeightFraction: 0.85
    onChosen: index => {
        const callback = root.pending;
        root.pending = null;
        root.close();
        if (callback)
            callback(index);
    }

    contentItem: Column {
        objectName: "agentOptionSheetBody"
        spacing: 12 * Theme.hUnit

        AppText {
            x: 16 * Theme.wUnit
            text: root.title
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray100
        }

        Flickable {
            x: 16 * Theme.wUnit
            width: parent.width - 32 * Theme.wUnit
            height: Math.min(optionColumn.height, root.parent ? 0.65 * root.parent.height : optionColumn.height)
            contentHeight: optionColumn.height
            clip: true

            Column {
                id: optionColumn
                width: parent.width
                spacing: 8 * Theme.hUnit
                bottomPadding: 16 * Theme.hUnit

                Repeater {
                    model: root.options

                    delegate: Clickable {
                        id: row

                        required property var modelData
                        required property int index
                        readonly property bool rich: (row.modelData.description ?? "") !== ""

                        objectName: "agentOption"
                        width: optionColumn.width
                        height: row.rich ? richColumn.height + 24 * Theme.hUnit : 48 * Theme.hUnit
                        text: row.modelData.label
                        checkable: true
                        checked: row.modelData.selected === true
                        onClicked: root.chosen(row.index)

                        Rectangle {
                            anchors.fill: parent
                            radius: 12 * Theme.wUnit
                            color: row.checked ? (row.rich ? Theme.colors.sky50 : Theme.colors.gray100)
                                               : (row.rich ? Theme.colors.gray50 : Theme.colors.transparent)
                            border.color: row.rich ? (row.checked ? Theme.colors.blue500 : Theme.colors.gray200) : Theme.colors.transparent
                            border.width: row.checked && row.rich ? 1.5 * Theme.wUnit : 1
                        }

                        Column {
                            id: richColumn
                            x: 12 * Theme.wUnit
                            y: row.rich ? 12 * Theme.hUnit : (row.height - height) / 2
                            width: parent.width - 56 * Theme.wUnit
                            spacing: 4 * Theme.hUnit

                            Row {
                                spacing: 8 * Theme.wUnit
                                AppText {
                                    text: row.modelData.label
                                    textStyle: row.checked ? Theme.text14SemiBold : Theme.text14Medium
                                    color: row.checked ? Theme.colors.gray900 : Theme.colors.gray600
                                }
                                Rectangle {
                                    objectName: "agentOptionBadge"
                                    visible: (row.modelData.badge ?? "") !== "" && !row.checked
                                    width: badgeText.width + 12 * Theme.wUnit
                                    height: 20 * Theme.hUnit
                                    radius: height / 2
                                    color: Theme.colors.green50
                                    AppText {
                                        id: badgeText
                                        anchors.centerIn: parent
                                        text: row.modelData.badge ?? ""
                                        textStyle: Theme.text12SemiBold
                                        color: Theme.colors.green700
                                    }
                                }
                            }
                            AppText {
                                width: parent.width
                                visible: row.rich
                                text: row.modelData.description ?? ""
                                textStyle: Theme.text12Regular
                                color: Theme.colors.gray500
                                wrapMode: Text.WordWrap
                                maximumLineCount: 3
                                elide: Text.ElideRight
                            }
                            AppText {
                                visible: (row.modelData.meta ?? "") !== ""
                                text: row.modelData.meta ?? ""
                                textStyle: Theme.text12Medium
                                color: Theme.colors.gray500
                            }
                        }

                        AssetBuilder {
                            objectName: "agentOptionCheck"
                            anchors.right: parent.right
                            anchors.rightMargin: 12 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16 * Theme.wUnit
                            height: 16 * Theme.wUnit
                            visible: row.checked
                            path: AppAssets.checkIcon.path
                        }
                    }
                }
            }
        }
    }
}
