pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One tool call of an answer's timeline: the tool's icon in a circle joined
// to the next row by a thin line, its title, and a short rendering of its
// result (search results as chips, a code run, text or a boxed result).
Item {
    id: root

    required property var row
    required property AgentBubbleState bubble

    objectName: "toolCallRow"
    implicitHeight: content.implicitHeight + 12 * Theme.hUnit

    Rectangle {
        objectName: "toolCallLine"
        visible: root.row.showLine
        x: 12 * Theme.wUnit
        y: 26 * Theme.wUnit
        width: 1
        height: root.height - 26 * Theme.wUnit
        color: Theme.colors.gray200
    }

    Rectangle {
        width: 24 * Theme.wUnit
        height: 24 * Theme.wUnit
        radius: width / 2
        color: Theme.colors.gray100
        AgentIcon { anchors.centerIn: parent; width: 14 * Theme.wUnit; height: 14 * Theme.wUnit; path: root.row.icon }
    }

    Column {
        id: content
        x: 34 * Theme.wUnit
        width: root.width - 34 * Theme.wUnit
        spacing: 0

        AppText {
            objectName: "toolCallTitle"
            width: content.width
            height: Math.max(24 * Theme.wUnit, implicitHeight)
            verticalAlignment: Text.AlignVCenter
            text: root.row.title
            elide: Text.ElideRight
            textStyle: Theme.text14Medium
            color: Theme.colors.gray850
        }

        Column {
            objectName: "searchContent"
            visible: root.row.content === "search"
            width: content.width
            topPadding: 4 * Theme.hUnit
            spacing: 8 * Theme.hUnit
            AppText {
                objectName: "searchText"
                width: parent.width
                text: root.row.searchText ?? ""
                wrapMode: Text.Wrap
                maximumLineCount: root.row.narrative ? 3 : 1
                elide: Text.ElideRight
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
            }
            Flow {
                width: parent.width
                spacing: 6 * Theme.wUnit
                visible: (root.row.chips ?? []).length > 0
                Repeater {
                    model: root.row.chips ?? []
                    AgentResultChip {
                        required property var modelData
                        label: modelData.label
                        clickable: modelData.link !== ""
                        onClicked: root.bubble.openLink(modelData.link)
                    }
                }
            }
        }

        Item {
            visible: root.row.content === "code" && root.row.showLoader === true
            width: content.width
            height: visible ? 11 * Theme.hUnit : 0
            AgentThreeDots { y: 6 * Theme.hUnit; dotSize: 5 * Theme.wUnit; spacing: 4 * Theme.wUnit; dotColor: Theme.colors.gray300 }
        }

        // The code run of a code tool call, made only when there is one.
        Repeater {
            objectName: "toolCallCode"
            model: root.row.content === "code" && root.row.run !== undefined ? [root.row.run] : []
            AgentCodeRunBlock {
                required property var modelData
                width: content.width
                run: modelData
                bubble: root.bubble
            }
        }

        AppText {
            objectName: "toolCallText"
            visible: root.row.content === "text"
            topPadding: 4 * Theme.hUnit
            width: content.width
            text: root.row.resultText ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 10
            elide: Text.ElideRight
            textStyle: Theme.text14Regular
            color: Theme.colors.gray700
        }

        AppText {
            visible: root.row.content === "labelledBox"
            topPadding: 4 * Theme.hUnit
            bottomPadding: 4 * Theme.hUnit
            text: root.row.resultLabel ?? ""
            textStyle: Theme.text12Medium
            color: Theme.colors.gray500
        }

        Item {
            visible: root.row.content === "labelledBox" || root.row.content === "box"
            width: content.width
            height: visible ? resultBox.height + 4 * Theme.hUnit : 0
            Rectangle {
                id: resultBox
                objectName: "toolCallResult"
                y: 4 * Theme.hUnit
                width: parent.width
                height: resultText.implicitHeight + 16 * Theme.hUnit
                radius: 6 * Theme.wUnit
                color: root.row.content === "box" ? Theme.colors.gray50 : Theme.colors.transparent
                border.color: Theme.colors.gray200
                AppText {
                    id: resultText
                    x: 8 * Theme.wUnit
                    y: 8 * Theme.hUnit
                    width: parent.width - 16 * Theme.wUnit
                    text: root.row.resultText ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 10
                    elide: Text.ElideRight
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray700
                }
            }
        }
    }
}
