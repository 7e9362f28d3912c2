pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A Mermaid diagram: a header with a copy button above a 300 high area that
// shows "Generating diagram..." until the source looks complete, then the
// drawing. The web engine behind the drawing is created only here, only
// once a diagram is ready: an answer without diagrams never starts it.
Rectangle {
    id: root

    required property string code
    required property bool diagramReady
    required property bool streaming
    property AnswerViewState viewState

    implicitHeight: header.height + 300
    radius: 12
    color: Theme.colors.white
    border.color: Theme.colors.coolGray200
    border.width: 1
    clip: true

    Rectangle {
        id: header
        width: root.width
        height: 40
        radius: 12
        color: Theme.colors.coolGray50

        Text {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: "mermaid"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px12
            font.weight: Font.Medium
            color: Theme.colors.coolGray500
        }
        CopyButton {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            accessibleDescription: qsTrId("a11y_copy_of_code")
            onClicked: root.viewState.copyPlain(root.code)
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.colors.coolGray200
        }
    }

    Column {
        objectName: "diagramLoading"
        anchors.centerIn: drawing
        spacing: 8
        visible: !root.diagramReady

        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 24
            height: 24
            running: !root.diagramReady
        }
        Text {
            text: "Generating diagram..."
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px12
            color: Theme.colors.coolGray400
        }
    }

    Loader {
        id: drawing
        objectName: "diagramLoader"
        // The drawing's text alternative: the diagram's source.
        Accessible.role: Accessible.Graphic
        Accessible.name: root.code
        y: header.height
        width: root.width
        height: 300
        active: root.diagramReady && MermaidDiagrams.available
        sourceComponent: drawing.active ? MermaidDiagrams.view() : null
        onLoaded: {
            drawing.item.source = Qt.binding(() => root.code);
            drawing.item.finished = Qt.binding(() => !root.streaming);
        }
    }
}
