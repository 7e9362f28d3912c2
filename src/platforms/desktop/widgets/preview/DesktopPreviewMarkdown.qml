import QtQuick
import QtQuick.Controls
import Kestrum

// A markdown file drawn as selectable rich text on white, made once by the
// state: raw HTML shown as text, blocks spaced, code on a grey panel. Links
// go to the state, which opens only http, https and mailto in the browser.
Rectangle {
    id: root
    objectName: "filePreviewMarkdown"

    // The file's markdown as rich text, spaced and styled by the state.
    required property string html
    required property FilePreviewDialogState dialogState
    // The file's name: what a screen reader calls the text.
    property string fileName

    color: Theme.colors.white

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: 24
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        TextEdit {
            id: content
            objectName: "filePreviewMarkdownText"
            width: flick.width
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.RichText
            text: root.html
            font.pixelSize: Theme.fontSizes.px16
            color: Theme.colors.gray900
            onLinkActivated: link => root.dialogState.openLink(link)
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
        target: content
        anchors.fill: flick
    }
}
