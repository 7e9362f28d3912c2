pragma ComponentBehavior: Bound
// The label sizes the button, so the content is made at once rather than
// deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The common button: primary, secondary, ghost or disabled at one of the
// size presets. While loading it shows a spinner in the label colour and
// ignores presses. Space and Return press it when it has the focus.
AbstractButton {
    id: root

    property int kind: AppButtons.Primary
    property int size: AppButtons.Medium
    property bool fullWidth: false
    property bool loading: false
    // Secondary buttons only; leave unset for the defaults.
    property var backgroundColor
    property var borderColor
    property var labelColor
    // The least height a finger's target takes, centred on the button,
    // where the preset draws it lower; 0 keeps the button's own height.
    property real touchHeight: 0

    readonly property buttonLook look: AppButtons.lookOf(root.kind, root.size, root.backgroundColor,
                                                         root.borderColor, root.labelColor)

    enabled: AppButtons.reactsToPress(root.kind, root.loading)
    focusPolicy: Qt.StrongFocus
    implicitHeight: root.look.height
    implicitWidth: root.fullWidth && root.parent ? root.parent.width : label.implicitWidth + 2 * root.look.horizontalPadding
    leftPadding: root.look.horizontalPadding
    rightPadding: root.look.horizontalPadding
    topPadding: root.look.verticalPadding
    bottomPadding: root.look.verticalPadding

    // Named by its label even where no screen reader was running when it was made.
    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.clicked()

    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    containmentMask: root.touchHeight > root.height ? touchArea : null
    Item {
        id: touchArea
        objectName: "buttonTouchArea"
        anchors.centerIn: parent
        width: root.width
        height: Math.max(root.height, root.touchHeight)
    }

    background: Rectangle {
        radius: root.look.radius
        color: root.look.background
        border.color: root.look.border
        border.width: 1

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.look.label
            opacity: AppButtons.overlayOpacity(root.pressed, root.hovered)
        }

        Rectangle {
            objectName: "buttonFocusRing"
            anchors.fill: parent
            anchors.margins: -2
            radius: parent.radius + 2
            color: Theme.colors.transparent
            border.color: Theme.colors.focusRing
            border.width: 2
            visible: root.visualFocus && FocusTools.keyboardInUse
        }
    }

    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight

        AppText {
            id: label
            objectName: "buttonLabel"
            anchors.centerIn: parent
            visible: !root.loading
            text: root.text
            textStyle: root.look.labelStyle
            color: root.look.label
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            width: Math.min(implicitWidth, parent.width)
        }

        LoadingIndicator {
            objectName: "buttonSpinner"
            anchors.centerIn: parent
            visible: root.loading
            running: root.loading
            size: root.look.spinnerSize
            strokeWidth: root.look.spinnerStroke
            color: root.look.label
        }
    }
}
