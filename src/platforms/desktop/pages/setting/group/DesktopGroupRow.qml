pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One row of the groups table: the group's avatar, name and description,
// its member count, when it was last updated, and the options icon. A
// click selects, a double click opens the group's members. The first rows
// of a fresh table enter sliding in, one after another.
Rectangle {
    id: root

    required property string groupId
    required property string name
    required property string description
    required property string membersLabel
    required property string updatedLabel
    required property bool selected
    required property bool animated
    required property int position
    readonly property Item optionsAnchor: options

    signal tapped
    signal doubleTapped
    signal optionsTapped

    objectName: "groupRow_" + root.groupId
    height: 55
    color: root.selected ? Theme.colors.blue100 : (hover.hovered ? Theme.colors.gray50 : Theme.colors.white)
    opacity: root.animated ? 0 : 1

    Behavior on color {
        ColorAnimation {
            duration: 200
        }
    }

    SequentialAnimation {
        id: entrance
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
    Component.onCompleted: {
        if (root.animated)
            entrance.start();
    }

    Rectangle {
        visible: root.selected
        width: 3
        height: parent.height
        color: Theme.colors.blue500
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.colors.gray200
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    // A click gives the row the keyboard, so that it stays on what was
    // pressed.
    TapHandler {
        onSingleTapped: {
            rowKeys.forceActiveFocus();
            root.tapped();
        }
        onDoubleTapped: root.doubleTapped()
    }
    // The keyboard's and the reader's row: Return opens the group's
    // members, the menu key its options.
    Clickable {
        id: rowKeys
        anchors.fill: parent
        handlesPointer: false
        text: root.name
        accessibleDescription: root.membersLabel
        accessibleRole: Accessible.Row
        selected: root.selected
        hasMenu: true
        onClicked: root.doubleTapped()
        onMenuRequested: root.optionsTapped()
    }

    Item {
        id: slide
        width: parent.width
        height: parent.height

        Row {
            id: cells
            readonly property real share: (width - 20 - 40) / 9
            x: 20
            width: parent.width - 20
            height: parent.height
            Item {
                width: cells.share * 5
                height: parent.height
                Rectangle {
                    id: badge
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30
                    height: 30
                    radius: 15
                    color: Theme.colors.gray300
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        path: AppAssets.usersGroupsIcon.path
                        color: Theme.colors.white
                    }
                }
                Column {
                    anchors.left: badge.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    AppText {
                        objectName: "groupRowName_" + root.groupId
                        width: parent.width
                        text: root.name
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray900
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    AppText {
                        objectName: "groupRowDescription_" + root.groupId
                        width: parent.width
                        visible: text !== ""
                        text: root.description
                        textStyle: Theme.text12Regular
                        color: Theme.colors.gray500
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
            AppText {
                objectName: "groupRowMembers_" + root.groupId
                width: cells.share * 2
                anchors.verticalCenter: parent.verticalCenter
                text: root.membersLabel
                textStyle: Theme.text14Regular
                color: Theme.colors.gray600
            }
            AppText {
                width: cells.share * 2
                anchors.verticalCenter: parent.verticalCenter
                text: root.updatedLabel
                textStyle: Theme.text14Regular
                color: Theme.colors.gray600
            }
            Item {
                id: options
                objectName: "groupRowOptions_" + root.groupId
                width: 40
                height: 49
                anchors.verticalCenter: parent.verticalCenter
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    path: AppAssets.threeDotIcon.path
                    color: Theme.colors.gray500
                }
                Clickable {
                    anchors.fill: parent
                    accessibleName: Tr.format(qsTrId("a11y_more_actions_for"), [root.name])
                    onClicked: root.optionsTapped()
                }
            }
        }
    }
}
