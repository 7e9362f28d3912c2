pragma ComponentBehavior: Bound
// The panel's items are reached while it is made.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The chat tab's top bar inside a conversation, at its right: the canvases
// of the conversation, the more menu (Rename, Delete) and the close button.
Row {
    id: root

    // The open conversation's state (the canvas list loads through it).
    required property ChatContentState contentState
    property string conversationId

    signal closeRequested()
    signal renameRequested()
    signal deleteRequested()
    signal canvasChosen(string canvasId, string title, bool isDraft)

    objectName: "chatHeaderActions"
    spacing: 0

    ChatPageCanvasDropdown {
        conversationId: root.conversationId
        contentState: root.contentState
        onCanvasChosen: (canvasId, title, isDraft) => root.canvasChosen(canvasId, title, isDraft)
    }

    Clickable {
        id: moreButton
        objectName: "chatMoreButton"
        width: 40 * Theme.wUnit
        height: 40 * Theme.wUnit
        text: qsTrId("label_more_options")
        hasMenu: true
        focusRingRadius: 20 * Theme.wUnit
        onClicked: {
            if (root.conversationId !== "")
                moreMenu.open();
        }

        AssetBuilder {
            anchors.centerIn: parent
            width: 18 * Theme.wUnit
            height: 18 * Theme.wUnit
            path: AppAssets.moreHorizontalIcon.path
            color: Theme.colors.gray800
        }
    }

    Clickable {
        objectName: "chatCloseButton"
        width: 40 * Theme.wUnit
        height: 40 * Theme.wUnit
        text: qsTrId("button_close")
        focusRingRadius: 20 * Theme.wUnit
        onClicked: root.closeRequested()

        AssetBuilder {
            anchors.centerIn: parent
            width: 18 * Theme.wUnit
            height: 18 * Theme.wUnit
            path: AppAssets.closeIcon.path
            color: Theme.colors.gray800
        }
    }

    // Rename and Delete, under the more button.
    Popup {
        id: moreMenu
        objectName: "chatMoreMenu"
        parent: Overlay.overlay
        property string accessibleName: qsTrId("a11y_more_actions")
        // Under the button, measured as it opens, kept inside the screen.
        onAboutToShow: {
            const at = moreButton.mapToItem(null, 0, 0);
            moreMenu.x = Math.min(at.x, (parent ? parent.width : 0) - moreMenu.width - 16 * Theme.wUnit);
            moreMenu.y = at.y + 40 * Theme.hUnit;
        }
        width: 160 * Theme.wUnit
        padding: 4 * Theme.wUnit
        modal: true
        dim: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        property Item firstEntry: null
        onOpened: moreMenu.firstEntry?.forceActiveFocus(Qt.TabFocusReason)

        Overlay.modal: Item {}

        background: Rectangle {
            radius: 12 * Theme.wUnit
            color: Theme.colors.white
            border.color: Theme.colors.gray200
            border.width: 1
        }

        contentItem: Column {
            Repeater {
                id: entries
                model: [
                    { name: "chatRenameEntry", label: qsTrId("menu_rename"), icon: AppAssets.renameIcon.path, destructive: false },
                    { name: "chatDeleteEntry", label: qsTrId("menu_delete"), icon: AppAssets.trashIcon.path, destructive: true }
                ]
                delegate: Clickable {
                    id: entry
                    required property var modelData
                    required property int index
                    objectName: entry.modelData.name
                    width: 152 * Theme.wUnit
                    height: 40 * Theme.hUnit
                    text: entry.modelData.label
                    accessibleRole: Accessible.MenuItem
                    focusRingRadius: 8 * Theme.wUnit
                    KeyNavigation.down: entries.itemAt(entry.index + 1)
                    KeyNavigation.up: entry.index > 0 ? entries.itemAt(entry.index - 1) : null
                    Component.onCompleted: {
                        if (entry.index === 0)
                            moreMenu.firstEntry = entry;
                    }
                    onClicked: {
                        moreMenu.close();
                        if (entry.modelData.destructive)
                            root.deleteRequested();
                        else
                            root.renameRequested();
                    }

                    Row {
                        anchors.left: parent.left
                        anchors.leftMargin: 12 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10 * Theme.wUnit

                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18 * Theme.wUnit
                            height: 18 * Theme.wUnit
                            path: entry.modelData.icon
                            color: entry.modelData.destructive ? Theme.colors.red600 : Theme.colors.gray900
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.modelData.label
                            textStyle: Theme.text16Medium
                            color: entry.modelData.destructive ? Theme.colors.red600 : Theme.colors.gray900
                        }
                    }
                }
            }
        }
    }
}
