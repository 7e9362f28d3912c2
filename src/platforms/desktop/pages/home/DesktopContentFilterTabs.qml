pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The content tabs of the desktop home: All, Chat, Canvas and Drive (fixed
// English labels) over a full-width divider. A tap reports the tab's label,
// also when it is already selected.
Item {
    id: root

    property string selectedTab: "All"
    // False for a copy the pointer alone uses: Tab then meets the tabs once.
    property bool tabStops: true

    signal tabSelected(string tab)

    implicitWidth: 768
    implicitHeight: tabs.height + 1

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.colors.gray200
    }

    Row {
        id: tabs
        Repeater {
            model: ["All", "Chat", "Canvas", "Drive"]
            delegate: Item {
                id: tab
                required property string modelData
                readonly property bool selected: tab.modelData === root.selectedTab
                objectName: "homeTab" + tab.modelData
                width: label.implicitWidth + 38
                height: label.implicitHeight + 24

                Text {
                    id: label
                    anchors.centerIn: parent
                    text: tab.modelData
                    font.pixelSize: Theme.fontSizes.px14
                    font.weight: Font.DemiBold
                    color: tab.selected ? Theme.colors.gray850 : (hover.hovered ? Theme.colors.gray600 : Theme.colors.gray400)
                    Behavior on color { ColorAnimation { duration: 150 } }
                }
                Rectangle {
                    visible: tab.selected
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2
                    color: Theme.colors.gray850
                }
                Clickable {
                    id: hover
                    anchors.fill: parent
                    text: tab.modelData
                    accessibleRole: Accessible.PageTab
                    selected: tab.selected
                    activeFocusOnTab: root.tabStops && enabled
                    onClicked: root.tabSelected(tab.modelData)
                }
            }
        }
    }
}
