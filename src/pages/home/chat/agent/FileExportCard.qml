pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A file an answer exported: a file card (a tap previews it; add to Drive,
// download), a slide card with a pager and download, or, for an export the
// answer ended without, its name and "Export failed".
Item {
    id: root

    required property var card
    required property AgentBubbleState bubble

    objectName: "fileExportCard"
    implicitHeight: root.card.view === "slides" ? slides.height : 64 * Theme.hUnit

    Clickable {
        objectName: root.card.view === "failed" ? "fileExportFailed" : "fileExportSimple"
        visible: root.card.view === "simple" || root.card.view === "failed"
        enabled: root.card.view === "simple"
        width: root.width
        height: 64 * Theme.hUnit
        text: root.card.title
        accessibleDescription: root.card.typeLabel
        focusRingRadius: 12 * Theme.wUnit
        onClicked: root.bubble.previewExport(root.card.id)

        Rectangle {
            anchors.fill: parent
            radius: 12 * Theme.wUnit
            color: Theme.colors.white
            border.color: Theme.colors.gray200
        }
        AgentFileTypeBlock {
            id: typeBlock
            x: 12 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: 40 * Theme.wUnit
            height: 40 * Theme.wUnit
            radius: 8 * Theme.wUnit
            card: root.card
        }
        Column {
            x: typeBlock.x + typeBlock.width + 12 * Theme.wUnit
            width: parent.width - x - (actions.visible ? actions.width : 0) - 16 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2 * Theme.hUnit
            AppText {
                objectName: "fileExportTitle"
                width: parent.width
                text: root.card.title
                elide: Text.ElideRight
                textStyle: Theme.text14SemiBold
                color: Theme.colors.gray850
            }
            AppText {
                objectName: "fileExportType"
                width: parent.width
                elide: Text.ElideRight
                text: root.card.typeLabel
                textStyle: Theme.text12Regular
                color: root.card.view === "failed" ? Theme.colors.red600 : Theme.colors.gray500
            }
        }
        Row {
            id: actions
            visible: root.card.view === "simple"
            anchors.right: parent.right
            anchors.rightMargin: 8 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2 * Theme.wUnit
            Item {
                width: 36 * Theme.wUnit
                height: 36 * Theme.wUnit
                AgentThreeDots {
                    anchors.centerIn: parent
                    visible: root.card.adding === true
                }
                AgentBlockButton {
                    objectName: "fileExportAdd"
                    visible: root.card.adding !== true
                    icon: root.card.added === true ? "assets/app/svg/check_success_icon.svg" : "assets/app/svg/move_file_icon.svg"
                    text: root.card.added === true ? root.card.addedTip : root.card.addTip
                    enabled: root.card.added !== true
                    onClicked: root.bubble.addExportToDrive(root.card.id)
                }
            }
            AgentBlockButton {
                objectName: "fileExportDownload"
                icon: "assets/app/svg/download_icon.svg"
                text: root.card.downloadTip
                onClicked: root.bubble.downloadExport(root.card.id)
            }
        }
    }

    Rectangle {
        id: slides
        objectName: "fileExportSlides"
        visible: root.card.view === "slides"
        width: root.width
        height: visible ? slideColumn.implicitHeight + 24 * Theme.hUnit : 0
        radius: 12 * Theme.wUnit
        color: Theme.colors.white
        border.color: Theme.colors.gray200

        Column {
            id: slideColumn
            x: 12 * Theme.wUnit
            y: 12 * Theme.hUnit
            width: slides.width - 24 * Theme.wUnit
            spacing: 10 * Theme.hUnit
            Row {
                spacing: 10 * Theme.wUnit
                AgentFileTypeBlock {
                    width: 32 * Theme.wUnit
                    height: 32 * Theme.wUnit
                    radius: 6 * Theme.wUnit
                    iconSize: 16 * Theme.wUnit
                    card: root.card
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    AppText {
                        width: slideColumn.width - 42 * Theme.wUnit
                        text: root.card.title
                        elide: Text.ElideRight
                        textStyle: Theme.text14SemiBold
                        color: Theme.colors.gray850
                    }
                    AppText {
                        objectName: "slideCount"
                        text: root.card.slideCount ?? ""
                        textStyle: Theme.text12Regular
                        color: Theme.colors.gray500
                    }
                }
            }
            Rectangle {
                width: slideColumn.width
                height: width / 1.7777777777777777
                radius: 8 * Theme.wUnit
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
                    width: 28 * Theme.wUnit
                    height: 28 * Theme.wUnit
                    path: "assets/app/svg/image_icon.svg"
                }
            }
            Item {
                width: slideColumn.width
                height: 36 * Theme.wUnit
                Row {
                    spacing: 8 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    AgentBlockButton {
                        objectName: "slidePrevious"
                        icon: "assets/app/svg/chevron_left_icon.svg"
                        text: qsTrId("a11y_previous_page")
                        enabled: root.card.canGoBack === true
                        onClicked: root.bubble.showSlide(root.card.id, root.card.page - 1)
                    }
                    AppText {
                        objectName: "slidePagination"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.card.pagination ?? ""
                        textStyle: Theme.text12Regular
                        color: Theme.colors.gray700
                    }
                    AgentBlockButton {
                        objectName: "slideNext"
                        icon: "assets/app/svg/chevron_right_icon.svg"
                        text: qsTrId("a11y_next_page")
                        enabled: root.card.canGoOn === true
                        onClicked: root.bubble.showSlide(root.card.id, root.card.page + 1)
                    }
                }
                AgentBlockButton {
                    objectName: "slideDownload"
                    anchors.right: parent.right
                    icon: "assets/app/svg/download_icon.svg"
                    text: root.card.downloadTip
                    onClicked: root.bubble.downloadExport(root.card.id)
                }
            }
        }
    }
}
