pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// "Sources" after up to three overlapping circles with the icons of the
// answer's first sources.
Item {
    id: root

    property var icons: []

    signal clicked

    implicitWidth: circles.width + 4 + label.implicitWidth
    implicitHeight: 26

    Item {
        id: circles
        width: root.icons.length > 0 ? (root.icons.length - 1) * 16 + 26 : 0
        height: 26

        Repeater {
            model: root.icons
            delegate: Rectangle {
                id: circle
                required property string modelData
                required property int index
                x: circle.index * 16
                width: 26
                height: 26
                radius: 13
                color: Theme.colors.white
                border.color: Theme.colors.gray300
                border.width: 1

                AssetBuilder {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    path: circle.modelData
                }
            }
        }
    }

    Text {
        id: label
        x: circles.width + 4
        anchors.verticalCenter: parent.verticalCenter
        text: "Sources"
        font.family: "Pretendard"
        font.pixelSize: Theme.fontSizes.px12
        font.weight: Font.Medium
        color: Theme.colors.gray800
    }

    Clickable {
        anchors.fill: parent
        text: label.text
        focusRingRadius: 6
        onClicked: root.clicked()
    }
}
