pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A button of the drive header's filters row: bordered white, or filled
// near-black (`primary`); greyed without a pointer while disabled.
Rectangle {
    id: root

    required property string label
    required property string icon
    property bool primary: false

    signal clicked()

    width: row.width + 24
    height: 32
    radius: 8
    color: root.primary ? (root.enabled ? (hover.hovered ? Theme.colors.gray800 : Theme.colors.gray900) : Theme.colors.gray300)
                        : (root.enabled && hover.hovered ? Theme.colors.gray50 : Theme.colors.white)
    border.width: root.primary ? 0 : 1
    border.color: root.enabled ? Theme.colors.gray300 : Theme.colors.gray200

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            path: root.icon
            color: root.primary ? Theme.colors.white : (root.enabled ? Theme.colors.gray800 : Theme.colors.gray400)
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textStyle: Theme.text14Medium
            color: root.primary ? Theme.colors.white : (root.enabled ? Theme.colors.gray800 : Theme.colors.gray400)
        }
    }
    HoverHandler {
        id: hover
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root.clicked()
    }
}
