pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One candidate file of a filename question: the radio mark, its name with
// a badge, the folder path, owner, date and size, the snippet with the
// question's words in bold, and an eye button that previews the file.
Clickable {
    id: root

    required property var row
    required property FilenameCardState card
    // The confirmed file, while the card is locked on it.
    readonly property bool confirmed: root.row.selected && root.card.locked

    objectName: "candidateRow"
    implicitHeight: column.implicitHeight + 24 * Theme.hUnit
    text: root.row.fileName
    accessibleRole: Accessible.RadioButton
    checkable: true
    checked: root.row.selected
    accessibleDescription: [root.row.badge, root.row.folderPath, root.row.infoLine].filter(part => part !== "").join(", ")
    enabled: root.row.enabled
    focusRingRadius: 12 * Theme.wUnit
    onClicked: root.card.tapRow(root.row.docId)

    Rectangle {
        anchors.fill: parent
        radius: 12 * Theme.wUnit
        opacity: root.row.dimmed ? 0.4 : 1
        color: root.row.selected ? Theme.colors.blue50 : Theme.colors.white
        border.color: root.row.selected ? Theme.colors.blue600 : Theme.colors.gray200
        border.width: root.row.selected ? 1.5 * Theme.wUnit : 1
    }

    // The radio mark.
    Rectangle {
        id: radio
        x: 12 * Theme.wUnit
        y: 14 * Theme.hUnit
        width: 20 * Theme.wUnit
        height: width
        radius: width / 2
        opacity: root.row.dimmed ? 0.4 : 1
        color: root.confirmed ? Theme.colors.blue600 : Theme.colors.white
        border.width: 1.5 * Theme.wUnit
        border.color: root.row.selected || root.confirmed ? Theme.colors.blue600 : Theme.colors.gray300
        Rectangle {
            anchors.centerIn: parent
            visible: root.row.selected && !root.confirmed
            width: 10 * Theme.wUnit
            height: width
            radius: width / 2
            color: Theme.colors.blue600
        }
        AssetBuilder {
            anchors.centerIn: parent
            visible: root.confirmed
            width: 12 * Theme.wUnit
            height: width
            path: AppAssets.checkIcon.path
            color: Theme.colors.white
        }
    }

    Column {
        id: column
        x: radio.x + radio.width + 10 * Theme.wUnit
        y: 12 * Theme.hUnit
        width: root.width - x - (eye.visible ? eye.width + 4 * Theme.wUnit : 12 * Theme.wUnit)
        opacity: root.row.dimmed ? 0.4 : 1
        spacing: 4 * Theme.hUnit

        Row {
            width: column.width
            spacing: 6 * Theme.wUnit
            AgentIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 16 * Theme.wUnit
                height: 16 * Theme.wUnit
                path: root.row.icon
            }
            AppText {
                objectName: "candidateName"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, column.width - 22 * Theme.wUnit - (badge.visible ? badge.width + 6 * Theme.wUnit : 0))
                text: root.row.fileName
                elide: Text.ElideRight
                maximumLineCount: 1
                textStyle: Theme.text14SemiBold
                color: Theme.colors.gray850
            }
            BaseBadge {
                id: badge
                objectName: "candidateBadge"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.row.badge !== ""
                text: root.row.badge
                badgeColor: root.row.bestMatch ? Badges.Blue : Badges.Gray
            }
        }

        Row {
            objectName: "candidateFolder"
            visible: root.row.folderPath !== ""
            spacing: 6 * Theme.wUnit
            AgentIcon { anchors.verticalCenter: parent.verticalCenter; width: 14 * Theme.wUnit; height: 14 * Theme.wUnit; path: "assets/app/svg/ic_folder.svg" }
            AppText {
                width: Math.min(implicitWidth, column.width - 20 * Theme.wUnit)
                text: root.row.folderPath
                elide: Text.ElideRight
                maximumLineCount: 1
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
            }
        }

        Row {
            visible: root.row.infoLine !== ""
            spacing: 6 * Theme.wUnit
            Rectangle {
                visible: root.row.ownerName !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 16 * Theme.wUnit
                height: width
                radius: width / 2
                color: Theme.colors.gray200
                clip: true
                AppText {
                    anchors.centerIn: parent
                    text: root.row.avatarLetter
                    textStyle: Theme.text12Regular
                    font.pixelSize: Theme.fontSizes.px10
                    color: Theme.colors.gray500
                }
                Image {
                    anchors.fill: parent
                    visible: status === Image.Ready
                    source: root.row.ownerAvatar
                    fillMode: Image.PreserveAspectCrop
                }
            }
            AppText {
                objectName: "candidateInfo"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, column.width - 22 * Theme.wUnit)
                text: root.row.infoLine
                elide: Text.ElideRight
                maximumLineCount: 1
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
            }
        }

        AppText {
            objectName: "candidateSnippet"
            visible: root.row.snippet !== ""
            width: column.width
            text: root.row.snippet
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
        }
    }

    AgentBlockButton {
        id: eye
        objectName: "candidatePreview"
        visible: root.row.canPreview
        anchors.right: parent.right
        anchors.rightMargin: 4 * Theme.wUnit
        y: 6 * Theme.hUnit
        enabled: true
        icon: "assets/app/svg/md_visibility_outlined.svg"
        text: qsTrId("btn_open")
        accessibleDescription: root.row.fileName
        onClicked: root.card.preview(root.row.docId)
    }
}
