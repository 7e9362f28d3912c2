pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A horizontal pager of its children with page dots under them: a swipe,
// the left and right arrow keys or a tap on a dot go to another page.
// `pageChanged` tells the new page.
FocusScope {
    id: root

    default property alias pages: view.contentData
    property alias currentIndex: view.currentIndex
    readonly property alias count: view.count
    // What a screen reader calls the pager.
    property string accessibleName

    signal pageChanged(int index)

    objectName: "slidePager"
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    Accessible.name: root.accessibleName
    Keys.onLeftPressed: view.decrementCurrentIndex()
    Keys.onRightPressed: view.incrementCurrentIndex()

    SwipeView {
        id: view
        objectName: "slidePagerView"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: dots.top
        anchors.bottomMargin: 8 * Theme.hUnit
        clip: true
        currentIndex: dots.currentIndex
        onCurrentIndexChanged: root.pageChanged(view.currentIndex)
    }

    PageIndicator {
        id: dots
        objectName: "slidePagerDots"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        count: view.count
        currentIndex: view.currentIndex
        interactive: true
        spacing: 6 * Theme.wUnit

        delegate: Rectangle {
            required property int index
            objectName: "slidePagerDot"
            implicitWidth: 8 * Theme.wUnit
            implicitHeight: 8 * Theme.wUnit
            radius: width / 2
            color: HandheldControls.dotColor(index === dots.currentIndex)
        }
    }
}
