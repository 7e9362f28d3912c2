pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A small card over the drive while files are processed or queued: the two
// counts, the files unfolding above the header, refresh, close, and a click
// on the header opens the full "RAG Progress" section.
Item {
    id: root
    objectName: "desktopRagFloatingStatus"

    // The full view is showing: the card draws nothing.
    property bool hidden: false
    signal openRequested

    width: state.shown ? 320 : 0
    height: state.shown ? card.height : 0
    visible: state.shown

    RagFloatingStatusState {
        id: state
        hidden: root.hidden
    }

    component HoverIconButton: Rectangle {
        id: button
        required property string iconPath
        signal activated
        property alias iconRotation: buttonIcon.rotation
        width: 28
        height: 28
        radius: 6
        color: buttonHover.hovered ? Theme.colors.blue100 : Theme.colors.transparent
        AssetBuilder {
            id: buttonIcon
            anchors.centerIn: parent
            width: 16
            height: 16
            path: button.iconPath
            color: Theme.colors.blue600
        }
        HoverHandler {
            id: buttonHover
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: button.activated()
        }
    }

    Rectangle {
        id: card
        width: parent.width
        height: column.height
        radius: 12
        color: Theme.colors.blue50
        clip: true

        Column {
            id: column
            width: parent.width

            Rectangle {
                objectName: "ragFloatingList"
                width: parent.width
                visible: state.expanded
                height: Math.min(256, files.contentHeight)
                color: Theme.colors.white
                radius: 12
                Flickable {
                    id: files
                    anchors.fill: parent
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    contentHeight: fileColumn.height
                    Column {
                        id: fileColumn
                        width: files.width
                        Repeater {
                            model: RagProgressNotifier.processingRows
                            delegate: FileRow {}
                        }
                        Repeater {
                            model: RagProgressNotifier.inQueueRows
                            delegate: FileRow {}
                        }
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.colors.blue100
                }
            }

            Rectangle {
                id: header
                objectName: "ragFloatingHeader"
                width: parent.width
                height: 56
                radius: 12
                color: headerHover.hovered ? Theme.colors.blue100 : Theme.colors.transparent
                HoverHandler {
                    id: headerHover
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    onTapped: root.openRequested()
                }
                BusyIndicator {
                    id: spinner
                    objectName: "ragSpinner"
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    running: root.visible
                }
                Column {
                    anchors.left: spinner.right
                    anchors.leftMargin: 10
                    anchors.right: buttons.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    AppText {
                        width: parent.width
                        text: "RAG Progress"
                        textStyle: Theme.text14SemiBold
                        color: Theme.colors.gray900
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    AppText {
                        objectName: "ragFloatingCounts"
                        width: parent.width
                        text: state.countsText
                        textStyle: Theme.text12Regular
                        color: Theme.colors.gray600
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                Row {
                    id: buttons
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    HoverIconButton {
                        id: refreshButton
                        objectName: "ragFloatingRefresh"
                        iconPath: AppAssets.refreshCwIcon.path
                        RotationAnimation {
                            id: spin
                            target: refreshButton
                            property: "iconRotation"
                            from: 0
                            to: 720
                            duration: 600
                            easing.type: Easing.InOutQuad
                        }
                        onActivated: {
                            spin.restart();
                            state.refresh();
                        }
                    }
                    HoverIconButton {
                        objectName: "ragFloatingExpand"
                        iconPath: state.expanded ? AppAssets.arrowDownIcon.path : AppAssets.arrowUpKnowledgeIcon.path
                        onActivated: state.toggleExpanded()
                    }
                    HoverIconButton {
                        objectName: "ragFloatingClose"
                        iconPath: AppAssets.closeIcon.path
                        onActivated: state.dismiss()
                    }
                }
            }
        }
        // The border over the white list as well.
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.colors.transparent
            border.color: Theme.colors.blue500
        }
    }

    component FileRow: Item {
        id: row
        required property string fileName
        required property bool isProcessing
        objectName: "ragFloatingRow"
        width: files.width
        height: 36
        AppText {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.right: pill.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: row.fileName
            textStyle: Theme.text12Regular
            color: Theme.colors.gray900
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Rectangle {
            id: pill
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: pillRow.implicitWidth + 14
            height: 22
            radius: 11
            color: row.isProcessing ? Theme.colors.gray100 : Theme.colors.amber50
            Row {
                id: pillRow
                anchors.centerIn: parent
                spacing: 4
                BusyIndicator {
                    objectName: "ragSpinner"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    visible: row.isProcessing
                    running: visible
                }
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    visible: !row.isProcessing
                    path: AppAssets.clockIcon.path
                    color: Theme.colors.amber800
                }
                AppText {
                    text: row.isProcessing ? "Chunking..." : "In Queue"
                    textStyle: Theme.text12Medium
                    color: row.isProcessing ? Theme.colors.gray700 : Theme.colors.amber800
                }
            }
        }
    }
}
