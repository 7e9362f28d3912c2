import QtQuick
import Kestrum

// The white frame of a usage card; its children stack in a column.
Rectangle {
    id: root

    default property alias content: body.data
    property alias spacing: body.spacing

    height: body.height + 32 * Theme.wUnit
    radius: 12 * Theme.wUnit
    color: Theme.colors.white
    border.width: 1
    border.color: Theme.colors.gray200

    Column {
        id: body
        x: 16 * Theme.wUnit
        y: 16 * Theme.wUnit
        width: root.width - 32 * Theme.wUnit
        spacing: 8 * Theme.hUnit
    }
}
