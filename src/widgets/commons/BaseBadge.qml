pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A label badge: its text centred in a rounded box as wide as the text.
Rectangle {
    id: root

    property string text
    property int badgeColor: Badges.Gray
    property int badgeSize: Badges.Small

    readonly property badgeLook look: Badges.look(root.badgeColor, root.badgeSize)

    implicitWidth: label.implicitWidth + 2 * root.look.horizontalPadding
    implicitHeight: root.look.height
    radius: root.look.radius
    color: root.look.background

    AppText {
        id: label
        objectName: "badgeText"
        anchors.centerIn: parent
        text: root.text
        textStyle: root.look.textStyle
        color: root.look.text
    }
}
