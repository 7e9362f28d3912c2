pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The shape of a duplicate group's card while the first groups load.
Rectangle {
    id: root

    width: 358 * Theme.wUnit
    height: column.implicitHeight
    radius: 8 * Theme.wUnit
    border.width: 1
    border.color: Theme.colors.gray200
    color: Theme.colors.white
    clip: true
    Accessible.ignored: true

    Column {
        id: column
        width: root.width
        BaseShimmerLoading {
            width: parent.width
            height: 42 * Theme.hUnit
            radius: 8 * Theme.wUnit
        }
        Item {
            width: 1
            height: 8 * Theme.hUnit
        }
        Column {
            x: 12 * Theme.wUnit
            spacing: 8 * Theme.hUnit
            Repeater {
                model: 2
                delegate: BaseShimmerLoading {
                    width: 334 * Theme.wUnit
                    height: 46 * Theme.hUnit
                    radius: 8 * Theme.wUnit
                }
            }
            Item {
                width: 1
                height: 4 * Theme.hUnit
            }
            BaseShimmerLoading {
                width: 326 * Theme.wUnit
                height: 44 * Theme.hUnit
                radius: 8 * Theme.wUnit
            }
            Item {
                width: 1
                height: 4 * Theme.hUnit
            }
        }
    }
}
