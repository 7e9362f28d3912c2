pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A card of a handheld form: a white rounded panel holding its content in
// a column, 16 units in from its edges.
Rectangle {
    id: root
    default property alias content: cardColumn.data
    width: parent ? parent.width : 0
    height: cardColumn.height + 32 * Theme.hUnit
    radius: 12 * Theme.wUnit
    color: Theme.colors.white
    border.color: Theme.colors.gray200
    Column {
        id: cardColumn
        x: 16 * Theme.wUnit
        y: 16 * Theme.hUnit
        width: root.width - 32 * Theme.wUnit
        spacing: 12 * Theme.hUnit
    }
}
