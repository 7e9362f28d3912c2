pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One tag of the handheld tags page: its name in a grey chip, how many items
// carry it and when it was created. The whole row opens the tag's options.
// The first rows of the first page enter with a fade and a slide.
Clickable {
    id: root

    required property string tagId
    required property string name
    required property string countText
    required property string createdText
    required property bool animated
    required property int position

    objectName: "tagRow_" + root.tagId
    implicitHeight: 64 * Theme.hUnit
    text: root.name
    accessibleDescription: root.countText

    Item {
        id: face
        width: parent.width
        height: parent.height
        opacity: root.animated ? 0 : 1
        transform: Translate {
            id: slide
            x: root.animated ? 0.1 * root.width : 0
        }

        Rectangle {
            id: chip
            x: 16 * Theme.wUnit
            y: 10 * Theme.hUnit
            width: Math.min(chipText.implicitWidth + 20 * Theme.wUnit, 240 * Theme.wUnit)
            height: 24 * Theme.hUnit
            radius: height / 2
            color: Theme.colors.gray100
            HandheldText {
                id: chipText
                objectName: "tagRowName_" + root.tagId
                anchors.centerIn: parent
                width: Math.min(implicitWidth, 220 * Theme.wUnit)
                text: root.name
                textStyle: Theme.text14Medium
                color: Theme.colors.gray800
                elide: Text.ElideRight
            }
        }
        HandheldText {
            objectName: "tagRowCount_" + root.tagId
            anchors.right: parent.right
            anchors.rightMargin: 16 * Theme.wUnit
            anchors.verticalCenter: chip.verticalCenter
            text: root.countText
            textStyle: Theme.text12Medium
            color: Theme.colors.gray600
        }
        HandheldText {
            x: 16 * Theme.wUnit
            anchors.top: chip.bottom
            anchors.topMargin: 6 * Theme.hUnit
            text: root.createdText
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
        }
        Rectangle {
            anchors.bottom: parent.bottom
            x: 16 * Theme.wUnit
            width: parent.width - 32 * Theme.wUnit
            height: 1
            color: Theme.colors.gray100
        }
    }

    SequentialAnimation {
        id: entrance
        PauseAnimation {
            duration: root.position * 50
        }
        ParallelAnimation {
            NumberAnimation {
                target: face
                property: "opacity"
                to: 1
                duration: 280
                easing.type: Easing.OutQuad
            }
            NumberAnimation {
                target: slide
                property: "x"
                to: 0
                duration: 400
                easing.type: Easing.OutCubic
            }
        }
    }
    Component.onCompleted: if (root.animated) entrance.start()
}
