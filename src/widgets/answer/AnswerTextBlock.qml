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
    // The answer's row the block draws: its words come from there.
    required property int row
    property AnswerViewState viewState

    // What a screen reader reads: the block's words (a heading as a
    // heading, a list item by item) and its badges, each a button Tab
    // reaches. Read again whenever the words change (the length follows
    // them; the text of rich text would be written out as HTML to compare).
    // A list's items are read one by one; another block's words are its
    // name, put in with its words (AnswerLooks.restyle).
    readonly property var reading: root.kind === "list" && root.viewState && root.length > 0
                                   ? root.viewState.readingOf(root.textDocument) : []
    readonly property var badges: root.viewState && root.length > 0 ? root.viewState.badgesOf(root.textDocument) : []

    // Made while the block is: the text is laid out once, at its width.
    readonly property bool prepared: AnswerLooks.prepareDocument(root.textDocument,
                                                                 root.width - root.leftPadding - root.rightPadding)

    readonly property appTextStyle textStyle: AnswerLooks.textStyle(root.kind, root.level, root.viewState.sheet,
                                                                    root.viewState.userMessage)

    objectName: "answerText"
    Accessible.role: root.kind === "heading" ? Accessible.Heading : (root.kind === "list" ? Accessible.List : Accessible.StaticText)
    readOnly: true
    // As on a phone, a drag scrolls what holds the text and a long press
    // selects (below).
    selectByMouse: !root.viewState.selectsByLongPress
    persistentSelection: false
    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.RichText
    font: root.textStyle.font
    color: root.textStyle.color
    selectionColor: Theme.colors.coolBlue200
    selectedTextColor: root.textStyle.color
    // The text is the row's html styled for the block's kind and level and
    // the view's sheet, put in from C++ once the block is made and again as
    // any of them changes (the words by the answer's layout): a binding, or
    // the html as a property of this block, would take the words through
    // the script engine each time they change.
    property bool styled: false
    onRowChanged: if (root.styled) AnswerLooks.restyle(root)
    onKindChanged: if (root.styled) AnswerLooks.restyle(root)
    onLevelChanged: if (root.styled) AnswerLooks.restyle(root)
    onViewStateChanged: if (root.styled) AnswerLooks.restyle(root)
    Connections {
        target: root.viewState
        enabled: root.styled
        function onSheetChanged() { AnswerLooks.restyle(root); }
        function onUserMessageChanged() { AnswerLooks.restyle(root); }
    }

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
    Component.onCompleted: {
        root.styled = true;
        AnswerLooks.restyle(root);
        root.viewState.attachDocument(root.textDocument);
        marks.setSource("AnswerTextMarks.qml", { block: root });
    }

    // The list's items and the badges, made only for a block that has any:
    // most blocks have neither, and a row that streams in is made without.
    // (From its file: Qt 6.4's Loader refuses the bound components of this
    // one.)
    Loader {
        id: marks
        active: root.kind === "list" || root.badges.length > 0
    }

    // The paragraph of the badge under the pointer is tinted.
    Rectangle {
        objectName: "citedParagraphTint"
        anchors.fill: parent
        z: -1
        color: Theme.colors.blue500Alpha10
        visible: root.viewState.isCitationLink(root.hoveredLink)
    }

    // A press held still selects the word under it.
    TapHandler {
        id: longPress
        objectName: "answerLongPress"
        // Selecting by touch; a reader selects through the text itself.
        readonly property bool ignoredByReader: true
        enabled: root.viewState.selectsByLongPress
        onLongPressed: {
            root.cursorPosition = root.positionAt(longPress.point.position.x, longPress.point.position.y);
            root.selectWord();
            root.forceActiveFocus();
        }
    }

    HoverHandler {
        id: hover
        cursorShape: root.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
    }
}
