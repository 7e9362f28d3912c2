pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One agent of the agent sheet: its round avatar (its picture, else the
// monitor of a service agent or a robot), the name and the description.
Clickable {
    id: row

    required property var modelData
    property string chosenId

    signal chosen(var agent)

    objectName: "promptAgentRow"
    implicitHeight: 56 * Theme.hUnit
    text: row.modelData.name
    accessibleDescription: descriptionText.text
    selected: row.chosenId === row.modelData.id
    focusRingRadius: 8 * Theme.wUnit
    onClicked: row.chosen(row.modelData)

    Rectangle {
        anchors.fill: parent
        radius: 8 * Theme.wUnit
        color: row.selected ? Theme.colors.gray100 : (row.pressed ? Theme.colors.gray50 : Theme.colors.white)
    }
    ComposerAgentAvatar {
        id: avatar
        x: 4 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 40 * Theme.wUnit
        height: 40 * Theme.wUnit
        iconSize: 20 * Theme.wUnit
        isSystem: row.modelData.isSystem
        avatar: row.modelData.avatar ?? ""
        avatarKind: row.modelData.avatarKind
    }
    Column {
        anchors.left: avatar.right
        anchors.leftMargin: 12 * Theme.wUnit
        anchors.right: check.left
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * Theme.hUnit
        AppText {
            width: parent.width
            text: row.modelData.name
            textStyle: Theme.text14SemiBold
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.gray900
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        AppText {
            id: descriptionText
            width: parent.width
            text: row.modelData.description ? row.modelData.description : qsTrId("agent_item_no_description")
            textStyle: Theme.text12Regular
            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            color: Theme.colors.gray500
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    AssetBuilder {
        id: check
        anchors.right: parent.right
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        visible: row.selected
        width: 18 * Theme.wUnit
        height: 18 * Theme.wUnit
        path: "assets/app/svg/check_icon.svg"
        color: Theme.colors.blue600
    }
}
