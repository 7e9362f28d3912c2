pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A code block of the handheld canvas editor, and of a refine answer: a
// framed box with the language, the line count and a copy control over line
// numbers and the coloured code (read-only, selectable).
Item {
    id: root

    property string codeText: ""
    property string codeLanguage: ""
    property string codeLineNumbers: ""
    property string codeLineCount: ""
    readonly property string copyLabel: highlight.copied ? qsTrId("canvas_refine_code_copied")
                                                         : qsTrId("canvas_refine_code_copy")

    implicitHeight: box.height + 16 * Theme.hUnit

    Rectangle {
        id: box
        y: 8 * Theme.hUnit
        width: root.width
        height: content.height + 24 * Theme.hUnit
        radius: 8 * Theme.wUnit
        color: Theme.colors.coolGray50
        border.color: Theme.colors.coolGray200

        Column {
            id: content
            x: 12 * Theme.wUnit
            y: 12 * Theme.hUnit
            width: box.width - 24 * Theme.wUnit
            spacing: 8 * Theme.hUnit

            Item {
                width: content.width
                height: 22 * Theme.hUnit

                Row {
                    spacing: 8 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter

                    Text {
                        objectName: "canvasCodeLanguage"
                        visible: root.codeLanguage.length > 0
                        text: root.codeLanguage
                        font.family: "Pretendard"
                        font.pixelSize: 14 * Theme.spUnit
                        font.weight: Font.DemiBold
                        color: Theme.colors.coolGray900
                    }
                    Text {
                        objectName: "canvasCodeLineCount"
                        text: root.codeLineCount
                        font.family: "Pretendard"
                        font.pixelSize: 14 * Theme.spUnit
                        color: Theme.colors.coolGray500
                    }
                }

                Clickable {
                    objectName: "canvasCodeCopy"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: copyRow.implicitWidth
                    height: 22 * Theme.hUnit
                    text: root.copyLabel
                    onClicked: highlight.copy()

                    Row {
                        id: copyRow
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4 * Theme.wUnit

                        AssetBuilder {
                            width: 14 * Theme.wUnit
                            height: 14 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            path: highlight.copyIcon
                            color: Theme.colors.gray600
                        }
                        Text {
                            text: root.copyLabel
                            font.family: "Pretendard"
                            font.pixelSize: 14 * Theme.spUnit
                            color: Theme.colors.gray600
                        }
                    }
                }
            }

            Rectangle {
                width: content.width
                height: 1
                color: Theme.colors.coolGray200
            }

            Row {
                spacing: 16 * Theme.wUnit
                width: content.width

                Text {
                    id: numbers
                    objectName: "canvasCodeLineNumbers"
                    text: root.codeLineNumbers
                    horizontalAlignment: Text.AlignRight
                    font.family: "JetBrainsMono"
                    font.pixelSize: 14 * Theme.spUnit
                    color: Theme.colors.coolGray400
                }

                Flickable {
                    width: content.width - numbers.width - 16 * Theme.wUnit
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
                        font.pixelSize: 14 * Theme.spUnit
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
