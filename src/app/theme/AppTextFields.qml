pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The boxed single-line text field with its error line below: a white box
// (48 high unless `fieldHeight` is given) whose border shows the state, an
// e-mail keyboard, a grey hint while empty and the error text in red. The
// owner sets `fieldState` (for instance from `inputFocused`) and
// `errorText`; `textEdited` fires on every edit, `submitted` on the
// keyboard's action key.
Column {
    id: root

    // The typed text (the field's controller).
    property alias text: input.text
    property real fieldHeight: -1
    property string errorText
    property string hintText
    // What a screen reader calls the field: its label where it has one,
    // else the hint that stands in for it.
    property string accessibleName: root.hintText
    property int fieldState: TextFieldState.Normal
    property int keyboardAction: Qt.EnterKeyDefault
    // The input item (the focus node): forceActiveFocus() on it to focus.
    readonly property alias input: input
    readonly property bool inputFocused: input.activeFocus

    signal textEdited(string text)
    signal submitted(string text)

    spacing: look.errorGap

    TextFieldLook {
        id: look
        fieldState: root.fieldState
        errorText: root.errorText
        fieldHeight: root.fieldHeight
        text: input.text
    }

    Item {
        width: root.width
        height: look.boxHeight

        Rectangle {
            objectName: "textFieldShadow"
            visible: look.hasShadow
            width: parent.width
            height: parent.height
            y: look.shadowOffsetY
            radius: look.radius + look.shadowBlur / 2
            color: look.shadowColor
        }

        Rectangle {
            objectName: "textFieldBox"
            anchors.fill: parent
            radius: look.radius
            color: look.fillColor
            border.color: look.borderColor
            border.width: look.borderWidth

            TextInput {
                id: input
                objectName: "textFieldInput"
                anchors.fill: parent
                anchors.leftMargin: look.horizontalPadding
                anchors.rightMargin: look.horizontalPadding
                anchors.topMargin: look.verticalPadding
                anchors.bottomMargin: look.verticalPadding
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                font: look.textStyle.font
                color: look.textColor
                enabled: look.editable
                selectByMouse: true
                // Tab comes here and moves on from here in the page's order.
                activeFocusOnTab: true
                Accessible.role: Accessible.EditableText
                Accessible.name: root.accessibleName
                Accessible.description: root.errorText
                Accessible.editable: true
                Accessible.focusable: true
                Accessible.focused: input.activeFocus
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                EnterKey.type: root.keyboardAction
                onTextEdited: root.textEdited(input.text)
                onAccepted: root.submitted(input.text)

                AppText {
                    objectName: "textFieldHint"
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    visible: look.showsHint
                    text: root.hintText
                    textStyle: look.textStyle
                    color: look.hintColor
                    elide: Text.ElideRight
                }
            }
        }
    }

    AppText {
        objectName: "textFieldError"
        visible: look.showsErrorLine
        width: root.width
        text: root.errorText
        textStyle: look.textStyle
        color: look.errorColor
        wrapMode: Text.Wrap
    }
}
