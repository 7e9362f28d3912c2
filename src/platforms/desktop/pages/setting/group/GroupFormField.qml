import QtQuick
import QtQuick.Controls
import Kestrum

// A labelled text field of the group dialogs: the label with an optional
// red "*", the counter at the right, the field (outlined grey, blue while
// focused, red with an error) and the error under it.
Column {
    id: root

    required property string label
    required property string counter
    required property string text
    property string placeholder
    property string error
    property bool hasError: false
    property bool required: false
    property bool multiLine: false
    property int maximumLength: 100
    property string fieldName

    signal edited(string text)

    function focusField() {
        (root.multiLine ? area : line).forceActiveFocus();
    }

    spacing: 6

    Item {
        width: parent.width
        height: labelRow.height
        Row {
            id: labelRow
            spacing: 2
            AppText {
                text: root.label
                textStyle: Theme.text14Medium
                color: Theme.colors.gray700
            }
            AppText {
                visible: root.required
                text: "*"
                textStyle: Theme.text14Medium
                color: Theme.colors.red500
            }
        }
        AppText {
            objectName: root.fieldName + "Counter"
            anchors.right: parent.right
            text: root.counter
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
        }
    }
    Rectangle {
        width: parent.width
        height: root.multiLine ? 96 : 40
        radius: 8
        color: Theme.colors.white
        border.width: 1
        border.color: root.hasError ? Theme.colors.red500 : ((line.activeFocus || area.activeFocus) ? Theme.colors.blue500 : Theme.colors.gray200)
        TextField {
            id: line
            objectName: root.multiLine ? "" : root.fieldName
            Accessible.name: root.label
            visible: !root.multiLine
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            text: root.text
            placeholderText: root.placeholder
            maximumLength: root.maximumLength
            font.pixelSize: Theme.fontSizes.px14
            background: null
            onTextEdited: root.edited(text)
        }
        ScrollView {
            visible: root.multiLine
            anchors.fill: parent
            anchors.margins: 4
            TextArea {
                id: area
                objectName: root.multiLine ? root.fieldName : ""
                Accessible.name: root.label
                // Tab and Shift+Tab go on to the next stop, as from a line:
                // a description takes no tab characters, and the keyboard
                // would stay in it for good.
                Keys.onTabPressed: area.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                Keys.onBacktabPressed: area.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                text: root.text
                placeholderText: root.placeholder
                wrapMode: TextEdit.Wrap
                font.pixelSize: Theme.fontSizes.px14
                background: null
                // Only what is typed goes out, not the state's own text coming back.
                onTextChanged: {
                    if (area.text !== root.text)
                        root.edited(area.text);
                }
            }
        }
    }
    AppText {
        objectName: root.fieldName + "Error"
        visible: root.hasError
        width: parent.width
        text: root.error
        textStyle: Theme.text12Regular
        color: Theme.colors.red500
    }
}
