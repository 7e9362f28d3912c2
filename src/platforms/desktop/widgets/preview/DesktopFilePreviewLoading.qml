pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The loading placeholder of the preview: a thin progress bar once the
// size is known, a shimmering outline of the expected content and the
// status line.
Item {
    id: root
    objectName: "filePreviewLoading"

    property real progress: 0
    property string progressText
    // "pdf", "image", "sheet" or "page"
    property string placeholder: "page"

    Rectangle {
        objectName: "filePreviewProgressBar"
        visible: root.progress > 0
        width: parent.width
        height: 3
        color: Theme.colors.gray100
        Rectangle {
            width: parent.width * root.progress
            height: parent.height
            color: Theme.colors.blue500
        }
    }

    Item {
        id: shape
        anchors.top: parent.top
        anchors.topMargin: 32
        anchors.bottom: status.top
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(640, root.width - 64)

        SequentialAnimation {
            objectName: "filePreviewShimmer"
            running: root.visible
            loops: Animation.Infinite
            NumberAnimation { target: shape; property: "opacity"; to: 0.5; duration: 700 }
            NumberAnimation { target: shape; property: "opacity"; to: 1; duration: 700 }
        }

        // An image: a 16:9 box.
        Rectangle {
            visible: root.placeholder === "image"
            anchors.centerIn: parent
            width: parent.width
            height: parent.width * 9 / 16
            radius: 8
            color: Theme.colors.skeleton
        }
        // A sheet: two tabs, then a header row and eight rows of five cells.
        Column {
            visible: root.placeholder === "sheet"
            width: parent.width
            spacing: 8
            Row {
                spacing: 8
                Repeater {
                    model: 2
                    Rectangle { required property int index; width: 72; height: 20; radius: 4; color: Theme.colors.skeleton }
                }
            }
            Repeater {
                model: 9
                Row {
                    id: sheetRow
                    required property int index
                    spacing: 8
                    Repeater {
                        model: 5
                        Rectangle {
                            required property int index
                            width: (shape.width - 32) / 5
                            height: sheetRow.index === 0 ? 16 : 12
                            radius: 3
                            color: Theme.colors.skeleton
                        }
                    }
                }
            }
        }
        // A page: a title bar and groups of text lines.
        Rectangle {
            visible: root.placeholder === "pdf" || root.placeholder === "page"
            width: parent.width
            height: Math.min(parent.height, 420)
            radius: 8
            color: Theme.colors.white
            border.color: root.placeholder === "pdf" ? Theme.colors.gray200 : Theme.colors.transparent
            Column {
                anchors.fill: parent
                anchors.margins: 24
                spacing: 10
                Rectangle { width: 200; height: 18; radius: 4; color: Theme.colors.skeleton }
                Item { width: 1; height: 8 }
                Repeater {
                    model: [0.95, 0.9, 0.97, 0.6, -1, 0.92, 0.85, 0.7]
                    Rectangle {
                        required property real modelData
                        width: parent.width * Math.max(0, modelData)
                        height: modelData < 0 ? 8 : 12
                        radius: 3
                        color: modelData < 0 ? Theme.colors.transparent : Theme.colors.skeleton
                    }
                }
            }
        }
    }

    AppText {
        id: status
        objectName: "filePreviewProgressText"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.progressText
        textStyle: Theme.text14Medium
        color: Theme.colors.gray500
    }
}
