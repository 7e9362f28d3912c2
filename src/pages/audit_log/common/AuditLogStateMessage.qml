pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The centred message of an empty or failed audit page: an icon, a title,
// a grey text and, for a failure, a Retry button.
Column {
    id: root

    required property string icon
    required property string title
    property string message
    property bool error: false
    // The Retry button's object name; none without a Retry.
    property string retryName

    signal retry

    spacing: 8 * Theme.hUnit

    AssetBuilder {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 48 * Theme.wUnit
        height: 48 * Theme.wUnit
        path: root.icon
        color: root.error ? Theme.colors.red500 : Theme.colors.gray400
    }
    AppText {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: root.title
        textStyle: Theme.text16SemiBold
        font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
        color: Theme.colors.gray900
        wrapMode: Text.Wrap
    }
    AppText {
        width: root.width
        visible: root.message !== ""
        horizontalAlignment: Text.AlignHCenter
        text: root.message
        textStyle: Theme.text12Regular
        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
        color: Theme.colors.gray500
        wrapMode: Text.Wrap
    }
    AppButton {
        objectName: root.retryName
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.retryName !== ""
        kind: AppButtons.Primary
        size: AppButtons.Sm
        text: qsTrId("btn_retry")
        onClicked: root.retry()
    }
}
