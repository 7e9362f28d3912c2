pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A numbered document card of the desktop source drawer: where the source
// comes from and when, its file in a box that opens the preview when the
// file can be previewed, and its description. A marked card sits on light
// blue and has a black number.
Rectangle {
    id: root

    required property int index
    required property int number
    required property bool highlighted
    required property string typeLabel
    required property string typeIcon
    required property string mimeIcon
    required property string date
    required property string fileName
    required property string description
    required property bool previewable
    property SourceListState listState

    objectName: "desktopSourceCard"
    implicitHeight: content.implicitHeight + 24
    color: root.highlighted ? Theme.colors.sky50 : Theme.colors.transparent

    Row {
        id: content
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 10

        NumberBadge {
            number: root.number
            marked: root.highlighted
        }

        Column {
            width: parent.width - 30
            spacing: 8

            Row {
                width: parent.width
                spacing: 6

                AssetBuilder {
                    width: 20
                    height: 20
                    path: root.typeIcon
                }
                AppText {
                    id: label
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.typeLabel
                    textStyle: Theme.text12Medium
                    color: Theme.colors.gray600
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "·"
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray400
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, parent.width - label.width - 40)
                    text: root.date
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            Rectangle {
                objectName: "sourceFileBox"
                width: parent.width
                height: 40
                radius: 8
                color: fileTap.hovered ? Theme.colors.gray50 : Theme.colors.white
                border.color: Theme.colors.gray200
                border.width: 1

                Row {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    spacing: 8

                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        path: root.mimeIcon
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 28
                        text: root.fileName
                        textFormat: Text.PlainText
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray800
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }

                Clickable {
                    id: fileTap
                    objectName: "sourceFileTap"
                    anchors.fill: parent
                    enabled: root.previewable
                    text: root.fileName
                    focusRingRadius: 8
                    onClicked: root.listState.previewDocument(root.index)
                }
            }

            AppText {
                objectName: "sourceDescription"
                width: parent.width
                visible: root.description.length > 0
                text: root.description
                textFormat: Text.PlainText
                textStyle: Theme.text14Regular
                color: Theme.colors.gray600
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 3
            }
        }
    }
}
