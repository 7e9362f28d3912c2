import QtQuick
import QtQuick.Controls
import Kestrum

// A markdown file drawn as selectable rich text on white, raw HTML shown as
// text (PreviewMarkdown). Links go to the state, which opens only http,
// https and mailto in the browser.
Rectangle {
    id: root
    objectName: "filePreviewMarkdown"

    required property string text
    required property FilePreviewDialogState dialogState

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
            text: PreviewMarkdown.html(root.text)
            font.pixelSize: Theme.fontSizes.px16
            color: Theme.colors.gray900
            onLinkActivated: link => root.dialogState.openLink(link)
        }
    }
}
