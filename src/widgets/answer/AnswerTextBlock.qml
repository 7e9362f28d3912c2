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
                                   ? root.viewState.readingOf(root.textDocument) : null
    readonly property var badges: root.viewState && root.length > 0 ? root.viewState.badgesOf(root.textDocument, root.shownLength) : null
    // A piece of a long paragraph whose words the next piece goes on from
    // hands its last line to that one, which draws it first (the layout
    // sets both): this one is shown, read and selected without it.
    property real hiddenHeight: 0
    // Where the hidden last line starts; -1 while all is shown.
    property int shownLength: -1
    height: root.implicitHeight - root.hiddenHeight
    clip: root.hiddenHeight > 0

    objectName: "answerText"
    Accessible.role: root.kind === "heading" ? Accessible.Heading : (root.kind === "list" ? Accessible.List : Accessible.StaticText)
    readOnly: true
    // As on a phone, a drag scrolls what holds the text and a long press
    // selects (below).
    selectByMouse: !root.viewState.selectsByLongPress
    persistentSelection: false
    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.RichText
    selectionColor: Theme.colors.coolBlue200
    // The text is the row's html styled for the block's kind and level and
    // the view's sheet, and the font and colour of that style, put in from
    // C++ once the block is made and again as any of them changes (the
    // words by the answer's layout, the sheet by the view): bindings, or
    // the html as a property of this block, would take the words through
    // the script engine each time they change, and a row of a streaming
    // answer is made every few ticks.
    property bool styled: false
    onRowChanged: if (root.styled) AnswerLooks.restyle(root)
    onKindChanged: if (root.styled) AnswerLooks.restyle(root)
    onLevelChanged: if (root.styled) AnswerLooks.restyle(root)
    onViewStateChanged: if (root.styled) AnswerLooks.restyle(root)

    onLinkHovered: link => root.viewState.hoverLink(link, root.mapToItem(null, hover.point.position), root)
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
        AnswerLooks.begin(root);
        marks.setSource("AnswerTextMarks.qml", { block: root });
    }

    // The list's items and the badges, made only for a block that has any:
    // most blocks have neither, and a row that streams in is made without.
    // (From its file: Qt 6.4's Loader refuses the bound components of this
    // one.)
    Loader {
        id: marks
        active: root.kind === "list" || (root.badges !== null && root.badges.length > 0)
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
