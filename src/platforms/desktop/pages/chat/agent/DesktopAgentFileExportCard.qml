pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A file an agent answer exported: a file card (preview on a click, add to
// Drive, download), a slide card with a pager and download, or, for an
// export the answer ended without, its name and "Export failed".
Item {
    id: root

    required property var card
    required property AgentBubbleState bubble

    objectName: "fileExportCard"
    implicitHeight: root.card.view === "slides" ? slides.height : 64

    Rectangle {
        objectName: root.card.view === "failed" ? "fileExportFailed" : "fileExportSimple"
        visible: root.card.view === "simple" || root.card.view === "failed"
        width: root.width
        height: 64
        radius: 12
        color: Theme.colors.white
        border.color: Theme.colors.gray200

        MouseArea {
            anchors.fill: parent
            enabled: root.card.view === "simple"
            cursorShape: Qt.PointingHandCursor
            onClicked: root.bubble.previewExport(root.card.id)
        }
        AgentFileTypeBlock {
            id: typeBlock
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 40; height: 40
            radius: 8
            card: root.card
        }
        Column {
            x: typeBlock.x + typeBlock.width + 12
            width: parent.width - x - 96
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                objectName: "fileExportTitle"
                width: parent.width
                text: root.card.title
                elide: Text.ElideRight
                font.family: "Pretendard"
                font.pixelSize: Theme.fontSizes.px14
                font.weight: Font.DemiBold
                color: Theme.colors.gray850
            }
            Text {
                objectName: "fileExportType"
                text: root.card.typeLabel
                font.family: "Pretendard"
                font.pixelSize: Theme.fontSizes.px12
                color: root.card.view === "failed" ? Theme.colors.red600 : Theme.colors.gray500
            }
        }
        Row {
            visible: root.card.view === "simple"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Item {
                width: 32; height: 32
                AgentThreeDots {
                    anchors.centerIn: parent
                    visible: root.card.adding === true
                }
                AgentSquareButton {
                    objectName: "fileExportAdd"
                    visible: root.card.adding !== true
                    icon: root.card.added === true ? "assets/app/svg/check_success_icon.svg" : "assets/app/svg/move_file_icon.svg"
                    tip: root.card.added === true ? root.card.addedTip : root.card.addTip
                    enabled: root.card.added !== true
                    onClicked: root.bubble.addExportToDrive(root.card.id)
                }
            }
            AgentSquareButton {
                objectName: "fileExportDownload"
                icon: "assets/app/svg/download_icon.svg"
                tip: root.card.downloadTip
                onClicked: root.bubble.downloadExport(root.card.id)
            }
        }
    }

    Rectangle {
        id: slides
        objectName: "fileExportSlides"
        visible: root.card.view === "slides"
        width: root.width
        height: visible ? slideColumn.implicitHeight + 24 : 0
        radius: 12
        color: Theme.colors.white
        border.color: Theme.colors.gray200

        Column {
            id: slideColumn
            x: 12; y: 12
            width: slides.width - 24
            spacing: 10
            Row {
                spacing: 10
                AgentFileTypeBlock {
                    width: 32; height: 32
                    radius: 6
                    iconSize: 16
                    card: root.card
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        text: root.card.title
                        elide: Text.ElideRight
                        font.family: "Pretendard"
                        font.pixelSize: Theme.fontSizes.px14
                        font.weight: Font.DemiBold
                        color: Theme.colors.gray850
                    }
                    Text {
                        objectName: "slideCount"
                        text: root.card.slideCount ?? ""
                        font.family: "Pretendard"
                        font.pixelSize: Theme.fontSizes.px12
                        color: Theme.colors.gray500
                    }
                }
            }
            Rectangle {
                width: slideColumn.width
                height: width / 1.7777777777777777
                radius: 8
                color: Theme.colors.gray100
                clip: true
                Image {
                    id: slideImage
                    anchors.fill: parent
                    source: (root.card.slides ?? [])[root.card.page ?? 0] ?? ""
                    fillMode: Image.PreserveAspectCrop
                }
                AgentIcon {
                    anchors.centerIn: parent
                    visible: slideImage.status === Image.Error
                    width: 28; height: 28
                    path: "assets/app/svg/image_icon.svg"
                }
            }
            Item {
                width: slideColumn.width
                height: 32
                Row {
                    spacing: 8
                    anchors.verticalCenter: parent.verticalCenter
                    AgentSquareButton {
                        objectName: "slidePrevious"
                        icon: "assets/app/svg/chevron_left_icon.svg"
                        enabled: root.card.canGoBack === true
                        onClicked: root.bubble.showSlide(root.card.id, root.card.page - 1)
                    }
                    Text {
                        objectName: "slidePagination"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.card.pagination ?? ""
                        font.family: "Pretendard"
                        font.pixelSize: Theme.fontSizes.px12
                        color: Theme.colors.gray700
                    }
                    AgentSquareButton {
                        objectName: "slideNext"
                        icon: "assets/app/svg/chevron_right_icon.svg"
                        enabled: root.card.canGoOn === true
                        onClicked: root.bubble.showSlide(root.card.id, root.card.page + 1)
                    }
                }
                AgentSquareButton {
                    anchors.right: parent.right
                    icon: "assets/app/svg/download_icon.svg"
                    tip: root.card.downloadTip
                    onClicked: root.bubble.downloadExport(root.card.id)
                }
            }
        }
    }
}
