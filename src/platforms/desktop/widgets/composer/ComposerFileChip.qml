pragma ComponentBehavior: Bound
import QtQuick
import Kestrum
import QtQuick.Controls

// One attachment of the strip: a file card (180 wide) or a picture (60 × 60).
// While uploading it shows a ring and cannot be removed; a failed upload is
// marked red and keeps its remove mark.
Item {
    id: root

    property string displayName
    property string extension
    // The file kind's icon (asset path); the cell shows it 32 × 32.
    property string kindIcon
    property bool isImage: false
    property bool isUploading: false
    property bool uploadFailed: false
    property string imageSource
    property string blurhash

    signal removeRequested()

    implicitWidth: root.isImage ? 60 : 180
    implicitHeight: root.isImage ? 60 : 44

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: root.uploadFailed ? Theme.colors.red50 : Theme.colors.gray100
        border.width: 1
        border.color: root.uploadFailed ? Theme.colors.red500 : Theme.colors.gray200
        clip: true

        // Until the picture is ready (or when it fails): its BlurHash, else
        // a grey field with an image mark.
        AssetBuilder {
            visible: root.isImage && picture.status !== Image.Ready && root.blurhash.length === 0
            anchors.centerIn: parent
            width: 24
            height: 24
            path: "assets/app/svg/image_type_icon.svg"
            color: Theme.colors.gray400
        }
        Image {
            objectName: "chipBlurHash"
            visible: root.isImage && picture.status !== Image.Ready && root.blurhash.length > 0
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: 32
            sourceSize.height: 32
            source: root.isImage ? NetworkImages.blurHashSource(root.blurhash) : ""
        }
        Image {
            id: picture
            visible: root.isImage
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            source: root.isImage ? root.imageSource : ""
            asynchronous: true
        }
        Rectangle {
            visible: root.isImage && root.isUploading
            anchors.fill: parent
            color: Theme.colors.blackAlpha30
        }

        Row {
            visible: !root.isImage
            anchors.verticalCenter: parent.verticalCenter
            x: 6
            spacing: 8
            Item {
                width: 32
                height: 32
                AssetBuilder {
                    objectName: "chipKindIcon"
                    visible: !root.uploadFailed
                    anchors.fill: parent
                    path: root.kindIcon
                }
                Rectangle {
                    visible: root.uploadFailed
                    anchors.fill: parent
                    radius: 6
                    color: Theme.colors.red500
                    Text {
                        anchors.centerIn: parent
                        text: "!"
                        font.pixelSize: Theme.fontSizes.px13
                        font.bold: true
                        color: Theme.colors.white
                    }
                }
            }
            Text {
                width: 180 - 32 - 8 - 6 - 14
                anchors.verticalCenter: parent.verticalCenter
                text: root.displayName
                elide: Text.ElideRight
                font.pixelSize: Theme.fontSizes.px13
                color: root.uploadFailed ? Theme.colors.red700 : Theme.colors.gray800
            }
        }
    }

    BusyIndicator {
        objectName: "chipProgress"
        visible: root.isUploading
        running: root.isUploading
        width: root.isImage ? 24 : 16
        height: width
        x: root.isImage ? (root.width - width) / 2 : root.width - 12
        y: root.isImage ? (root.height - height) / 2 : -4
    }

    Rectangle {
        objectName: "chipRemove"
        visible: !root.isUploading
        width: root.isImage ? 20 : 16
        height: width
        radius: width / 2
        x: root.isImage ? root.width - width - 4 : root.width - 12
        y: root.isImage ? 4 : -4
        color: root.isImage ? Theme.colors.gray800Alpha70 : Theme.colors.gray800
        AssetBuilder {
            anchors.centerIn: parent
            width: 10
            height: 10
            path: "assets/app/svg/close_icon.svg"
            color: Theme.colors.white
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.removeRequested()
        }
    }
}
