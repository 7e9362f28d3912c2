pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The drive's "RAG Progress" section: how many files are being processed,
// wait in the queue or failed, and the loaded files of each group. Polls the
// processing state while it is shown.
Rectangle {
    id: root
    objectName: "desktopRagProgressView"

    color: Theme.colors.white

    Component.onCompleted: RagProgressPolling.startPolling()
    Component.onDestruction: RagProgressPolling.stopPolling()

    RagProgressViewState {
        id: viewState
    }

    component SummaryCard: Rectangle {
        id: card
        required property string iconPath
        required property color iconColor
        required property int number
        required property string label
        required property string caption
        property bool spinning: false

        height: 112
        radius: 12
        border.color: Theme.colors.gray200
        color: Theme.colors.white

        Column {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 6
            Row {
                spacing: 8
                BusyIndicator {
                    objectName: "ragSpinner"
                    width: 18
                    height: 18
                    visible: card.spinning
                    running: visible
                }
                AssetBuilder {
                    width: 18
                    height: 18
                    visible: !card.spinning
                    path: card.iconPath
                    color: card.iconColor
                }
                AppText {
                    text: card.label
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray800
                }
            }
            AppText {
                text: card.number
                textStyle: Theme.text24Bold
                color: Theme.colors.gray900
            }
            AppText {
                text: card.caption
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
            }
        }
    }

    component Section: Rectangle {
        id: section
        required property string sectionName
        required property string iconPath
        required property color iconColor
        required property string title
        required property int count
        required property var rows
        required property color pillColor
        required property color pillTextColor
        property bool spinning: false
        // Failed files: rows are chosen by a tap and sent back to the queue.
        property bool selectable: false

        width: parent ? parent.width : 0
        height: header.height + list.height
        radius: 12
        border.color: Theme.colors.gray200
        color: Theme.colors.white
        clip: true

        Rectangle {
            id: header
            width: parent.width
            height: 44
            color: Theme.colors.gray50
            radius: 12
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                BusyIndicator {
                    objectName: "ragSpinner"
                    width: 16
                    height: 16
                    visible: section.spinning
                    running: visible
                }
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    visible: !section.spinning
                    path: section.iconPath
                    color: section.iconColor
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: section.title
                    textStyle: Theme.text14SemiBold
                    color: Theme.colors.gray900
                }
                AppText {
                    objectName: "ragSectionCount_" + section.sectionName
                    anchors.verticalCenter: parent.verticalCenter
                    text: section.count
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray500
                }
                Item {
                    width: 8
                    height: 1
                    visible: section.selectable
                }
                Row {
                    objectName: "ragSelectAll"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: section.selectable
                    spacing: 6
                    Rectangle {
                        objectName: "ragSelectAllBox"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        radius: 3
                        color: viewState.allSelected ? Theme.colors.blue500 : Theme.colors.white
                        border.width: viewState.allSelected ? 0 : 1.5
                        border.color: Theme.colors.gray400
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 12
                            height: 12
                            visible: viewState.allSelected
                            path: AppAssets.checkIcon.path
                            color: Theme.colors.white
                        }
                    }
                    AppText {
                        objectName: "ragSelectAllLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: viewState.selectAllLabel
                        textStyle: Theme.text12Medium
                        color: Theme.colors.gray700
                    }
                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                    TapHandler {
                        onTapped: viewState.toggleSelectAll()
                    }
                }
            }
            Rectangle {
                objectName: "ragRetryButton"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                visible: section.selectable
                width: retryRow.implicitWidth + 20
                height: 28
                radius: 6
                color: Theme.colors.red600
                opacity: viewState.retrying ? 0.6 : 1
                Row {
                    id: retryRow
                    anchors.centerIn: parent
                    spacing: 6
                    BusyIndicator {
                        objectName: "ragSpinner"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        visible: viewState.retrying
                        running: visible
                    }
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        visible: !viewState.retrying
                        path: AppAssets.refreshCwIcon.path
                        color: Theme.colors.white
                    }
                    AppText {
                        objectName: "ragRetryButtonLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: viewState.retryButtonLabel
                        textStyle: Theme.text12Medium
                        color: Theme.colors.white
                    }
                }
                HoverHandler {
                    cursorShape: viewState.retrying ? Qt.ArrowCursor : Qt.PointingHandCursor
                }
                TapHandler {
                    onTapped: viewState.retryHeader()
                }
            }
        }
        Column {
            id: list
            anchors.top: header.bottom
            width: parent.width
            Repeater {
                objectName: "ragSectionRows_" + section.sectionName
                model: section.rows
                delegate: Item {
                    id: row
                    objectName: "ragRow_" + section.sectionName
                    required property string itemId
                    required property string documentId
                    required property bool isCanvas
                    required property string failureText
                    required property string fileName
                    required property string statusLabel
                    required property bool isProcessing
                    required property string sizeText
                    required property string updatedText
                    required property string updatedTooltip
                    required property string iconPath
                    readonly property bool selected: section.selectable && viewState.isSelected(itemId, viewState.selectedIds)
                    width: list.width
                    height: 48
                    Rectangle {
                        anchors.fill: parent
                        visible: row.selected
                        color: Theme.colors.blue50
                        Rectangle {
                            width: 2
                            height: parent.height
                            color: Theme.colors.blue500
                        }
                    }
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Theme.colors.gray100
                    }
                    HoverHandler {
                        enabled: section.selectable
                        cursorShape: Qt.PointingHandCursor
                    }
                    TapHandler {
                        enabled: section.selectable
                        onTapped: viewState.toggle(row.itemId)
                        onDoubleTapped: viewState.openPreview(row.documentId, row.fileName, row.isCanvas)
                    }
                    AssetBuilder {
                        id: kind
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        path: row.iconPath
                    }
                    AppText {
                        anchors.left: kind.right
                        anchors.leftMargin: 10
                        anchors.right: pill.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.fileName
                        textStyle: Theme.text14Regular
                        color: Theme.colors.gray900
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Rectangle {
                        id: pill
                        anchors.right: size.left
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: pillText.implicitWidth + 20
                        height: 24
                        radius: 12
                        color: row.isProcessing ? Theme.colors.gray100 : section.pillColor
                        AppText {
                            id: pillText
                            anchors.centerIn: parent
                            text: row.statusLabel
                            textStyle: Theme.text12Medium
                            color: row.isProcessing ? Theme.colors.gray700 : section.pillTextColor
                        }
                        HoverHandler {
                            id: pillHover
                            enabled: section.selectable
                        }
                        // A failed file: what went wrong, and a retry of this file alone.
                        Popup {
                            objectName: "ragFailedCard"
                            x: -120
                            y: -height - 6
                            width: 300
                            padding: 12
                            visible: pillHover.hovered || cardHover.hovered
                            closePolicy: Popup.NoAutoClose
                            background: Rectangle {
                                radius: 8
                                color: Theme.colors.gray900
                            }
                            HoverHandler {
                                id: cardHover
                            }
                            Column {
                                width: 276
                                spacing: 6
                                AppText {
                                    width: parent.width
                                    text: qsTrId("status_chunk_failed_title")
                                    textStyle: Theme.text12Medium
                                    color: Theme.colors.white
                                    wrapMode: Text.Wrap
                                }
                                AppText {
                                    width: parent.width
                                    text: qsTrId("error_detail_label")
                                    textStyle: Theme.text12Regular
                                    color: Theme.colors.gray200
                                }
                                Rectangle {
                                    width: parent.width
                                    height: failureBody.implicitHeight + 12
                                    radius: 4
                                    color: Theme.colors.gray700
                                    AppText {
                                        id: failureBody
                                        objectName: "ragFailedCardText"
                                        x: 6
                                        y: 6
                                        width: parent.width - 12
                                        text: row.failureText
                                        textStyle: Theme.text12Regular
                                        color: Theme.colors.white
                                        wrapMode: Text.Wrap
                                    }
                                }
                                Rectangle {
                                    objectName: "ragFailedCardRetry"
                                    width: cardRetry.implicitWidth + 16
                                    height: 24
                                    radius: 4
                                    color: Theme.colors.red600
                                    AppText {
                                        id: cardRetry
                                        anchors.centerIn: parent
                                        text: qsTrId("action_retry")
                                        textStyle: Theme.text12Medium
                                        color: Theme.colors.white
                                    }
                                    HoverHandler {
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                    TapHandler {
                                        gesturePolicy: TapHandler.ReleaseWithinBounds
                                        onTapped: viewState.retryOne(row.itemId)
                                    }
                                }
                            }
                        }
                    }
                    AppText {
                        id: size
                        anchors.right: updated.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: 80
                        horizontalAlignment: Text.AlignRight
                        text: row.sizeText
                        textStyle: Theme.text12Regular
                        color: Theme.colors.gray500
                    }
                    AppText {
                        id: updated
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 120
                        horizontalAlignment: Text.AlignRight
                        text: row.updatedText
                        textStyle: Theme.text12Regular
                        color: row.isProcessing ? Theme.colors.blue500 : Theme.colors.gray500
                        maximumLineCount: 1
                        HoverHandler { id: timeHover }
                        ToolTip.visible: timeHover.hovered && row.updatedTooltip.length > 0
                        ToolTip.text: row.updatedTooltip
                    }
                }
            }
        }
    }

    Row {
        id: header
        x: 40
        y: 24
        height: 52
        spacing: 12
        Rectangle {
            id: refresh
            objectName: "ragProgressRefresh"
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            radius: 6
            border.color: refreshHover.hovered ? Theme.colors.gray500 : Theme.colors.gray300
            color: Theme.colors.white
            AssetBuilder {
                id: refreshIcon
                anchors.centerIn: parent
                width: 16
                height: 16
                path: AppAssets.refreshCwIcon.path
                color: refreshHover.hovered ? Theme.colors.gray900 : Theme.colors.gray600
                RotationAnimation on rotation {
                    id: spin
                    running: false
                    from: 0
                    to: 720
                    duration: 600
                    easing.type: Easing.InOutQuad
                }
            }
            HoverHandler {
                id: refreshHover
                cursorShape: Qt.PointingHandCursor
            }
            TapHandler {
                onTapped: {
                    spin.restart();
                    RagProgressPolling.refreshCount();
                }
            }
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("rag_progress_title")
            textStyle: Theme.text24SemiBold
            color: Theme.colors.gray900
        }
    }

    BusyIndicator {
        objectName: "ragProgressLoading"
        anchors.centerIn: parent
        visible: RagProgressNotifier.showsOnlyIndicator
        running: visible
    }

    Flickable {
        id: body
        objectName: "ragProgressBody"
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        x: 40
        width: root.width - 80
        visible: !RagProgressNotifier.showsOnlyIndicator
        contentHeight: content.height + 24
        clip: true
        onContentYChanged: RagProgressPolling.scrolled(contentY, contentHeight - height)

        Column {
            id: content
            width: body.width
            spacing: 16

            Row {
                width: parent.width
                spacing: 16
                SummaryCard {
                    objectName: "ragCardProcessing"
                    width: (parent.width - 32) / 3
                    iconPath: AppAssets.aiBuildKnowledgeIcon.path
                    iconColor: Theme.colors.gray600
                    spinning: RagProgressNotifier.processingCount > 0
                    number: RagProgressNotifier.processingCount
                    label: "Chunking"
                    caption: "being indexed now"
                }
                SummaryCard {
                    objectName: "ragCardQueued"
                    width: (parent.width - 32) / 3
                    iconPath: AppAssets.clockIcon.path
                    iconColor: Theme.colors.amber800
                    number: RagProgressNotifier.inQueueCount
                    label: "In Queue"
                    caption: "waiting to start"
                }
                SummaryCard {
                    objectName: "ragCardFailed"
                    width: (parent.width - 32) / 3
                    iconPath: AppAssets.warningIcon.path
                    iconColor: Theme.colors.red600
                    number: RagProgressNotifier.failedCount
                    label: "Chunk failed"
                    caption: "needs attention"
                }
            }

            Section {
                objectName: "ragSectionProcessing"
                visible: RagProgressNotifier.processingCount > 0
                sectionName: "processing"
                pillColor: Theme.colors.gray100
                pillTextColor: Theme.colors.gray700
                iconPath: AppAssets.aiBuildKnowledgeIcon.path
                iconColor: Theme.colors.gray600
                spinning: true
                title: "Chunking"
                count: RagProgressNotifier.processingCount
                rows: RagProgressNotifier.processingRows
            }
            Section {
                objectName: "ragSectionQueued"
                visible: RagProgressNotifier.inQueueCount > 0
                sectionName: "queued"
                pillColor: Theme.colors.amber50
                pillTextColor: Theme.colors.amber800
                iconPath: AppAssets.clockIcon.path
                iconColor: Theme.colors.amber800
                title: "In Queue"
                count: RagProgressNotifier.inQueueCount
                rows: RagProgressNotifier.inQueueRows
            }
            Section {
                objectName: "ragSectionFailed"
                visible: RagProgressNotifier.failedCount > 0
                sectionName: "failed"
                pillColor: Theme.colors.red50
                pillTextColor: Theme.colors.red600
                iconPath: AppAssets.warningIcon.path
                iconColor: Theme.colors.red600
                title: "Chunk failed"
                selectable: true
                count: RagProgressNotifier.failedCount
                rows: RagProgressNotifier.failedRows
            }
            BusyIndicator {
                objectName: "ragSpinner"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 24
                height: 24
                visible: RagProgressNotifier.isLoadingMore
                running: visible
            }

            Rectangle {
                objectName: "ragProgressEmpty"
                visible: RagProgressNotifier.showsEmpty
                width: parent.width
                height: 220
                radius: 12
                border.color: Theme.colors.gray200
                color: Theme.colors.white
                Column {
                    anchors.centerIn: parent
                    spacing: 10
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 48
                        height: 48
                        radius: 12
                        color: Theme.colors.gray100
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 24
                            height: 24
                            path: AppAssets.fileIcon.path
                            color: Theme.colors.gray500
                        }
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "No files yet"
                        textStyle: Theme.text16SemiBold
                        color: Theme.colors.gray900
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 400
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: "Upload documents to get started. They'll appear here as they're processed through the RAG pipeline."
                        textStyle: Theme.text14Regular
                        color: Theme.colors.gray500
                    }
                }
            }
        }
    }
}
