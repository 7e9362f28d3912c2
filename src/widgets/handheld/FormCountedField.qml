pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A field of a handheld form that counts what was typed: its label and
// counter, the guidance under them, the field (one line or several) and
// the error once the text is over its limit. `edited` tells each change.
Column {
    id: root
    property string label
    property string guidance
    property string hint
    property string counter
    property bool over: false
    property string errorText
    property string value
    property int lines: 1
    signal edited(string text)
    width: parent ? parent.width : 0
    spacing: 6 * Theme.hUnit
    Item {
        width: parent.width
        height: 20 * Theme.hUnit
        AppText {
            text: root.label
            textStyle: Theme.text14Medium
            color: Theme.colors.gray800
        }
        AppText {
            objectName: "agentFieldCounter"
            anchors.right: parent.right
            text: root.counter
            textStyle: Theme.text12Regular
            color: root.over ? Theme.colors.red600 : Theme.colors.gray400
        }
    }
    AppText {
        width: parent.width
        text: root.guidance
        textStyle: Theme.text12Regular
        color: Theme.colors.gray400
        wrapMode: Text.WordWrap
    }
    Rectangle {
        width: parent.width
        height: root.lines > 1 ? 100 * Theme.hUnit : 44 * Theme.hUnit
        radius: 10 * Theme.wUnit
        color: Theme.colors.white
        border.color: root.over ? Theme.colors.red200 : field.activeFocus ? Theme.colors.gray400 : Theme.colors.gray200
        TextArea {
            id: field
            objectName: "agentFieldInput"
            anchors.fill: parent
            text: root.value
            placeholderText: root.hint
            placeholderTextColor: Theme.colors.gray400
            color: Theme.colors.gray900
            font.pixelSize: 14 * Theme.spUnit
            wrapMode: root.lines > 1 ? TextEdit.Wrap : TextEdit.NoWrap
            verticalAlignment: root.lines > 1 ? TextEdit.AlignTop : TextEdit.AlignVCenter
            background: null
            // A finger's drag scrolls the form around the box; a mouse over
            // the box selects.
            selectByMouse: fieldMouse.hovered
            Accessible.name: root.label
            Keys.onReturnPressed: event => event.accepted = root.lines === 1
            // Tab and Shift+Tab go on along the form, where Tab wrote a tab
            // into the box and the keyboard never left it.
            Keys.onTabPressed: event => {
                field.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason);
                event.accepted = true;
            }
            Keys.onBacktabPressed: event => {
                field.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason);
                event.accepted = true;
            }
            onTextChanged: if (text !== root.value) root.edited(text)

            HoverHandler {
                id: fieldMouse
                acceptedDevices: PointerDevice.Mouse
            }
        }
    }
    AppText {
        objectName: "agentFieldError"
        visible: root.over
        text: root.errorText
        textStyle: Theme.text12Regular
        color: Theme.colors.red600
    }
}
