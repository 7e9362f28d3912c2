pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A numbered web page card of the desktop source drawer: the page's icon,
// title and date, the title again as a link that opens the page, and the
// page's description as plain text. The preview is looked up once per
// address for the whole run; until it arrives the card shows its skeleton,
// and a page without an address shows the source's own name.
Rectangle {
    id: root

    required property int number
    required property bool highlighted
    required property string address
    required property string fileName
    required property string description
    required property string fileDate

    readonly property WebSourceCardState cardState: cardState
    readonly property string shownTitle: cardState.state.title.length > 0 ? cardState.state.title : root.fileName

    objectName: "desktopSourceCardWeb"
    implicitHeight: (cardState.state.hasPreview ? preview.implicitHeight
                     : cardState.state.isLoading ? skeleton.implicitHeight : fallback.implicitHeight) + 24
    color: root.highlighted ? Theme.colors.sky50 : Theme.colors.transparent

    WebSourceCardState {
        id: cardState
        address: root.address
        fileName: root.fileName
        sourceDescription: root.description
    }

    SourceCardSkeleton {
        id: skeleton
        x: 16
        y: 12
        width: parent.width - 32
        visible: cardState.state.isLoading && !cardState.state.hasPreview
    }

    // No preview (no address): the source's own name.
    Column {
        id: fallback
        objectName: "webSourceFallback"
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 6
        visible: !cardState.state.isLoading && !cardState.state.hasPreview

        NumberBadge {
            number: root.number
            marked: false
            size: 18
        }
        Row {
            spacing: 6
            AssetBuilder {
                width: 14
                height: 14
                anchors.verticalCenter: parent.verticalCenter
                path: AppAssets.webIcon.path
            }
            AppText {
                text: root.fileName.length > 0 ? root.fileName : "Web Source"
                textFormat: Text.PlainText
                textStyle: Theme.text14Medium
                color: Theme.colors.gray800
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        AppText {
            width: parent.width
            text: root.fileName
            textFormat: Text.PlainText
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
            elide: Text.ElideRight
            maximumLineCount: 1
            TapHandler {
                onTapped: cardState.openPage()
            }
        }
    }

    Row {
        id: preview
        objectName: "webSourcePreview"
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 10
        visible: cardState.state.hasPreview

        NumberBadge {
            number: root.number
            marked: root.highlighted
        }

        Column {
            width: parent.width - 30
            spacing: 6

            Row {
                width: parent.width
                spacing: 6

                Item {
                    width: 16
                    height: 16
                    anchors.verticalCenter: parent.verticalCenter
                    Image {
                        id: pageImage
                        anchors.fill: parent
                        visible: cardState.state.image.length > 0 && !cardState.state.imageFailed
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
                    id: title
                    objectName: "webSourceTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width - 16 - dateText.implicitWidth - 30)
                    text: root.shownTitle
                    textFormat: Text.PlainText
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray900
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "·"
                    color: Theme.colors.gray400
                }
                AppText {
                    id: dateText
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.fileDate
                    textFormat: Text.PlainText
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                }
            }

            AppText {
                objectName: "webSourceLink"
                width: parent.width
                text: root.shownTitle
                textFormat: Text.PlainText
                textStyle: Theme.text12Regular
                color: Theme.colors.blue600
                font.underline: linkHover.hovered
                elide: Text.ElideRight
                maximumLineCount: 1
                HoverHandler {
                    id: linkHover
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    onTapped: cardState.openPage()
                }
            }

            AppText {
                objectName: "webSourceDescription"
                width: parent.width
                text: cardState.state.description.length > 0 ? cardState.state.description : "No description found"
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
