pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Kestrum

// The workspace's credits of the current billing cycle with a donut, and
// its storage with a bar.
Rectangle {
    id: root

    required property DesktopStatsUsageState pageState
    readonly property var figures: root.pageState.allocation

    objectName: "statsAllocationPanel"
    implicitHeight: content.implicitHeight + 40
    radius: 12
    color: Theme.colors.white
    border.width: 1
    border.color: Theme.colors.gray200

    Column {
        id: content
        x: 20
        y: 20
        width: root.width - 40
        Row {
            spacing: 6
            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                text: qsTrId("statsUsageStorageAndCredits")
                font.pixelSize: Theme.fontSizes.px15
                font.weight: Font.DemiBold
                color: Theme.colors.gray900
            }
            InfoTooltip {
                objectName: "statsAllocationInfo"
                anchors.verticalCenter: parent.verticalCenter
                message: qsTrId("statsUsageTooltipAllocation")
                AssetBuilder {
                    width: 13
                    height: 13
                    path: AppAssets.inforIcon.path
                    color: Theme.colors.gray400
                }
            }
        }
        Item {
            width: 1
            height: 2
        }
        DesktopStatsSectionError {
            objectName: "statsAllocationError"
            visible: root.pageState.allocationStatus === "error"
            width: parent.width
            title: qsTrId("stats_usage_allocation_error_title")
            retryName: "statsAllocationRetry"
            onRetry: root.pageState.retry()
        }
        Column {
            objectName: "statsAllocationSkeleton"
            visible: root.pageState.allocationStatus === "loading"
            width: parent.width
            spacing: 12
            topPadding: 6
            Rectangle {
                width: 180
                height: 12
                radius: 4
                color: Theme.colors.gray100
            }
            Rectangle {
                width: 78
                height: 78
                radius: 39
                color: Theme.colors.gray100
            }
            Rectangle {
                width: parent.width
                height: 12
                radius: 4
                color: Theme.colors.gray100
            }
        }
        Column {
            visible: root.pageState.allocationStatus === "ready"
            width: parent.width
            Text {
                objectName: "statsAllocationCycle"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                width: parent.width
                elide: Text.ElideRight
                text: root.figures.cycle ?? ""
                font.pixelSize: Theme.fontSizes.px12
                color: Theme.colors.gray500
            }
            Item {
                width: 1
                height: 16
            }
            Row {
                spacing: 16
                Item {
                    width: 78
                    height: 78
                    Shape {
                        anchors.fill: parent
                        layer.enabled: true
                        layer.samples: 4
                        ShapePath {
                            strokeColor: Theme.colors.gray100
                            strokeWidth: 9
                            fillColor: Theme.colors.transparent
                            capStyle: ShapePath.RoundCap
                            PathAngleArc {
                                centerX: 39
                                centerY: 39
                                radiusX: 32
                                radiusY: 32
                                startAngle: 0
                                sweepAngle: 360
                            }
                        }
                        ShapePath {
                            strokeColor: root.figures.donutColor ?? Theme.colors.transparent
                            strokeWidth: 9
                            fillColor: Theme.colors.transparent
                            capStyle: ShapePath.RoundCap
                            PathAngleArc {
                                centerX: 39
                                centerY: 39
                                radiusX: 32
                                radiusY: 32
                                startAngle: -90
                                sweepAngle: root.figures.donutSweep ?? 0
                            }
                        }
                    }
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        objectName: "statsDonutText"
                        anchors.centerIn: parent
                        text: root.figures.donutText ?? ""
                        font.pixelSize: Theme.fontSizes.px13
                        font.weight: Font.DemiBold
                        color: Theme.colors.gray900
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: qsTrId("statsUsageCreditsUsed")
                        font.pixelSize: Theme.fontSizes.px12
                        color: Theme.colors.gray500
                    }
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        objectName: "statsAllocationUsed"
                        text: root.figures.used ?? ""
                        font.pixelSize: Theme.fontSizes.px20
                        font.weight: Font.DemiBold
                        color: Theme.colors.gray900
                    }
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        objectName: "statsAllocationRemaining"
                        text: root.figures.remaining ?? ""
                        font.pixelSize: Theme.fontSizes.px11
                        color: Theme.colors.gray400
                    }
                }
            }
            Item {
                width: parent.width
                height: 33
                Rectangle {
                    y: 16
                    width: parent.width
                    height: 1
                    color: Theme.colors.gray200
                }
            }
            Item {
                width: parent.width
                height: storageRow.implicitHeight
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: qsTrId("statsUsageStorage")
                    font.pixelSize: Theme.fontSizes.px12
                    color: Theme.colors.gray500
                }
                Row {
                    id: storageRow
                    anchors.right: parent.right
                    spacing: 4
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        objectName: "statsStorageUsed"
                        text: root.figures.storageUsed ?? ""
                        font.pixelSize: Theme.fontSizes.px12
                        font.weight: Font.Medium
                        color: Theme.colors.gray900
                    }
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: qsTrId("statsUsageOf")
                        font.pixelSize: Theme.fontSizes.px12
                        color: Theme.colors.gray400
                    }
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: root.figures.planStorage ?? ""
                        font.pixelSize: Theme.fontSizes.px12
                        color: Theme.colors.gray900
                    }
                }
            }
            Item {
                width: 1
                height: 8
            }
            Rectangle {
                width: parent.width
                height: 6
                radius: 3
                color: Theme.colors.gray100
                Rectangle {
                    width: parent.width * (root.figures.storageFraction ?? 0)
                    height: parent.height
                    radius: 3
                    color: root.figures.storageColor ?? Theme.colors.transparent
                }
            }
            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                topPadding: 6
                text: root.figures.storageCaption ?? ""
                font.pixelSize: Theme.fontSizes.px11
                color: Theme.colors.gray400
            }
        }
    }
}
