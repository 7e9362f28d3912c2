// The inline components are not bound: Qt 6.4's Loader refuses bound
// components made in another file.
// The parts of the bubble name each other, so they are made at once rather
// than deferred.
// qmllint disable unqualified deferred-property-id
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Kestrum

// An explanatory bubble behind a trigger (usually an info icon, given as
// the child). A tap, Space or Return on the trigger opens the bubble with
// `message`, or with `content` instead when one is given; while it is
// open a transparent barrier covers the window and a tap anywhere (or
// Escape) closes it.
AbstractButton {
    id: root

    property var message
    property Component content: null
    property int direction: InfoTooltipState.Up
    property var textStyle
    property real contentPadding: 0
    default property alias trigger: slot.data

    readonly property alias bubble: bubble
    readonly property alias tooltipState: tipState

    focusPolicy: Qt.StrongFocus
    // A screen reader hears a button that tells more, and what it tells;
    // an owner names what it explains where a label does not say it.
    Accessible.name: qsTrId("a11y_more_info")
    Accessible.description: tipState.messageText(root.message)
    padding: 0
    implicitWidth: slot.childrenRect.width
    implicitHeight: slot.childrenRect.height
    onClicked: tipState.show()
    Keys.onReturnPressed: tipState.show()

    InfoTooltipState {
        id: tipState
    }

    contentItem: Item {
        id: slot
    }

    background: Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        radius: 2
        color: Theme.colors.transparent
        border.color: Theme.colors.focusRing
        border.width: 2
        visible: root.visualFocus && FocusTools.keyboardInUse
    }

    Popup {
        id: bubble
        objectName: "infoTooltipBubble"

        property rect anchorRect

        parent: Overlay.overlay
        visible: tipState.open
        modal: true
        dim: true
        focus: true
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        padding: tipState.padding
        readonly property point at: tipState.bubblePosition(bubble.anchorRect, Qt.size(bubble.width, bubble.height),
                                                                    root.direction, Qt.rect(0, 0, bubble.parent.width, bubble.parent.height))
        x: bubble.at.x
        y: bubble.at.y
        onAboutToShow: bubble.anchorRect = root.mapToItem(bubble.parent, 0, 0, root.width, root.height)
        onClosed: tipState.close()

        Overlay.modal: Rectangle {
            objectName: "infoTooltipBarrier"
            color: tipState.barrierColor
        }

        enter: Transition {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: tipState.fadeMs
            }
        }

        background: Rectangle {
            radius: tipState.radius
            color: tipState.backgroundColor
            border.color: tipState.borderColor
            border.width: 0

            Shape {
                id: arrow
                objectName: "infoTooltipArrow"
                readonly property real base: tipState.arrowBaseWidth
                readonly property real length: tipState.arrowLength
                readonly property bool pointsDown: root.direction === InfoTooltipState.Up
                x: bubble.anchorRect.x + bubble.anchorRect.width / 2 - bubble.x - base / 2
                y: pointsDown ? parent.height : -length
                width: base
                height: length

                ShapePath {
                    fillColor: tipState.backgroundColor
                    strokeColor: Theme.colors.transparent
                    startX: 0
                    startY: arrow.pointsDown ? 0 : arrow.length
                    PathLine {
                        x: arrow.base / 2
                        y: arrow.pointsDown ? arrow.length : 0
                    }
                    PathLine {
                        x: arrow.base
                        y: arrow.pointsDown ? 0 : arrow.length
                    }
                }
            }
        }

        contentItem: Item {
            implicitWidth: Math.max(contentLoader.implicitWidth, messageText.shownWidth) + 2 * root.contentPadding
            implicitHeight: Math.max(contentLoader.implicitHeight, messageText.shownHeight) + 2 * root.contentPadding

            AppText {
                id: messageText
                objectName: "infoTooltipMessage"
                readonly property real shownWidth: messageText.visible ? messageText.implicitWidth : 0
                readonly property real shownHeight: messageText.visible ? messageText.implicitHeight : 0
                x: root.contentPadding
                y: root.contentPadding
                visible: tipState.showsMessage(root.content !== null, root.message)
                text: tipState.messageText(root.message)
                textStyle: root.textStyle ?? tipState.messageStyle
                color: tipState.messageColor
                horizontalAlignment: Text.AlignHCenter
            }

            Loader {
                id: contentLoader
                objectName: "infoTooltipContent"
                x: root.contentPadding
                y: root.contentPadding
                sourceComponent: root.content
            }
        }
    }
}
