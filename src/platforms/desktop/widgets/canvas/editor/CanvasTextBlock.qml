pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One text block of the canvas editor: a plain-text TextEdit whose binder
// ties it to its block (text, formatting, caret), with the block's marker
// (bullet, number or checkbox), its quote bar and its background.
Item {
    id: root

    required property CanvasEditorController controller
    required property double blockId
    property int depth: 0
    property int textSize: Theme.fontSizes.px14
    property int textWeight: Font.Normal
    property string marker: ""
    property bool checkable: false
    property bool checked: false
    property bool quote: false
    property int textAlignment: Qt.AlignLeft
    property color background: Theme.colors.transparent
    property string placeholder: ""
    readonly property TextEdit editor: edit

    implicitHeight: edit.implicitHeight + 6

    Rectangle {
        anchors.fill: parent
        color: root.background
        radius: 4
    }

    Rectangle {
        objectName: "canvasQuoteBar"
        visible: root.quote
        x: root.depth * 24
        width: 3
        height: parent.height
        color: Theme.colors.gray300
    }

    Text {
        objectName: "canvasBlockMarker"
        visible: root.marker.length > 0
        x: root.depth * 24
        y: 3
        width: 20
        text: root.marker
        font.family: "Pretendard"
        font.pixelSize: root.textSize
        color: Theme.colors.gray800
    }

    Rectangle {
        objectName: "canvasCheckbox"
        visible: root.checkable
        x: root.depth * 24 + 1
        y: 5
        width: 16
        height: 16
        radius: 4
        color: root.checked ? Theme.colors.blue500 : Theme.colors.white
        border.color: root.checked ? Theme.colors.blue500 : Theme.colors.gray300

        AssetBuilder {
            anchors.centerIn: parent
            width: 12
            height: 12
            visible: root.checked
            path: "assets/app/svg/check_icon.svg"
            color: Theme.colors.white
        }

        Clickable {
            objectName: "canvasCheckboxTap"
            anchors.fill: parent
            accessibleName: qsTrId("canvas_toolbar_todo_list")
            accessibleRole: Accessible.CheckBox
            checkable: true
            checked: root.checked
            focusRingRadius: 4
            // The pointer and a screen reader tick it; the keyboard stays in
            // the text, where Ctrl+Return ticks it.
            activeFocusOnTab: false
            onClicked: root.controller.toggleChecked(root.blockId)
        }
    }

    TextEdit {
        id: edit
        objectName: "canvasBlockEditor"
        x: root.depth * 24 + (root.marker.length > 0 || root.checkable ? 24 : 0) + (root.quote ? 14 : 0)
        y: 3
        width: root.width - x
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        font.family: "Pretendard"
        font.pixelSize: root.textSize
        font.weight: root.textWeight
        color: Theme.colors.gray800
        selectionColor: Theme.colors.blue100
        selectedTextColor: Theme.colors.gray800
        horizontalAlignment: root.textAlignment
        readOnly: !root.controller.editable
        selectByMouse: true
        cursorVisible: activeFocus && root.controller.editable

        Accessible.role: Accessible.EditableText
        Accessible.multiLine: true
        Accessible.name: qsTrId("a11y_canvas_text")
        // Escape (when the slash menu is closed) goes on to the list around
        // the blocks, which takes the keyboard so that Tab leaves the editor.
        Keys.onPressed: event => event.accepted = binder.keyPressed(event.key, event.modifiers, event.text)

        // Ctrl+click follows a link; the keyboard has Ctrl+K.
        TapHandler {
            readonly property bool ignoredByReader: true
            objectName: "canvasLinkTap"
            acceptedModifiers: Qt.ControlModifier
            onTapped: point => binder.openLinkAt(point.position.x, point.position.y)
        }
    }

    Text {
        objectName: "canvasBlockPlaceholder"
        visible: binder.empty && root.placeholder.length > 0 && edit.activeFocus
        x: edit.x
        y: edit.y
        text: root.placeholder
        font: edit.font
        color: Theme.colors.gray400
    }

    CanvasTextBinder {
        id: binder
        controller: root.controller
        blockId: root.blockId
        editor: edit
    }
}
