pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A web page card of the handheld source list: the page's icon and title,
// the address as a link that opens the page, and the page's description as
// plain text. The preview is looked up once per address for the run.
Rectangle {
    id: root

    required property bool highlighted
    required property string address
    required property string fileName
    required property string description
    // The collapsed list: light grey instead of white.
    property bool isCompact: false

    readonly property WebSourceCardState cardState: cardState
    readonly property bool hasPreview: cardState.state.hasPreview

    objectName: "sourceCardWeb"
    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: root.highlighted ? Theme.colors.coolBlue50 : root.hasPreview && !root.isCompact ? Theme.colors.white : Theme.colors.gray50
    border.color: root.highlighted && !root.hasPreview ? Theme.colors.blue500 : Theme.colors.transparent
    border.width: root.highlighted && !root.hasPreview ? 2 : 0

    WebSourceCardState {
        id: cardState
        address: root.address
        fileName: root.fileName
        sourceDescription: root.description
    }

    Column {
        id: column
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 6

        Row {
            width: parent.width
            spacing: 8
            visible: !(cardState.state.isLoading && !root.hasPreview)

            Item {
                width: 16
                height: 16
                anchors.verticalCenter: parent.verticalCenter
                Image {
                    id: pageImage
                    anchors.fill: parent
                    visible: root.hasPreview && cardState.state.image.length > 0 && !cardState.state.imageFailed
                    source: visible ? cardState.state.image : ""
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    onStatusChanged: if (pageImage.status === Image.Error) cardState.markImageFailed()
                }
                AssetBuilder {
                    anchors.fill: parent
                    visible: !pageImage.visible
                    path: AppAssets.webIcon.path
                }
            }
            AppText {
                objectName: "webSourceTitle"
                width: parent.width - 24
                text: root.hasPreview && cardState.state.title.length > 0 ? cardState.state.title
                      : root.fileName.length > 0 ? root.fileName : "Web Source"
                textFormat: Text.PlainText
                textStyle: Theme.text14Medium
                color: Theme.colors.gray900
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
        }

        // The page's address, opening it in the browser.
        Clickable {
            objectName: "webSourceLink"
            visible: !(cardState.state.isLoading && !root.hasPreview)
            width: parent.width
            height: link.implicitHeight
            text: root.fileName
            accessibleRole: Accessible.Link
            focusRingRadius: 4
            onClicked: cardState.openPage()
            AppText {
                id: link
                width: parent.width
                text: root.fileName
                textFormat: Text.PlainText
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
                font.underline: true
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 3
            }
        }

        AppText {
            objectName: "webSourceDescription"
            visible: root.hasPreview
            width: parent.width
            text: cardState.state.description.length > 0 ? cardState.state.description : "No description found"
            textFormat: Text.PlainText
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
        }

        // The skeleton while the preview loads.
        Column {
            visible: cardState.state.isLoading && !root.hasPreview
            width: parent.width
            spacing: 8
            Rectangle { width: parent.width * 0.6; height: 14; radius: 4; color: Theme.colors.gray100 }
            Rectangle { width: parent.width; height: 10; radius: 4; color: Theme.colors.gray100 }
            Rectangle { width: parent.width * 0.8; height: 10; radius: 4; color: Theme.colors.gray100 }
        }
    }
}
