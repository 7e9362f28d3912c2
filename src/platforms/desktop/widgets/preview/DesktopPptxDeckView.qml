pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// Every slide of a parsed presentation as a card with its shapes,
// pictures and text in place; cards are made as they scroll into view.
Rectangle {
    id: root
    objectName: "pptxDeckView"

    required property PptxDeckModel deck
    // The file's name: what a screen reader calls the slides.
    property string fileName

    color: Theme.colors.gray100

    ListView {
        id: list
        objectName: "pptxDeckList"
        anchors.fill: parent
        anchors.margins: 24
        spacing: 20
        clip: true
        model: root.deck
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        // One stop of Tab; its arrows, pages, Home and End scroll the slides.
        activeFocusOnTab: true
        Keys.onPressed: event => event.accepted = FocusTools.scrollByKey(list, event.key, event.modifiers)
        Accessible.role: Accessible.Document
        Accessible.name: root.fileName
        delegate: Column {
            id: card
            required property int index
            required property string label
            width: ListView.view.width
            spacing: 8
            AppText {
                text: card.label
                textStyle: Theme.text12SemiBold
                color: Theme.colors.gray500
            }
            Rectangle {
                width: card.width
                height: Math.round(card.width / root.deck.aspectRatio)
                radius: 8
                color: Theme.colors.white
                border.color: Theme.colors.gray200
                clip: true
                SlideCanvasItem {
                    objectName: "slideCanvas_" + card.index
                    anchors.fill: parent
                    anchors.margins: 1
                    deck: root.deck
                    index: card.index
                }
            }
        }
    }

    DocumentFocusFrame {
        target: list
        anchors.fill: list
    }
}
