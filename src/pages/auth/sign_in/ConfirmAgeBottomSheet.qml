pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The age confirmation of a new account: a sheet rising from the bottom
// edge over a dimmed page. Nothing outside it closes it; Confirm does, once
// the box is ticked. Shown while it has a sheet state.
Item {
    id: root

    property ConfirmAgeSheetState sheet: null
    property bool compact: false

    readonly property bool confirmed: root.sheet ? root.sheet.confirmed : false
    readonly property bool showsError: root.sheet ? root.sheet.showsError : false

    visible: root.sheet !== null

    // A phone's sizes are design units.
    readonly property real boxSize: root.compact ? 18 * Theme.wUnit : 24
    readonly property real buttonHeight: root.compact ? 36 * Theme.hUnit : 54

    // Takes every click beside the panel.
    Rectangle {
        anchors.fill: parent
        color: Theme.colors.blackAlpha40

        MouseArea {
            objectName: "confirmAgeBarrier"
            anchors.fill: parent
            hoverEnabled: true
        }
    }

    Rectangle {
        id: panel
        objectName: "confirmAgePanel"
        width: Math.min(root.width, 720)
        height: content.height + 64
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        radius: 20
        color: Theme.colors.white

        // Square lower corners: the panel meets the bottom edge.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 20
            color: Theme.colors.white
        }

        transform: Translate {
            NumberAnimation on y {
                running: root.visible
                from: 600
                to: 0
                duration: 400
                easing.type: Easing.OutCubic
            }
        }

        Column {
            id: content
            x: 32
            y: 32
            width: panel.width - 64
            spacing: 16

            AppText {
                objectName: "confirmAgeTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("text_confirm_age_title")
                textStyle: Theme.text24SemiBold
                color: Theme.colors.gray900
                wrapMode: Text.Wrap
            }

            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("text_confirm_age_description")
                textStyle: Theme.text14Regular
                color: Theme.colors.gray600
                wrapMode: Text.Wrap
            }

            Rectangle {
                objectName: "confirmAgeRow"
                width: parent.width
                height: row.height + 32
                radius: 8
                color: Theme.colors.white
                border.width: 1
                border.color: Theme.colors.gray300

                Row {
                    id: row
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12

                    Rectangle {
                        objectName: "confirmAgeBox"
                        anchors.verticalCenter: parent.verticalCenter
                        width: root.boxSize
                        height: root.boxSize
                        radius: 4
                        color: root.confirmed ? Theme.colors.blue500 : Theme.colors.white
                        border.width: root.confirmed ? 0 : 2
                        border.color: Theme.colors.gray300

                        Behavior on color {
                            ColorAnimation {
                                duration: 200
                            }
                        }

                        AssetBuilder {
                            anchors.centerIn: parent
                            visible: root.confirmed
                            width: 14
                            height: 14
                            path: "assets/app/svg/check_icon.svg"
                            color: Theme.colors.white
                        }
                    }

                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: content.width - root.boxSize - 44
                        text: qsTrId("label_confirm_age_checkbox")
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray800
                        wrapMode: Text.Wrap
                    }
                }

                Clickable {
                    anchors.fill: parent
                    text: qsTrId("label_confirm_age_checkbox")
                    accessibleRole: Accessible.CheckBox
                    checkable: true
                    checked: root.confirmed
                    cursorShape: Qt.PointingHandCursor
                    focusRingRadius: 8
                    onClicked: root.sheet?.toggle()
                }
            }

            Item {
                width: parent.width
                height: root.showsError ? errorLine.implicitHeight : 0
                clip: true

                Behavior on height {
                    NumberAnimation {
                        duration: 300
                        easing.type: Easing.InOutQuad
                    }
                }

                AppText {
                    id: errorLine
                    objectName: "confirmAgeError"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    visible: root.showsError
                    text: qsTrId("error_age_confirmation_required")
                    textStyle: Theme.text14Regular
                    color: Theme.colors.red600
                    wrapMode: Text.Wrap
                }
            }

            AuthButton {
                objectName: "confirmAgeButton"
                width: parent.width
                height: root.buttonHeight
                text: qsTrId("btn_confirm")
                active: root.confirmed
                onClicked: root.sheet?.confirm()
            }
        }
    }
}
