pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The duplicate check of the last finished upload batch: a spinner while it
// runs, then how many new uploads may already exist (with Review) or that
// there are none. It only shows the check's state; idle, it takes no space.
Rectangle {
    id: root
    objectName: "uploadCheckPanel"

    width: UploadCheckPanelState.shown ? 400 : 0
    height: UploadCheckPanelState.shown ? row.height + 24 : 0
    visible: UploadCheckPanelState.shown
    radius: 12
    color: Theme.colors.white
    border.color: Theme.colors.gray200

    // While it shows, the toasts stand above it (an upload's toast comes
    // with it), so that neither covers the other.
    Binding {
        target: ToastHelper
        property: "bottomInset"
        value: root.height + root.anchors.bottomMargin
        when: root.visible
        restoreMode: Binding.RestoreBindingOrValue
    }

    Rectangle {
        z: -1
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: root.radius
        color: Theme.colors.shadow
    }

    Row {
        id: row
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 12

        Item {
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter

            LoadingIndicator {
                objectName: "uploadCheckSpinner"
                anchors.centerIn: parent
                size: 20
                color: Theme.colors.blue500
                visible: UploadCheckPanelState.checking
                running: UploadCheckPanelState.checking
            }
            AssetBuilder {
                objectName: "uploadCheckWarningIcon"
                anchors.fill: parent
                path: AppAssets.warningIcon.path
                color: Theme.colors.amber500
                visible: UploadCheckPanelState.found
            }
            AssetBuilder {
                objectName: "uploadCheckCleanIcon"
                anchors.fill: parent
                path: AppAssets.checkSuccessIcon.path
                color: Theme.colors.green500
                visible: UploadCheckPanelState.clean
            }
        }

        Column {
            width: row.width - 20 - row.spacing - (review.visible ? review.width + row.spacing : 0) - 8 - dismiss.width
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            AppText {
                objectName: "uploadCheckText"
                width: parent.width
                text: UploadCheckPanelState.text
                textStyle: Theme.text14Medium
                color: Theme.colors.gray900
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                objectName: "uploadCheckHint"
                width: parent.width
                visible: UploadCheckPanelState.found
                text: UploadCheckPanelState.hintText
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Clickable {
            id: review
            objectName: "uploadCheckReview"
            visible: UploadCheckPanelState.found
            anchors.verticalCenter: parent.verticalCenter
            width: reviewLabel.implicitWidth + 16
            height: 32
            text: UploadCheckPanelState.reviewText
            focusRingRadius: 6
            cursorShape: Qt.PointingHandCursor
            onClicked: UploadCheckPanelState.review()

            Rectangle {
                anchors.fill: parent
                radius: 6
                color: review.hovered ? Theme.colors.blue50 : Theme.colors.transparent
            }
            AppText {
                id: reviewLabel
                anchors.centerIn: parent
                text: UploadCheckPanelState.reviewText
                textStyle: Theme.text14Medium
                color: Theme.colors.blue600
            }
        }

        Item {
            width: 8
            height: 1
        }
    }

    // While the check runs the button keeps its place, unseen and untouchable.
    Clickable {
        id: dismiss
        objectName: "uploadCheckDismiss"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        opacity: UploadCheckPanelState.checking ? 0 : 1
        enabled: !UploadCheckPanelState.checking
        text: UploadCheckPanelState.dismissTip
        focusRingRadius: 6
        cursorShape: Qt.PointingHandCursor
        onClicked: UploadCheckPanelState.dismiss()

        Rectangle {
            anchors.fill: parent
            radius: 6
            color: dismiss.hovered ? Theme.colors.gray100 : Theme.colors.transparent
        }
        AssetBuilder {
            anchors.centerIn: parent
            width: 16
            height: 16
            path: AppAssets.closeIcon.path
            color: Theme.colors.gray500
        }
        ToolTip.visible: dismiss.hovered
        ToolTip.text: UploadCheckPanelState.dismissTip
    }
}
