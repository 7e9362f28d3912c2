pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One code run: an optional header that opens and closes the body, the
// "Show code" toggle with the status badge, the highlighted code in a
// panel of at most 192 px that scrolls both ways, and what it printed.
Column {
    id: root

    required property var run
    required property AgentBubbleState bubble

    readonly property string highlighted: CodeHighlighter.highlighted(root.run.code, root.run.language,
                                                                      CodeHighlighter.revision)

    objectName: "codeRun"
    spacing: 0

    Item {
        id: header
        objectName: "codeRunHeader"
        visible: root.run.showHeader
        width: root.width
        height: visible ? headerTitle.implicitHeight + 8 : 0

        Text {
            id: headerTitle
            objectName: "codeRunTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: root.run.title
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px14
            font.weight: Font.Medium
            color: root.run.failed ? Theme.colors.red600 : Theme.colors.gray700
        }
        AgentPulse { target: headerTitle; active: root.run.titlePulses }
        AgentIcon {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 18; height: 18
            path: "assets/app/svg/arrow_down_knowledge_icon.svg"
            rotation: root.run.expanded ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 200 } }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.bubble.toggleCodeRun(root.run.key)
        }
    }

    Column {
        id: body
        objectName: "codeRunBody"
        visible: root.run.expanded
        width: root.width
        topPadding: 4
        spacing: 0

        Item {
            width: body.width
            height: toggleRow.implicitHeight + 4
            Row {
                id: toggleRow
                y: 2
                spacing: 8
                Text {
                    objectName: "codeToggle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.run.toggleText
                    font.family: "Pretendard"
                    font.pixelSize: Theme.fontSizes.px12
                    font.weight: Font.Medium
                    color: Theme.colors.gray500
                }
                AgentStatusBadge { run: root.run }
            }
            MouseArea {
                anchors.fill: toggleRow
                cursorShape: Qt.PointingHandCursor
                onClicked: root.bubble.toggleCode(root.run.key)
            }
        }

        Item { width: 1; height: root.run.codeShown ? 6 : 0 }

        Rectangle {
            id: panel
            objectName: "codePanel"
            visible: root.run.codeShown
            width: body.width
            height: 33 + codeArea.height + 2
            radius: 8
            color: Theme.colors.white
            border.color: Theme.colors.gray200

            Item {
                id: bar
                x: 1; y: 1
                width: panel.width - 2
                height: 33
                Text {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.run.language
                    font.family: "Pretendard"
                    font.pixelSize: Theme.fontSizes.px12
                    font.weight: Font.Medium
                    color: Theme.colors.gray700
                }
                AgentStatusBadge {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    run: root.run
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.colors.gray200 }
            }

            Flickable {
                id: codeArea
                objectName: "codeArea"
                x: 1
                y: 34
                width: panel.width - 2
                height: Math.min(192, codeText.implicitHeight + 24)
                contentWidth: codeText.implicitWidth + 24
                contentHeight: codeText.implicitHeight + 24
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                TextEdit {
                    id: codeText
                    objectName: "codeText"
                    x: 12; y: 12
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.RichText
                    wrapMode: TextEdit.NoWrap
                    text: root.highlighted
                    font.family: "JetBrainsMono"
                    font.pixelSize: Theme.fontSizes.px11
                    color: Theme.colors.codeTextSoft
                }
            }
        }

        Item { width: 1; height: root.run.showTerminal ? 6 : 0 }

        Column {
            objectName: "terminalPanel"
            visible: root.run.showTerminal
            width: body.width
            spacing: 4

            Repeater {
                model: [
                    { label: "STDOUT", text: root.run.stdout, error: false },
                    { label: "STDERR", text: root.run.stderr, error: true }
                ]
                delegate: Rectangle {
                    id: section
                    required property var modelData
                    objectName: section.modelData.error ? "stderrSection" : "stdoutSection"
                    visible: section.modelData.text !== ""
                    width: body.width
                    height: visible ? outputColumn.implicitHeight + 24 : 0
                    radius: 8
                    color: section.modelData.error ? Theme.colors.red50 : Theme.colors.white
                    border.color: section.modelData.error ? Theme.colors.red200 : Theme.colors.gray200
                    Column {
                        id: outputColumn
                        x: 12; y: 12
                        width: section.width - 24
                        spacing: 6
                        Text {
                            text: section.modelData.label
                            font.family: "Pretendard"
                            font.pixelSize: Theme.fontSizes.px12
                            font.weight: Font.Medium
                            color: section.modelData.error ? Theme.colors.red500 : Theme.colors.gray700
                        }
                        Text {
                            width: parent.width
                            text: section.modelData.text
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.family: "JetBrainsMono"
                            font.pixelSize: Theme.fontSizes.px11
                            lineHeight: 1.5
                            color: section.modelData.error ? Theme.colors.red500 : Theme.colors.gray700
                        }
                    }
                }
            }
        }
    }
}
