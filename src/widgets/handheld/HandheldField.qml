pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A labelled text field of a handheld sheet: the label (with a red mark
// when required), a bordered box whose border turns red while there is an
// error, and under it the error on the left and the counter on the right.
// One line, or up to `maximumLines` lines when `multiLine`. `edited(text)`
// tells every change the person makes.
Column {
    id: root

    property string label
    property bool required: false
    property string placeholder
    property string text
    property string error
    property string counter
    property int maximumLength: 100
    property bool multiLine: false
    property int maximumLines: 2
    property string fieldName: "field"
    // What a screen reader calls the field: its label, else its placeholder,
    // or a name of its own where it shows neither.
    property string accessibleName: root.label !== "" ? root.label : root.placeholder
    readonly property Item input: root.multiLine ? area : line

    signal edited(string text)
    signal accepted()

    function focusField() {
        root.input.forceActiveFocus(Qt.OtherFocusReason);
    }

    spacing: 6 * Theme.hUnit

    HandheldText {
        visible: root.label !== ""
        text: root.required ? root.label + " <font color=\"" + Theme.colors.red600 + "\">*</font>" : root.label
        textFormat: root.required ? Text.StyledText : Text.PlainText
        textStyle: Theme.text14Medium
        color: Theme.colors.gray700
    }

    Rectangle {
        objectName: root.fieldName + "Box"
        width: root.width
        height: root.multiLine ? Math.max(40 * Theme.hUnit, Math.min(area.implicitHeight, area.lineHeight * root.maximumLines + 20 * Theme.hUnit))
                               : 40 * Theme.hUnit
        radius: 8 * Theme.wUnit
        color: Theme.colors.white
        border.width: root.error !== "" ? 1.5 * Theme.wUnit : 1
        border.color: root.error !== "" ? Theme.colors.red500 : Theme.colors.gray300
        Behavior on border.color {
            ColorAnimation {
                duration: 300
            }
        }

        TextField {
            id: line
            objectName: root.fieldName
            visible: !root.multiLine
            anchors.fill: parent
            leftPadding: 12 * Theme.wUnit
            rightPadding: 12 * Theme.wUnit
            text: root.text
            placeholderText: root.placeholder
            placeholderTextColor: Theme.colors.gray400
            color: Theme.colors.gray900
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            maximumLength: root.maximumLength
            background: null
            Accessible.name: root.accessibleName
            onTextEdited: root.edited(line.text)
            onAccepted: root.accepted()
        }
        Flickable {
            visible: root.multiLine
            anchors.fill: parent
            contentHeight: area.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            TextArea.flickable: TextArea {
                id: area
                readonly property real lineHeight: Theme.fontSizes.px14 * Theme.spUnit * 1.4
                objectName: root.fieldName
                leftPadding: 12 * Theme.wUnit
                rightPadding: 12 * Theme.wUnit
                topPadding: 10 * Theme.hUnit
                bottomPadding: 10 * Theme.hUnit
                text: root.text
                placeholderText: root.placeholder
                placeholderTextColor: Theme.colors.gray400
                color: Theme.colors.gray900
                wrapMode: TextEdit.Wrap
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                background: null
                Accessible.name: root.accessibleName
                KeyNavigation.priority: KeyNavigation.BeforeItem
                Keys.onTabPressed: event => {
                    area.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason);
                    event.accepted = true;
                }
                onTextChanged: {
                    if (area.text.length > root.maximumLength) {
                        area.remove(root.maximumLength, area.text.length);
                        return;
                    }
                    if (area.activeFocus && area.text !== root.text)
                        root.edited(area.text);
                }
            }
        }
    }

    Item {
        width: root.width
        height: Math.max(errorText.implicitHeight, counterText.implicitHeight)
        visible: root.error !== "" || root.counter !== ""
        HandheldText {
            id: errorText
            objectName: root.fieldName + "Error"
            width: root.width - counterText.width - 8 * Theme.wUnit
            text: root.error
            visible: root.error !== ""
            textStyle: Theme.text12Regular
            color: Theme.colors.red600
            wrapMode: Text.Wrap
        }
        HandheldText {
            id: counterText
            objectName: root.fieldName + "Counter"
            anchors.right: parent.right
            text: root.counter
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
        }
    }
}
