// The placeholder and error views are not bound: Qt 6.4's Loader (in
// BaseCachedNetworkImage) refuses bound components made in another file.
// qmllint disable unqualified
import QtQuick
import Kestrum

// An agent's round picture (28 px unless sized otherwise): its avatar
// from the network (a vector picture shows over the base circle while it
// loads; any other picture shows nothing until it has loaded, and the base
// circle when it fails),
// else the base circle: the monitor on light blue for a service agent, the
// bot on grey for the others.
Item {
    id: root

    property bool isSystem: false
    property string avatar
    // "none", "svg" or "image" (ComposerMenus.agentSections).
    property string avatarKind: "none"
    // The base circle's icon; a handheld view passes it in design units.
    property real iconSize: 16

    implicitWidth: 28
    implicitHeight: 28

    component BaseCircle: Rectangle {
        id: circle
        required property bool system
        radius: width / 2
        color: circle.system ? Theme.colors.blue100 : Theme.colors.gray300
        AssetBuilder {
            anchors.centerIn: parent
            width: root.iconSize
            height: root.iconSize
            path: circle.system ? "assets/app/svg/monitor_icon.svg" : "assets/app/svg/bot.svg"
            color: circle.system ? Theme.colors.blue600 : Theme.colors.gray600
        }
    }

    BaseCircle {
        objectName: "agentAvatarBase"
        anchors.fill: parent
        visible: root.avatarKind === "none"
        system: root.isSystem
    }

    BaseCachedNetworkImage {
        objectName: "agentAvatarPicture"
        anchors.fill: parent
        visible: root.avatarKind !== "none"
        imageUrl: root.avatarKind !== "none" ? root.avatar : ""
        circle: true
        placeholder: root.avatarKind === "svg" ? baseCircle : null
        errorView: baseCircle
    }

    Component {
        id: baseCircle
        BaseCircle {
            system: root.isSystem
        }
    }
}
