pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One code run of an answer: an optional header that opens and closes it,
// the "Show code" toggle with the run's status, the highlighted code in a
// panel that scrolls both ways, and what the run printed.
Column {
    id: root

    required property var run
    required property AgentBubbleState bubble

    readonly property string highlighted: CodeHighlighter.highlighted(root.run.code, root.run.language,
                                                                      CodeHighlighter.revision)

    objectName: "codeRun"
    spacing: 0

    Clickable {
        objectName: "codeRunHeader"
        visible: root.run.showHeader
        width: root.width
        height: visible ? headerTitle.implicitHeight + 8 * Theme.hUnit : 0
        text: root.run.title
        checkable: true
        checked: root.run.expanded
        onClicked: root.bubble.toggleCodeRun(root.run.key)

        AppText {
            id: headerTitle
            objectName: "codeRunTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 24 * Theme.wUnit
            elide: Text.ElideRight
            text: root.run.title
            textStyle: Theme.text14Medium
            color: root.run.failed ? Theme.colors.red600 : Theme.colors.gray700
        }
        AgentPulse { target: headerTitle; active: root.run.titlePulses }
        AgentIcon {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 18 * Theme.wUnit
            height: 18 * Theme.wUnit
            path: "assets/app/svg/arrow_down_knowledge_icon.svg"
            rotation: root.run.expanded ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 200 } }
        }
    }

    Column {
        id: body
        objectName: "codeRunBody"
        visible: root.run.expanded
        width: root.width
        topPadding: 4 * Theme.hUnit
        spacing: 0

        Clickable {
            objectName: "codeToggle"
            width: toggleRow.implicitWidth
            height: toggleRow.implicitHeight + 4 * Theme.hUnit
            text: root.run.toggleText
            checkable: true
            checked: root.run.codeShown
            onClicked: root.bubble.toggleCode(root.run.key)
            Row {
                id: toggleRow
                y: 2 * Theme.hUnit
                spacing: 8 * Theme.wUnit
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.run.toggleText
                    textStyle: Theme.text12Medium
                    color: Theme.colors.gray500
                }
                AgentStatusBadge { run: root.run }
            }
        }

        Item { width: 1; height: root.run.codeShown ? 6 * Theme.hUnit : 0 }

        Rectangle {
            id: panel
            objectName: "codePanel"
            visible: root.run.codeShown
            width: body.width
            height: bar.height + codeArea.height + 2 * Theme.hUnit
            radius: 8 * Theme.wUnit
            color: Theme.colors.white
            border.color: Theme.colors.gray200

            Item {
                id: bar
                x: 1
                y: 1
                width: panel.width - 2 * Theme.wUnit
                height: 32 * Theme.hUnit
                AppText {
                    x: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.run.language
                    textStyle: Theme.text12Medium
                    color: Theme.colors.gray700
                }
                AgentStatusBadge {
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    run: root.run
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.colors.gray200 }
            }

            Flickable {
                id: codeArea
                objectName: "codeArea"
                x: 1
                y: bar.height + 1
                width: panel.width - 2 * Theme.wUnit
                height: Math.min(192 * Theme.hUnit, codeText.implicitHeight + 24 * Theme.hUnit)
                contentWidth: codeText.implicitWidth + 24 * Theme.wUnit
                contentHeight: codeText.implicitHeight + 24 * Theme.hUnit
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                TextEdit {
                    id: codeText
                    objectName: "codeText"
                    x: 12 * Theme.wUnit
                    y: 12 * Theme.hUnit
                    readOnly: true
                    // A drag scrolls the code or the messages; a long press
                    // selects (below).
                    selectByMouse: false
                    activeFocusOnPress: false
                    textFormat: TextEdit.RichText
                    wrapMode: TextEdit.NoWrap
                    text: root.highlighted
                    font.family: "JetBrainsMono"
                    font.pixelSize: Theme.fontSizes.px11
                    color: Theme.colors.codeTextSoft
                    Accessible.role: Accessible.StaticText
                    Accessible.name: root.run.code

                    // A press held still selects the word under it.
                    TapHandler {
                        id: codeLongPress
                        objectName: "codeRunLongPress"
                        // Selecting by touch; a reader selects through the text itself.
                        readonly property bool ignoredByReader: true
                        onLongPressed: {
                            codeText.cursorPosition = codeText.positionAt(codeLongPress.point.position.x, codeLongPress.point.position.y);
                            codeText.selectWord();
                            codeText.forceActiveFocus();
                        }
                    }
                }
            }
        }

        Item { width: 1; height: root.run.showTerminal ? 6 * Theme.hUnit : 0 }

        Column {
            objectName: "terminalPanel"
            visible: root.run.showTerminal
            width: body.width
            spacing: 4 * Theme.hUnit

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
                    height: visible ? outputColumn.implicitHeight + 24 * Theme.hUnit : 0
                    radius: 8 * Theme.wUnit
                    color: section.modelData.error ? Theme.colors.red50 : Theme.colors.white
                    border.color: section.modelData.error ? Theme.colors.red200 : Theme.colors.gray200
                    Column {
                        id: outputColumn
                        x: 12 * Theme.wUnit
                        y: 12 * Theme.hUnit
                        width: section.width - 24 * Theme.wUnit
                        spacing: 6 * Theme.hUnit
                        AppText {
                            text: section.modelData.label
                            textStyle: Theme.text12Medium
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
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                }
            }
        }
    }
}
