pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One text block of the handheld canvas editor: a plain-text TextEdit that
// its binder ties to the block (text, formatting, caret, input methods),
// with the block's marker (bullet, number or check box), its quote bar and
// its background.
Item {
    id: root

    required property CanvasEditorController controller
    required property double blockId
    property int depth: 0
    property real textSize: 16 * Theme.spUnit
    property int textWeight: Font.Normal
    property string marker: ""
    property bool checkable: false
    property bool checked: false
    property bool quote: false
    property int textAlignment: Qt.AlignLeft
    property color background: Theme.colors.transparent
    property string placeholder: ""
    readonly property real indent: root.depth * 24 * Theme.wUnit
    readonly property TextEdit editor: edit

    implicitHeight: edit.implicitHeight + 8 * Theme.hUnit

    Rectangle {
        anchors.fill: parent
        color: root.background
        radius: 4 * Theme.wUnit
    }

    Rectangle {
        objectName: "canvasQuoteBar"
        visible: root.quote
        x: root.indent
        width: 3 * Theme.wUnit
        height: parent.height
        color: Theme.colors.gray300
    }

    Text {
        objectName: "canvasBlockMarker"
        visible: root.marker.length > 0
        x: root.indent
        y: 4 * Theme.hUnit
        width: 20 * Theme.wUnit
        text: root.marker
        font.family: "Pretendard"
        font.pixelSize: root.textSize
        lineHeight: 1.5
        color: Theme.colors.gray800
    }

    Clickable {
        objectName: "canvasCheckbox"
        visible: root.checkable
        x: root.indent
        y: 6 * Theme.hUnit
        width: 18 * Theme.wUnit
        height: 18 * Theme.wUnit
        checkable: true
        checked: root.checked
        accessibleRole: Accessible.CheckBox
        accessibleName: edit.text
        onClicked: root.controller.toggleChecked(root.blockId)

        Rectangle {
            anchors.fill: parent
            radius: 4 * Theme.wUnit
            color: root.checked ? Theme.colors.blue500 : Theme.colors.white
            border.color: root.checked ? Theme.colors.blue500 : Theme.colors.gray300

            AssetBuilder {
                anchors.centerIn: parent
                width: 12 * Theme.wUnit
                height: 12 * Theme.wUnit
                visible: root.checked
                path: "assets/app/svg/check_icon.svg"
                color: Theme.colors.white
            }
        }
    }

    TextEdit {
        id: edit
        objectName: "canvasBlockEditor"
        x: root.indent + (root.marker.length > 0 || root.checkable ? 24 * Theme.wUnit : 0) + (root.quote ? 16 * Theme.wUnit : 0)
        y: 4 * Theme.hUnit
        width: root.width - x
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        font.family: "Pretendard"
        font.pixelSize: root.textSize
        font.weight: root.textWeight
        font.italic: root.quote
        color: Theme.colors.gray800
        selectionColor: Theme.colors.editorSelection
        selectedTextColor: Theme.colors.gray800
        horizontalAlignment: root.textAlignment
        readOnly: !root.controller.editable
        selectByMouse: true
        persistentSelection: true
        cursorVisible: activeFocus && root.controller.editable
        Accessible.role: Accessible.EditableText
        Accessible.multiLine: true
        Accessible.name: qsTrId("a11y_canvas_text")
        Accessible.description: root.placeholder

        Keys.onPressed: event => event.accepted = binder.keyPressed(event.key, event.modifiers, event.text)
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
