pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A tutorial's slide show over the window: the header with the title and
// the close button, one page per step, and the footer with the dots, the
// previous button and the next button that turns into the call to action
// on the last step. The backdrop closes it without an action. It opens when
// made; the one who made it hears `closed` when it has closed.
Item {
    id: root

    // A TutorialKind.
    required property int kind

    // The call to action was pressed; the slide show has closed.
    signal action(int kind)
    signal closed()

    Popup {
        id: popup
        property string accessibleName: modalState.title
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 620
        height: 540
        padding: 0
        modal: true
        dim: true
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape

        Component.onCompleted: popup.open()
        onClosed: root.closed()

        Overlay.modal: Rectangle {
            objectName: "tutorialModalBackdrop"
            color: Theme.colors.barrierLight
        }

        background: Item {
            Rectangle {
                // A soft shadow under the card.
                anchors.fill: parent
                anchors.topMargin: 4
                anchors.bottomMargin: -8
                anchors.leftMargin: -2
                anchors.rightMargin: -2
                radius: 20
                color: Theme.colors.cardShadow
            }
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: Theme.colors.white
                border.width: 1
                border.color: Theme.colors.gray200
            }
            Accessible.role: Accessible.Dialog
            Accessible.name: modalState.title
        }

        DesktopTutorialModalState {
            id: modalState
            objectName: "tutorialModalState"
            kind: root.kind
            onPageRequested: page => pagerAnimation.runTo(page)
            onCloseRequested: popup.close()
            onActionRequested: root.action(root.kind)
        }

        Item {
            objectName: "tutorialModal"
            anchors.fill: parent

            Item {
                id: header
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 24
                height: 32

                AppText {
                    objectName: "tutorialModalTitle"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: modalState.title
                    textStyle: Theme.text16SemiBold
                    color: Theme.colors.gray900
                }
                Rectangle {
                    objectName: "tutorialModalClose"
                    anchors.right: parent.right
                    width: 32
                    height: 32
                    radius: 6
                    color: closeHover.hovered ? Theme.colors.gray100 : Theme.colors.transparent

                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        path: AppAssets.closeIcon.path
                        color: Theme.colors.gray600
                    }
                    Clickable {
                        id: closeHover
                        text: qsTrId("button_close")
                        anchors.fill: parent
                        // The opener's close action does nothing more.
                        onClicked: popup.close()
                    }
                }
            }

            ListView {
                id: pager
                objectName: "tutorialPager"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: header.bottom
                anchors.bottom: footer.top
                anchors.topMargin: 16
                anchors.bottomMargin: 16
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: modalState.steps

                // The page mostly in view is the page shown, as soon as it
                // is, whether a swipe, a page turn or the list's own layout
                // as the slide show opens moved it there.
                function reportPage() {
                    if (pager.width > 0)
                        modalState.pageReported(Math.round((pager.contentX - pager.originX) / pager.width));
                }
                onContentXChanged: pager.reportPage()
                onOriginXChanged: pager.reportPage()
                onWidthChanged: pager.reportPage()

                delegate: Item {
                    id: page
                    required property var modelData
                    required property int index
                    objectName: "tutorialStep_" + page.index
                    // Never below nothing: the card has no size yet as the
                    // pages are made, and a page of negative width would
                    // set the next one before the list's start.
                    width: Math.max(0, pager.width)
                    height: pager.height

                    Column {
                        anchors.fill: parent
                        spacing: 12

                        Rectangle {
                            objectName: "tutorialStepImage"
                            width: parent.width
                            height: 270
                            radius: 8
                            color: Theme.colors.gray100
                            border.width: 1
                            border.color: Theme.colors.gray200
                            clip: true

                            Image {
                                id: picture
                                anchors.fill: parent
                                anchors.margins: 1
                                source: AppAssets.urlOf(page.modelData.imagePath)
                                fillMode: Image.PreserveAspectCrop
                                asynchronous: false
                            }
                            Column {
                                objectName: "tutorialStepImageFallback"
                                anchors.centerIn: parent
                                visible: picture.status === Image.Error
                                spacing: 8

                                AssetBuilder {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 48
                                    height: 48
                                    path: AppAssets.imageTypeIcon.path
                                    color: Theme.colors.gray500
                                }
                                AppText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: page.modelData.title
                                    textStyle: Theme.text14Medium
                                    color: Theme.colors.gray500
                                }
                            }
                        }
                        AppText {
                            objectName: "tutorialStepTitle"
                            width: parent.width
                            text: page.modelData.title
                            textStyle: Theme.text16SemiBold
                            color: Theme.colors.gray900
                            wrapMode: Text.Wrap
                        }
                        AppText {
                            objectName: "tutorialStepDescription"
                            width: parent.width
                            text: page.modelData.description
                            textStyle: Theme.text16Regular
                            color: Theme.colors.gray600
                            wrapMode: Text.Wrap
                        }
                    }
                }

                NumberAnimation {
                    id: pagerAnimation
                    target: pager
                    property: "contentX"
                    duration: 300
                    easing.type: Easing.OutCubic

                    function runTo(page: int) {
                        pagerAnimation.stop();
                        pagerAnimation.to = pager.originX + page * pager.width;
                        pagerAnimation.start();
                    }
                }
            }

            Item {
                id: footer
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 24
                height: 32

                Row {
                    objectName: "tutorialDots"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8

                    Repeater {
                        model: modalState.stepCount

                        Rectangle {
                            id: dot
                            required property int index
                            objectName: "tutorialDot_" + dot.index
                            width: 10
                            height: 10
                            radius: 5
                            color: dot.index === modalState.currentPage ? Theme.colors.gray900 : Theme.colors.gray300

                            Behavior on color {
                                ColorAnimation {
                                    duration: 200
                                }
                            }
                            // Named by its step's title; Tab reaches it.
                            Clickable {
                                anchors.fill: parent
                                text: modalState.stepTitle(dot.index)
                                focusRingRadius: dot.radius
                                onClicked: modalState.goToPage(dot.index)
                            }
                        }
                    }
                }

                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8

                    DesktopTutorialNavButton {
                        objectName: "tutorialPrevious"
                        name: qsTrId("a11y_previous_page")
                        iconPath: AppAssets.chevronLeftIcon.path
                        enabledButton: modalState.canGoBack
                        onClicked: modalState.previous()
                    }
                    DesktopTutorialNavButton {
                        objectName: "tutorialNext"
                        name: qsTrId("a11y_next_page")
                        visible: !modalState.isLastPage
                        iconPath: AppAssets.chevronRightIcon.path
                        onClicked: modalState.next()
                    }
                    Rectangle {
                        objectName: "tutorialCta"
                        visible: modalState.isLastPage
                        height: 32
                        width: ctaLabel.implicitWidth + 24
                        radius: 6
                        color: ctaHover.hovered ? Theme.colors.gray800 : Theme.colors.gray900

                        Behavior on color {
                            ColorAnimation {
                                duration: 150
                            }
                        }
                        AppText {
                            id: ctaLabel
                            anchors.centerIn: parent
                            text: modalState.ctaText
                            textStyle: Theme.text14Medium
                            color: Theme.colors.white
                        }
                        // The shared pressable: Tab reaches it, Return and Space press it.
                        Clickable {
                            id: ctaHover
                            anchors.fill: parent
                            text: modalState.ctaText
                            focusRingRadius: 6
                            onClicked: modalState.ctaPressed()
                        }
                    }
                }
            }
        }
    }
}
