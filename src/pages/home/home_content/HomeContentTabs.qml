pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The content tabs of the phone's home: All, Chat, Canvas and Drive over a
// thin rule. A tap reports the tab's key, also when it is the chosen one.
Item {
    id: root

    property string selectedTab: "All"
    property string namePrefix: "homeContentTab"

    signal tabSelected(string tab)

    implicitHeight: 40 * Theme.hUnit

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.colors.gray200
    }

    Row {
        height: parent.height
        Repeater {
            model: [["All", qsTrId("tab_all")], ["Chat", qsTrId("tab_chat")], ["Canvas", qsTrId("tab_canvas")], ["Drive", qsTrId("tab_drive")]]
            delegate: Clickable {
                id: tab
                required property var modelData
                readonly property bool isSelected: tab.modelData[0] === root.selectedTab
                objectName: root.namePrefix + tab.modelData[0]
                width: label.implicitWidth + 24 * Theme.wUnit
                height: parent.height
                text: tab.modelData[1]
                selected: tab.isSelected
                onClicked: root.tabSelected(tab.modelData[0])

                AppText {
                    id: label
                    anchors.centerIn: parent
                    text: tab.text
                    textStyle: tab.isSelected ? Theme.text14SemiBold : Theme.text14Regular
                    color: tab.isSelected ? Theme.colors.gray900 : Theme.colors.gray500
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2 * Theme.hUnit
                    color: Theme.colors.gray900
                    opacity: tab.isSelected ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
                }
            }
        }
    }
}
