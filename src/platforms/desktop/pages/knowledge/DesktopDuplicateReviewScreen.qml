pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The workspace's duplicate review: the header with the refresh and the
// approval of every suggestion, four figures, the status and kind filters and
// one card per group, page by page as the list scrolls.
Item {
    id: root
    objectName: "desktopDuplicateReviewScreen"

    DuplicateReviewState {
        id: review
        objectName: "desktopDuplicateReviewState"
    }

    DesktopApproveSuggestionsDialog {
        id: approve
        onApproved: review.reloadList()
    }

    Column {
        id: top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        spacing: 16

        Item {
            width: parent.width
            height: 48

            Rectangle {
                id: badge
                width: 40
                height: 40
                radius: 10
                color: Theme.colors.blue50
                anchors.verticalCenter: parent.verticalCenter

                AssetBuilder {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    path: AppAssets.searchIcon.path
                    color: Theme.colors.blue600
                }
            }
            Column {
                anchors.left: badge.right
                anchors.leftMargin: 12
                anchors.right: actions.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                AppText {
                    width: parent.width
                    text: qsTrId("analyze_review_title")
                    textStyle: Theme.text18SemiBold
                    color: Theme.colors.gray900
                    elide: Text.ElideRight
                }
                AppText {
                    width: parent.width
                    text: qsTrId("analyze_review_subtitle")
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                    elide: Text.ElideRight
                }
            }
            Row {
                id: actions
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Rectangle {
                    objectName: "reviewRefreshButton"
                    width: 36
                    height: 36
                    radius: 8
                    border.width: 1
                    border.color: Theme.colors.gray300
                    color: Theme.colors.white

                    AssetBuilder {
                        id: refreshIcon
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        path: AppAssets.refreshCwIcon.path
                        color: Theme.colors.gray500
                        RotationAnimator on rotation {
                            from: 0
                            to: 360
                            duration: 800
                            loops: Animation.Infinite
                            running: review.isRefreshing && refreshIcon.visible
                        }
                    }
                    DesktopAnalyzeHoverTip {
                        x: parent.width - width
                        text: qsTrId("analyze_review_refresh")
                        shown: refreshHover.hovered
                    }
                    // The shared pressable: Tab reaches it, Space or Return
                    // refreshes, a screen reader reads its tip.
                    Clickable {
                        id: refreshHover
                        objectName: "reviewRefreshTap"
                        anchors.fill: parent
                        accessibleName: qsTrId("analyze_review_refresh")
                        focusRingRadius: parent.radius
                        onClicked: review.manualRefresh()
                    }
                }
                AppButton {
                    objectName: "reviewApproveAllButton"
                    visible: review.showsApproveAll
                    kind: review.canApproveAll ? AppButtons.Primary : AppButtons.Disabled
                    size: AppButtons.Sm
                    text: qsTrId("analyze_report_approve_all")
                    onClicked: approve.show(review.analysisId, review.exactOpenCount, review.openClusterCount)
                }
            }
        }

        Row {
            id: figures
            width: parent.width
            spacing: 12

            DesktopAnalyzeFigure {
                objectName: "reviewFigureGroups"
                width: (figures.width - 36) / 4
                label: qsTrId("analyze_review_groups_to_review")
                tip: qsTrId("analyze_review_groups_to_review_tip")
                value: review.groupsValue
                valueColor: review.groupsDanger ? Theme.colors.red600 : Theme.colors.gray900
            }
            DesktopAnalyzeFigure {
                width: (figures.width - 36) / 4
                label: qsTrId("analyze_review_redundant_files")
                tip: qsTrId("analyze_review_redundant_files_tip")
                value: review.redundantValue
                valueColor: Theme.colors.gray900
            }
            DesktopAnalyzeFigure {
                width: (figures.width - 36) / 4
                label: qsTrId("analyze_review_wasted_storage")
                tip: qsTrId("analyze_report_wasted_storage_tip")
                value: review.wastedValue
                valueColor: Theme.colors.gray900
            }
            DesktopAnalyzeFigure {
                width: (figures.width - 36) / 4
                label: qsTrId("analyze_review_resolved")
                tip: qsTrId("analyze_review_resolved_tip")
                value: review.resolvedValue
                valueColor: Theme.colors.green600
            }
        }

        Item {
            width: parent.width
            height: Math.max(tabs.height, chips.height)

            Rectangle {
                id: tabs
                width: tabRow.implicitWidth + 8
                height: 36
                radius: 8
                color: Theme.colors.gray100

                Row {
                    id: tabRow
                    anchors.centerIn: parent
                    spacing: 2

                    Repeater {
                        model: review.statusLabels

                        delegate: Rectangle {
                            id: tab
                            required property string modelData
                            required property int index
                            objectName: "reviewStatusTab" + index
                            width: tabText.implicitWidth + 24
                            height: 28
                            radius: 6
                            color: review.statusIndex === tab.index ? Theme.colors.white : Theme.colors.gray100

                            AppText {
                                id: tabText
                                anchors.centerIn: parent
                                text: tab.modelData
                                textStyle: review.statusIndex === tab.index ? Theme.text14Medium : Theme.text14Regular
                                color: review.statusIndex === tab.index ? Theme.colors.gray900 : Theme.colors.gray500
                            }
                            Clickable {
                                anchors.fill: parent
                                text: tab.modelData
                                accessibleRole: Accessible.PageTab
                                selected: review.statusIndex === tab.index
                                focusRingRadius: parent.radius
                                onClicked: review.selectStatus(tab.index)
                            }
                        }
                    }
                }
            }

            Flow {
                id: chips
                anchors.left: tabs.right
                anchors.leftMargin: 16
                anchors.right: parent.right
                layoutDirection: Qt.RightToLeft
                spacing: 6

                Repeater {
                    model: review.kindLabels

                    delegate: Rectangle {
                        id: chip
                        required property string modelData
                        required property int index
                        objectName: "reviewKindChip" + index
                        width: chipText.implicitWidth + 20
                        height: 28
                        radius: 14
                        border.width: 1
                        border.color: review.kindIndex === chip.index ? Theme.colors.blue500 : Theme.colors.gray200
                        color: review.kindIndex === chip.index ? Theme.colors.blue50 : Theme.colors.white

                        AppText {
                            id: chipText
                            anchors.centerIn: parent
                            text: chip.modelData
                            textStyle: review.kindIndex === chip.index ? Theme.text12Medium : Theme.text12Regular
                            color: review.kindIndex === chip.index ? Theme.colors.blue600 : Theme.colors.gray700
                        }
                        Clickable {
                            anchors.fill: parent
                            text: chip.modelData
                            accessibleRole: Accessible.RadioButton
                            checkable: true
                            checked: review.kindIndex === chip.index
                            focusRingRadius: parent.radius
                            onClicked: review.selectKind(chip.index)
                        }
                    }
                }
            }
        }
    }

    LoadingIndicator {
        objectName: "reviewFirstLoading"
        visible: review.isFirstLoading
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: top.bottom
        anchors.topMargin: 32
        size: 28
    }

    Rectangle {
        objectName: "reviewEmptyState"
        visible: review.showsEmpty || review.showsError
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: top.bottom
        anchors.margins: 24
        height: emptyColumn.implicitHeight + 48
        radius: 12
        border.width: 1
        border.color: Theme.colors.gray200

        Column {
            id: emptyColumn
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 8

            AssetBuilder {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 32
                height: 32
                path: review.showsError ? AppAssets.alertCircleIcon.path : AppAssets.checkSuccessIcon.path
            }
            AppText {
                objectName: "reviewEmptyTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: review.showsError ? qsTrId("analyze_review_error_title") : review.emptyTitle
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray900
            }
            AppText {
                width: parent.width
                visible: !review.showsError
                horizontalAlignment: Text.AlignHCenter
                text: review.emptyBody
                textStyle: Theme.text14Regular
                color: Theme.colors.gray500
                wrapMode: Text.WordWrap
            }
            AppButton {
                objectName: "reviewRetryButton"
                visible: review.showsError
                anchors.horizontalCenter: parent.horizontalCenter
                kind: AppButtons.Secondary
                size: AppButtons.Sm
                text: qsTrId("btn_retry")
                onClicked: review.retry()
            }
            AppButton {
                objectName: "reviewViewAllTypesButton"
                visible: review.showsViewAllTypes && !review.showsError
                anchors.horizontalCenter: parent.horizontalCenter
                kind: AppButtons.Secondary
                size: AppButtons.Sm
                text: qsTrId("analyze_review_view_all_types")
                onClicked: review.selectKind(0)
            }
        }
    }

    ListView {
        id: list
        objectName: "reviewClusterList"
        visible: review.showsList
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 16
        leftMargin: 24
        rightMargin: 24
        bottomMargin: 24
        clip: true
        spacing: 12
        opacity: review.isRefreshing ? 0.6 : 1
        model: review.rows
        onContentYChanged: review.scrolled(list.contentY + list.height, list.contentHeight)

        delegate: ReviewClusterCard {
            required property string clusterId
            width: list.width - 48
            onChanged: review.reloadList()
        }
    }

    LoadingIndicator {
        objectName: "reviewLoadingMore"
        anchors.horizontalCenter: list.horizontalCenter
        anchors.bottom: list.bottom
        anchors.bottomMargin: 4
        visible: review.isLoadingMore
        size: 20
    }
}
