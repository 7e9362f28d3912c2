pragma ComponentBehavior: Bound
import QtQuick

// One view of the tutorial section. Shown, it fades in and rises from 5 %
// of its height below (ease-out cubic); hidden, it fades out (ease-in
// cubic). The views lie on top of each other, aligned at the top. A view is
// made when it starts to show and let go once it has faded out: from
// `view`, or from the file `source` names (which loads with it).
Item {
    id: root

    required property bool shown
    property Component view: null
    property url source
    readonly property alias item: loader.item

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.top: parent.top
    implicitHeight: holder.childrenRect.height
    height: root.implicitHeight
    opacity: root.shown ? 1 : 0
    visible: root.opacity > 0
    enabled: root.shown

    Behavior on opacity {
        NumberAnimation {
            duration: 400
            easing.type: root.shown ? Easing.OutCubic : Easing.InCubic
        }
    }

    transform: Translate {
        y: root.shown ? 0 : root.height * 0.05

        Behavior on y {
            NumberAnimation {
                duration: 400
                easing.type: Easing.OutCubic
            }
        }
    }

    Item {
        id: holder
        anchors.fill: parent
        Loader {
            id: loader
            width: parent.width
            active: root.visible
            sourceComponent: root.view
            source: root.source
        }
    }
}
