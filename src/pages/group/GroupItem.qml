pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One group of the handheld groups page: a grey avatar, the name, the
// description when there is one and who updated it when, the member count
// and the options button. The first rows of the first page enter with a
// fade and a slide, one after another.
Item {
    id: root

    required property string groupId
    required property string name
    required property string description
    required property string membersLabel
    required property string updatedLabel
    required property bool animated
    required property int position

    signal optionsRequested(string groupId, string name)
    signal openRequested(string groupId, string name)

    objectName: "groupItem_" + root.groupId
    implicitHeight: 76 * Theme.hUnit

    Item {
        id: face
        width: parent.width
        height: parent.height

        // The whole row opens the group; its options button lies over it.
        Clickable {
            objectName: "groupItemOpen"
            anchors.fill: parent
            text: root.name
            accessibleDescription: root.membersLabel
            onClicked: root.openRequested(root.groupId, root.name)
        }
        opacity: root.animated ? 0 : 1
        transform: Translate {
            id: slide
            x: root.animated ? 0.1 * root.width : 0
        }

        Rectangle {
            id: avatar
            x: 16 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: 40 * Theme.wUnit
            height: 40 * Theme.wUnit
            radius: width / 2
            color: Theme.colors.gray300
            AssetBuilder {
                anchors.centerIn: parent
                width: 20 * Theme.wUnit
                height: 20 * Theme.wUnit
                path: AppAssets.userIcon.path
                color: Theme.colors.white
            }
        }
        Column {
            anchors.left: avatar.right
            anchors.leftMargin: 12 * Theme.wUnit
            anchors.right: side.left
            anchors.rightMargin: 8 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2 * Theme.hUnit
            HandheldText {
                objectName: "groupItemName"
                width: parent.width
                text: root.name
                textStyle: Theme.text14SemiBold
                color: Theme.colors.gray900
                elide: Text.ElideRight
            }
            HandheldText {
                width: parent.width
                visible: root.description !== ""
                text: root.description
                textStyle: Theme.text12Regular
                color: Theme.colors.gray600
                elide: Text.ElideRight
            }
            HandheldText {
                width: parent.width
                text: root.updatedLabel
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
                elide: Text.ElideRight
            }
        }
        Row {
            id: side
            anchors.right: parent.right
            anchors.rightMargin: 8 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4 * Theme.wUnit
            HandheldText {
                objectName: "groupItemMembers"
                anchors.verticalCenter: parent.verticalCenter
                text: root.membersLabel
                textStyle: Theme.text12Medium
                color: Theme.colors.gray600
            }
            Clickable {
                id: options
                objectName: "groupItemOptions"
                width: 36 * Theme.wUnit
                height: 36 * Theme.wUnit
                text: qsTrId("group_item_options")
                accessibleDescription: root.name
                focusRingRadius: 8 * Theme.wUnit
                onClicked: root.optionsRequested(root.groupId, root.name)
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 20 * Theme.wUnit
                    height: 20 * Theme.wUnit
                    path: AppAssets.threeDotIcon.path
                    color: Theme.colors.gray500
                }
            }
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
