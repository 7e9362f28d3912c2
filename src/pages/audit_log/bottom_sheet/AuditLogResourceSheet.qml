pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The actions recorded for one resource type, as they were when the sheet
// opened: the header with the type's label, share and summary, then a row
// per action with its own share; the rows scroll beyond half the window.
BottomSheet {
    id: root

    // {label, share, summary, actions: [{name, icon, details, share}]}.
    property var detail: ({})
    readonly property var actions: root.detail.actions ?? []

    function show(detail: var) {
        root.detail = detail;
        root.open();
    }

    objectName: "auditLogResourceSheet"
    accessibleName: root.detail.label ?? ""
    onOpened: close.forceActiveFocus(Qt.PopupFocusReason)

    Column {
        width: root.availableWidth

        Item {
            width: parent.width
            height: header.height + 16 * Theme.hUnit

            Column {
                id: header
                x: 20 * Theme.wUnit
                width: parent.width - 76 * Theme.wUnit
                spacing: 4 * Theme.hUnit

                Row {
                    spacing: 8 * Theme.wUnit
                    AppText {
                        objectName: "auditLogResourceSheetTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.detail.label ?? ""
                        textStyle: Theme.text16SemiBold
                        font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                        color: Theme.colors.gray900
                        Accessible.role: Accessible.Heading
                        Accessible.name: root.detail.label ?? ""
                    }
                    AuditLogSharePill {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.detail.share ?? ""
                    }
                }
                AppText {
                    objectName: "auditLogResourceSheetSummary"
                    text: root.detail.summary ?? ""
                    textStyle: Theme.text12Regular
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.gray500
                }
            }

            Clickable {
                id: close
                objectName: "auditLogResourceSheetClose"
                anchors.right: parent.right
                anchors.rightMargin: 16 * Theme.wUnit
                y: 0
                width: 32 * Theme.wUnit
                height: 32 * Theme.wUnit
                text: qsTrId("button_close")
                onClicked: root.close()
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 20 * Theme.wUnit
                    height: 20 * Theme.wUnit
                    path: AppAssets.closeIcon.path
                    color: Theme.colors.gray500
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }

        ListView {
            id: list
            objectName: "auditLogResourceActions"
            width: parent.width
            visible: root.actions.length > 0
            height: Math.min(list.contentHeight, (root.parent ? root.parent.height : 844 * Theme.hUnit) / 2)
            clip: true
            interactive: list.contentHeight > list.height
            boundsBehavior: Flickable.DragAndOvershootBounds
            model: root.actions

            delegate: Item {
                id: action

                required property var modelData
                required property int index

                objectName: "auditLogResourceAction"
                width: list.width
                height: 60 * Theme.hUnit
                Accessible.role: Accessible.ListItem
                Accessible.name: action.modelData.name + ", " + action.modelData.share

                Rectangle {
                    id: iconTile
                    anchors.left: parent.left
                    anchors.leftMargin: 20 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36 * Theme.wUnit
                    height: 36 * Theme.wUnit
                    radius: 8 * Theme.wUnit
                    color: Theme.colors.gray100
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 18 * Theme.wUnit
                        height: 18 * Theme.wUnit
                        path: action.modelData.icon
                        color: Theme.colors.gray700
                    }
                }
                Column {
                    anchors.left: iconTile.right
                    anchors.leftMargin: 12 * Theme.wUnit
                    anchors.right: pill.left
                    anchors.rightMargin: 8 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2 * Theme.hUnit
                    AppText {
                        width: parent.width
                        text: action.modelData.name
                        textStyle: Theme.text14Medium
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: Theme.colors.gray900
                        elide: Text.ElideRight
                    }
                    AppText {
                        width: parent.width
                        text: action.modelData.details
                        textStyle: Theme.text12Regular
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        color: Theme.colors.gray500
                        elide: Text.ElideRight
                    }
                }
                AuditLogSharePill {
                    id: pill
                    anchors.right: parent.right
                    anchors.rightMargin: 20 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    grey: true
                    text: action.modelData.share
                }
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    visible: action.index < root.actions.length - 1
                    color: Theme.colors.gray200
                }
            }
        }

        AppText {
            objectName: "auditLogResourceNoActions"
            width: parent.width
            height: 64 * Theme.hUnit
            visible: root.actions.length === 0
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTrId("audit_log_overview_empty_actions")
            textStyle: Theme.text14Regular
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.gray500
        }

        Item {
            width: parent.width
            height: 16 * Theme.hUnit
        }
    }
}
