pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A fenced code block: a header with the language, the line count and a
// copy button, then line numbers, a divider and the code, scrolling sideways
// so long lines never wrap. Highlighted code comes from the highlighter's
// worker when the language is one it knows.
Rectangle {
    id: root

    required property string code
    required property string language
    required property string highlightLanguage
    required property string lineCountLabel
    required property string lineNumbers
    property AnswerViewState viewState

    readonly property string highlighted: CodeHighlighter.highlighted(root.code, root.highlightLanguage,
                                                                      CodeHighlighter.revision)

    implicitHeight: header.height + body.height
    radius: 12
    color: Theme.colors.white
    border.color: Theme.colors.coolGray200
    border.width: 1
    clip: true

    Rectangle {
        id: header
        width: root.width
        height: 40
        radius: 12
        color: Theme.colors.coolGray50

        Text {
            objectName: "codeLanguage"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: root.language
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px12
            font.weight: Font.Medium
            color: Theme.colors.coolGray500
        }
        Text {
            objectName: "codeLineCount"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            x: 80
            anchors.verticalCenter: parent.verticalCenter
            text: root.lineCountLabel
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px11
            color: Theme.colors.coolGray400
        }
        CopyButton {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            accessibleDescription: qsTrId("a11y_copy_of_code")
            onClicked: root.viewState.copyPlain(root.code)
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.colors.coolGray200
        }
    }

    Flickable {
        id: body
        objectName: "answerCodeBody"
        y: header.height
        width: root.width
        height: codeRow.height + 24
        contentWidth: codeRow.width + 24
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // A click beside the code gives the block the keys, as one on the
        // code itself does: the page keys go on to the messages around it.
        TapHandler {
            // Only where the keys go; nothing a screen reader presses.
            readonly property bool ignoredByReader: true
            onTapped: body.forceActiveFocus()
        }

        Row {
            id: codeRow
            x: 12
            y: 12
            spacing: 12

            Text {
                id: numbers
                objectName: "codeLineNumbers"
                // The numbers are for the eye; the reader reads the code.
                Accessible.ignored: true
                text: root.lineNumbers
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignRight
                font.family: "Courier"
                font.pixelSize: Theme.fontSizes.px14
                lineHeightMode: Text.FixedHeight
                lineHeight: 21
                color: Theme.colors.coolGray400
            }
            Rectangle {
                width: 1
                height: numbers.height
                color: Theme.colors.coolGray200
            }
            TextEdit {
                objectName: "codeText"
                Accessible.role: Accessible.StaticText
                Accessible.name: root.code
                Accessible.description: root.language
                readOnly: true
                selectByMouse: !root.viewState || !root.viewState.selectsByLongPress
                textFormat: TextEdit.RichText
                text: root.highlighted
                font.family: "Courier"
                font.pixelSize: Theme.fontSizes.px14
                color: Theme.colors.codeText
            }
        }
    }
}
