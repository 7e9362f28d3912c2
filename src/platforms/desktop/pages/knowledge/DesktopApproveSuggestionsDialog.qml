pragma ComponentBehavior: Bound
// The dialog's parts name each other, so they are made at once rather than
// deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// Confirms the approval of every suggestion of one analysis: exact groups
// only, or every open group.
Popup {
    id: root
    objectName: "approveSuggestionsDialog"

    signal approved()

    function show(analysisId: string, exactOpenCount: int, openClusterCount: int) {
        approveState.begin(analysisId, exactOpenCount, openClusterCount);
        root.open();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 448
    modal: true
    // The keyboard comes to the dialog as it opens; Escape closes it.
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    onClosed: approveState.end()
    Overlay.modal: Rectangle { color: Theme.colors.blackAlpha40 }
    background: Rectangle {
        radius: 16
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: approveTitle.text
    }
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutQuad }
        NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }

    ApproveSuggestionsState {
        id: approveState
        objectName: "approveSuggestionsState"
        onApproved: {
            root.close();
            root.approved();
        }
    }

    contentItem: Column {
        width: root.width

        Row {
            padding: 20
            spacing: 12

            Rectangle {
                width: 40
                height: 40
                radius: 10
                color: Theme.colors.blue50

                AssetBuilder {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    path: AppAssets.sparklesIcon.path
                    color: Theme.colors.blue600
                }
            }
            Column {
                spacing: 2
                AppText {
                    id: approveTitle
                    text: qsTrId("analyze_approve_title")
                    textStyle: Theme.text18SemiBold
                    color: Theme.colors.gray900
                }
                AppText {
                    objectName: "approveSubtitle"
                    text: approveState.subtitle
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray500
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.colors.gray200 }

        Column {
            width: parent.width
            padding: 20
            spacing: 12

            AppText {
                width: parent.width - 40
                text: qsTrId("analyze_approve_body")
                textStyle: Theme.text14Regular
                color: Theme.colors.gray700
                wrapMode: Text.WordWrap
            }
            Rectangle {
                objectName: "approveNoneExactWarning"
                visible: approveState.showsNoneExactWarning
                width: parent.width - 40
                height: warning.implicitHeight + 16
                radius: 8
                color: Theme.colors.amber50
                border.width: 1
                border.color: Theme.colors.amber200

                AppText {
                    id: warning
                    anchors.centerIn: parent
                    width: parent.width - 24
                    text: qsTrId("analyze_approve_none_exact")
                    textStyle: Theme.text12Medium
                    color: Theme.colors.amber800
                    wrapMode: Text.WordWrap
                }
            }
            Rectangle {
                objectName: "approveExactOnlyOption"
                width: parent.width - 40
                height: 60
                radius: 10
                border.width: 1
                border.color: Theme.colors.gray200

                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12

                    Rectangle {
                        objectName: "approveExactOnlyCheck"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        radius: 4
                        border.width: 1.5
                        border.color: approveState.approveExactOnly ? Theme.colors.blue600 : Theme.colors.gray300
                        color: approveState.approveExactOnly ? Theme.colors.blue600 : Theme.colors.white

                        AssetBuilder {
                            visible: approveState.approveExactOnly
                            anchors.centerIn: parent
                            width: 12
                            height: 12
                            path: AppAssets.checkIcon.path
                            color: Theme.colors.white
                        }
                    }
                    Column {
                        spacing: 2
                        AppText {
                            text: qsTrId("analyze_approve_exact_only")
                            textStyle: Theme.text14Medium
                            color: Theme.colors.gray900
                        }
                        AppText {
                            text: qsTrId("analyze_approve_zero_risk")
                            textStyle: Theme.text12Regular
                            color: Theme.colors.gray500
                        }
                    }
                }
                // The shared pressable: a check box Tab reaches and Space ticks.
                Clickable {
                    objectName: "approveExactOnlyTap"
                    anchors.fill: parent
                    text: qsTrId("analyze_approve_exact_only")
                    accessibleDescription: qsTrId("analyze_approve_zero_risk")
                    accessibleRole: Accessible.CheckBox
                    checkable: true
                    checked: approveState.approveExactOnly
                    focusRingRadius: parent.radius
                    onClicked: approveState.toggleExactOnly()
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.colors.gray200 }

        Item {
            width: parent.width
            height: 64

            Row {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12

                AppButton {
                    objectName: "approveCancelButton"
                    kind: approveState.isSubmitting ? AppButtons.Disabled : AppButtons.Secondary
                    size: AppButtons.Sm
                    text: qsTrId("analyze_scope_cancel")
                    onClicked: root.close()
                }
                AppButton {
                    objectName: "approveConfirmButton"
                    kind: approveState.canApprove || approveState.isSubmitting ? AppButtons.Primary : AppButtons.Disabled
                    size: AppButtons.Sm
                    loading: approveState.isSubmitting
                    text: qsTrId("analyze_approve_confirm")
                    onClicked: approveState.approveAll()
                }
            }
        }
    }
}
