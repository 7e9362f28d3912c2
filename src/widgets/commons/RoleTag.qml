pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A role's localized name in a coloured pill.
Rectangle {
    id: root

    property int role: Avatars.Member

    readonly property roleTagLook look: Avatars.roleTag(root.role)

    implicitWidth: label.implicitWidth + 2 * root.look.horizontalPadding
    implicitHeight: label.implicitHeight + 2 * root.look.verticalPadding
    radius: root.look.radius
    color: root.look.background

    AppText {
        id: label
        objectName: "roleTagLabel"
        anchors.centerIn: parent
        text: root.look.label
        textStyle: root.look.textStyle
        color: root.look.text
    }
}
