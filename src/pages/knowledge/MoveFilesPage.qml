pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The move page: at the top level the drive's folders under "All
// locations", inside a folder its files and folders; a tap on a folder walks
// into it and "Move" moves the items into the level shown. The back arrow
// (and the back key) goes one level up and leaves without moving at the
// top; "Cancel" leaves at once and ends the selection; "Add new folder"
// makes a folder at the top level.
PushedPage {
    id: root

    property alias folderIds: moveState.folderIds
    property alias documentIds: moveState.documentIds
    property alias sourceFolderId: moveState.sourceFolderId
    property alias knowledgeId: moveState.knowledgeId

    objectName: "moveFilesPage"
    focus: true
    BackStep {
        onTaken: moveState.goBack()
    }

    MoveFilesState {
        id: moveState
        onFinished: result => root.finish(result)
        onLeft: root.finish(null)
        onFolderDialogRequested: folderDialog.show()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
    }

    Item {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        y: 12 * Theme.hUnit
        height: 61 * Theme.hUnit

        Clickable {
            id: back
            objectName: "moveFilesBack"
            x: 7 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: 36 * Theme.wUnit
            height: 36 * Theme.hUnit
            text: qsTrId("label_back")
            onClicked: moveState.goBack()
            AssetBuilder {
                anchors.centerIn: parent
                width: 18 * Theme.hUnit
                height: 18 * Theme.hUnit
                path: AppAssets.backIcon.path
                color: Theme.colors.gray800
            }
        }
        AppText {
            objectName: "moveFilesTitle"
            anchors.left: back.right
            anchors.leftMargin: 8 * Theme.wUnit
            anchors.right: cancel.left
            anchors.rightMargin: 8 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: moveState.title
            textStyle: Theme.text16SemiBold
            font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
            color: Theme.colors.gray800
        }
        Clickable {
            id: cancel
            objectName: "moveFilesCancel"
            anchors.right: parent.right
            anchors.rightMargin: 12 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: cancelText.implicitWidth + 16 * Theme.wUnit
            height: 36 * Theme.hUnit
            text: qsTrId("btn_cancel")
            enabled: moveState.canCancel
            onClicked: moveState.cancel()
            AppText {
                id: cancelText
                anchors.centerIn: parent
                text: qsTrId("btn_cancel")
                textStyle: Theme.text14Medium
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                color: cancel.enabled ? Theme.colors.gray800 : Theme.colors.gray400
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            visible: !moveState.atTop
            color: Theme.colors.gray200
        }
    }

    // A row's tree corner, icon, name and badge; the folder rows of both
    // levels and the file rows of a folder. Each list is one stop of Tab
    // (ListRow), with Up and Down from row to row.
    component MoveRow: ListRow {
        id: row
        property string iconPath
        property string name
        property bool current
        property bool corner
        property string info
        property bool sharedWithOthers
        property bool showsInfo
        property var tags: []
        property string chipText
        property color chipTextColor
        property color chipBackground
        height: (row.showsInfo ? 64 : 56) * Theme.hUnit
        opacity: row.enabled ? 1 : 0.5
        AssetBuilder {
            id: cornerIcon
            x: 20 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            visible: row.corner
            width: row.corner ? 16 * Theme.wUnit : 0
            height: 16 * Theme.wUnit
            path: AppAssets.cornerRowIcon.path
        }
        AssetBuilder {
            id: rowIcon
            anchors.left: cornerIcon.right
            anchors.leftMargin: row.corner ? 8 * Theme.wUnit : 0
            anchors.verticalCenter: parent.verticalCenter
            width: 24 * Theme.wUnit
            height: 24 * Theme.wUnit
            path: row.iconPath
        }
        Column {
            anchors.left: rowIcon.right
            anchors.leftMargin: 12 * Theme.wUnit
            anchors.right: badge.visible ? badge.left : parent.right
            anchors.rightMargin: 12 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2 * Theme.hUnit
            Item {
                width: parent.width
                height: nameText.height
                AppText {
                    id: nameText
                    objectName: "moveFilesRowName"
                    width: Math.min(implicitWidth, parent.width - tagDots.width - 6 * Theme.wUnit)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: row.name
                    textStyle: Theme.text14Medium
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    color: row.enabled ? Theme.colors.gray800 : Theme.colors.gray500
                }
                Item {
                    id: tagDots
                    anchors.left: nameText.right
                    anchors.leftMargin: 6 * Theme.wUnit
                    anchors.verticalCenter: nameText.verticalCenter
                    width: row.tags.length > 0 ? 10 * Theme.wUnit + (row.tags.length - 1) * 7 * Theme.wUnit : 0
                    height: 10 * Theme.wUnit
                    Repeater {
                        model: row.tags
                        delegate: Rectangle {
                            required property var modelData
                            required property int index
                            x: index * 7 * Theme.wUnit
                            width: 10 * Theme.wUnit
                            height: 10 * Theme.wUnit
                            radius: width / 2
                            color: modelData.color
                            border.color: Theme.colors.white
                            border.width: 1
                        }
                    }
                }
            }
            Item {
                visible: row.showsInfo
                width: parent.width
                height: infoText.height
                AssetBuilder {
                    id: personIcon
                    visible: row.sharedWithOthers
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.sharedWithOthers ? 12 * Theme.wUnit : 0
                    height: 12 * Theme.wUnit
                    path: AppAssets.userGroupIcon.path
                    color: Theme.colors.gray500
                }
                AppText {
                    id: infoText
                    objectName: "moveFilesRowInfo"
                    anchors.left: personIcon.right
                    anchors.leftMargin: row.sharedWithOthers ? 4 * Theme.wUnit : 0
                    anchors.right: parent.right
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: row.info
                    textStyle: Theme.text12Regular
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.gray500
                }
            }
        }
        Rectangle {
            id: badge
            objectName: row.current ? "moveFilesCurrent" : "moveFilesStatus"
            anchors.right: parent.right
            anchors.rightMargin: 20 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            visible: row.current || row.chipText.length > 0
            width: badgeText.implicitWidth + 16 * Theme.wUnit
            height: 22 * Theme.hUnit
            radius: 11 * Theme.wUnit
            color: row.current ? Theme.colors.gray100 : row.chipBackground
            AppText {
                id: badgeText
                anchors.centerIn: parent
                text: row.current ? qsTrId("label_current") : row.chipText
                textStyle: Theme.text12Medium
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                color: row.current ? Theme.colors.gray600 : row.chipTextColor
            }
        }
    }

    component Divider: Rectangle {
        height: 1
        color: Theme.colors.gray200
    }

    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: bottomBar.top

        // The top level.
        AppText {
            objectName: "moveFilesError"
            anchors.centerIn: parent
            visible: moveState.atTop && moveState.loadFailed
            text: qsTrId("toast_error_loading_folders")
            textStyle: Theme.text14Medium
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.gray600
        }
        Column {
            id: topHeading
            width: parent.width
            visible: moveState.atTop && !moveState.loadFailed
            AppText {
                x: 20 * Theme.wUnit
                height: 36 * Theme.hUnit
                verticalAlignment: Text.AlignVCenter
                text: qsTrId("label_all_locations")
                textStyle: Theme.text12Medium
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                color: Theme.colors.gray500
            }
            Divider {
                width: parent.width
            }
            Item {
                width: parent.width
                height: 56 * Theme.hUnit
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTrId("label_general")
                AssetBuilder {
                    id: rootIcon
                    x: 20 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24 * Theme.wUnit
                    height: 24 * Theme.wUnit
                    path: AppAssets.folderRootIcon.path
                }
                AppText {
                    anchors.left: rootIcon.right
                    anchors.leftMargin: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("label_general")
                    textStyle: Theme.text14Medium
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    color: Theme.colors.gray800
                }
            }
            Divider {
                width: parent.width
            }
        }
        ListView {
            id: folders
            objectName: "moveFilesList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: topHeading.bottom
            anchors.bottom: parent.bottom
            visible: moveState.atTop && !moveState.loadFailed
            clip: true
            model: moveState.atTop ? moveState.folders : []
            reuseItems: true
            readonly property ListTabStop stops: ListTabStop {
                view: folders
            }
            onAtYEndChanged: {
                if (folders.atYEnd && folders.count > 0)
                    moveState.loadMore();
            }
            delegate: MoveRow {
                id: folder
                required property var modelData
                objectName: "moveFilesFolder"
                width: folders.width
                stops: folders.stops
                text: folder.modelData.name
                name: folder.modelData.name
                corner: true
                iconPath: folder.modelData.shared ? AppAssets.shareFolderIcon.path : AppAssets.folderFilterIcon.path
                current: folder.modelData.isCurrent
                enabled: folder.modelData.enabled
                onClicked: moveState.openFolder(folder.modelData.id, folder.modelData.name)
            }
        }

        // Inside a folder.
        ListView {
            id: entries
            objectName: "moveFilesEntries"
            anchors.fill: parent
            visible: !moveState.atTop
            clip: true
            model: moveState.atTop ? [] : moveState.entries
            reuseItems: true
            readonly property ListTabStop stops: ListTabStop {
                view: entries
            }
            onAtYEndChanged: {
                if (entries.atYEnd && entries.count > 0)
                    moveState.loadMore();
            }
            delegate: MoveRow {
                id: entry
                required property var modelData
                objectName: entry.modelData.isFolder ? "moveFilesFolder" : "moveFilesFile"
                width: entries.width
                stops: entries.stops
                text: entry.modelData.fullName
                name: entry.modelData.name
                iconPath: entry.modelData.icon
                current: entry.modelData.isCurrent
                // File rows are shown as they are and take no tap.
                enabled: entry.modelData.enabled || !entry.modelData.isFolder
                accessibleRole: entry.modelData.isFolder ? Accessible.Button : Accessible.StaticText
                showsInfo: entry.modelData.showsInfo
                info: entry.modelData.info
                sharedWithOthers: entry.modelData.sharedWithOthers
                tags: entry.modelData.tags
                chipText: entry.modelData.chipText ?? ""
                chipTextColor: entry.modelData.chipTextColor ?? Theme.colors.gray600
                chipBackground: entry.modelData.chipBackground ?? Theme.colors.gray100
                onClicked: {
                    if (entry.modelData.isFolder && entry.modelData.enabled)
                        moveState.openFolder(entry.modelData.folderId, entry.modelData.fullName);
                }
            }
        }
    }

    Item {
        id: bottomBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 84 * Theme.hUnit

        Divider {
            width: parent.width
        }
        Clickable {
            id: addFolder
            objectName: "moveFilesAddFolder"
            x: 20 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            visible: moveState.atTop
            width: addFolderText.implicitWidth
            height: 44 * Theme.hUnit
            text: qsTrId("btn_add_new_folder")
            onClicked: moveState.addFolder()
            AppText {
                id: addFolderText
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("btn_add_new_folder")
                textStyle: Theme.text14Medium
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                font.underline: true
                color: Theme.colors.gray600
            }
        }
        AppButton {
            id: moveButton
            objectName: "moveFilesConfirm"
            anchors.right: parent.right
            anchors.rightMargin: 20 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: 120 * Theme.wUnit
            text: qsTrId("btn_move")
            kind: moveState.canMove ? AppButtons.Primary : AppButtons.Disabled
            enabled: moveState.canMove
            onClicked: moveState.confirm()
        }
    }

    AddFolderDialog {
        id: folderDialog
        uploadState: moveState
    }
}
