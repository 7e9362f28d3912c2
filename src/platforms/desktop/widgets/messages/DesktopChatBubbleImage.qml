// The placeholder and error components are not bound: Qt 6.4's Loader
// refuses bound components made in another file.
import QtQuick
import Kestrum

// A 200 by 200 picture tile of a message: the picture held in memory, or
// the one at its address (its BlurHash, else a spinner, while it loads;
// "Image failed to load" when it cannot). Pressed (by the pointer, or by
// Return or Space from the keyboard) it opens large; named by its file.
Clickable {
    id: root

    property string imageUrl
    property string blurhash
    property var localBytes
    property bool hasLocalBytes: false
    property string fileName

    signal tapped

    objectName: "bubbleImage"
    width: 200
    height: 200
    text: root.fileName
    focusRingRadius: 12
    onClicked: root.tapped()

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Theme.colors.gray100
    }

    BubbleLocalImage {
        id: local
        objectName: "bubbleLocalImage"
        anchors.fill: parent
        visible: root.hasLocalBytes && !local.failed
        radius: 12
        bytes: root.localBytes
    }

    BaseCachedNetworkImage {
        objectName: "bubbleNetworkImage"
        anchors.fill: parent
        visible: !local.visible
        imageUrl: local.visible ? "" : root.imageUrl
        blurHash: root.blurhash
        cornerRadius: 12
        placeholder: Component {
            Item {
                LoadingIndicator {
                    anchors.centerIn: parent
                }
            }
        }
        errorView: Component {
            Column {
                spacing: 6
                Item { width: 1; height: 70 }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "\u26A0"
                    font.pixelSize: Theme.fontSizes.px24
                    color: Theme.colors.gray400
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Image failed to load"
                    font.family: "Pretendard"
                    font.pixelSize: Theme.fontSizes.px12
                    color: Theme.colors.gray500
                }
            }
        }
    }

}
