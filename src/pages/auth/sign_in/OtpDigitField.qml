pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One digit of the code: a white box with a grey border, blue and thicker
// while focused. Keys go to the code entry, which decides what they do.
FocusScope {
    id: root

    required property int index
    required property OtpCodeEntry entry
    property real boxSize: 54
    // What a screen reader calls the box ("Digit 1 of 6").
    property string accessibleName

    // The entry took the focus off every box while this one held it.
    signal focusLeft()

    Accessible.role: Accessible.EditableText
    Accessible.name: root.accessibleName
    Accessible.editable: true
    Accessible.focusable: true
    Accessible.focused: root.activeFocus

    width: root.boxSize
    height: root.boxSize
    activeFocusOnTab: true

    // The entry moved the focus here.
    readonly property bool wanted: root.entry.focusIndex === root.index
    readonly property bool noneWanted: root.entry.focusIndex < 0
    onWantedChanged: {
        if (root.wanted)
            root.forceActiveFocus();
    }
    onNoneWantedChanged: {
        if (root.noneWanted && root.activeFocus) {
            root.focus = false;
            root.focusLeft();
        }
    }
    Component.onCompleted: {
        if (root.wanted)
            root.forceActiveFocus();
    }

    onActiveFocusChanged: {
        if (root.activeFocus)
            root.entry.focusField(root.index);
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Theme.colors.white
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? Theme.colors.blue500 : Theme.colors.gray300
    }

    AppText {
        objectName: "otpDigitText"
        anchors.centerIn: parent
        text: root.entry.digits[root.index] ?? ""
        textStyle: Theme.text24SemiBold
        color: Theme.colors.gray900
    }

    // A click puts the caret in this box; the box itself is the control.
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor
        Accessible.ignored: true
        onClicked: root.forceActiveFocus()
    }

    Keys.onPressed: event => {
        if (event.matches(StandardKey.Paste)) {
            root.entry.pasteInto(root.index);
            event.accepted = true;
            return;
        }
        event.accepted = root.entry.keyPressed(root.index, event.key, event.text);
    }
}
