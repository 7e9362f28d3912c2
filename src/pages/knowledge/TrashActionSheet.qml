pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The menu of one trash entry: its name, then Restore and Delete Forever,
// each with what it does. Only the entry's owner may use them; otherwise
// both are dimmed and do nothing. The sheet closes before the choice runs.
BottomSheet {
    id: root

    property string itemId
    property string name
    property bool allowed: false

    signal restoreChosen(string itemId)
    signal deleteChosen(string itemId)

    function showFor(itemId: string, name: string, allowed: bool) {
        root.itemId = itemId;
        root.name = name;
        root.allowed = allowed;
        root.open();
    }

    objectName: "trashActionSheet"
    accessibleName: root.name

    Column {
        width: root.availableWidth
        spacing: 4 * Theme.hUnit

        AppText {
            objectName: "trashActionSheetName"
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            elide: Text.ElideRight
            maximumLineCount: 1
            text: root.name
            textStyle: Theme.text16SemiBold
            font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
            color: Theme.colors.gray800
        }
        Item {
            width: 1
            height: 8 * Theme.hUnit
        }
        Repeater {
            model: [{key: "restore", title: qsTrId("btn_restore"), subtitle: qsTrId("trashRestoreSubtitle"),
                     icon: AppAssets.restoreIcon.path},
                    {key: "delete", title: qsTrId("btn_delete_forever"), subtitle: qsTrId("trashDeleteSubtitle"),
                     icon: AppAssets.trashIcon.path}]
            delegate: Clickable {
                id: entry
                required property var modelData
                required property int index
                readonly property bool restoring: entry.modelData.key === "restore"
                objectName: "trashAction_" + entry.modelData.key
                width: root.availableWidth
                height: 64 * Theme.hUnit
                text: entry.modelData.title
                accessibleDescription: entry.modelData.subtitle
                enabled: root.allowed
                opacity: enabled ? 1 : 0.4
                onClicked: {
                    const id = root.itemId;
                    const restoring = entry.restoring;
                    root.close();
                    if (restoring)
                        root.restoreChosen(id);
                    else
                        root.deleteChosen(id);
                }
                Rectangle {
                    id: tile
                    x: 20 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40 * Theme.wUnit
                    height: 40 * Theme.wUnit
                    radius: 8 * Theme.wUnit
                    color: !root.allowed ? Theme.colors.gray100 : (entry.restoring ? Theme.colors.blue50 : Theme.colors.red50)
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 20 * Theme.wUnit
                        height: 20 * Theme.wUnit
                        path: entry.modelData.icon
                        color: !root.allowed ? Theme.colors.gray400 : (entry.restoring ? Theme.colors.blue600 : Theme.colors.red600)
                    }
                }
                Column {
                    anchors.left: tile.right
                    anchors.leftMargin: 12 * Theme.wUnit
                    anchors.right: parent.right
                    anchors.rightMargin: 20 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    AppText {
                        text: entry.modelData.title
                        textStyle: Theme.text14SemiBold
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: Theme.colors.gray800
                    }
                    AppText {
                        text: entry.modelData.subtitle
                        textStyle: Theme.text12Regular
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        color: Theme.colors.gray500
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    x: 20 * Theme.wUnit
                    width: parent.width - 40 * Theme.wUnit
                    height: 1
                    visible: entry.index === 0
                    color: Theme.colors.gray200
                }
            }
        }
        Item {
            width: 1
            height: 64 * Theme.hUnit
        }
    }
}
