pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// What the handheld canvas shows when its canvas could not be loaded: the
// message and Retry (only for a canvas the service stores).
Item {
    id: root

    property string message: ""
    property bool canRetry: false
    signal retry()

    objectName: "canvasErrorView"

    Column {
        anchors.centerIn: parent
        width: parent.width - 48 * Theme.wUnit
        spacing: 12 * Theme.hUnit

        AssetBuilder {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48 * Theme.wUnit
            height: 48 * Theme.wUnit
            path: "assets/app/svg/md_error_outline.svg"
            color: Theme.colors.gray400
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.message
            font.family: "Pretendard"
            font.pixelSize: 14 * Theme.spUnit
            color: Theme.colors.gray500
        }
        Button {
            objectName: "canvasRetryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            flat: true
            enabled: root.canRetry
            text: qsTrId("btn_retry")
            onClicked: root.retry()
        }
    }
}
