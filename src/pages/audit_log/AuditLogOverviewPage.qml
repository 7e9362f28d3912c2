pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The audit log's overview: how many actions the workspace's log holds and
// a card per resource type with its share; a card opens the sheet of that
// type's actions. It loads each time it is shown, under the app's loading
// overlay, and shows what the shared state holds meanwhile.
FocusScope {
    id: root

    required property AuditLogScreenState screen

    objectName: "auditLogOverviewPage"
    Component.onCompleted: root.screen.loadOverview()

    Flickable {
        id: scroller
        objectName: "auditLogOverviewScroller"
        anchors.fill: parent
        visible: !root.screen.showsOverviewError && !root.screen.showsOverviewEmpty
        onVisibleChanged: FocusTools.landOnArrival(root)
        contentHeight: content.height + 32 * Theme.hUnit
        boundsBehavior: Flickable.DragAndOvershootBounds

        Column {
            id: content
            x: 16 * Theme.wUnit
            y: 16 * Theme.hUnit
            width: scroller.width - 32 * Theme.wUnit
            spacing: 12 * Theme.hUnit

            AppText {
                objectName: "auditLogOverviewTotal"
                width: parent.width
                text: root.screen.overviewTotalText
                textStyle: Theme.text16SemiBold
                font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                color: Theme.colors.gray900
                Accessible.role: Accessible.Heading
                Accessible.name: root.screen.overviewTotalText
            }

            Repeater {
                model: root.screen.resourceCards
                // The cards of a slow answer come after the page slid in.
                onItemAdded: FocusTools.landOnArrival(root)

                delegate: Clickable {
                    id: card

                    required property int index
                    required property string label
                    required property string icon
                    required property int iconSize
                    required property string share
                    required property string summary

                    objectName: "auditLogResourceCard"
                    width: content.width
                    height: 72 * Theme.hUnit
                    text: card.label + ", " + card.share
                    accessibleDescription: card.summary
                    focusRingRadius: 12 * Theme.wUnit
                    onClicked: detailSheet.show(root.screen.resourceDetail(card.index))

                    Rectangle {
                        anchors.fill: parent
                        radius: 12 * Theme.wUnit
                        color: Theme.colors.white
                        border.color: Theme.colors.gray200
                        border.width: 1
                    }

                    Item {
                        id: tile
                        anchors.left: parent.left
                        anchors.leftMargin: 12 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40 * Theme.wUnit
                        height: 40 * Theme.wUnit

                        AssetBuilder {
                            anchors.centerIn: parent
                            width: card.iconSize * Theme.wUnit
                            height: card.iconSize * Theme.wUnit
                            path: card.icon
                        }
                    }

                    Column {
                        anchors.left: tile.right
                        anchors.leftMargin: 12 * Theme.wUnit
                        anchors.right: chevron.left
                        anchors.rightMargin: 8 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4 * Theme.hUnit

                        Row {
                            spacing: 8 * Theme.wUnit

                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: card.label
                                textStyle: Theme.text14SemiBold
                                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                                color: Theme.colors.gray900
                            }
                            AuditLogSharePill {
                                anchors.verticalCenter: parent.verticalCenter
                                text: card.share
                            }
                        }
                        AppText {
                            text: card.summary
                            textStyle: Theme.text12Regular
                            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                            color: Theme.colors.gray500
                        }
                    }

                    AssetBuilder {
                        id: chevron
                        anchors.right: parent.right
                        anchors.rightMargin: 12 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20 * Theme.wUnit
                        height: 20 * Theme.wUnit
                        path: AppAssets.chevronRightIcon.path
                        color: Theme.colors.gray400
                    }
                }
            }
        }
    }

    AuditLogStateMessage {
        objectName: "auditLogOverviewEmpty"
        anchors.centerIn: parent
        width: parent.width - 48 * Theme.wUnit
        visible: root.screen.showsOverviewEmpty
        icon: "assets/app/svg/md_receipt_long_outlined.svg"
        title: qsTrId("audit_log_overview_empty_state_title")
        message: qsTrId("audit_log_overview_empty_state_message")
    }

    AuditLogStateMessage {
        objectName: "auditLogOverviewError"
        anchors.centerIn: parent
        width: parent.width - 48 * Theme.wUnit
        visible: root.screen.showsOverviewError
        error: true
        icon: "assets/app/svg/md_error_outline.svg"
        title: qsTrId("audit_log_overview_error_load_failed")
        message: root.screen.overviewError
        retryName: "auditLogOverviewRetry"
        onRetry: root.screen.loadOverview()
    }

    AuditLogResourceSheet {
        id: detailSheet
    }
}
