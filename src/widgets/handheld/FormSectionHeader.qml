// Not bound: the info card goes to the tooltip's Loader, and Qt 6.4's
// Loader refuses bound components made in another file; it reaches this
// file's ids through the context.
// qmllint disable unqualified
import QtQuick
import Kestrum

// The header of a handheld form's section: its title (marked required), the
// question mark that opens what the section does, how best to use it and a
// tip, and the subtitle under it when there is one.
Column {
    id: root
    property string title
    property string subtitle
    property string whatItDoes
    property string bestUsage
    property string tip
    // The width of what it does and how best to use it.
    property real tipWidth: root.width
    width: parent ? parent.width : 0
    spacing: 4 * Theme.hUnit
    Item {
        width: parent.width
        height: 24 * Theme.hUnit
        Row {
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                objectName: "agentSectionTitle"
                text: root.title
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray900
            }
            AppText {
                text: "*"
                textStyle: Theme.text16SemiBold
                color: Theme.colors.red600
            }
        }
        InfoTooltip {
            objectName: "agentInfoButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            direction: InfoTooltipState.Down
            Accessible.name: root.title
            content: Component {
                Rectangle {
                    implicitWidth: root.tipWidth
                    implicitHeight: tipColumn.height + 40 * Theme.hUnit
                    radius: 20 * Theme.wUnit
                    color: Theme.colors.white
                    Column {
                        id: tipColumn
                        x: 20 * Theme.wUnit
                        y: 20 * Theme.hUnit
                        width: parent.width - 40 * Theme.wUnit
                        spacing: 8 * Theme.hUnit
                        AppText {
                            text: qsTrId("agent_info_what_it_does_label")
                            textStyle: Theme.text12SemiBold
                            color: Theme.colors.gray400
                        }
                        AppText {
                            width: parent.width
                            text: root.whatItDoes
                            textStyle: Theme.text14Regular
                            color: Theme.colors.gray700
                            wrapMode: Text.WordWrap
                        }
                        Rectangle {
                            width: parent.width
                            height: 1
                            color: Theme.colors.gray100
                        }
                        AppText {
                            text: qsTrId("agent_info_best_usage_label")
                            textStyle: Theme.text12SemiBold
                            color: Theme.colors.gray400
                        }
                        AppText {
                            width: parent.width
                            text: root.bestUsage
                            textStyle: Theme.text14Regular
                            color: Theme.colors.gray700
                            wrapMode: Text.WordWrap
                        }
                        Rectangle {
                            width: parent.width
                            height: tipText.height + 24 * Theme.hUnit
                            radius: 12 * Theme.wUnit
                            color: Theme.colors.amber50
                            border.color: Theme.colors.amber200
                            AppText {
                                id: tipText
                                x: 12 * Theme.wUnit
                                y: 12 * Theme.hUnit
                                width: parent.width - 24 * Theme.wUnit
                                text: root.tip
                                textStyle: Theme.text14Regular
                                color: Theme.colors.amber800
                                wrapMode: Text.WordWrap
                            }
                        }
                    }
                }
            }
            AssetBuilder {
                width: 16 * Theme.wUnit
                height: 16 * Theme.wUnit
                path: AppAssets.circleQuestionIcon.path
            }
        }
    }
    AppText {
        width: parent.width
        visible: root.subtitle !== ""
        text: root.subtitle
        textStyle: Theme.text12Regular
        color: Theme.colors.gray500
        wrapMode: Text.WordWrap
    }
}
