pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A 30-high button of the composer's control row: an icon, an optional
// label (one line, at most 100 wide) and chevron.
Rectangle {
    id: root

    // The icon's asset path, drawn `iconSize` square in `iconColor`.
    property string icon
    property int iconSize: 14
    property color iconColor: Theme.colors.gray600
    property string label
    property bool chevron: false
    property bool plain: false
    property bool bordered: false
    // What a screen reader calls it: the label, or a name of its own where
    // the button shows only its icon.
    property string accessibleName: root.label
    // The button opens a menu (the model, the agent, the template).
    property bool opensMenu: false

    signal tapped()

    height: 30
    width: content.implicitWidth + 16
    radius: 6
    color: root.plain ? Theme.colors.transparent : Theme.colors.white
    border.width: root.plain && !root.bordered ? 0 : 1
    border.color: Theme.colors.gray200

    Row {
        id: content
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        AssetBuilder {
            objectName: "pillIcon"
            anchors.verticalCenter: parent.verticalCenter
            width: root.iconSize
            height: root.iconSize
            path: root.icon
            color: root.iconColor
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.label.length > 0
            width: Math.min(implicitWidth, 100)
            text: root.label
            elide: Text.ElideRight
            textStyle: Theme.text14Medium
            color: Theme.colors.gray800
        }
        AssetBuilder {
            objectName: "pillChevron"
            visible: root.chevron
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            path: "assets/app/svg/arrow_down_knowledge_icon.svg"
            color: Theme.colors.gray500
        }
    }
    Clickable {
        objectName: "composerPillArea"
        anchors.fill: parent
        accessibleName: root.accessibleName
        accessibleRole: root.opensMenu ? Accessible.ButtonMenu : Accessible.Button
        focusRingRadius: root.radius
        onClicked: root.tapped()
    }
}
