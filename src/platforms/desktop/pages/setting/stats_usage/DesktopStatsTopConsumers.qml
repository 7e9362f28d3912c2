pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The period's top model, top activity and top user.
Rectangle {
    id: root

    required property DesktopStatsUsageState pageState

    objectName: "statsTopConsumers"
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
        spacing: 16
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            text: qsTrId("statsUsageTopConsumers")
            font.pixelSize: Theme.fontSizes.px15
            font.weight: Font.DemiBold
            color: Theme.colors.gray900
        }
        DesktopStatsSectionError {
            objectName: "statsTopError"
            visible: root.pageState.topStatus === "error"
            width: parent.width
            title: qsTrId("stats_usage_chart_error_title")
            retryName: "statsTopRetry"
            onRetry: root.pageState.retry()
        }
        Column {
            visible: root.pageState.topStatus === "loading"
            width: parent.width
            spacing: 12
            Repeater {
                model: 3
                delegate: Rectangle {
                    width: content.width
                    height: 44
                    radius: 8
                    color: Theme.colors.gray100
                }
            }
        }
        Column {
            visible: root.pageState.topStatus === "ready"
            width: parent.width
            spacing: 12
            Repeater {
                model: root.pageState.topConsumers
                delegate: Item {
                    id: consumer
                    required property var modelData
                    objectName: "statsTop_" + consumer.modelData.name
                    width: content.width
                    height: 32
                    Rectangle {
                        id: tile
                        width: 32
                        height: 32
                        radius: 8
                        color: consumer.modelData.fill
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            path: consumer.modelData.glyph
                            color: consumer.modelData.icon
                        }
                    }
                    Column {
                        x: 44
                        width: parent.width - 44 - value.implicitWidth - 8
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            text: consumer.modelData.role
                            font.pixelSize: Theme.fontSizes.px11
                            color: Theme.colors.gray500
                        }
                        Text {
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            objectName: consumer.objectName + "Name"
                            width: parent.width
                            elide: Text.ElideRight
                            text: consumer.modelData.title
                            font.pixelSize: Theme.fontSizes.px13
                            font.weight: Font.Medium
                            color: Theme.colors.gray900
                        }
                    }
                    Text {
                        id: value
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        objectName: consumer.objectName + "Value"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: consumer.modelData.value
                        font.pixelSize: Theme.fontSizes.px13
                        color: Theme.colors.gray900
                    }
                }
            }
        }
    }
}
