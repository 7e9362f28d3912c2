pragma ComponentBehavior: Bound
// The pop-up's content is named, so it is made at once rather than deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The owner picker of the leave sheet: the picked member's shortened name
// and an arrow; a tap opens the menu of the candidates ("Change Owner"), in
// which the picked one carries a check mark. Turning the device closes the
// menu without a choice.
Clickable {
    id: root

    required property DangerZoneSectionState zone

    objectName: "memberSelector"
    implicitWidth: pickerRow.width
    implicitHeight: 32 * Theme.hUnit
    text: qsTrId("setting_member_selector_label")
    accessibleDescription: root.zone.pickedName
    onClicked: menu.open()

    Row {
        id: pickerRow
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * Theme.wUnit
        AppText {
            objectName: "memberSelectorName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 100 * Theme.wUnit)
            text: root.zone.pickedName
            elide: Text.ElideRight
            textStyle: Theme.text14Medium
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.gray800
        }
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 18 * Theme.wUnit
            height: 18 * Theme.wUnit
            path: AppAssets.arrowDownIcon.path
            color: Theme.colors.gray500
        }
    }

    readonly property bool landscape: root.Window.width > root.Window.height
    onLandscapeChanged: menu.close()

    Popup {
        id: menu
        objectName: "memberSelectorMenu"
        property string accessibleName: qsTrId("setting_member_selector_header")
        parent: Overlay.overlay
        modal: true
        dim: false
        focus: true
        width: 240 * Theme.wUnit
        height: Math.min(list.contentHeight + header.height + 16 * Theme.hUnit, 250 * Theme.hUnit)
        x: (parent ? parent.width : 0) - width - 20 * Theme.wUnit
        y: Math.max(0, root.mapToItem(null, 0, root.height).y + 4 * Theme.hUnit)
        padding: 8 * Theme.wUnit
        // Its first candidate has the keyboard as it opens, where the list
        // itself held it, read as nothing.
        onOpened: FocusTools.focusInto(list, Qt.TabFocusReason)
        onClosed: root.forceActiveFocus()

        background: Rectangle {
            radius: 12 * Theme.wUnit
            color: Theme.colors.white
            border.color: Theme.colors.gray200
            border.width: 1
        }

        contentItem: Column {
            spacing: 4 * Theme.hUnit
            AppText {
                id: header
                text: qsTrId("setting_member_selector_header")
                textStyle: Theme.text12Medium
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                color: Theme.colors.gray500
            }
            ListView {
                id: list
                width: menu.availableWidth
                height: menu.availableHeight - header.height - 4 * Theme.hUnit
                clip: true
                model: root.zone.candidates
                keyNavigationEnabled: true

                delegate: Clickable {
                    id: candidate

                    required property var member
                    required property string memberId
                    required property string name
                    required property string email
                    required property string roleText
                    required property bool picked

                    objectName: "memberSelectorItem"
                    width: list.width
                    height: 48 * Theme.hUnit
                    text: candidate.name
                    accessibleDescription: candidate.email
                    selected: candidate.picked
                    onClicked: {
                        root.zone.pickCandidate(candidate.memberId);
                        menu.close();
                    }

                    MemberAvatar {
                        id: face
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        member: candidate.member
                        avatarWidth: 28 * Theme.wUnit
                        avatarHeight: 28 * Theme.wUnit
                        useExactSize: true
                    }
                    Rectangle {
                        anchors.fill: face
                        radius: width / 2
                        visible: candidate.picked
                        color: Theme.colors.blackAlpha40
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 14 * Theme.wUnit
                            height: 14 * Theme.wUnit
                            path: AppAssets.checkIcon.path
                            color: Theme.colors.white
                        }
                    }
                    Column {
                        anchors.left: face.right
                        anchors.leftMargin: 8 * Theme.wUnit
                        anchors.right: roleWord.left
                        anchors.rightMargin: 4 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        AppText {
                            width: parent.width
                            text: candidate.name
                            elide: Text.ElideRight
                            textStyle: Theme.text14Medium
                            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                            color: Theme.colors.gray900
                        }
                        AppText {
                            width: parent.width
                            text: candidate.email
                            elide: Text.ElideRight
                            textStyle: Theme.text12Regular
                            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                            color: Theme.colors.gray500
                        }
                    }
                    AppText {
                        id: roleWord
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: candidate.roleText
                        textStyle: Theme.text12Medium
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        color: Theme.colors.gray500
                    }
                }
            }
        }
    }
}
