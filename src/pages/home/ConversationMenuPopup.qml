pragma ComponentBehavior: Bound
// The menu's ids are reached while it is made.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The menu of a conversation row in the drawer, opened in place: a backdrop
// that blurs and darkens what is behind (`backdropSource`) and closes it, a copy of the pressed row over it, and the card
// with Rename and Delete (red) under the row, or above it near the bottom.
// An entry closes the menu, then asks for its dialog. Escape closes it.
Popup {
    id: root
    property string accessibleName: qsTrId("a11y_more_actions")

    required property HomeScreenState homeState
    // What the backdrop blurs: the drawer the menu opens over.
    property Item backdropSource
    property string conversationId
    // As the row shows it, and as stored (empty when untitled).
    property string title
    property string storedTitle
    // The row, in window coordinates.
    property rect rowRect
    readonly property size menuSize: Qt.size(160 * Theme.wUnit, 94 * Theme.hUnit)
    readonly property point menuAt: root.homeState.menuPosition(root.rowRect, root.menuSize,
                                                                  Qt.size(root.parent ? root.parent.width : 0, root.parent ? root.parent.height : 0),
                                                                  24 * Theme.wUnit, 4 * Theme.hUnit, 16 * Theme.hUnit)

    signal renameChosen()
    signal deleteChosen()

    objectName: "conversationMenu"
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: renameEntry.forceActiveFocus(Qt.TabFocusReason)

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: Theme.durations.popoverFade
        }
    }

    background: BlurredBackdrop {
        objectName: "conversationMenuBackdrop"
        source: root.backdropSource
        sigma: 10
        fill: Theme.colors.white
        tint: Theme.colors.blurTint

        // A tap beside the card closes the menu; Escape does for the
        // keyboard and a screen reader, so the backdrop is no control.
        TapHandler {
            readonly property bool ignoredByReader: true
            onTapped: root.close()
        }
    }

    contentItem: Item {
        Accessible.role: Accessible.PopupMenu
        Accessible.name: root.title

        // The pressed row, drawn over the backdrop.
        Rectangle {
            x: root.rowRect.x
            y: root.rowRect.y
            width: root.rowRect.width
            height: root.rowRect.height
            radius: 8 * Theme.wUnit
            color: Theme.colors.gray100

            AppText {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 12 * Theme.wUnit
                anchors.rightMargin: 12 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray900
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Rectangle {
            objectName: "conversationMenuCard"
            x: root.menuAt.x
            y: root.menuAt.y
            width: root.menuSize.width
            height: entries.implicitHeight + 2 * entries.y
            radius: 12 * Theme.wUnit
            color: Theme.colors.white
            border.width: 1
            border.color: Theme.colors.gray200

            Column {
                id: entries
                x: 8 * Theme.wUnit
                y: 8 * Theme.hUnit
                width: parent.width - 2 * entries.x
                spacing: 4 * Theme.hUnit

                Clickable {
                    id: renameEntry
                    objectName: "conversationMenuRename"
                    width: parent.width
                    height: 40 * Theme.hUnit
                    text: qsTrId("btn_rename")
                    accessibleRole: Accessible.MenuItem
                    focusRingRadius: 8 * Theme.wUnit
                    KeyNavigation.down: deleteEntry
                    onClicked: {
                        root.close();
                        root.renameChosen();
                    }

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 8 * Theme.wUnit
                        spacing: 10 * Theme.wUnit

                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20 * Theme.wUnit
                            height: 20 * Theme.wUnit
                            path: AppAssets.renameIcon.path
                            color: Theme.colors.gray800
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("btn_rename")
                            textStyle: Theme.text16Medium
                            color: Theme.colors.gray800
                        }
                    }
                }

                Clickable {
                    id: deleteEntry
                    objectName: "conversationMenuDelete"
                    width: parent.width
                    height: 40 * Theme.hUnit
                    text: qsTrId("btn_delete")
                    accessibleRole: Accessible.MenuItem
                    focusRingRadius: 8 * Theme.wUnit
                    KeyNavigation.up: renameEntry
                    onClicked: {
                        root.close();
                        root.deleteChosen();
                    }

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 8 * Theme.wUnit
                        spacing: 10 * Theme.wUnit

                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20 * Theme.wUnit
                            height: 20 * Theme.wUnit
                            path: AppAssets.trashIcon.path
                            color: Theme.colors.red600
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("btn_delete")
                            textStyle: Theme.text16Medium
                            color: Theme.colors.red600
                        }
                    }
                }
            }
        }
    }
}
