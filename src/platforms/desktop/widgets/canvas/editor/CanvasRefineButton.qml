import QtQuick
import QtQuick.Controls
import Kestrum

// The sparkle button at the end of the canvas editor's toolbar: asks the AI
// to rework the selected text. Without a selection it is greyed, keeps the
// plain cursor and tells what it needs; with one, the pointer over it turns
// it blue on a light blue square.
Rectangle {
    id: root

    required property CanvasEditorController controller
    signal tapped()

    objectName: "canvasRefine"
    implicitWidth: 28
    implicitHeight: 28
    radius: 4
    color: hover.hovered && root.controller.hasSelection ? Theme.colors.blue50 : Theme.colors.transparent
    border.width: root.activeFocus ? 1 : 0
    border.color: Theme.colors.focusRing
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: root.controller.refineTooltip
    Accessible.onPressAction: root.tapped()

    AssetBuilder {
        objectName: "canvasRefineIcon"
        anchors.centerIn: parent
        width: 18
        height: 18
        path: "assets/app/svg/editor_refine_icon.svg"
        color: !root.controller.hasSelection ? Theme.colors.gray300
             : hover.hovered ? Theme.colors.blue600 : Theme.colors.gray700
    }

    HoverHandler {
        id: hover
        objectName: "canvasRefineHover"
        cursorShape: root.controller.hasSelection ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    TapHandler {
        objectName: "canvasRefineTap"
        enabled: root.controller.hasSelection
        onTapped: root.tapped()
    }

    Keys.enabled: root.controller.hasSelection
    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    ToolTip.visible: hover.hovered
    ToolTip.text: root.controller.refineTooltip
}
