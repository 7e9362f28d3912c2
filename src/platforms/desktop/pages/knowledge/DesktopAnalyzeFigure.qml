pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One summary figure: its label with an information tip, and its value.
Rectangle {
    id: root

    required property string label
    required property string tip
    required property string value
    property color valueColor: Theme.colors.gray900

    height: 76
    radius: 10
    color: Theme.colors.gray50

    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 6

        Row {
            width: parent.width
            spacing: 4

            AppText {
                width: Math.min(implicitWidth, parent.width - 18)
                text: root.label
                textStyle: Theme.text12Medium
                color: Theme.colors.gray500
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AssetBuilder {
                width: 14
                height: 14
                path: AppAssets.inforIcon.path
                color: Theme.colors.gray400
                HoverHandler {
                    id: tipHover
                }
                DesktopAnalyzeHoverTip {
                    text: root.tip
                    shown: tipHover.hovered
                }
            }
        }
        AppText {
            objectName: "figureValue"
            width: parent.width
            text: root.value
            textStyle: Theme.text24SemiBold
            color: root.valueColor
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
