pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The duplicate review on the phone: the drive's duplicate groups by status
// (needs review, resolved, dismissed) and kind, page by page, with the
// summary of what is left, each group resolved on its card, and the
// approval of every suggestion of the analysis the groups come from.
PushedPage {
    id: root

    objectName: "duplicateReviewPage"
    focus: true

    BackStep {
        onTaken: root.finish(null)
    }

    DuplicateReviewState {
        id: review
        refreshesInForeground: true
    }

    Connections {
        target: WorkspaceEpochProvider
        function onStateChanged() {
            root.finish(null);
        }
    }

    AnalyzeApproveAllDialog {
        id: approveDialog
        onApproved: review.blockingRefresh()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
    }

    Item {
        id: bar
        width: parent.width
        height: Theme.touchHeight(56 * Theme.hUnit)
        Clickable {
            objectName: "duplicateReviewBack"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touchHeight(44 * Theme.wUnit)
            height: Theme.touchHeight(44 * Theme.hUnit)
            text: qsTrId("label_back")
            onClicked: root.finish(null)
            AssetBuilder {
                anchors.centerIn: parent
                width: 18 * Theme.wUnit
                height: 18 * Theme.wUnit
                path: AppAssets.chevronLeftIcon.path
                color: Theme.colors.gray800
            }
        }
        HandheldText {
            anchors.centerIn: parent
            width: parent.width - 120 * Theme.wUnit
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: qsTrId("analyze_review_title_short")
            color: Theme.colors.gray800
            textStyle: Theme.text16SemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
    }

    Column {
        id: top
        anchors.top: bar.bottom
        width: parent.width
        topPadding: 12 * Theme.hUnit
        spacing: 10 * Theme.hUnit

        Column {
            x: 16 * Theme.wUnit
            width: parent.width - 32 * Theme.wUnit
            spacing: 2 * Theme.hUnit
            HandheldText {
                objectName: "duplicateReviewOpenLine"
                width: parent.width
                elide: Text.ElideRight
                text: review.openLine
                color: review.groupsDanger ? Theme.colors.red600 : Theme.colors.gray700
                textStyle: Theme.text16SemiBold
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            HandheldText {
                objectName: "duplicateReviewDetailLine"
                width: parent.width
                elide: Text.ElideRight
                text: review.detailLine
                color: Theme.colors.gray500
                textStyle: Theme.text12Regular
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Rectangle {
            id: tabs
            x: 16 * Theme.wUnit
            width: parent.width - 32 * Theme.wUnit
            height: Theme.touchHeight(44 * Theme.hUnit)
            radius: 8 * Theme.wUnit
            color: Theme.colors.gray100
            Rectangle {
                objectName: "duplicateReviewThumb"
                y: 3 * Theme.hUnit
                x: 3 * Theme.wUnit + review.statusIndex * (tabs.width - 6 * Theme.wUnit) / 3
                width: (tabs.width - 6 * Theme.wUnit) / 3
                height: parent.height - 6 * Theme.hUnit
                radius: 6 * Theme.wUnit
                color: Theme.colors.white
                Behavior on x {
                    NumberAnimation {
                        duration: 220
                        easing.type: Easing.OutCubic
                    }
                }
            }
            Row {
                anchors.fill: parent
                Repeater {
                    model: review.statusLabels
                    delegate: Clickable {
                        id: tab
                        required property string modelData
                        required property int index
                        objectName: "duplicateReviewTab"
                        width: tabs.width / 3
                        height: tabs.height
                        text: tab.modelData
                        checkable: true
                        checked: review.statusIndex === tab.index
                        onClicked: review.selectStatus(tab.index)
                        Text {
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, parent.width - 8 * Theme.wUnit)
                            elide: Text.ElideRight
                            text: tab.modelData
                            color: tab.checked ? Theme.colors.gray800 : Theme.colors.gray500
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSizes.px13 * Theme.spUnit
                            font.weight: tab.checked ? Font.DemiBold : Font.Normal
                        }
                    }
                }
            }
        }

        Flickable {
            id: chipBar
            objectName: "duplicateReviewChips"
            width: parent.width
            height: Theme.touchHeight(44 * Theme.hUnit)
            contentWidth: chips.implicitWidth + 32 * Theme.wUnit
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: chips
                x: 16 * Theme.wUnit
                height: chipBar.height
                spacing: 8 * Theme.wUnit
                Repeater {
                    model: review.kindLabels
                    delegate: Clickable {
                        id: chip
                        required property string modelData
                        required property int index
                        objectName: "duplicateReviewChip"
                        width: chipLabel.implicitWidth + 24 * Theme.wUnit
                        height: chipBar.height
                        text: chip.modelData
                        checkable: true
                        checked: review.kindIndex === chip.index
                        onClicked: {
                            review.selectKind(chip.index);
                            chipBar.contentX = Math.max(0, Math.min(chipBar.contentWidth - chipBar.width, chip.x + chip.width / 2 - chipBar.width / 2));
                        }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            height: 32 * Theme.hUnit
                            radius: height / 2
                            color: chip.checked ? Theme.colors.blue50 : Theme.colors.white
                            border.width: 1
                            border.color: chip.checked ? Theme.colors.blue600 : Theme.colors.gray200
                            Text {
                                id: chipLabel
                                anchors.centerIn: parent
                                text: chip.modelData
                                color: chip.checked ? Theme.colors.blue700 : Theme.colors.gray600
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontSizes.px13 * Theme.spUnit
                                font.weight: chip.checked ? Font.Medium : Font.Normal
                            }
                        }
                    }
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
    }

    Item {
        id: region
        anchors.top: top.bottom
        anchors.bottom: approveBar.visible ? approveBar.top : parent.bottom
        width: parent.width

        Column {
            objectName: "duplicateReviewSkeleton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12 * Theme.hUnit
            spacing: 12 * Theme.hUnit
            visible: review.isFirstLoading
            Repeater {
                model: 3
                delegate: AnalyzeClusterSkeleton {}
            }
        }

        AnalyzeEmptyState {
            objectName: "duplicateReviewError"
            anchors.centerIn: parent
            width: parent.width - 48 * Theme.wUnit
            visible: review.showsError
            iconPath: AppAssets.alertTriangleIcon.path
            iconColor: Theme.colors.red500
            iconSize: 24 * Theme.wUnit
            title: qsTrId("analyze_review_error_title")
            body: qsTrId("analyze_scope_folders_error_body")
            actionText: qsTrId("btn_retry")
            onAction: review.blockingRefresh()
        }

        AnalyzeEmptyState {
            objectName: "duplicateReviewEmpty"
            anchors.centerIn: parent
            width: parent.width - 48 * Theme.wUnit
            visible: review.showsEmpty
            iconPath: review.statusIndex === 0 ? AppAssets.checkSuccessIcon.path : AppAssets.folderOutlineIcon.path
            iconColor: review.statusIndex === 0 ? Theme.colors.green500 : Theme.colors.gray400
            title: review.emptyTitle
            body: review.emptyBody
            actionText: review.showsViewAllTypes ? qsTrId("analyze_review_view_all_types") : ""
            onAction: {
                review.selectKind(0);
                chipBar.contentX = 0;
            }
        }

        ListView {
            id: list
            objectName: "duplicateReviewList"
            anchors.fill: parent
            visible: review.showsList
            opacity: review.isBlocking ? 0.4 : 1
            enabled: !review.isBlocking
            clip: true
            topMargin: 12 * Theme.hUnit
            bottomMargin: 12 * Theme.hUnit
            spacing: 12 * Theme.hUnit
            boundsBehavior: Flickable.DragOverBounds
            model: review.rows
            onContentYChanged: review.scrolled(list.contentY + list.height, list.contentHeight)
            delegate: AnalyzeClusterCard {
                required property string clusterId
                objectName: "analyzeClusterCard"
                x: 16 * Theme.wUnit
                width: list.width - 32 * Theme.wUnit
                onChanged: review.blockingRefresh()
            }
        }

        PullToRefresh {
            anchors.fill: parent
            visible: review.showsList
            target: list
            refreshing: review.isRefreshing
            onRefresh: review.manualRefresh()
        }

        LoadingIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8 * Theme.hUnit
            visible: review.isLoadingMore
            size: 20 * Theme.wUnit
            color: Theme.colors.gray400
        }

        LoadingIndicator {
            objectName: "duplicateReviewBlocking"
            anchors.centerIn: parent
            visible: review.isBlocking
            size: 20 * Theme.wUnit
            color: Theme.colors.gray400
            Accessible.role: Accessible.Indicator
            Accessible.name: qsTrId("analyze_review_title_short")
        }
    }

    Rectangle {
        id: approveBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: approveButton.height + 24 * Theme.hUnit
        visible: review.showsApproveAll
        color: Theme.colors.white
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
        AppButton {
            id: approveButton
            objectName: "duplicateReviewApproveAll"
            x: 16 * Theme.wUnit
            y: 12 * Theme.hUnit
            width: parent.width - 32 * Theme.wUnit
            height: Theme.touchHeight(44 * Theme.hUnit)
            kind: review.canApproveAll && !review.isBlocking ? AppButtons.Primary : AppButtons.Disabled
            text: qsTrId("analyze_report_approve_all")
            onClicked: approveDialog.ask(review.analysisId, review.exactOpenCount, review.openClusterCount)
        }
    }
}
