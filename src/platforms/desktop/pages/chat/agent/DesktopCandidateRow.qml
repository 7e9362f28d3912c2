pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One candidate file of the filename question: its name (a tap previews
// it), a badge, the folder path (a tap opens the folder), owner, date and
// size, and the snippet with the question's words in bold.
Rectangle {
    id: root

    required property var row
    required property FilenameCardState card

    objectName: "candidateRow"
    implicitHeight: column.implicitHeight + 32 + 12
    color: Theme.colors.transparent

    Rectangle {
        id: frame
        width: root.width
        height: column.implicitHeight + 32
        radius: 12
        opacity: root.row.dimmed ? 0.4 : 1
        color: root.row.selected ? Theme.colors.blue50 : Theme.colors.white
        border.color: root.row.selected ? Theme.colors.blue600 : Theme.colors.gray200
        border.width: root.row.selected ? 1.5 : 1
        Behavior on color { ColorAnimation { duration: 120 } }

        MouseArea {
            objectName: "candidateTap"
            anchors.fill: parent
            enabled: root.row.enabled
            cursorShape: root.row.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: root.card.tapRow(root.row.docId)
        }

        Column {
            id: column
            x: 16; y: 16
            width: frame.width - 32
            spacing: 0

            // The pill takes what its name needs, up to the room the badge
            // leaves; a longer name is cut. Its width is worked out from the
            // name's own width, never from the row it lays out.
            Row {
                id: firstLine
                spacing: 8
                Rectangle {
                    id: pill
                    width: Math.max(52, Math.min(nameText.implicitWidth + 52,
                                                 column.width - (badge.visible ? badge.width + firstLine.spacing : 0)))
                    height: pillRow.implicitHeight + 16
                    radius: 8
                    color: Theme.colors.white
                    border.color: Theme.colors.gray200
                    Row {
                        id: pillRow
                        x: 10; y: 8
                        spacing: 8
                        AgentIcon { width: 24; height: 24; path: root.row.icon }
                        Text {
                            id: nameText
                            objectName: "candidateName"
                            anchors.verticalCenter: parent.verticalCenter
                            width: pill.width - 52
                            text: root.row.fileName
                            elide: Text.ElideRight
                            font.family: "Pretendard"
                            font.pixelSize: Theme.fontSizes.px16
                            font.weight: Font.DemiBold
                            color: Theme.colors.gray850
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: root.row.canPreview
                        cursorShape: root.row.canPreview ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: root.card.preview(root.row.docId)
                    }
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

            Item { width: 1; height: root.row.folderPath !== "" ? 12 : 0 }
            Item {
                objectName: "candidateFolder"
                visible: root.row.folderPath !== ""
                width: folderRow.implicitWidth
                height: folderRow.implicitHeight
                Row {
                    id: folderRow
                    spacing: 8
                    AgentIcon { width: 16; height: 16; path: "assets/app/svg/ic_folder.svg" }
                    Text {
                        width: Math.min(implicitWidth, column.width - 24)
                        text: root.row.folderPath
                        elide: Text.ElideRight
                        font.family: "JetBrainsMono"
                        font.pixelSize: Theme.fontSizes.px13
                        color: Theme.colors.gray500
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.card.openLocation(root.row.docId)
                }
            }

            Item { width: 1; height: root.row.infoLine !== "" ? 8 : 0 }
            Row {
                visible: root.row.infoLine !== ""
                spacing: 8
                Rectangle {
                    visible: root.row.ownerName !== ""
                    width: 20; height: 20
                    radius: 10
                    color: Theme.colors.gray200
                    clip: true
                    Text {
                        anchors.centerIn: parent
                        text: root.row.avatarLetter
                        font.family: "Pretendard"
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
                Text {
                    objectName: "candidateInfo"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.row.infoLine
                    elide: Text.ElideRight
                    font.family: "Pretendard"
                    font.pixelSize: Theme.fontSizes.px14
                    color: Theme.colors.gray500
                }
            }

            Item { width: 1; height: root.row.snippet !== "" ? 10 : 0 }
            Text {
                objectName: "candidateSnippet"
                visible: root.row.snippet !== ""
                width: column.width
                text: root.row.snippet
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: "Pretendard"
                font.pixelSize: Theme.fontSizes.px12
                color: Theme.colors.gray500
            }
        }
    }
}
