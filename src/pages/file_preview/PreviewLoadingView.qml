import QtQuick
import QtQuick.Controls
import Kestrum

// A preview on its way: a bare spinner, or with a message a spinner over
// it; once a download's size is known a bar shows the share received and
// the line reads the label and the percentage.
Item {
    id: root
    objectName: "previewLoadingView"

    property real progress: 0
    property string progressLabel
    property string message

    readonly property bool counts: root.progress > 0

    BusyIndicator {
        anchors.centerIn: parent
        visible: root.message === ""
        running: visible
    }

    Column {
        anchors.centerIn: parent
        visible: root.message !== ""
        spacing: 24 * Theme.hUnit
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48 * Theme.wUnit
            height: 48 * Theme.wUnit
            running: root.visible
        }
        // The share received, once the size is known.
        Rectangle {
            objectName: "previewLoadingProgress"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.counts
            width: 160 * Theme.wUnit
            height: 4 * Theme.hUnit
            radius: height / 2
            color: Theme.colors.gray200
            Rectangle {
                width: parent.width * Math.min(1, root.progress)
                height: parent.height
                radius: parent.radius
                color: Theme.colors.gray900
            }
        }
        AppText {
            objectName: "previewLoadingText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.counts ? root.progressLabel + "... " + Math.round(root.progress * 100) + "%" : root.message
            textStyle: Theme.text14Medium
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.gray500
        }
    }
}
