pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One tab of the members page: a dark label with a 2-pixel underline while
// selected, grey without it otherwise; both move over 200 ms.
Clickable {
    id: root

    required property string label

    property real shown: root.selected ? 1 : 0
    Behavior on shown {
        NumberAnimation {
            duration: 200
            easing.type: Easing.OutCubic
        }
    }

    implicitWidth: text.implicitWidth + 8 * Theme.wUnit
    accessibleRole: Accessible.PageTab
    text: root.label

    AppText {
        id: text
        anchors.centerIn: parent
        text: root.label
        textStyle: Theme.text14SemiBold
        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
        color: Theme.colors.gray500
        opacity: 1 - root.shown
    }
    AppText {
        objectName: "memberTabLabel"
        anchors.centerIn: parent
        text: root.label
        textStyle: Theme.text14SemiBold
        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
        color: Theme.colors.gray800
        opacity: root.shown
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 2 * Theme.hUnit
        color: Theme.colors.gray800
        opacity: root.shown
    }
}
