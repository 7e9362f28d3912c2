pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kestrum

// One workspace of the popup's list: a check mark for the current one, the
// name, the role tag of an own workspace and an arrow for an invitation.
// Filled light grey when current, darker under the pointer. Tab reaches it;
// Return or Space chooses it.
FocusScope {
    id: root

    required property string name
    required property bool current
    required property bool showsRoleTag
    required property string roleText
    required property color roleBackground
    required property color roleForeground
    required property bool invited

    signal tapped()

    implicitHeight: 36
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.name

    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: hover.hovered ? Theme.colors.gray200 : (root.current ? Theme.colors.gray100 : Theme.colors.white)
        border.width: (root.activeFocus && FocusTools.keyboardInUse) ? 2 : 0
        border.color: Theme.colors.focusRing

        Behavior on color {
            ColorAnimation {
                duration: 150
            }
        }
    }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Item {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16

            AssetBuilder {
                objectName: "workspaceRowCheck"
                anchors.fill: parent
                visible: root.current
                path: "assets/app/svg/check_share_icon.svg"
            }
        }

        AppText {
            objectName: "workspaceRowName"
            Layout.fillWidth: true
            text: root.name
            textStyle: Theme.text14Medium
            color: Theme.colors.gray900
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Rectangle {
            id: tag
            objectName: "workspaceRowRoleTag"
            visible: root.showsRoleTag
            Layout.preferredWidth: tagLabel.implicitWidth + 12
            Layout.preferredHeight: tagLabel.implicitHeight + 4
            radius: 4
            color: root.roleBackground

            AppText {
                id: tagLabel
                anchors.centerIn: parent
                text: root.roleText
                textStyle: Theme.text12Medium
                color: root.roleForeground
            }
        }

        AssetBuilder {
            id: arrow
            objectName: "workspaceRowArrow"
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            visible: root.invited
            path: "assets/app/svg/arrow_right_icon.svg"
            color: Theme.colors.gray500
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: root.tapped()
    }
}
