pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A labelled one-line field of the agent form with its length counter;
// counter and outline turn red over the limit, typing stays possible.
Column {
    id: root

    required property string label
    required property string description
    required property string hint
    required property string value
    required property string counter
    required property bool over
    property alias field: input

    signal edited(string text)

    spacing: 4

    Item {
        width: root.width
        height: labelText.height
        Text {
            id: labelText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            width: parent.width - counterText.width - 8
            text: root.label
            font.pixelSize: Theme.fontSizes.px14
            font.weight: Font.DemiBold
            color: Theme.colors.gray800
        }
        Text {
            id: counterText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            objectName: root.objectName + "Counter"
            anchors.right: parent.right
            text: root.counter
            font.pixelSize: Theme.fontSizes.px12
            color: root.over ? Theme.colors.red500 : Theme.colors.gray500
        }
    }
    Text {
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        width: root.width
        text: root.description
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontSizes.px12
        color: Theme.colors.gray500
    }
    Item {
        width: 1
        height: 2
    }
    TextField {
        id: input
        objectName: root.objectName + "Input"
        width: root.width
        text: root.value
        placeholderText: root.hint
        Accessible.name: root.label
        Accessible.description: root.description
        font.pixelSize: Theme.fontSizes.px14
        color: Theme.colors.gray850
        placeholderTextColor: Theme.colors.gray400
        leftPadding: 12
        rightPadding: 12
        topPadding: 10
        bottomPadding: 10
        background: Rectangle {
            radius: 8
            color: Theme.colors.white
            border.width: 1
            border.color: root.over ? Theme.colors.red500 : input.activeFocus ? Theme.colors.gray500 : Theme.colors.gray300
        }
        onTextEdited: root.edited(text)
    }
}
