pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// One attachment of the phone's prompt: a picture as a 48 × 60 thumbnail
// (veiled, with a ring, while it uploads), any other file as a chip with
// its kind, name and, once its upload failed, "Upload failed" in red. The
// remove button is there unless it uploads.
Item {
    id: root

    property string key
    property string displayName
    property string kindIcon
    property bool isImage: false
    property bool isUploading: false
    property bool uploadFailed: false
    property string imageSource

    signal removeRequested()

    objectName: "promptAttachment"
    // What a test or a screen reader reads of the chip.
    readonly property string text: root.displayName
    readonly property bool showsPicture: root.isImage && root.imageSource.length > 0 && !root.uploadFailed
    width: root.showsPicture ? 48 * Theme.wUnit : 168 * Theme.wUnit
    Accessible.role: Accessible.StaticText
    Accessible.name: root.uploadFailed ? root.displayName + ", " + qsTrId("error_upload_failed") : root.displayName

    Rectangle {
        anchors.fill: parent
        radius: 8 * Theme.wUnit
        clip: true
        color: root.uploadFailed ? Theme.colors.red50 : Theme.colors.gray100
        border.width: 1
        border.color: root.uploadFailed ? Theme.colors.red500 : Theme.colors.gray200

        Image {
            visible: root.showsPicture
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            source: root.showsPicture ? root.imageSource : ""
            asynchronous: true
        }
        Rectangle {
            visible: root.showsPicture && root.isUploading
            anchors.fill: parent
            color: Theme.colors.blackAlpha30
        }

        Row {
            visible: !root.showsPicture
            x: 8 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8 * Theme.wUnit
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: 28 * Theme.wUnit
                height: 28 * Theme.wUnit
                AssetBuilder {
                    visible: !root.uploadFailed
                    anchors.fill: parent
                    path: root.kindIcon
                }
                Rectangle {
                    visible: root.uploadFailed
                    anchors.fill: parent
                    radius: 6 * Theme.wUnit
                    color: Theme.colors.red500
                    AppText {
                        anchors.centerIn: parent
                        text: "!"
                        textStyle: Theme.text14Bold
                        color: Theme.colors.white
                    }
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: root.width - 28 * Theme.wUnit - 24 * Theme.wUnit - 16 * Theme.wUnit
                spacing: 2 * Theme.hUnit
                AppText {
                    width: parent.width
                    text: root.displayName
                    textStyle: Theme.text12Medium
                    color: root.uploadFailed ? Theme.colors.red700 : Theme.colors.gray800
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                }
                AppText {
                    objectName: "promptAttachmentFailed"
                    visible: root.uploadFailed
                    width: parent.width
                    text: qsTrId("error_upload_failed")
                    textStyle: Theme.text12Regular
                    color: Theme.colors.red700
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
    }

    BusyIndicator {
        objectName: "promptAttachmentProgress"
        visible: root.isUploading
        running: root.isUploading
        width: 20 * Theme.wUnit
        height: 20 * Theme.wUnit
        x: root.showsPicture ? (root.width - width) / 2 : root.width - width - 6 * Theme.wUnit
        y: root.showsPicture ? (root.height - height) / 2 : 6 * Theme.hUnit
    }

    Clickable {
        objectName: "promptAttachmentRemove"
        visible: !root.isUploading
        width: 20 * Theme.wUnit
        height: 20 * Theme.wUnit
        x: root.width - width - 4 * Theme.wUnit
        y: 4 * Theme.hUnit
        text: qsTrId("button_remove")
        accessibleDescription: root.displayName
        focusRingRadius: 10 * Theme.wUnit
        onClicked: root.removeRequested()
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.colors.gray800Alpha70
        }
        AssetBuilder {
            anchors.centerIn: parent
            width: 12 * Theme.wUnit
            height: 12 * Theme.wUnit
            path: "assets/app/svg/close_icon.svg"
            color: Theme.colors.white
        }
    }
}
