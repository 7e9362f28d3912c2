pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A code file with line numbers under its language's label, scrolling both
// ways; lines never wrap and only the visible ones are made. A file of only
// blanks shows a notice instead.
Item {
    id: root
    objectName: "previewCode"
    Accessible.role: Accessible.Document
    Accessible.name: root.fileName
    // One stop of Tab; its arrows, pages, Home and End scroll the code.
    activeFocusOnTab: true
    Keys.onPressed: event => {
        const across = event.key === Qt.Key_Left || event.key === Qt.Key_Right;
        event.accepted = FocusTools.scrollByKey(across ? sideways : codeLines, event.key, event.modifiers);
    }

    required property var lines
    required property string language
    required property bool blank
    required property int longestLine
    // The file's name: what a screen reader calls the code.
    property string fileName

    readonly property real numberWidth: (String(root.lines.length).length * 9 + 16) * Theme.wUnit
    readonly property real contentWidth: Math.max(400 * Theme.wUnit,
                                                  measure.advanceWidth + root.numberWidth + 100 * Theme.wUnit)
    readonly property font codeFont: Qt.font({ family: "monospace", pixelSize: Theme.fontSizes.px13 * Theme.spUnit })

    TextMetrics {
        id: measure
        font: root.codeFont
        text: root.lines.length > 0 ? root.lines[root.longestLine] : ""
    }

    Rectangle {
        anchors.fill: parent
        visible: root.blank
        color: Theme.colors.gray900
        AppText {
            objectName: "previewCodeEmpty"
            anchors.centerIn: parent
            text: qsTrId("text_no_content_to_preview")
            textStyle: Theme.text14Regular
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.gray400
        }
    }

    Rectangle {
        id: header
        visible: !root.blank
        width: root.width
        height: label.implicitHeight + 16 * Theme.hUnit
        color: Theme.colors.gray100
        AppText {
            id: label
            objectName: "previewCodeLanguage"
            x: 16 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            text: root.language
            textStyle: Theme.text12SemiBold
            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            color: Theme.colors.gray600
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
    }

    Flickable {
        id: sideways
        visible: !root.blank
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: root.width
        clip: true
        contentWidth: root.contentWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.horizontal: ScrollBar {
            policy: ScrollBar.AlwaysOn
        }

        ListView {
            id: codeLines
            objectName: "previewCodeLines"
            width: root.contentWidth
            height: sideways.height
            clip: true
            topMargin: 12 * Theme.hUnit
            bottomMargin: 12 * Theme.hUnit
            boundsBehavior: Flickable.StopAtBounds
            model: root.lines
            delegate: Row {
                id: line
                required property string modelData
                required property int index
                AppText {
                    width: root.numberWidth
                    leftPadding: 5 * Theme.wUnit
                    rightPadding: 10 * Theme.wUnit
                    horizontalAlignment: Text.AlignRight
                    text: line.index + 1
                    font: root.codeFont
                    lineHeight: 1.5
                    lineHeightMode: Text.ProportionalHeight
                    color: Theme.colors.blue600
                }
                AppText {
                    objectName: "previewCodeLine"
                    text: line.modelData === "" ? " " : line.modelData
                    textFormat: Text.PlainText
                    font: root.codeFont
                    lineHeight: 1.5
                    lineHeightMode: Text.ProportionalHeight
                    color: Theme.colors.gray900
                }
            }
        }
    }

    DocumentFocusFrame {
        target: root
        anchors.fill: root
    }
}
