pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The toasts of ToastHelper over the window: at the bottom on the desktop,
// at the top on a handheld, one under the other in the order they were
// shown, so none hides another. It takes no input.
Item {
    id: root
    objectName: "toastOverlay"
    // It covers the window above every popup, yet holds only the toasts: a
    // modal popup lets a wheel turn through only to the popup under the
    // pointer's topmost item, so the whole layer would stop every wheel
    // turn over the popup.
    containmentMask: stack

    DialogWatch {
        id: dialogs
        overlay: root.parent
    }

    Column {
        id: stack
        objectName: "toastStack"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: ToastHelper.atBottom ? parent.bottom : undefined
        anchors.top: ToastHelper.atBottom ? undefined : parent.top
        // Clear of a modal dialog in the window's middle: under it.
        anchors.bottomMargin: ToastHelper.atBottom ? ToastHelper.bottomMargin(root.height, dialogs.dialogBottom, stack.height)
                                                   : ToastHelper.edgeMargin
        anchors.topMargin: ToastHelper.edgeMargin
        width: root.width - 2 * ToastHelper.sideMargin
        spacing: ToastHelper.spacing

        Repeater {
            // A toast shown before the fonts are registered shows once they are.
            model: Theme.fontsRegistered ? ToastHelper : null

            delegate: Item {
                id: toast
                objectName: "toast"

                required property string message
                required property color toastColor
                required property string iconPath
                required property bool hasIcon
                required property real iconGap

                width: stack.width
                height: Math.max(ToastHelper.minHeight, box.height)

                Rectangle {
                    id: box
                    objectName: "toastBox"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(stack.width, row.implicitWidth + 2 * ToastHelper.padding)
                    height: Math.max(ToastHelper.minHeight, row.implicitHeight + 2 * ToastHelper.padding)
                    radius: ToastHelper.radius
                    color: toast.toastColor

                    Rectangle {
                        z: -1
                        anchors.fill: parent
                        anchors.topMargin: 2
                        anchors.bottomMargin: -2
                        radius: parent.radius
                        color: ToastHelper.shadowColor
                    }

                    Row {
                        id: row
                        anchors.centerIn: parent
                        spacing: toast.iconGap

                        AssetBuilder {
                            objectName: "toastIcon"
                            visible: toast.hasIcon
                            width: toast.hasIcon ? implicitWidth : 0
                            path: toast.iconPath
                            color: ToastHelper.iconColor
                            anchors.verticalCenter: parent.verticalCenter
                        }

                        AppText {
                            objectName: "toastMessage"
                            width: Math.min(implicitWidth, stack.width - 2 * ToastHelper.padding)
                            text: toast.message
                            textStyle: ToastHelper.textStyle
                            color: ToastHelper.textColor
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Text.AlignHCenter
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }
    }
}
