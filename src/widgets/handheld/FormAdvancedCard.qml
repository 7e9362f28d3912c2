pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A card of a handheld form's advanced settings: the header (icon, count
// badge while on, title, description, switch, chevron) opens and closes
// its content; switching it on opens it too.
Rectangle {
    id: root
    property string icon
    property string title
    property string description
    property bool on: false
    property int count: 0
    property bool expanded: false
    default property alias content: advancedBody.data
    signal switched(bool value)
    width: parent ? parent.width : 0
    height: advancedHeader.height + (root.expanded ? advancedBody.height + 16 * Theme.hUnit : 0) + 24 * Theme.hUnit
    radius: 12 * Theme.wUnit
    color: Theme.colors.white
    border.color: Theme.colors.gray200
    clip: true
    Behavior on height {
        NumberAnimation {
            duration: Theme.durations.sheetSlide
            easing.type: Easing.InOutQuad
        }
    }

    Clickable {
        id: advancedHeader
        objectName: "agentAdvancedHeader"
        x: 16 * Theme.wUnit
        y: 12 * Theme.hUnit
        width: parent.width - 32 * Theme.wUnit
        height: 48 * Theme.hUnit
        text: root.title
        checkable: true
        checked: root.expanded
        onClicked: root.expanded = !root.expanded

        Rectangle {
            id: iconBox
            anchors.verticalCenter: parent.verticalCenter
            width: 40 * Theme.wUnit
            height: 40 * Theme.wUnit
            radius: 10 * Theme.wUnit
            color: Theme.colors.gray100
            AssetBuilder {
                anchors.centerIn: parent
                width: 20 * Theme.wUnit
                height: 20 * Theme.wUnit
                path: root.icon
            }
            Rectangle {
                objectName: "agentAdvancedBadge"
                visible: root.on
                x: parent.width - width + 6 * Theme.wUnit
                y: -6 * Theme.hUnit
                width: Math.max(18 * Theme.wUnit, countText.width + 8 * Theme.wUnit)
                height: 18 * Theme.wUnit
                radius: height / 2
                color: Theme.colors.blue500
                AppText {
                    id: countText
                    anchors.centerIn: parent
                    text: root.count > 0 ? root.count : ""
                    textStyle: Theme.text12SemiBold
                    color: Theme.colors.white
                }
            }
        }
        Column {
            anchors.left: iconBox.right
            anchors.leftMargin: 12 * Theme.wUnit
            anchors.right: advancedSwitch.left
            anchors.rightMargin: 8 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                width: parent.width
                text: root.title
                textStyle: Theme.text14SemiBold
                color: Theme.colors.gray900
                elide: Text.ElideRight
            }
            AppText {
                width: parent.width
                text: root.description
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
                elide: Text.ElideRight
                maximumLineCount: 2
                wrapMode: Text.WordWrap
            }
        }
        FormSwitch {
            id: advancedSwitch
            objectName: "agentAdvancedSwitch"
            anchors.right: chevron.left
            anchors.rightMargin: 8 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            value: root.on
            text: root.title
            onToggled: value => {
                if (value)
                    root.expanded = true;
                root.switched(value);
            }
        }
        AssetBuilder {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 18 * Theme.wUnit
            height: 18 * Theme.wUnit
            path: AppAssets.arrowDownIcon.path
            rotation: root.expanded ? 180 : 0
            Behavior on rotation {
                NumberAnimation {
                    duration: Theme.durations.sheetSlide
                }
            }
        }
    }

    Column {
        id: advancedBody
        x: 16 * Theme.wUnit
        anchors.top: advancedHeader.bottom
        anchors.topMargin: 12 * Theme.hUnit
        width: parent.width - 32 * Theme.wUnit
        visible: root.expanded
        spacing: 12 * Theme.hUnit
    }
}
