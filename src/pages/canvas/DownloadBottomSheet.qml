pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld sheet that asks which format a canvas downloads in (PDF,
// Word). A tap on a format closes the sheet and reports its key.
BottomSheet {
    id: root

    // The formats: key, label, extension, iconPath.
    property alias options: formats.model
    signal chosen(string key)

    objectName: "downloadBottomSheet"
    accessibleName: qsTrId("canvas_download_title")

    Column {
        width: root.availableWidth
        spacing: 4 * Theme.hUnit
        bottomPadding: 16 * Theme.hUnit

        Text {
            x: 20 * Theme.wUnit
            text: qsTrId("canvas_download_title")
            font.family: "Pretendard"
            font.pixelSize: 14 * Theme.spUnit
            color: Theme.colors.gray500
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
        Repeater {
            id: formats

            delegate: Clickable {
                id: row
                required property string key
                required property string label
                required property string extension
                required property string iconPath
                objectName: "downloadOption_" + row.key
                x: 12 * Theme.wUnit
                width: parent.width - 24 * Theme.wUnit
                height: 56 * Theme.hUnit
                text: row.label
                focusRingRadius: 8 * Theme.wUnit
                onClicked: {
                    root.close();
                    root.chosen(row.key);
                }

                Row {
                    x: 8 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12 * Theme.wUnit

                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24 * Theme.wUnit
                        height: 24 * Theme.wUnit
                        path: row.iconPath
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            text: row.label
                            font.family: "Pretendard"
                            font.pixelSize: 15 * Theme.spUnit
                            color: Theme.colors.gray800
                        }
                        Text {
                            text: row.extension
                            font.family: "Pretendard"
                            font.pixelSize: 12 * Theme.spUnit
                            color: Theme.colors.gray500
                        }
                    }
                }
            }
        }
    }
}
