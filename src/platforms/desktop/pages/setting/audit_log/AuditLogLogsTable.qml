pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One page of audit entries as a table, or its loading rows, its error
// with Retry, or the empty note.
Item {
    id: root
    objectName: "auditLogTable"

    required property DesktopAuditLogContentState pageState

    implicitHeight: root.pageState.showsSkeleton || root.pageState.showsRows ? box.height : 200

    component HeaderCell: AppText {
        textStyle: Theme.text12Medium
        color: Theme.colors.gray500
        elide: Text.ElideRight
    }
    component Bar: Rectangle {
        height: 14
        radius: 4
        color: Theme.colors.skeleton
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    }

    Rectangle {
        id: box
        visible: root.pageState.showsSkeleton || root.pageState.showsRows
        width: parent.width
        height: content.height
        radius: 10
        color: Theme.colors.white
        border.color: Theme.colors.gray200

        Column {
            id: content
            width: parent.width

            Row {
                id: header
                x: 16
                width: parent.width - 32
                height: 36
                readonly property real unit: width / 14
                HeaderCell { width: header.unit * 3; anchors.verticalCenter: parent.verticalCenter; text: qsTrId("audit_log_table_header_user") }
                HeaderCell { width: header.unit * 3; anchors.verticalCenter: parent.verticalCenter; text: qsTrId("audit_log_table_header_action") }
                HeaderCell { width: header.unit * 2; anchors.verticalCenter: parent.verticalCenter; text: qsTrId("audit_log_table_header_resource") }
                HeaderCell { width: header.unit * 4; anchors.verticalCenter: parent.verticalCenter; text: qsTrId("audit_log_table_header_details") }
                HeaderCell {
                    width: header.unit * 2
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    text: qsTrId("audit_log_table_header_timestamp")
                }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.colors.gray200 }

            Repeater {
                model: root.pageState.showsSkeleton ? 5 : 0
                delegate: Item {
                    width: content.width
                    height: 50
                    Row {
                        x: 16
                        width: parent.width - 32
                        height: parent.height
                        spacing: 12
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 28
                            height: 28
                            radius: 14
                            color: Theme.colors.skeleton
                        }
                        Bar { width: 80 }
                        Bar { width: 100 }
                        Bar { width: 60; height: 22 }
                        Bar { width: 140 }
                    }
                    Bar {
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        width: 70
                    }
                }
            }

            Repeater {
                model: root.pageState.showsRows ? root.pageState.logRows : null
                delegate: Item {
                    id: entry
                    required property int index
                    required property string userName
                    required property string initial
                    required property string avatar
                    required property string actionName
                    required property string resourceLabel
                    required property string resourceIcon
                    required property string details
                    required property string timestamp
                    required property bool last
                    objectName: "auditLogRow_" + entry.index
                    width: content.width
                    height: 52
                    Row {
                        id: cells
                        x: 16
                        width: parent.width - 32
                        height: parent.height
                        readonly property real unit: width / 14
                        Row {
                            width: cells.unit * 3
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            Rectangle {
                                width: 28
                                height: 28
                                radius: 14
                                color: Theme.colors.gray100
                                clip: true
                                AppText {
                                    anchors.centerIn: parent
                                    visible: entry.avatar === "" || picture.view !== NetworkImages.Picture
                                    text: entry.initial
                                    textStyle: Theme.text12SemiBold
                                    color: Theme.colors.gray500
                                }
                                BaseCachedNetworkImage {
                                    id: picture
                                    anchors.fill: parent
                                    circle: true
                                    visible: entry.avatar !== ""
                                    imageUrl: entry.avatar
                                }
                            }
                            AppText {
                                objectName: "auditLogUser"
                                width: parent.width - 36 - 8
                                anchors.verticalCenter: parent.verticalCenter
                                text: entry.userName
                                textStyle: Theme.text14Medium
                                color: Theme.colors.gray900
                                elide: Text.ElideRight
                            }
                        }
                        AppText {
                            objectName: "auditLogAction"
                            width: cells.unit * 3 - 8
                            rightPadding: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.actionName
                            textStyle: Theme.text14Regular
                            color: Theme.colors.gray800
                            elide: Text.ElideRight
                        }
                        Item {
                            width: cells.unit * 2
                            height: parent.height
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(chip.implicitWidth + 12, parent.width - 8)
                                height: chip.implicitHeight + 6
                                radius: 4
                                color: Theme.colors.gray100
                                Row {
                                    id: chip
                                    x: 6
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 4
                                    AssetBuilder {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 12
                                        height: 12
                                        path: entry.resourceIcon
                                    }
                                    AppText {
                                        objectName: "auditLogResource"
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: entry.resourceLabel
                                        textStyle: Theme.text12Regular
                                        color: Theme.colors.gray700
                                        elide: Text.ElideRight
                                    }
                                }
                            }
                        }
                        AppText {
                            width: cells.unit * 4 - 8
                            rightPadding: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.details
                            textStyle: Theme.text14Regular
                            color: Theme.colors.gray500
                            elide: Text.ElideRight
                        }
                        AppText {
                            objectName: "auditLogTimestamp"
                            width: cells.unit * 2 + 8
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignRight
                            text: entry.timestamp
                            textStyle: Theme.text12Regular
                            color: Theme.colors.gray500
                            elide: Text.ElideLeft
                        }
                    }
                    Rectangle {
                        visible: !entry.last
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.colors.gray100
                    }
                }
            }
        }
    }

    Column {
        objectName: "auditLogEmpty"
        visible: root.pageState.showsEmpty
        anchors.centerIn: parent
        spacing: 12
        AssetBuilder {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            path: "assets/app/svg/md_inbox_outlined.svg"
            color: Theme.colors.gray300
        }
        AppText {
            text: qsTrId("audit_log_activity_empty_state_title")
            textStyle: Theme.text14Medium
            color: Theme.colors.gray500
        }
    }

    Column {
        objectName: "auditLogError"
        visible: root.pageState.showsError
        anchors.centerIn: parent
        spacing: 8
        AssetBuilder {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            path: "assets/app/svg/md_error_outline.svg"
            color: Theme.colors.red500
        }
        AppText {
            topPadding: 4
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("audit_log_activity_error_load_failed")
            textStyle: Theme.text14Medium
            color: Theme.colors.gray700
        }
        AppText {
            objectName: "auditLogRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            padding: 6
            text: qsTrId("btn_retry")
            textStyle: Theme.text14SemiBold
            color: Theme.colors.blue600
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: root.pageState.retry() }
        }
    }
}
