import QtQuick
import QtQuick.Controls
import Kestrum

// A text or code file as one selectable block in a monospace font on
// white; code gets line numbers and the highlighter's colours.
Rectangle {
    id: root
    objectName: "filePreviewText"

    required property string code
    required property string language
    required property string lineNumbers
    // The file's name: what a screen reader calls the text.
    property string fileName

    color: Theme.colors.white

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: 16
        contentWidth: numbers.width + body.implicitWidth + 16
        contentHeight: Math.max(body.implicitHeight, numbers.implicitHeight)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        ScrollBar.horizontal: ScrollBar {}

        Text {
            id: numbers
            objectName: "filePreviewLineNumbers"
            visible: root.lineNumbers.length > 0
            width: visible ? implicitWidth + 16 : 0
            horizontalAlignment: Text.AlignRight
            rightPadding: 12
            // The highlighter's lines are 21 pixels apart.
            lineHeight: 21
            lineHeightMode: Text.FixedHeight
            text: root.lineNumbers
            font.family: "monospace"
            font.pixelSize: Theme.fontSizes.px13
            color: Theme.colors.blue500
            Accessible.ignored: true
        }
        TextEdit {
            id: body
            objectName: "filePreviewCodeText"
            x: numbers.width
            readOnly: true
            selectByMouse: true
            textFormat: root.language.length > 0 ? TextEdit.RichText : TextEdit.PlainText
            text: root.language.length > 0 ? CodeHighlighter.highlighted(root.code, root.language, CodeHighlighter.revision)
                                           : root.code
            font.family: "monospace"
            font.pixelSize: Theme.fontSizes.px13
            color: Theme.colors.gray900
            // One stop of Tab; its arrows, pages, Home and End scroll it.
            activeFocusOnTab: true
            Keys.onPressed: event => event.accepted = FocusTools.scrollByKey(flick, event.key, event.modifiers)
            // Read-only text the reader reads through, named by the file.
            Accessible.role: Accessible.EditableText
            Accessible.readOnly: true
            Accessible.editable: false
            Accessible.name: root.fileName
        }
    }
    DocumentFocusFrame {
        target: body
        anchors.fill: flick
    }
}
