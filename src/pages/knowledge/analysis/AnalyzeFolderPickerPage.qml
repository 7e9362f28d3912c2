pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The folder a duplicate analysis scans, picked on the phone: folders open
// level by level from "My Drive", the crumbs lead back up, and "Select this
// folder" answers with the open folder ({id, name}); leaving answers null.
PushedPage {
    id: root

    objectName: "analyzeFolderPickerPage"
    focus: true

    function goBack() {
        if (picker.atRoot)
            root.finish(null);
        else
            picker.goUp();
    }

    BackStep {
        onTaken: root.goBack()
    }

    AnalyzeFolderPickerState {
        id: picker
        onPicked: (id, name) => root.finish({id: id, name: name})
        onStateChanged: crumbScroll.restart()
    }

    // The current crumb stays in view once the crumbs are laid out again.
    Timer {
        id: crumbScroll
        interval: 0
        onTriggered: crumbRow.showEnd()
    }

    Connections {
        target: WorkspaceEpochProvider
        function onStateChanged() {
            root.finish(null);
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
    }

    Column {
        anchors.fill: parent
        enabled: !picker.isConfirming

        Item {
            id: bar
            width: parent.width
            height: Theme.touchHeight(56 * Theme.hUnit)
            Clickable {
                objectName: "analyzePickerBack"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.touchHeight(44 * Theme.wUnit)
                height: Theme.touchHeight(44 * Theme.hUnit)
                text: picker.backLabel
                onClicked: root.goBack()
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 18 * Theme.wUnit
                    height: 18 * Theme.wUnit
                    path: AppAssets.chevronLeftIcon.path
                    color: Theme.colors.gray800
                }
            }
            HandheldText {
                objectName: "analyzePickerTitle"
                anchors.centerIn: parent
                width: parent.width - 2 * 90 * Theme.wUnit
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: picker.title
                color: Theme.colors.gray800
                textStyle: Theme.text16SemiBold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Clickable {
                objectName: "analyzePickerCancel"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(Theme.touchHeight(44 * Theme.wUnit), cancelText.implicitWidth + 24 * Theme.wUnit)
                height: Theme.touchHeight(44 * Theme.hUnit)
                text: qsTrId("analyze_scope_cancel")
                onClicked: root.finish(null)
                Text {
                    id: cancelText
                    anchors.centerIn: parent
                    text: qsTrId("analyze_scope_cancel")
                    color: Theme.colors.gray600
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    font.weight: Font.Medium
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
        }

        Rectangle {
            width: parent.width
            height: Theme.touchHeight(44 * Theme.hUnit) + 1
            color: Theme.colors.gray50
            Flickable {
                id: crumbRow
                function showEnd() {
                    crumbRow.contentX = Math.max(0, crumbRow.contentWidth - crumbRow.width);
                }
                anchors.fill: parent
                anchors.leftMargin: 12 * Theme.wUnit
                anchors.rightMargin: 12 * Theme.wUnit
                contentWidth: crumbs.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Row {
                    id: crumbs
                    height: crumbRow.height - 1
                    Repeater {
                        model: picker.crumbs
                        delegate: Row {
                            id: crumb
                            required property var modelData
                            height: crumbs.height
                            AssetBuilder {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: crumb.modelData.index >= 0
                                width: 12 * Theme.wUnit
                                height: 12 * Theme.wUnit
                                path: AppAssets.chevronRightIcon.path
                                color: Theme.colors.gray400
                            }
                            Clickable {
                                objectName: "analyzePickerCrumb"
                                width: Math.min(crumbLabel.implicitWidth, 120 * Theme.wUnit) + 8 * Theme.wUnit
                                height: parent.height
                                text: crumb.modelData.name
                                onClicked: picker.jumpTo(crumb.modelData.index)
                                Text {
                                    id: crumbLabel
                                    anchors.centerIn: parent
                                    width: Math.min(implicitWidth, 120 * Theme.wUnit)
                                    elide: Text.ElideRight
                                    text: crumb.modelData.name
                                    color: crumb.modelData.current ? Theme.colors.gray800 : Theme.colors.gray500
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontSizes.px13 * Theme.spUnit
                                    font.weight: crumb.modelData.current ? Font.Medium : Font.Normal
                                }
                            }
                        }
                    }
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
        }

        Item {
            id: listArea
            width: parent.width
            height: root.height - bar.height - crumbRow.height - 1 - bottomBar.height

            Column {
                objectName: "analyzePickerSkeleton"
                width: parent.width
                visible: picker.showsSkeleton
                Accessible.ignored: true
                Repeater {
                    model: 3
                    delegate: Item {
                        width: listArea.width
                        height: 56 * Theme.hUnit
                        BaseShimmerLoading {
                            x: 16 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            width: 32 * Theme.wUnit
                            height: 32 * Theme.wUnit
                            radius: 6 * Theme.wUnit
                        }
                        Column {
                            x: 60 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 6 * Theme.hUnit
                            BaseShimmerLoading {
                                width: 180 * Theme.wUnit
                                height: 12 * Theme.hUnit
                                radius: 4 * Theme.wUnit
                            }
                            BaseShimmerLoading {
                                width: 110 * Theme.wUnit
                                height: 10 * Theme.hUnit
                                radius: 4 * Theme.wUnit
                            }
                        }
                    }
                }
            }

            AnalyzeEmptyState {
                objectName: "analyzePickerError"
                anchors.centerIn: parent
                width: parent.width - 48 * Theme.wUnit
                visible: picker.showsError
                iconPath: AppAssets.alertTriangleIcon.path
                iconColor: Theme.colors.red500
                iconSize: 24 * Theme.wUnit
                title: qsTrId("analyze_scope_folders_error_title")
                body: qsTrId("analyze_scope_folders_error_body")
                actionText: qsTrId("btn_retry")
                onAction: picker.reload()
            }

            AnalyzeEmptyState {
                objectName: "analyzePickerEmpty"
                anchors.centerIn: parent
                width: parent.width - 48 * Theme.wUnit
                visible: picker.showsEmpty
                iconPath: AppAssets.folderOutlineIcon.path
                title: picker.emptyTitle
                body: picker.emptyBody
            }

            Flickable {
                id: folderList
                objectName: "analyzePickerList"
                anchors.fill: parent
                visible: picker.showsList
                clip: true
                contentHeight: folderColumn.implicitHeight
                boundsBehavior: Flickable.DragOverBounds
                Column {
                    id: folderColumn
                    width: folderList.width
                    Repeater {
                        model: picker.folders
                        delegate: Clickable {
                            id: folderRow
                            required property var modelData
                            required property int index
                            objectName: "analyzePickerFolder"
                            property string folderId: folderRow.modelData.id
                            width: folderList.width
                            height: Theme.touchHeight(56 * Theme.hUnit)
                            text: folderRow.modelData.label
                            onClicked: picker.openFolder(folderRow.modelData.id, folderRow.modelData.name)
                            Rectangle {
                                visible: folderRow.index > 0
                                width: parent.width
                                height: 1
                                color: Theme.colors.gray200
                            }
                            AssetBuilder {
                                id: folderIcon
                                x: 16 * Theme.wUnit
                                anchors.verticalCenter: parent.verticalCenter
                                width: 24 * Theme.wUnit
                                height: 24 * Theme.wUnit
                                path: folderRow.modelData.iconPath
                            }
                            Text {
                                anchors.left: folderIcon.right
                                anchors.leftMargin: 12 * Theme.wUnit
                                anchors.right: openMark.left
                                anchors.rightMargin: 8 * Theme.wUnit
                                anchors.verticalCenter: parent.verticalCenter
                                elide: Text.ElideRight
                                text: folderRow.modelData.name
                                color: Theme.colors.gray800
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                            }
                            AssetBuilder {
                                id: openMark
                                anchors.right: parent.right
                                anchors.rightMargin: 16 * Theme.wUnit
                                anchors.verticalCenter: parent.verticalCenter
                                width: 16 * Theme.wUnit
                                height: 16 * Theme.wUnit
                                path: AppAssets.chevronRightIcon.path
                                color: Theme.colors.gray400
                            }
                        }
                    }
                    Item {
                        width: folderList.width
                        height: 44 * Theme.hUnit
                        visible: picker.cappedText !== ""
                        HandheldText {
                            objectName: "analyzePickerCapped"
                            anchors.centerIn: parent
                            text: picker.cappedText
                            color: Theme.colors.gray500
                            textStyle: Theme.text12Regular
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                }
            }

            PullToRefresh {
                anchors.fill: parent
                visible: picker.showsList
                target: folderList
                refreshing: picker.isLoading
                onRefresh: picker.reload()
            }
        }

        Rectangle {
            id: bottomBar
            width: parent.width
            height: barColumn.implicitHeight + 24 * Theme.hUnit
            color: Theme.colors.white
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
            Column {
                id: barColumn
                x: 16 * Theme.wUnit
                y: 12 * Theme.hUnit
                width: parent.width - 32 * Theme.wUnit
                spacing: 8 * Theme.hUnit
                HandheldText {
                    objectName: "analyzePickerHint"
                    width: parent.width
                    elide: Text.ElideRight
                    text: picker.hint
                    color: Theme.colors.gray500
                    textStyle: Theme.text12Regular
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                AppButton {
                    objectName: "analyzePickerSelect"
                    width: parent.width
                    height: Theme.touchHeight(48 * Theme.hUnit)
                    kind: picker.canSelect ? AppButtons.Primary : AppButtons.Disabled
                    text: qsTrId("analyze_scope_pick_cta")
                    Accessible.name: picker.selectLabel
                    onClicked: picker.confirm()
                }
            }
        }
    }
}
