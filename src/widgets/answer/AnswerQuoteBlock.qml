pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A block quote: its text on a very light background behind a grey bar.
Rectangle {
    id: root

    required property string kind
    required property int level
    required property int row
    property AnswerViewState viewState

    implicitHeight: quoted.implicitHeight + 16
    color: AnswerLooks.quoteBackground(root.viewState.sheet)

    Rectangle {
        width: 4
        height: parent.height
        color: AnswerLooks.quoteBar(root.viewState.sheet)
    }

    AnswerTextBlock {
        id: quoted
        x: 16
        y: 8
        width: root.width - 24
        kind: root.kind
        level: root.level
        row: root.row
        viewState: root.viewState
    }
}
