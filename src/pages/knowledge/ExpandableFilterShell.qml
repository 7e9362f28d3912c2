import QtQuick
import Kestrum

// An outlined box whose header opens and closes the body below it: the
// frame of every filter dropdown. A tap anywhere on the header row toggles
// it; the arrow turns half a turn while it is open.
Rectangle {
    id: root

    property bool open: false
    required property string headerText
    // Names the header's button for tests and assistive tools.
    property string headerName
    // Single-choice dropdowns centre their header text; the tag dropdown starts it.
    property bool centred: true
    // What sits between the header and the divider (the tag chips).
    property alias belowHeader: belowSlot.data
    default property alias body: bodySlot.data

    function collapse() {
        root.open = false;
    }

    width: parent ? parent.width : 0
    height: column.height
    radius: 6 * Theme.wUnit
    color: Theme.colors.white
    border.width: 1
    border.color: Theme.colors.gray200
    clip: true

    Column {
        id: column
        width: parent.width

        Clickable {
            id: header
            objectName: root.headerName
            width: parent.width
            height: Theme.touchHeight(44 * Theme.hUnit)
            text: root.headerText
            checkable: true
            checked: root.open
            onClicked: root.open = !root.open
            HandheldText {
                id: headerLabel
                anchors.left: parent.left
                anchors.leftMargin: 12 * Theme.wUnit
                anchors.right: arrow.left
                anchors.rightMargin: 8 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: root.centred ? Text.AlignHCenter : Text.AlignLeft
                elide: Text.ElideRight
                maximumLineCount: 1
                text: root.headerText
                color: Theme.colors.gray800
                textStyle: Theme.text14Medium
                Behavior on text {
                    SequentialAnimation {
                        NumberAnimation { target: headerLabel; property: "opacity"; to: 0; duration: 150 }
                        PropertyAction {}
                        NumberAnimation { target: headerLabel; property: "opacity"; to: 1; duration: 150 }
                    }
                }
            }
            AssetBuilder {
                id: arrow
                anchors.right: parent.right
                anchors.rightMargin: 12 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 16 * Theme.wUnit
                height: 16 * Theme.wUnit
                path: AppAssets.arrowDownIcon.path
                color: Theme.colors.gray500
                rotation: root.open ? 180 : 0
                Behavior on rotation { NumberAnimation { duration: 250 } }
            }
        }

        Item {
            id: belowSlot
            width: parent.width
            height: childrenRect.height
        }

        Rectangle {
            x: 12 * Theme.wUnit
            width: parent.width - 24 * Theme.wUnit
            height: 1
            visible: root.open
            color: Theme.colors.gray200
        }

        Item {
            id: bodyFrame
            width: parent.width
            height: root.open ? bodySlot.height + 16 * Theme.hUnit : 0
            clip: true
            Behavior on height { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
            Column {
                id: bodySlot
                x: 8 * Theme.wUnit
                y: 8 * Theme.hUnit
                width: parent.width - 16 * Theme.wUnit
                visible: root.open
            }
        }
    }
}
