pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// How many actions each resource type recorded: a grid of cards, or the
// actions of one type after its card is tapped. Nothing without data.
Item {
    id: root
    objectName: "auditLogOverview"

    required property DesktopAuditLogContentState pageState

    implicitHeight: root.pageState.showsOverviewSkeleton ? skeleton.height
        : (root.pageState.showsOverview ? (root.pageState.showsDetail ? detail.height : grid.height) : 0)
    visible: root.pageState.showsOverviewSkeleton || root.pageState.showsOverview
    clip: true

    Column {
        id: skeleton
        objectName: "auditLogOverviewSkeleton"
        visible: root.pageState.showsOverviewSkeleton
        width: parent.width
        spacing: 12
        Rectangle {
            anchors.right: parent.right
            width: 140
            height: 16
            radius: 4
            color: Theme.colors.skeleton
        }
        Grid {
            columns: 3
            spacing: 10
            Repeater {
                model: 6
                delegate: Rectangle {
                    width: (skeleton.width - 20) / 3
                    height: 72
                    radius: 10
                    color: Theme.colors.skeleton
                }
            }
        }
    }

    Column {
        id: grid
        objectName: "overview_grid"
        visible: root.pageState.showsOverview && !root.pageState.showsDetail
        width: parent.width
        spacing: 12
        opacity: visible ? 1 : 0
        x: visible ? 0 : -0.05 * width
        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        Behavior on x { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

        AppText {
            objectName: "auditLogTotal"
            anchors.right: parent.right
            text: root.pageState.totalText
            textStyle: Theme.text14SemiBold
            color: Theme.colors.gray800
        }
        Grid {
            columns: 3
            columnSpacing: 10
            rowSpacing: 10
            Repeater {
                model: root.pageState.resourceCards
                delegate: Rectangle {
                    id: card
                    required property string resourceType
                    required property string label
                    required property string icon
                    required property int iconSize
                    required property string share
                    required property string summary
                    objectName: "resourceCard_" + card.resourceType
                    width: (grid.width - 20) / 3
                    height: 72
                    radius: 10
                    color: Theme.colors.white
                    border.color: Theme.colors.gray200
                    Row {
                        x: 14
                        width: parent.width - 28
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        Item {
                            width: 24
                            height: 24
                            anchors.verticalCenter: parent.verticalCenter
                            AssetBuilder {
                                anchors.centerIn: parent
                                width: Math.min(24, card.iconSize)
                                height: width
                                path: card.icon
                            }
                        }
                        Column {
                            width: parent.width - 24 - 10 - 6 - 16 - 10
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            Row {
                                width: parent.width
                                spacing: 5
                                AppText {
                                    width: Math.min(implicitWidth, parent.width - percent.width - 5)
                                    text: card.label
                                    textStyle: Theme.text14SemiBold
                                    color: Theme.colors.gray900
                                    elide: Text.ElideRight
                                }
                                AppText {
                                    id: percent
                                    text: card.share
                                    textStyle: Theme.text12Medium
                                    color: Theme.colors.gray500
                                }
                            }
                            AppText {
                                width: parent.width
                                text: card.summary
                                textStyle: Theme.text12Regular
                                color: Theme.colors.gray500
                                elide: Text.ElideRight
                            }
                        }
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            path: AppAssets.chevronRightIcon.path
                            color: Theme.colors.gray400
                        }
                    }
                    Clickable {
                        anchors.fill: parent
                        text: card.label
                        accessibleDescription: card.summary
                        focusRingRadius: card.radius
                        onClicked: root.pageState.selectResource(card.resourceType)
                    }
                }
            }
        }
    }

    Column {
        id: detail
        objectName: "detail_" + root.pageState.detailType
        visible: root.pageState.showsDetail
        width: parent.width
        spacing: 12
        opacity: visible ? 1 : 0
        x: visible ? 0 : 0.05 * width
        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        Behavior on x { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

        Item {
            width: parent.width
            height: 28
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16
                Rectangle {
                    objectName: "auditLogDetailBack"
                    width: backRow.implicitWidth + 12
                    height: 28
                    radius: 6
                    color: backHover.hovered ? Theme.colors.gray100 : Theme.colors.transparent
                    Row {
                        id: backRow
                        x: 6
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            path: AppAssets.chevronLeftIcon.path
                        }
                        AppText {
                            objectName: "auditLogDetailLabel"
                            text: root.pageState.detailLabel
                            textStyle: Theme.text14SemiBold
                            color: Theme.colors.gray900
                        }
                    }
                    HoverHandler {
                        id: backHover
                        cursorShape: Qt.PointingHandCursor
                    }
                    Clickable {
                        anchors.fill: parent
                        accessibleName: qsTrId("label_back")
                        accessibleDescription: root.pageState.detailLabel
                        focusRingRadius: parent.radius
                        onClicked: root.pageState.backToOverview()
                    }
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.pageState.detailSummary
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                }
            }
            AppText {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.pageState.totalText
                textStyle: Theme.text14SemiBold
                color: Theme.colors.gray800
            }
        }
        Column {
            width: parent.width
            spacing: 8
            Repeater {
                model: root.pageState.actionCards
                delegate: Rectangle {
                    id: actionCard
                    required property string name
                    required property string icon
                    required property string details
                    required property string share
                    required property int index
                    objectName: "actionCard_" + actionCard.index
                    width: detail.width
                    height: 62
                    radius: 10
                    color: Theme.colors.white
                    border.color: Theme.colors.gray200
                    Rectangle {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 34
                        height: 34
                        radius: 8
                        color: Theme.colors.gray100
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 18
                            height: 18
                            path: actionCard.icon
                        }
                    }
                    Column {
                        x: 16 + 34 + 12
                        width: parent.width - x - pill.width - 32
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        AppText {
                            width: parent.width
                            text: actionCard.name
                            textStyle: Theme.text14SemiBold
                            color: Theme.colors.gray900
                            elide: Text.ElideRight
                        }
                        AppText {
                            width: parent.width
                            text: actionCard.details
                            textStyle: Theme.text12Regular
                            color: Theme.colors.gray500
                            elide: Text.ElideRight
                        }
                    }
                    Rectangle {
                        id: pill
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: pillText.implicitWidth + 16
                        height: 24
                        radius: 12
                        color: Theme.colors.gray100
                        AppText {
                            id: pillText
                            anchors.centerIn: parent
                            text: actionCard.share
                            textStyle: Theme.text12SemiBold
                            color: Theme.colors.gray700
                        }
                    }
                }
            }
        }
    }
}
