pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A tip of an answer: its icon and its words in grey italics.
Item {
    id: root

    required property string plain
    required property string tipIcon

    readonly property appTextStyle textStyle: AnswerLooks.textStyle("tip", 0)

    implicitHeight: Math.max(icon.height + 2, words.implicitHeight) + 24

    Image {
        id: icon
        objectName: "tipIcon"
        y: 14
        width: 24
        height: 24
        sourceSize.width: 48; sourceSize.height: 48
        source: AnswerLooks.tipIcon(root.tipIcon)
    }

    Text {
        id: words
        objectName: "tipText"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        x: 32
        y: 12
        width: root.width - 32
        text: root.plain
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: root.textStyle.font.family
        font.pixelSize: root.textStyle.font.pixelSize
        font.italic: true
        lineHeight: root.textStyle.lineHeight
        color: root.textStyle.color
    }
}
