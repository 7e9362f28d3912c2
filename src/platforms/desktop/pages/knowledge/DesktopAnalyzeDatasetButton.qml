pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// "Analyze": asks for the scope dialog of a duplicate analysis. Reachable
// with Tab; Return or Space presses it.
Rectangle {
    id: root

    signal analyzeRequested()

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 32
    radius: 8
    border.width: 1
    border.color: Theme.colors.gray300
    color: hover.hovered ? Theme.colors.gray50 : Theme.colors.white
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("analyze_action")
    Accessible.description: qsTrId("analyze_button_tooltip")
    Accessible.onPressAction: root.analyzeRequested()
    Keys.onReturnPressed: root.analyzeRequested()
    Keys.onEnterPressed: root.analyzeRequested()
    Keys.onSpacePressed: root.analyzeRequested()

    // The keyboard's place, over the border.
    Rectangle {
        anchors.fill: parent
        visible: root.activeFocus
        radius: root.radius
        color: Theme.colors.transparent
        border.width: 2
        border.color: Theme.colors.blue500
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6

        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            path: AppAssets.searchIcon.path
            color: Theme.colors.gray700
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("analyze_action")
            textStyle: Theme.text14Medium
            color: Theme.colors.gray700
        }
    }
    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    DesktopAnalyzeHoverTip {
        x: root.width - width
        text: qsTrId("analyze_button_tooltip")
        shown: hover.hovered
    }
    TapHandler {
        objectName: "analyzeDatasetButtonTap"
        // The press is the button's alone: the list behind it would take
        // the keyboard back from the dialog the button opens.
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root.analyzeRequested()
    }
}
