pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A tutorial's slide show on a phone: the title with a close button, one
// step per page (illustration, title, description), the dots, the previous
// and next buttons and, on the last page, the call to action. The backdrop
// and the close button close it without acting.
Popup {
    id: root

    property HomeContentState contentState
    readonly property var steps: root.contentState ? root.contentState.modalSteps : []
    property alias page: pager.currentIndex

    objectName: "homeTutorialModal"
    parent: Overlay.overlay
    // Read as the tutorial's title.
    property string accessibleName: root.contentState?.modalTitle ?? ""
    modal: true
    dim: true
    x: 16 * Theme.wUnit
    y: Math.max(40 * Theme.hUnit, (parent ? parent.height - height : 0) / 2)
    width: (parent ? parent.width : 390 * Theme.wUnit) - 32 * Theme.wUnit
    padding: 20 * Theme.wUnit
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: root.page = 0
    onClosed: if (root.contentState && root.contentState.openModal >= 0) root.contentState.closeModal()
    Overlay.modal: Rectangle { color: Theme.colors.barrierLight }

    // The state tells which slide show is open; the popup follows it.
    Connections {
        target: root.contentState
        function onStateChanged() {
            const wanted = root.contentState.openModal >= 0;
            if (wanted && !root.visible)
                root.open();
            else if (!wanted && root.visible)
                root.close();
        }
    }

    // Its name, read where it holds the keyboard itself.
    background: Rectangle {
        Accessible.role: Accessible.Dialog
        Accessible.name: root.contentState ? root.contentState.modalTitle : ""
        radius: 16 * Theme.wUnit
        color: Theme.colors.white
    }

    Column {
        width: root.availableWidth
        spacing: 16 * Theme.hUnit

        Item {
            width: parent.width
            height: 30 * Theme.wUnit
            AppText {
                objectName: "homeTutorialModalTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 40 * Theme.wUnit
                text: root.contentState ? root.contentState.modalTitle : ""
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray900
                elide: Text.ElideRight
            }
            Clickable {
                objectName: "homeTutorialModalClose"
                anchors.right: parent.right
                width: 30 * Theme.wUnit
                height: 30 * Theme.wUnit
                text: qsTrId("button_close")
                focusRingRadius: 6 * Theme.wUnit
                onClicked: root.contentState.closeModal()
                Rectangle { anchors.fill: parent; radius: 6 * Theme.wUnit; color: Theme.colors.gray100 }
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 18 * Theme.wUnit
                    height: 18 * Theme.wUnit
                    path: AppAssets.closeIcon.path
                    color: Theme.colors.gray700
                }
            }
        }

        // One step per page: a swipe, the arrow keys, the dots and the
        // buttons below move between them.
        SlidePager {
            id: pager
            objectName: "homeTutorialPager"
            width: parent.width
            // As tall as the step it shows.
            height: pager.currentItem ? pager.currentItem.implicitHeight : 0
            showsDots: false
            accessibleName: root.contentState ? root.contentState.modalTitle : ""
            model: root.steps
            delegate: Column {
                id: step
                required property var modelData
                width: pager.width
                spacing: 8 * Theme.hUnit
                Image {
                    id: picture
                    width: parent.width
                    height: 180 * Theme.hUnit
                    fillMode: Image.PreserveAspectFit
                    source: AppAssets.urlOf(step.modelData.imagePath)
                    // A missing illustration: an image icon with the step's title.
                    Rectangle {
                        anchors.fill: parent
                        visible: picture.status !== Image.Ready
                        radius: 12 * Theme.wUnit
                        color: Theme.colors.gray100
                        Column {
                            anchors.centerIn: parent
                            spacing: 8 * Theme.hUnit
                            AssetBuilder {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 32 * Theme.wUnit
                                height: 32 * Theme.wUnit
                                path: AppAssets.imageIcon.path
                                color: Theme.colors.gray400
                            }
                            AppText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: step.modelData.title
                                textStyle: Theme.text12Medium
                                color: Theme.colors.gray500
                            }
                        }
                    }
                }
                AppText {
                    objectName: "homeTutorialStepTitle"
                    width: parent.width
                    text: step.modelData.title
                    textStyle: Theme.text16SemiBold
                    color: Theme.colors.gray900
                    wrapMode: Text.Wrap
                }
                AppText {
                    width: parent.width
                    text: step.modelData.description
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray600
                    wrapMode: Text.Wrap
                }
            }
        }

        Item {
            width: parent.width
            height: 30 * Theme.wUnit
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6 * Theme.wUnit
                Repeater {
                    model: root.steps.length
                    delegate: Clickable {
                        id: dot
                        required property int index
                        objectName: "homeTutorialDot"
                        width: 8 * Theme.wUnit
                        height: 8 * Theme.wUnit
                        text: (dot.index + 1) + " / " + root.steps.length
                        showFocusRing: false
                        onClicked: root.page = dot.index
                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: dot.index === root.page ? Theme.colors.gray900 : Theme.colors.gray300
                            Behavior on color { ColorAnimation { duration: 200 } }
                        }
                    }
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 6 * Theme.wUnit
                Clickable {
                    objectName: "homeTutorialPrevious"
                    width: 30 * Theme.wUnit
                    height: 30 * Theme.wUnit
                    enabled: root.page > 0
                    text: "Previous"
                    focusRingRadius: 6 * Theme.wUnit
                    onClicked: root.page = root.page - 1
                    Rectangle { anchors.fill: parent; radius: 6 * Theme.wUnit; color: Theme.colors.white; border.width: 1; border.color: Theme.colors.gray200 }
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 18 * Theme.wUnit
                        height: 18 * Theme.wUnit
                        rotation: 180
                        path: "assets/app/svg/chevron_right_icon.svg"
                        color: parent.enabled ? Theme.colors.gray900 : Theme.colors.gray300
                    }
                }
                Clickable {
                    objectName: "homeTutorialNext"
                    visible: root.page < root.steps.length - 1
                    width: 30 * Theme.wUnit
                    height: 30 * Theme.wUnit
                    text: qsTrId("profile_btn_next")
                    focusRingRadius: 6 * Theme.wUnit
                    onClicked: root.page = root.page + 1
                    // On the last page the call to action takes its place,
                    // and the keyboard goes on to it.
                    onVisibleChanged: {
                        if (!visible && activeFocus)
                            cta.forceActiveFocus(Qt.TabFocusReason);
                    }
                    Rectangle { anchors.fill: parent; radius: 6 * Theme.wUnit; color: Theme.colors.white; border.width: 1; border.color: Theme.colors.gray200 }
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 18 * Theme.wUnit
                        height: 18 * Theme.wUnit
                        path: "assets/app/svg/chevron_right_icon.svg"
                        color: Theme.colors.gray900
                    }
                }
                Clickable {
                    id: cta
                    objectName: "homeTutorialCta"
                    visible: root.page >= root.steps.length - 1
                    width: ctaText.implicitWidth + 24 * Theme.wUnit
                    height: 30 * Theme.wUnit
                    text: root.contentState ? root.contentState.modalCta : ""
                    focusRingRadius: 6 * Theme.wUnit
                    onClicked: root.contentState.modalAction()
                    Rectangle { anchors.fill: parent; radius: 6 * Theme.wUnit; color: Theme.colors.gray900 }
                    AppText {
                        id: ctaText
                        anchors.centerIn: parent
                        text: cta.text
                        textStyle: Theme.text14Medium
                        color: Theme.colors.white
                    }
                }
            }
        }
    }
}
