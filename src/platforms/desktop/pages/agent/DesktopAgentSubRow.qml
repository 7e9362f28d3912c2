pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One option row of an advanced card: icon, label, an optional count pill
// and its switch (which ignores taps while disabled).
Item {
    id: root

    required property string icon
    required property string label
    required property bool value
    property int count: 0
    property bool disabled: false

    signal switched(bool on)

    width: parent ? parent.width : 0
    height: 52

    AssetBuilder {
        id: iconItem
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        path: root.icon
        color: Theme.colors.gray500
    }
    Row {
        x: iconItem.width + 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            text: root.label
            font.pixelSize: Theme.fontSizes.px14
            font.weight: Font.Medium
            color: Theme.colors.gray800
        }
        Rectangle {
            visible: root.count > 0
            width: Math.max(18, countText.width + 10)
            height: 18
            radius: 9
            color: Theme.colors.blue500
            Text {
                id: countText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                anchors.centerIn: parent
                text: root.count
                font.pixelSize: Theme.fontSizes.px11
                font.weight: Font.DemiBold
                color: Theme.colors.white
            }
        }
    }
    ToggleSwitch {
        objectName: root.objectName + "Switch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        value: root.value
        switchStyle: ToggleSwitches.Blue
        interactive: !root.disabled
        Accessible.name: root.label
        onToggled: newValue => root.switched(newValue)
    }
}
