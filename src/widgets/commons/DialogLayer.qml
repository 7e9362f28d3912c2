pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The open dialogs of DialogHost over the window, newest on top: each on
// its barrier with a card of title, message and actions. Presses go back to
// DialogHost, which decides what closes. Tab moves between the actions;
// Escape counts as a tap on the barrier.
Item {
    id: root
    objectName: "dialogLayer"

    Repeater {
        // A dialog asked for before the fonts are registered shows once they are.
        model: Theme.fontsRegistered ? DialogHost : null

        delegate: FocusScope {
            id: dialog
            objectName: "dialog"

            required property dialogRequest request
            required property int dialogId
            required property int index

            width: root.width
            height: root.height
            z: dialog.index
            Accessible.role: Accessible.Dialog
            Accessible.name: dialog.request.accessibleName
            focus: true
            Component.onCompleted: (dialog.request.primaryIsCommonButton ? commonPrimary : primary).forceActiveFocus()
            Keys.onEscapePressed: DialogHost.barrierPressed(dialog.dialogId)
            // The phone's back keys, wherever the keyboard is.
            BackStep {
                onTaken: DialogHost.barrierPressed(dialog.dialogId)
            }

            Rectangle {
                objectName: "dialogBarrier"
                anchors.fill: parent
                color: dialog.request.barrierColor

                // A press beside the card: no control (Escape answers as
                // it does for the keyboard and a screen reader).
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                    hoverEnabled: true
                    Accessible.ignored: true
                    onClicked: DialogHost.barrierPressed(dialog.dialogId)
                    onWheel: wheel => wheel.accepted = true
                }
            }

            Rectangle {
                id: card
                objectName: "dialogCard"
                anchors.centerIn: parent
                width: dialog.request.cardWidth(root.width)
                height: content.implicitHeight + 2 * dialog.request.padding
                radius: dialog.request.radius
                color: dialog.request.cardColor
                border.color: dialog.request.cardBorderColor
                border.width: 1
                opacity: 0
                scale: dialog.request.startScale

                Component.onCompleted: {
                    card.opacity = 1;
                    card.scale = 1;
                }
                Behavior on opacity {
                    NumberAnimation {
                        duration: dialog.request.transitionMs
                        easing.type: Easing.OutQuad
                    }
                }
                Behavior on scale {
                    NumberAnimation {
                        duration: dialog.request.transitionMs
                        easing.type: Easing.OutCubic
                    }
                }

                // Clicks on the card stay on the card.
                // Keeps presses on the card from the barrier; no control.
                MouseArea {
                    anchors.fill: parent
                    Accessible.ignored: true
                }

                Column {
                    id: content
                    x: dialog.request.padding
                    y: dialog.request.padding
                    width: card.width - 2 * dialog.request.padding
                    spacing: dialog.request.spacing

                    AssetBuilder {
                        objectName: "dialogIcon"
                        visible: dialog.request.iconPath !== ""
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 40
                        height: 40
                        path: dialog.request.iconPath
                        color: dialog.request.iconColor
                    }

                    AppText {
                        objectName: "dialogTitle"
                        width: parent.width
                        text: dialog.request.title
                        textStyle: dialog.request.titleStyle
                        color: dialog.request.titleColor
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }

                    AppText {
                        objectName: "dialogMessage"
                        visible: dialog.request.showsMessageText
                        width: parent.width
                        text: dialog.request.message
                        textStyle: dialog.request.messageStyle
                        color: dialog.request.messageColor
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }

                    Loader {
                        objectName: "dialogMessageView"
                        active: !!dialog.request.messageView
                        visible: active
                        width: parent.width
                        sourceComponent: dialog.request.messageView
                    }

                    Item {
                        width: 1
                        height: dialog.request.actionsGap - 2 * dialog.request.spacing
                    }

                    AppButton {
                        id: commonPrimary
                        objectName: "dialogCommonPrimary"
                        visible: dialog.request.primaryIsCommonButton
                        kind: AppButtons.Primary
                        size: AppButtons.Xl
                        fullWidth: true
                        width: parent.width
                        text: dialog.request.primaryLabel
                        onClicked: DialogHost.primaryPressed(dialog.dialogId)
                    }

                    DialogActionButton {
                        id: primary
                        objectName: "dialogPrimary"
                        visible: !dialog.request.primaryIsCommonButton
                        width: parent.width
                        height: dialog.request.buttonHeight
                        radius: dialog.request.buttonRadius
                        text: dialog.request.primaryLabel
                        fillColor: dialog.request.primaryColor
                        borderColor: dialog.request.primaryColor
                        labelColor: dialog.request.primaryLabelColor
                        labelStyle: dialog.request.buttonStyle
                        onClicked: DialogHost.primaryPressed(dialog.dialogId)
                    }

                    DialogActionButton {
                        objectName: "dialogSecondary"
                        visible: dialog.request.twoActions
                        width: parent.width
                        height: dialog.request.buttonHeight
                        radius: dialog.request.buttonRadius
                        text: dialog.request.secondaryLabel
                        fillColor: dialog.request.secondaryColor
                        borderColor: dialog.request.secondaryBorderColor
                        labelColor: dialog.request.secondaryLabelColor
                        labelStyle: dialog.request.buttonStyle
                        onClicked: DialogHost.secondaryPressed(dialog.dialogId)
                    }
                }
            }
        }
    }
}
