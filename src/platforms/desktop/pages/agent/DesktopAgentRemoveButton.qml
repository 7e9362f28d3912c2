pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The small grey close square of a personal-data rule row.
Rectangle {
    id: root

    // What a screen reader calls it.
    property string accessibleName: qsTrId("button_remove")
    signal tapped()

    width: 28
    height: 28
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    radius: 6
    color: Theme.colors.gray100
    AssetBuilder {
        anchors.centerIn: parent
        width: 14
        height: 14
        path: "assets/app/svg/close_icon.svg"
        color: Theme.colors.gray500
    }
    Clickable {
        anchors.fill: parent
        accessibleName: root.accessibleName
        focusRingRadius: root.radius
        onClicked: root.tapped()
    }
}
