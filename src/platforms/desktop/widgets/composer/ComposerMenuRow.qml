import QtQuick
import Kestrum

// One row of the composer's menus: an icon (or an agent's picture), a
// title (and subtitle), and whatever trailing control is put in
// `trailing`. Light grey under the pointer or the keyboard; `selected`
// rows grey. A menu item to a screen reader; Tab and the arrows reach it,
// Space and Return press it.
Clickable {
    id: root

    // The icon's asset path, drawn `iconSize` square (in `iconColor` when
    // one is given).
    property string iconPath
    property int iconSize: 18
    property color iconColor
    // An agent's 28 px picture in place of the icon (ComposerAgentAvatar).
    property bool showsAgentAvatar: false
    property bool agentIsSystem: false
    property string agentAvatar
    property string agentAvatarKind: "none"
    property string title
    property string subtitle
    property bool tappable: true
    property int verticalInset: 12
    default property alias trailing: trailingRow.data

    signal tapped()

    implicitWidth: 250
    implicitHeight: Math.max(column.implicitHeight, 22, lead.height) + 2 * root.verticalInset
    opacity: root.enabled ? 1 : 0.4
    text: root.title
    accessibleRole: Accessible.MenuItem
    cursorShape: root.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
    onClicked: {
        if (root.tappable)
            root.tapped();
    }

    Rectangle {
        anchors.fill: parent
        color: root.selected ? Theme.colors.gray100
            : (root.hovered || (root.activeFocus && FocusTools.keyboardInUse) ? Theme.colors.gray50 : Theme.colors.transparent)
    }

    Item {
        id: lead
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: root.showsAgentAvatar ? 28 : root.iconSize
        height: width
        AssetBuilder {
            objectName: "menuRowIcon"
            visible: !root.showsAgentAvatar && root.iconPath.length > 0
            anchors.fill: parent
            path: root.iconPath
            color: root.iconColor
        }
        // Made only for the rows that show an agent: most rows of the
        // menus never do, and a picture costs some thirty objects. The
        // component is not bound (Qt 6.4's Loader refuses a bound component
        // once the row is made inside another file's component), so it
        // reaches the row through the context.
        Loader {
            anchors.fill: parent
            active: root.showsAgentAvatar
            // qmllint disable unqualified
            sourceComponent: ComposerAgentAvatar {
                isSystem: root.agentIsSystem
                avatar: root.agentAvatar
                avatarKind: root.agentAvatarKind
            }
            // qmllint enable unqualified
        }
    }
    Column {
        id: column
        anchors.left: lead.right
        anchors.leftMargin: 10
        anchors.right: trailingRow.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        AppText {
            width: parent.width
            text: root.title
            elide: Text.ElideRight
            textStyle: root.selected ? Theme.text14SemiBold : Theme.text14Medium
            color: Theme.colors.gray900
        }
        AppText {
            visible: root.subtitle.length > 0
            width: parent.width
            text: root.subtitle
            elide: Text.ElideRight
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
        }
    }
    Row {
        id: trailingRow
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
}
