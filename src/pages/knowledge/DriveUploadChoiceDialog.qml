pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// How a first upload begins, asked once the upload tutorial leads to the
// drive: the sample set, the person's own files, or neither. A tap beside
// it closes it without acting, also while the samples load (they go on).
Popup {
    id: root

    required property KnowledgeUploadState uploadState
    readonly property bool loading: root.uploadState.loadingSamples

    // "Upload My Own Files": the upload menu with its file picker open.
    signal ownFilesChosen()

    objectName: "driveUploadChoiceDialog"
    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    x: 16 * Theme.wUnit
    y: (parent ? parent.height : 0) / 2 - height / 2
    width: (parent ? parent.width : 0) - 32 * Theme.wUnit
    padding: 24 * Theme.wUnit

    Overlay.modal: Rectangle {
        color: Theme.colors.barrierLight
    }
    background: Rectangle {
        radius: 12 * Theme.wUnit
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTrId("drive_upload_question")
    }

    Connections {
        target: root.uploadState
        function onDriveChoiceRequested() {
            root.open();
        }
        function onDriveChoiceCloseRequested() {
            root.close();
        }
    }

    Column {
        width: root.availableWidth
        spacing: 12 * Theme.hUnit

        HandheldText {
            objectName: "driveUploadQuestion"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("drive_upload_question")
            color: Theme.colors.gray800
            textStyle: Theme.text16SemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        HandheldText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("drive_upload_description")
            color: Theme.colors.gray600
            textStyle: Theme.text14Regular
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item {
            width: parent.width
            height: 4 * Theme.hUnit
        }
        AppButton {
            objectName: "driveUploadSamples"
            width: parent.width
            height: 48 * Theme.hUnit
            focus: true
            text: qsTrId("btn_start_sample_files")
            loading: root.loading
            onClicked: root.uploadState.startWithSamples()
        }
        AppButton {
            objectName: "driveUploadOwnFiles"
            width: parent.width
            height: 48 * Theme.hUnit
            kind: root.loading ? AppButtons.Disabled : AppButtons.Secondary
            text: qsTrId("btn_upload_own_files")
            onClicked: {
                root.close();
                root.ownFilesChosen();
            }
        }
        AppButton {
            objectName: "driveUploadSkip"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 44 * Theme.hUnit
            kind: root.loading ? AppButtons.Disabled : AppButtons.Ghost
            text: qsTrId("btn_skip_step")
            onClicked: root.close()
        }
    }
}
