pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The hover preview of a citation badge: a web page, a knowledge file or
// canvas, a connector item, or two loading bars while its details arrive.
// At most 400 wide, white with a soft shadow, shown at once over
// everything around it.
Popup {
    id: root

    property citationPreview preview
    property bool shown: false

    signal addressClicked(string address)

    visible: root.shown && root.preview.kind.length > 0
    closePolicy: Popup.NoAutoClose
    focus: false
    padding: 12
    width: Math.min(400, content.implicitWidth + 24)

    background: Item {
        Rectangle {
            y: 2
            width: parent.width
            height: parent.height
            radius: 8
            color: Theme.colors.blackAlpha12
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Theme.colors.white
        }
    }

    Column {
        id: content
        spacing: 4

        // Loading.
        Column {
            objectName: "previewLoading"
            visible: root.preview.kind === "loading"
            spacing: 6
            Rectangle { width: 200; height: 14; radius: 4; color: Theme.colors.gray200 }
            Rectangle { width: 300; height: 12; radius: 4; color: Theme.colors.gray200 }
        }

        // A web page.
        Row {
            visible: root.preview.kind === "link"
            spacing: 6
            AssetBuilder {
                width: 14
                height: 14
                path: root.preview.icon
            }
            Text {
                objectName: "previewTitle"
                width: Math.min(implicitWidth, 376 - 20)
                text: root.preview.title
                font.family: "Pretendard"
                font.pixelSize: Theme.fontSizes.px13
                font.weight: Font.Medium
                color: Theme.colors.gray850
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }

        // A knowledge file or canvas, or a connector item: where it lives and when.
        Row {
            visible: root.preview.kind === "document" || root.preview.kind === "connector"
            spacing: 4
            AssetBuilder {
                anchors.verticalCenter: parent.verticalCenter
                width: root.preview.kind === "connector" ? 16 : 14
                height: width
                path: root.preview.icon
            }
            Text {
                objectName: "previewLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: root.preview.label
                font.family: "Pretendard"
                font.pixelSize: root.preview.kind === "connector" ? Theme.fontSizes.px14 : Theme.fontSizes.px12
                color: root.preview.kind === "connector" ? Theme.colors.gray850 : Theme.colors.gray500
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.preview.dateText.length > 0
                text: "·  " + root.preview.dateText
                font.family: "Pretendard"
                font.pixelSize: Theme.fontSizes.px12
                color: Theme.colors.gray500
            }
        }

        Item {
            visible: root.preview.kind === "document" || root.preview.kind === "connector"
            width: 1
            height: 4
        }

        // The file chip of a document.
        Rectangle {
            visible: root.preview.kind === "document"
            width: chip.implicitWidth + 16
            height: chip.implicitHeight + 10
            radius: 6
            border.color: Theme.colors.gray200
            border.width: 1
            Row {
                id: chip
                x: 8
                y: 5
                spacing: 6
                AssetBuilder {
                    width: 16
                    height: 16
                    path: root.preview.fileIcon
                }
                Text {
                    objectName: "previewName"
                    width: Math.min(implicitWidth, 200)
                    text: root.preview.name
                    font.family: "Pretendard"
                    font.pixelSize: Theme.fontSizes.px12
                    font.weight: Font.Medium
                    color: Theme.colors.gray850
                    elide: Text.ElideRight
                }
            }
        }

        // The name of a connector item.
        Text {
            visible: root.preview.kind === "connector"
            width: Math.min(implicitWidth, 376)
            text: root.preview.name
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px14
            color: Theme.colors.gray850
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Text {
            objectName: "previewDescription"
            visible: root.preview.kind !== "loading" && root.preview.description.length > 0
            width: Math.min(implicitWidth, 376)
            text: root.preview.description
            font.family: "Pretendard"
            font.pixelSize: root.preview.kind === "connector" ? Theme.fontSizes.px14 : Theme.fontSizes.px12
            color: Theme.colors.gray500
            wrapMode: Text.Wrap
            maximumLineCount: root.preview.kind === "document" ? 3 : 2
            elide: Text.ElideRight
        }

        Text {
            objectName: "previewAddress"
            visible: root.preview.kind === "link" && root.preview.address.length > 0
            width: Math.min(implicitWidth, 376)
            text: root.preview.address
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px12
            font.underline: true
            color: Theme.colors.gray400
            elide: Text.ElideRight

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.addressClicked(root.preview.address)
            }
        }
    }
}
