pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One tool call of the timeline: the tool's icon in a circle joined to the
// next row by a thin line, its title, and a short rendering of its result.
Item {
    id: root

    required property var row
    required property AgentBubbleState bubble

    objectName: "toolCallRow"
    implicitHeight: content.implicitHeight + 12

    Rectangle {
        objectName: "toolCallLine"
        visible: root.row.showLine
        x: 12
        y: 18
        width: 1
        height: root.height - 18
        color: Theme.colors.gray200
    }

    Rectangle {
        width: 26; height: 26
        radius: 13
        color: Theme.colors.gray100
        AgentIcon { anchors.centerIn: parent; width: 14; height: 14; path: root.row.icon }
    }

    Column {
        id: content
        x: 36
        width: root.width - 36
        spacing: 0

        Text {
            objectName: "toolCallTitle"
            width: content.width
            height: Math.max(26, implicitHeight)
            verticalAlignment: Text.AlignVCenter
            text: root.row.title
            elide: Text.ElideRight
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px14
            font.weight: Font.Medium
            color: Theme.colors.gray850
        }

        Column {
            objectName: "searchContent"
            visible: root.row.content === "search"
            width: content.width
            topPadding: 4
            spacing: 8
            Text {
                objectName: "searchText"
                width: parent.width
                text: root.row.searchText ?? ""
                wrapMode: Text.Wrap
                maximumLineCount: root.row.narrative ? 3 : 1
                elide: Text.ElideRight
                font.family: "Pretendard"
                font.pixelSize: Theme.fontSizes.px12
                color: Theme.colors.gray500
            }
            Flow {
                width: parent.width
                spacing: 8
                visible: (root.row.chips ?? []).length > 0
                Repeater {
                    model: root.row.chips ?? []
                    AgentChip {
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
            height: visible ? 11 : 0
            AgentThreeDots { y: 6; dotSize: 5; spacing: 4; dotColor: Theme.colors.gray300 }
        }

        // The code run of a code tool call, made only when there is one.
        Repeater {
            objectName: "toolCallCode"
            model: root.row.content === "code" && root.row.run !== undefined ? [root.row.run] : []
            AgentCodeRun {
                required property var modelData
                width: content.width
                run: modelData
                bubble: root.bubble
            }
        }

        Text {
            objectName: "toolCallText"
            visible: root.row.content === "text"
            topPadding: 4
            width: content.width
            text: root.row.resultText ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 10
            elide: Text.ElideRight
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px14
            lineHeight: 1.5
            color: Theme.colors.gray700
        }

        Text {
            visible: root.row.content === "labelledBox"
            topPadding: 4
            bottomPadding: 4
            text: root.row.resultLabel ?? ""
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px11
            font.weight: Font.Medium
            color: Theme.colors.gray500
        }

        Item {
            visible: root.row.content === "labelledBox" || root.row.content === "box"
            width: content.width
            height: visible ? resultBox.height + 4 : 0
            Rectangle {
                id: resultBox
                objectName: "toolCallResult"
                y: 4
                width: parent.width
                height: resultText.implicitHeight + 16
                radius: 6
                color: root.row.content === "box" ? Theme.colors.gray50 : Theme.colors.transparent
                border.color: Theme.colors.gray200
                Text {
                    id: resultText
                    x: 8; y: 8
                    width: parent.width - 16
                    text: root.row.resultText ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 10
                    elide: Text.ElideRight
                    font.family: "Pretendard"
                    font.pixelSize: Theme.fontSizes.px12
                    color: Theme.colors.gray700
                }
            }
        }
    }
}
