pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The last step of deleting one's account on the handheld layout: the
// warning, the workspaces the person owns with their new owners, and the
// account e-mail to type; only the matching e-mail lets the deletion go.
BottomSheet {
    id: root

    required property DeleteAccountProvider flow

    objectName: "finalDeleteAccountSheet"
    accessibleName: qsTrId("profile_dialog_delete_account_title")
    maximumHeightFraction: 0.92
    visible: root.flow.finalOpen
    onClosed: {
        if (root.flow.finalOpen)
            root.flow.cancelFinal();
    }
    onAboutToShow: emailField.text = ""
    onOpened: emailField.forceActiveFocus(Qt.OtherFocusReason)

    Column {
        objectName: "finalDeleteAccountSheetContent"
        x: 16 * Theme.wUnit
        width: root.availableWidth - 32 * Theme.wUnit
        spacing: 12 * Theme.hUnit
        bottomPadding: 16 * Theme.hUnit

        AssetBuilder {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 28 * Theme.wUnit
            height: 28 * Theme.wUnit
            path: AppAssets.alertCircleIcon.path
            color: Theme.colors.red600
        }
        HandheldText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("profile_dialog_delete_account_title")
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
        }
        HandheldText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("profile_dialog_delete_account_desc")
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
        }
        HandheldText {
            text: qsTrId("profile_label_workspaces_owned")
            textStyle: Theme.text12Medium
            color: Theme.colors.gray500
        }
        LoadingIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.flow.countsLoading
            size: 24 * Theme.wUnit
            strokeWidth: 2 * Theme.wUnit
        }
        HandheldText {
            objectName: "finalDeleteCountsFailed"
            width: parent.width
            visible: root.flow.countsFailed
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("profile_error_load_member_counts")
            textStyle: Theme.text14Regular
            color: Theme.colors.red600
        }
        ListView {
            id: rows
            objectName: "finalDeleteRows"
            width: parent.width
            height: Math.min(contentHeight, 220 * Theme.hUnit)
            visible: !root.flow.countsLoading && !root.flow.countsFailed
            clip: true
            spacing: 8 * Theme.hUnit
            boundsBehavior: Flickable.StopAtBounds
            model: root.flow.finalRows
            delegate: Rectangle {
                id: row
                required property int index
                required property var workspace
                required property string localName
                required property string localMemberText
                required property string localOwnerLine
                objectName: "finalWorkspaceItem_" + row.index
                width: rows.width
                height: texts.implicitHeight + 20 * Theme.hUnit
                radius: 8 * Theme.wUnit
                border.width: 1
                border.color: Theme.colors.gray200
                WorkspaceAvatar {
                    id: face
                    x: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36 * Theme.wUnit
                    height: 36 * Theme.wUnit
                    workspace: row.workspace
                    textStyle: Theme.text16SemiBold
                }
                Column {
                    id: texts
                    anchors.left: face.right
                    anchors.leftMargin: 10 * Theme.wUnit
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    HandheldText {
                        width: parent.width
                        text: row.localName
                        textStyle: Theme.text14SemiBold
                        color: Theme.colors.gray900
                        elide: Text.ElideRight
                    }
                    HandheldText {
                        text: row.localMemberText
                        textStyle: Theme.text12Regular
                        color: Theme.colors.gray500
                    }
                    HandheldText {
                        objectName: "finalWorkspaceOwner_" + row.index
                        width: parent.width
                        visible: row.localOwnerLine !== ""
                        text: row.localOwnerLine
                        textStyle: Theme.text12Regular
                        color: Theme.colors.gray700
                        elide: Text.ElideRight
                    }
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 44 * Theme.hUnit
            radius: 8 * Theme.wUnit
            border.width: emailField.activeFocus ? 2 * Theme.wUnit : 1
            border.color: emailField.activeFocus ? Theme.colors.blue500 : Theme.colors.gray300
            TextField {
                id: emailField
                objectName: "finalDeleteEmail"
                anchors.fill: parent
                leftPadding: 12 * Theme.wUnit
                rightPadding: 12 * Theme.wUnit
                placeholderText: root.flow.email
                placeholderTextColor: Theme.colors.gray400
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                background: null
                Accessible.name: qsTrId("profile_label_email")
                onTextEdited: root.flow.setTypedEmail(emailField.text)
            }
        }
        AppButton {
            objectName: "finalDeleteConfirm"
            width: parent.width
            kind: AppButtons.Secondary
            backgroundColor: Theme.colors.red600
            borderColor: Theme.colors.red600
            labelColor: Theme.colors.white
            opacity: root.flow.emailMatches ? 1 : 0.5
            enabled: root.flow.emailMatches
            text: qsTrId("profile_btn_delete_permanently")
            onClicked: root.flow.confirmDelete()
        }
        AppButton {
            objectName: "finalDeleteCancel"
            width: parent.width
            kind: AppButtons.Secondary
            text: qsTrId("profile_btn_cancel")
            onClicked: root.flow.cancelFinal()
        }
    }
}
