pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The move page: the folders of the level shown, walked into by a tap, and
// "Move" into the level shown. It finishes with the move's result; the back
// arrow goes one level up, or leaves without moving at the top.
PushedPage {
    id: root

    property alias folderIds: moveState.folderIds
    property alias documentIds: moveState.documentIds
    property alias sourceFolderId: moveState.sourceFolderId
    property alias knowledgeId: moveState.knowledgeId

    objectName: "moveFilesPage"
    focus: true

    MoveFilesState {
        id: moveState
        onFinished: result => root.finish(result)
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
            onClicked: {
                if (!moveState.up())
                    root.finish(null);
            }
            AssetBuilder {
                anchors.centerIn: parent
                width: 18 * Theme.hUnit
                height: 18 * Theme.hUnit
                path: AppAssets.backIcon.path
                color: Theme.colors.gray800
            }
        }
        Text {
            objectName: "moveFilesTitle"
            anchors.left: back.right
            anchors.right: parent.right
            anchors.rightMargin: 43 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: moveState.title
            color: Theme.colors.gray800
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
            font.weight: Font.DemiBold
        }
    }

    ListView {
        id: folders
        objectName: "moveFilesList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: moveButton.top
        anchors.bottomMargin: 12 * Theme.hUnit
        clip: true
        model: moveState.folders
        onAtYEndChanged: {
            if (folders.atYEnd && folders.count > 0)
                moveState.loadMore();
        }
        delegate: Clickable {
            id: folder
            required property var modelData
            objectName: "moveFilesFolder"
            width: folders.width
            height: 56 * Theme.hUnit
            text: folder.modelData.name
            enabled: folder.modelData.enabled
            opacity: enabled ? 1 : 0.5
            onClicked: moveState.openFolder(folder.modelData.id, folder.modelData.name)
            AssetBuilder {
                id: folderIcon
                x: 20 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 28 * Theme.wUnit
                height: 28 * Theme.wUnit
                path: AppAssets.folderIcon.path
            }
            Text {
                anchors.left: folderIcon.right
                anchors.leftMargin: 12 * Theme.wUnit
                anchors.right: currentBadge.visible ? currentBadge.left : parent.right
                anchors.rightMargin: 20 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: folder.modelData.name
                color: folder.enabled ? Theme.colors.gray800 : Theme.colors.gray500
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                font.weight: Font.Medium
            }
            Rectangle {
                id: currentBadge
                objectName: "moveFilesCurrent"
                anchors.right: parent.right
                anchors.rightMargin: 20 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                visible: folder.modelData.isCurrent
                width: currentText.implicitWidth + 16 * Theme.wUnit
                height: 22 * Theme.hUnit
                radius: 11 * Theme.wUnit
                color: Theme.colors.gray100
                AppText {
                    id: currentText
                    anchors.centerIn: parent
                    text: qsTrId("label_current")
                    textStyle: Theme.text12Medium
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.gray600
                }
            }
        }
    }

    AppButton {
        id: moveButton
        objectName: "moveFilesConfirm"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20 * Theme.wUnit
        text: qsTrId("btn_move")
        kind: moveState.canMove ? AppButtons.Primary : AppButtons.Disabled
        enabled: moveState.canMove
        onClicked: moveState.confirm()
    }
}
