pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A paragraph, heading or list of an answer: read-only rich text with
// citation badges. Links open through the state (http, https and mailto
// only); a badge selects its citation; copying puts "[N]" where a badge is.
TextEdit {
    id: root

    required property string kind
    required property int level
    required property string html
    property AnswerViewState viewState

    readonly property appTextStyle textStyle: AnswerLooks.textStyle(root.kind, root.level, root.viewState.sheet,
                                                                    root.viewState.userMessage)

    objectName: "answerText"
    readOnly: true
    selectByMouse: true
    persistentSelection: false
    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.RichText
    font: root.textStyle.font
    color: root.textStyle.color
    selectionColor: Theme.colors.coolBlue200
    selectedTextColor: root.textStyle.color
    text: AnswerLooks.styledHtml(root.html, root.kind, root.level, root.viewState.sheet, root.viewState.userMessage)

    onLinkHovered: link => root.viewState.hoverLink(link, root.mapToItem(null, hover.point.position))
    onLinkActivated: link => {
        root.viewState.activateLink(link);
        root.deselect();
    }
    Keys.onPressed: event => {
        if (event.matches(StandardKey.Copy)) {
            root.viewState.copySelection(root.textDocument, root.selectionStart, root.selectionEnd);
            event.accepted = true;
        }
    }
    Component.onCompleted: root.viewState.attachDocument(root.textDocument)

    // The paragraph of the badge under the pointer is tinted.
    Rectangle {
        objectName: "citedParagraphTint"
        anchors.fill: parent
        z: -1
        color: Theme.colors.blue500Alpha10
        visible: root.viewState.isCitationLink(root.hoveredLink)
    }

    HoverHandler {
        id: hover
        cursorShape: root.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
    }
}
