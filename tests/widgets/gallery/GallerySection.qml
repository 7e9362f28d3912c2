pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One titled card of the controls gallery.
Rectangle {
    id: root

    property string title
    default property alias content: body.data

    implicitWidth: Math.max(heading.implicitWidth, body.implicitWidth) + 32
    implicitHeight: heading.implicitHeight + body.implicitHeight + 40
    radius: 8
    color: Theme.colors.white
    border.color: Theme.colors.gray200

    AppText {
        id: heading
        x: 16
        y: 12
        text: root.title
        textStyle: Theme.text14SemiBold
        color: Theme.colors.gray500
    }

    Column {
        id: body
        x: 16
        y: heading.y + heading.implicitHeight + 8
        spacing: 8
    }
}
