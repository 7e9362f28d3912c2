pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld home's bottom bar: the five tabs' icons in a rounded
// outline, the current one dark over a light pill that glides to the tab
// chosen. A tap, a click, Return or Space chooses a tab (`tabSelected`);
// the left and right arrow keys move between them. Each tab is a page tab
// to a screen reader, named by its label.
Item {
    id: root

    // {icon: an asset path, label: what a screen reader calls the tab}
    property var tabs: []
    property int currentIndex: 0
    property real safeAreaBottom: 0
    readonly property real itemWidth: outline.width / Math.max(1, repeater.count)

    signal tabSelected(int index)

    objectName: "homeNavBar"
    implicitHeight: 80 * Theme.hUnit + root.safeAreaBottom
    Accessible.role: Accessible.PageTabList

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
    }

    Rectangle {
        id: outline
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20 * Theme.wUnit
        anchors.rightMargin: 20 * Theme.wUnit
        y: (80 * Theme.hUnit - outline.height) / 2
        height: 60 * Theme.hUnit
        radius: 30 * Theme.wUnit
        color: Theme.colors.white
        border.color: Theme.colors.gray100
        border.width: 1

        Rectangle {
            objectName: "homeNavPill"
            x: root.currentIndex * root.itemWidth + 6 * Theme.wUnit
            y: 6 * Theme.hUnit
            width: root.itemWidth - 12 * Theme.wUnit
            height: 50 * Theme.hUnit
            radius: 25 * Theme.wUnit
            color: Theme.colors.gray100

            Behavior on x {
                NumberAnimation {
                    duration: Theme.durations.pageChange
                    easing.type: Easing.InOutQuad
                }
            }
        }

        Row {
            anchors.fill: parent

            Repeater {
                id: repeater
                model: root.tabs

                delegate: Clickable {
                    id: tab

                    required property var modelData
                    required property int index

                    function moveFocus(step: int) {
                        const next = repeater.itemAt(HandheldControls.stepIndex(tab.index, step, repeater.count)) as Clickable;
                        next?.forceActiveFocus(Qt.TabFocusReason);
                    }

                    objectName: "bottomTab"
                    width: root.itemWidth
                    height: outline.height
                    text: tab.modelData.label
                    accessibleRole: Accessible.PageTab
                    selected: tab.index === root.currentIndex
                    focusRingRadius: 25 * Theme.wUnit
                    onClicked: root.tabSelected(tab.index)
                    // Alt+Left is a back key: it goes on to the step back.
                    Keys.onLeftPressed: event => {
                        event.accepted = !HandheldControls.isBackKey(event.key, event.modifiers);
                        if (event.accepted)
                            tab.moveFocus(-1);
                    }
                    Keys.onRightPressed: tab.moveFocus(1)

                    AssetBuilder {
                        objectName: "bottomTabIcon"
                        anchors.centerIn: parent
                        width: 24 * Theme.wUnit
                        height: 24 * Theme.wUnit
                        path: tab.modelData.icon
                        color: tab.selected ? Theme.colors.gray800 : Theme.colors.gray400
                    }
                }
            }
        }
    }
}
