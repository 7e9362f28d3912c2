pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One canvas of the handheld list: the file icon, the Draft chip, the title
// and, while its knowledge is being built, the processing pill. The first
// rows of a first page come in one after another.
Clickable {
    id: root

    required property var row
    property int position: 0
    signal tapped()

    objectName: "canvasItem"
    height: 70 * Theme.hUnit
    text: root.row.title
    // A screen reader hears the "Draft" the chip shows after the title.
    accessibleDescription: root.row.draft ? draftText.text : ""
    onClicked: root.tapped()
    opacity: root.row.animated ? 0 : 1

    SequentialAnimation {
        running: root.row.animated
        PauseAnimation {
            duration: root.position * 50
        }
        ParallelAnimation {
            NumberAnimation {
                target: root
                property: "opacity"
                from: 0
                to: 1
                duration: 280
                easing.type: Easing.OutQuad
            }
            NumberAnimation {
                target: slide
                property: "x"
                from: root.width / 10
                to: 0
                duration: 400
                easing.type: Easing.OutCubic
            }
        }
    }

    Item {
        id: slide
        width: root.width
        height: root.height

        Row {
            x: 16 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32 * Theme.wUnit
            spacing: 10 * Theme.wUnit

            AssetBuilder {
                anchors.verticalCenter: parent.verticalCenter
                width: 24 * Theme.wUnit
                height: 24 * Theme.wUnit
                path: "assets/app/svg/file_icon.svg"
                color: Theme.colors.gray500
            }
            Rectangle {
                objectName: "canvasItemDraft"
                visible: root.row.draft
                anchors.verticalCenter: parent.verticalCenter
                width: draftText.implicitWidth + 10 * Theme.wUnit
                height: 20 * Theme.hUnit
                radius: 4 * Theme.wUnit
                color: Theme.colors.gray200
                Text {
                    id: draftText
                    anchors.centerIn: parent
                    text: qsTrId("canvas_badge_draft")
                    font.family: "Pretendard"
                    font.pixelSize: 11 * Theme.spUnit
                    color: Theme.colors.gray600
                }
            }
            Text {
                objectName: "canvasItemTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 34 * Theme.wUnit - (root.row.draft ? draftText.implicitWidth + 20 * Theme.wUnit : 0) - (pill.visible ? pill.width + 10 * Theme.wUnit : 0)
                text: root.row.title
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: "Pretendard"
                font.pixelSize: 15 * Theme.spUnit
                color: Theme.colors.gray800
            }
            Rectangle {
                id: pill
                objectName: "canvasItemProcessing"
                visible: root.row.processing
                anchors.verticalCenter: parent.verticalCenter
                width: pillText.implicitWidth + 12 * Theme.wUnit
                height: 22 * Theme.hUnit
                radius: 11 * Theme.hUnit
                color: Theme.colors.amber50
                Text {
                    id: pillText
                    anchors.centerIn: parent
                    text: qsTrId("status_chunking")
                    font.family: "Pretendard"
                    font.pixelSize: 11 * Theme.spUnit
                    color: Theme.colors.amber800
                }
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            x: 16 * Theme.wUnit
            width: parent.width - 32 * Theme.wUnit
            height: 1
            color: Theme.colors.gray200
        }
    }
}
