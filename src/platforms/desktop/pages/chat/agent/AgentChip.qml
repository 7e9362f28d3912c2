import QtQuick
import Kestrum

// A pill with a short label: a page or a file that a search found.
Rectangle {
    id: root

    required property string label
    property bool clickable: false

    signal clicked

    objectName: "resultChip"
    implicitWidth: Math.min(chipText.implicitWidth + 20, 320)
    implicitHeight: chipText.implicitHeight + 8
    radius: height / 2
    color: Theme.colors.gray100
    border.color: Theme.colors.gray200

    Text {
        id: chipText
        x: 10
        width: root.width - 20
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        elide: Text.ElideRight
        font.family: "Pretendard"
        font.pixelSize: Theme.fontSizes.px12
        font.weight: Font.Medium
        color: Theme.colors.gray700
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.clickable
        cursorShape: root.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.clicked()
    }
}
