pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A horizontal pager, one page of `model` at a time drawn by `delegate` (a
// page sizes itself, as wide as the pager), with page dots under them: a
// swipe, the left and right arrow keys or a tap on a dot go to another
// page, and setting `currentIndex` moves there. `pageChanged` tells the new
// page. Without `showsDots` the pages take the whole height and the caller
// shows the dots its own way, following `currentIndex`.
FocusScope {
    id: root

    property alias model: view.model
    property alias delegate: view.delegate
    property alias currentIndex: view.currentIndex
    readonly property alias count: view.count
    readonly property alias currentItem: view.currentItem
    property bool showsDots: true
    // What a screen reader calls the pager.
    property string accessibleName

    signal pageChanged(int index)

    objectName: "slidePager"
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    Accessible.name: root.accessibleName
    Keys.onLeftPressed: view.decrementCurrentIndex()
    Keys.onRightPressed: view.incrementCurrentIndex()

    ListView {
        id: view
        objectName: "slidePagerView"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: root.showsDots ? dots.top : root.bottom
        anchors.bottomMargin: root.showsDots ? 8 * Theme.hUnit : 0
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: view.width
        highlightMoveDuration: Theme.durations.pageChange
        highlightMoveVelocity: -1
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: false
        clip: true
        onCurrentIndexChanged: root.pageChanged(view.currentIndex)
    }

    // One dot per page, the current one marked; a tap on a dot goes there.
    Row {
        id: dots
        objectName: "slidePagerDots"
        visible: root.showsDots
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 6 * Theme.wUnit

        Repeater {
            model: root.showsDots ? view.count : 0

            delegate: Clickable {
                id: dot
                required property int index
                readonly property color color: HandheldControls.dotColor(dot.selected)
                objectName: "slidePagerDot"
                width: 8 * Theme.wUnit
                height: 8 * Theme.wUnit
                text: (dot.index + 1) + " / " + view.count
                selected: dot.index === view.currentIndex
                showFocusRing: false
                onClicked: view.currentIndex = dot.index

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: dot.color
                }
            }
        }
    }
}
