pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A code block of the canvas editor: a framed box with the language, the
// line count and a copy button over line numbers and the coloured code,
// shown read-only (selectable, not edited in place).
Item {
    id: root

    property string codeText: ""
    property string codeLanguage: ""
    property string codeLineNumbers: ""
    property string codeLineCount: ""
    property color background: Theme.colors.transparent

    implicitHeight: box.height + 8

    Rectangle {
        id: box
        y: 4
        width: root.width
        height: content.height + 24
        radius: 8
        color: Theme.colors.coolGray50
        border.color: Theme.colors.coolGray200

        Column {
            id: content
            x: 12
            y: 12
            width: box.width - 24
            spacing: 8

            Item {
                width: content.width
                height: 22

                Row {
                    spacing: 8
                    anchors.verticalCenter: parent.verticalCenter

                    Text {
                        visible: root.codeLanguage.length > 0
                        text: root.codeLanguage
                        font.family: "Pretendard"
                        font.pixelSize: Theme.fontSizes.px14
                        font.weight: Font.DemiBold
                        color: Theme.colors.coolGray900
                    }
                    Text {
                        objectName: "canvasCodeLineCount"
                        text: root.codeLineCount
                        font.family: "Pretendard"
                        font.pixelSize: Theme.fontSizes.px14
                        color: Theme.colors.coolGray500
                    }
                }

                Row {
                    objectName: "canvasCodeCopy"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4

                    AssetBuilder {
                        width: 14
                        height: 14
                        anchors.verticalCenter: parent.verticalCenter
                        path: highlight.copyIcon
                        color: Theme.colors.gray600
                    }
                    Text {
                        objectName: "canvasCodeCopyLabel"
                        text: highlight.copyLabel
                        font.family: "Pretendard"
                        font.pixelSize: Theme.fontSizes.px14
                        color: Theme.colors.gray600
                    }

                    TapHandler {
                        objectName: "canvasCodeCopyTap"
                        onTapped: highlight.copy()
                    }
                }
            }

            Rectangle {
                width: content.width
                height: 1
                color: Theme.colors.coolGray200
            }

            Row {
                spacing: 16
                width: content.width

                Text {
                    id: numbers
                    objectName: "canvasCodeLineNumbers"
                    text: root.codeLineNumbers
                    horizontalAlignment: Text.AlignRight
                    font.family: "JetBrainsMono"
                    font.pixelSize: Theme.fontSizes.px14
                    color: Theme.colors.coolGray400
                }

                Flickable {
                    width: content.width - numbers.width - 16
                    height: code.implicitHeight
                    contentWidth: code.implicitWidth
                    flickableDirection: Flickable.HorizontalFlick
                    clip: true

                    TextEdit {
                        id: code
                        objectName: "canvasCodeText"
                        readOnly: true
                        selectByMouse: true
                        textFormat: TextEdit.PlainText
                        font.family: "JetBrainsMono"
                        font.pixelSize: Theme.fontSizes.px14
                        color: Theme.colors.gray700
                        selectionColor: Theme.colors.blue100
                        selectedTextColor: Theme.colors.gray800
                    }
                }
            }
        }
    }

    CanvasCodeHighlight {
        id: highlight
        editor: code
        code: root.codeText
    }
}
