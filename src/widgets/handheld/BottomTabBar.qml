pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld home's bottom tab bar: one tab per entry of `tabs`
// ({icon: an asset path, label: its text}). A tap, a click, Return or Space
// on a tab makes it current and reports it through `tabSelected`; the left
// and right arrow keys move between the tabs. Each tab is a page tab to a
// screen reader, named by its label. `safeAreaBottom` keeps the tabs above
// the system's own bar at the bottom edge.
Rectangle {
    id: root

    property var tabs: []
    property int currentIndex: 0
    property real safeAreaBottom: 0

    signal tabSelected(int index)

    function select(index: int) {
        root.currentIndex = index;
        root.tabSelected(index);
    }

    objectName: "bottomTabBar"
    implicitHeight: 56 * Theme.hUnit + root.safeAreaBottom
    color: Theme.colors.white
    Accessible.role: Accessible.PageTabList

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: Theme.colors.gray200
    }

    Row {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: root.height - root.safeAreaBottom

        Repeater {
            id: repeater
            model: root.tabs

            delegate: TabButton {
                id: tab

                required property var modelData
                required property int index
                readonly property bool selected: tab.index === root.currentIndex

                function moveFocus(step: int) {
                    const next = repeater.itemAt(HandheldControls.stepIndex(tab.index, step, repeater.count)) as TabButton;
                    next?.forceActiveFocus(Qt.TabFocusReason);
                }

                objectName: "bottomTab"
                width: row.width / Math.max(1, repeater.count)
                height: row.height
                padding: 0
                focusPolicy: Qt.StrongFocus
                text: tab.modelData.label
                checkable: false
                Accessible.name: tab.modelData.label
                Accessible.selectable: true
                Accessible.selected: tab.selected
                onClicked: root.select(tab.index)
                Keys.onReturnPressed: root.select(tab.index)
                Keys.onEnterPressed: root.select(tab.index)
                Keys.onLeftPressed: tab.moveFocus(-1)
                Keys.onRightPressed: tab.moveFocus(1)

                contentItem: Item {
                    Column {
                        anchors.centerIn: parent
                        spacing: 4 * Theme.hUnit

                        AssetBuilder {
                            objectName: "bottomTabIcon"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 24 * Theme.wUnit
                            height: 24 * Theme.wUnit
                            path: tab.modelData.icon
                            color: HandheldControls.tabColor(tab.selected)
                        }
                        Text {
                            objectName: "bottomTabLabel"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: tab.modelData.label
                            color: HandheldControls.tabColor(tab.selected)
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                            font.weight: Font.Medium
                        }
                    }
                }

                background: Rectangle {
                    color: Theme.colors.transparent
                    border.color: Theme.colors.blue500
                    border.width: 2
                    radius: 4
                    visible: tab.visualFocus
                }
            }
        }
    }
}
