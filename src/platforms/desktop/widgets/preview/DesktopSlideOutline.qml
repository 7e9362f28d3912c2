pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The text of a presentation without positioned shapes: one card per slide
// with its title and lines.
Rectangle {
    id: root
    objectName: "slideOutline"

    required property SlideOutlineModel outline

    color: Theme.colors.gray50

    ListView {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16
        clip: true
        model: root.outline
        ScrollBar.vertical: ScrollBar {}
        delegate: Rectangle {
            id: card
            required property string label
            required property string title
            required property var body
            required property bool empty
            width: ListView.view.width
            height: content.implicitHeight + 32
            radius: 8
            color: Theme.colors.white
            border.color: Theme.colors.gray200
            Column {
                id: content
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 6
                AppText {
                    text: card.label
                    textStyle: Theme.text12SemiBold
                    color: Theme.colors.gray500
                }
                TextEdit {
                    visible: !card.empty
                    width: parent.width
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    text: card.title
                    font: Theme.text16SemiBold.font
                    color: Theme.colors.gray900
                }
                Repeater {
                    model: card.body
                    TextEdit {
                        required property string modelData
                        width: content.width
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        text: modelData
                        font.pixelSize: Theme.fontSizes.px15
                        color: Theme.colors.gray700
                    }
                }
                Text {
                    visible: card.empty
                    text: "No text on this slide"
                    font.italic: true
                    font.pixelSize: Theme.fontSizes.px14
                    color: Theme.colors.gray500
                }
            }
        }
    }
}
