pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// Ready slide images of an exported presentation: paged side by side or
// listed top to bottom, with a counter, previous and next, and a rail of
// thumbnails.
Rectangle {
    id: root
    objectName: "slidePager"

    required property SlidePagerModel pager

    color: Theme.colors.gray900

    // The shown deck follows the current slide.
    readonly property int current: root.pager.current
    onCurrentChanged: {
        if (root.pager.vertical) {
            scrollTo.to = Math.min(root.current * 360, Math.max(0, vlist.contentHeight - vlist.height));
            scrollTo.restart();
        } else {
            hlist.currentIndex = root.current;
        }
    }

    NumberAnimation {
        id: scrollTo
        target: vlist
        property: "contentY"
        duration: 250
        easing.type: Easing.InOutQuad
    }

    Item {
        id: toolbar
        width: parent.width
        height: 40
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            DesktopPreviewIconButton {
                objectName: "slidePagerMode"
                width: 30
                height: 30
                iconPath: root.pager.vertical ? "assets/app/svg/preview_vertical_icon.svg"
                                              : "assets/app/svg/preview_paging_icon.svg"
                iconColor: Theme.colors.gray300
                tooltip: root.pager.modeTooltip
                onTapped: root.pager.toggleMode()
            }
            DesktopPreviewIconButton {
                objectName: "slidePagerThumbnails"
                width: 30
                height: 30
                iconPath: "assets/app/svg/all_filter_icon.svg"
                iconColor: root.pager.showThumbnails ? Theme.colors.white : Theme.colors.gray300
                tooltip: "Thumbnails"
                onTapped: root.pager.toggleThumbnails()
            }
        }
        Row {
            visible: !root.pager.vertical
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            DesktopPreviewIconButton {
                objectName: "slidePagerPrevious"
                width: 30
                height: 30
                iconPath: "assets/app/svg/chevron_left_icon.svg"
                iconColor: Theme.colors.gray300
                tooltip: "Previous"
                onTapped: root.pager.previous()
            }
            DesktopPreviewIconButton {
                objectName: "slidePagerNext"
                width: 30
                height: 30
                iconPath: "assets/app/svg/chevron_right_icon.svg"
                iconColor: Theme.colors.gray300
                tooltip: "Next"
                onTapped: root.pager.next()
            }
        }
    }

    Rectangle {
        id: deckArea
        anchors.top: toolbar.bottom
        anchors.bottom: rail.visible ? rail.top : parent.bottom
        width: parent.width
        color: Theme.colors.gray900
        clip: true

        ListView {
            id: hlist
            objectName: "slidePagerPages"
            visible: !root.pager.vertical
            anchors.fill: parent
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            highlightMoveDuration: 250
            model: root.pager
            onCurrentIndexChanged: root.pager.landedOn(hlist.currentIndex)
            delegate: Item {
                id: page
                required property string url
                width: hlist.width
                height: hlist.height
                DesktopSlideImage {
                    anchors.centerIn: parent
                    width: Math.min(page.width - 32, (page.height - 32) * 16 / 9)
                    height: width * 9 / 16
                    url: page.url
                }
            }
        }

        ListView {
            id: vlist
            objectName: "slidePagerList"
            visible: root.pager.vertical
            anchors.fill: parent
            topMargin: 16
            bottomMargin: 16
            spacing: 16
            clip: true
            model: root.pager
            delegate: Item {
                id: row
                required property string url
                width: vlist.width
                height: (vlist.width - 32) * 9 / 16
                DesktopSlideImage {
                    x: 16
                    width: row.width - 32
                    height: row.height
                    url: row.url
                }
            }
        }

        Rectangle {
            objectName: "slidePagerCounterBadge"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            width: counter.implicitWidth + 16
            height: 24
            radius: 12
            color: Theme.colors.blackAlpha40
            AppText {
                id: counter
                objectName: "slidePagerCounter"
                anchors.centerIn: parent
                text: root.pager.counter
                textStyle: Theme.text12Regular
                color: Theme.colors.white
            }
        }
    }

    ListView {
        id: rail
        objectName: "slidePagerRail"
        visible: root.pager.showThumbnails
        anchors.bottom: parent.bottom
        width: parent.width
        height: 72
        orientation: ListView.Horizontal
        leftMargin: 8
        rightMargin: 8
        topMargin: 8
        spacing: 8
        clip: true
        model: root.pager
        delegate: Rectangle {
            id: thumb
            required property string url
            required property int slideIndex
            objectName: "slidePagerThumb_" + thumb.slideIndex
            width: 96
            height: 56
            radius: 4
            color: Theme.colors.gray800
            border.width: thumb.slideIndex === root.pager.current ? 2 : 1
            border.color: thumb.slideIndex === root.pager.current ? Theme.colors.blue500 : Theme.colors.gray500
            DesktopSlideImage {
                anchors.fill: parent
                anchors.margins: thumb.border.width
                url: thumb.url
                crop: true
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
            TapHandler {
                onTapped: root.pager.goTo(thumb.slideIndex)
            }
        }
    }
}
