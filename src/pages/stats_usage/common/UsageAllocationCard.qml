pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Kestrum

// The workspace's credits and storage of the billing cycle: a donut of the
// credits used, the credits left and a storage bar. The period and filters
// do not change them.
UsageCard {
    id: root

    required property var dashboard
    property bool infoOpen: false
    readonly property var figures: root.dashboard.allocation

    objectName: "statsUsageAllocation"

    Row {
        spacing: 4 * Theme.wUnit
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("stats_usage_allocation_title")
            textStyle: Theme.text14SemiBold
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.gray900
        }
        Clickable {
            objectName: "statsUsageAllocationInfo"
            accessibleName: qsTrId("stats_usage_allocation_tooltip")
            width: 44 * Theme.wUnit
            height: 44 * Theme.hUnit
            onClicked: root.infoOpen = !root.infoOpen
            AssetBuilder {
                anchors.centerIn: parent
                width: 12 * Theme.wUnit
                height: 12 * Theme.wUnit
                path: "assets/app/svg/infor_icon.svg"
                color: Theme.colors.gray400
            }
        }
    }
    Rectangle {
        visible: root.infoOpen
        width: Math.min(parent.width, 300 * Theme.wUnit)
        height: infoText.height + 24 * Theme.wUnit
        radius: 12 * Theme.wUnit
        border.width: 1
        border.color: Theme.colors.gray200
        AppText {
            id: infoText
            x: 12 * Theme.wUnit
            y: 12 * Theme.wUnit
            width: parent.width - 24 * Theme.wUnit
            wrapMode: Text.Wrap
            text: qsTrId("stats_usage_allocation_tooltip")
            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            color: Theme.colors.gray600
        }
    }
    Rectangle {
        objectName: "usageAllocationSkeleton"
        visible: root.dashboard.allocationStatus === "loading"
        width: parent.width
        height: 110 * Theme.hUnit
        radius: 4 * Theme.wUnit
        color: Theme.colors.gray100
    }
    Column {
        visible: root.dashboard.allocationStatus === "error"
        width: parent.width
        spacing: 8 * Theme.hUnit
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("stats_usage_allocation_error_title")
            textStyle: Theme.text14SemiBold
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.gray900
        }
        AppText {
            width: parent.width
            visible: root.dashboard.allocationError !== ""
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.dashboard.allocationError
            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            color: Theme.colors.gray500
        }
        RetryLink {
            objectName: "statsUsageAllocationRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: root.dashboard.retry()
        }
    }
    Column {
        visible: root.dashboard.allocationStatus === "ready"
        width: parent.width
        spacing: 12 * Theme.hUnit
        AppText {
            objectName: "statsUsageAllocationSubtitle"
            width: parent.width
            wrapMode: Text.Wrap
            text: root.figures.subtitle ?? ""
            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            color: Theme.colors.gray500
        }
        Row {
            spacing: 12 * Theme.wUnit
            Item {
                width: 78 * Theme.wUnit
                height: 78 * Theme.wUnit
                Shape {
                    anchors.fill: parent
                    ShapePath {
                        strokeColor: Theme.colors.gray100
                        strokeWidth: 9 * Theme.wUnit
                        fillColor: Theme.colors.transparent
                        capStyle: ShapePath.RoundCap
                        PathAngleArc {
                            centerX: 39 * Theme.wUnit
                            centerY: 39 * Theme.wUnit
                            radiusX: 32 * Theme.wUnit
                            radiusY: 32 * Theme.wUnit
                            startAngle: 0
                            sweepAngle: 360
                        }
                    }
                    ShapePath {
                        strokeColor: (root.figures.percent ?? 0) > 0 ? root.figures.color : Theme.colors.transparent
                        strokeWidth: 9 * Theme.wUnit
                        fillColor: Theme.colors.transparent
                        capStyle: ShapePath.RoundCap
                        PathAngleArc {
                            centerX: 39 * Theme.wUnit
                            centerY: 39 * Theme.wUnit
                            radiusX: 32 * Theme.wUnit
                            radiusY: 32 * Theme.wUnit
                            startAngle: -90
                            sweepAngle: (root.figures.percent ?? 0) * 3.6
                        }
                    }
                }
                AppText {
                    objectName: "statsUsageAllocationPercent"
                    anchors.centerIn: parent
                    text: root.figures.percentText ?? ""
                    textStyle: Theme.text14SemiBold
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    color: Theme.colors.gray900
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2 * Theme.hUnit
                AppText {
                    text: qsTrId("stats_usage_allocation_credits_used_label")
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.gray500
                }
                AppText {
                    objectName: "statsUsageAllocationUsed"
                    text: root.figures.used ?? ""
                    textStyle: Theme.text18SemiBold
                    font.pixelSize: Theme.fontSizes.px18 * Theme.spUnit
                    color: Theme.colors.gray900
                }
                AppText {
                    objectName: "statsUsageAllocationRemaining"
                    text: root.figures.remaining ?? ""
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.gray500
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray100
        }
        Item {
            width: parent.width
            height: storageLabel.height
            AppText {
                id: storageLabel
                text: qsTrId("stats_usage_allocation_storage_label")
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                color: Theme.colors.gray700
            }
            AppText {
                objectName: "statsUsageAllocationStorage"
                anchors.right: parent.right
                text: root.figures.storageOf ?? ""
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                color: Theme.colors.gray900
            }
        }
        Rectangle {
            width: parent.width
            height: 6 * Theme.hUnit
            radius: 3 * Theme.hUnit
            color: Theme.colors.gray100
            Rectangle {
                width: parent.width * (root.figures.storagePercent ?? 0) / 100
                height: parent.height
                radius: parent.radius
                color: root.figures.storageColor ?? Theme.colors.blue500
            }
        }
        AppText {
            objectName: "statsUsageAllocationCaption"
            text: root.figures.caption ?? ""
            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            color: Theme.colors.gray500
        }
    }
}
