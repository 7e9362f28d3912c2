import QtQuick
import Kestrum

// A preview that cannot show: an icon, an optional title, the message and,
// with a retry action, a "Retry" button.
Item {
    id: root
    objectName: "previewErrorView"

    required property string iconPath
    property real iconSize: 64 * Theme.hUnit
    property color iconColor: Theme.colors.gray400
    property string title
    required property string message
    property bool retries: false

    signal retry()

    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: 32 * Theme.wUnit
        width: root.width - 64 * Theme.wUnit
        spacing: 0
        AssetBuilder {
            objectName: "previewErrorIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.iconSize
            height: root.iconSize
            path: root.iconPath
            color: root.iconColor
        }
        Item {
            width: 1
            height: (root.title !== "" ? 24 : 16) * Theme.hUnit
        }
        AppText {
            objectName: "previewErrorTitle"
            visible: root.title !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            text: root.title
            textStyle: Theme.text18SemiBold
            font.pixelSize: Theme.fontSizes.px18 * Theme.spUnit
            color: Theme.colors.gray900
        }
        Item {
            visible: root.title !== ""
            width: 1
            height: 12 * Theme.hUnit
        }
        AppText {
            objectName: "previewErrorMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.message
            textStyle: Theme.text14Regular
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.gray500
        }
        Item {
            visible: root.retries
            width: 1
            height: 32 * Theme.hUnit
        }
        Clickable {
            objectName: "previewErrorRetry"
            visible: root.retries
            anchors.horizontalCenter: parent.horizontalCenter
            width: retryRow.implicitWidth + 48 * Theme.wUnit
            height: retryRow.implicitHeight + 24 * Theme.hUnit
            text: "Retry"
            focusRingRadius: 8 * Theme.wUnit
            onClicked: root.retry()
            Rectangle {
                anchors.fill: parent
                radius: 8 * Theme.wUnit
                color: Theme.colors.gray900
            }
            Row {
                id: retryRow
                anchors.centerIn: parent
                spacing: 8 * Theme.wUnit
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18 * Theme.wUnit
                    height: 18 * Theme.wUnit
                    path: "assets/app/svg/refresh_cw_icon.svg"
                    color: Theme.colors.white
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Retry"
                    textStyle: Theme.text14Medium
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    color: Theme.colors.white
                }
            }
        }
    }
}
