pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The card that floats over the text while the pointer rests on a citation
// badge: the cited source, looked up by its document among the answer's
// sources and completed from the service after a short pause (a loading
// form until then). It grows away from the nearer edge of the window and
// cannot be acted on.
Popup {
    id: root

    property alias sources: hoverState.sources
    readonly property CitationHoverState hoverState: hoverState
    // Read by the card from here: the card may outlive the state while the
    // popup goes away.
    readonly property bool sourceFound: hoverState.state.found
    // Where the pointer met the badge, in the parent's coordinates.
    property point badge
    property bool alignRight: true

    // The pointer rests on badge `number`; `point` is in the parent's
    // coordinates.
    function showAt(number, docId, title, point) {
        root.badge = point;
        const scene = root.parent ? root.parent.mapToItem(null, point.x, point.y) : point;
        const windowWidth = root.parent && root.parent.Window.window ? root.parent.Window.window.width : 0;
        root.alignRight = scene.x > windowWidth / 2;
        hoverState.hoverStart(number, docId, title);
    }
    function hide() {
        hoverState.hoverEnd();
    }

    objectName: "citationHoverCard"
    visible: hoverState.state.isHovering
    closePolicy: Popup.NoAutoClose
    modal: false
    focus: false
    padding: 1
    width: 360
    x: root.alignRight ? root.badge.x + 8 - root.width : root.badge.x - 8
    y: root.badge.y + 16

    CitationHoverState {
        id: hoverState
    }

    background: Item {
        // A soft shadow under the card.
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.leftMargin: -2
            anchors.rightMargin: -2
            anchors.bottomMargin: -6
            radius: 14
            color: Theme.colors.blackAlpha8
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.colors.white
            border.color: Theme.colors.gray300
            border.width: 1
        }
    }

    Item {
        width: parent ? parent.width : 0
        implicitHeight: hoverState.state.isLoading ? loadingForm.height : cardColumn.implicitHeight

        Row {
            id: loadingForm
            objectName: "citationHoverLoading"
            visible: hoverState.state.isLoading
            height: 64
            x: 16
            spacing: 12

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                radius: 6
                color: Theme.colors.gray100
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Rectangle {
                    width: 200
                    height: 12
                    radius: 4
                    color: Theme.colors.gray100
                }
                Rectangle {
                    width: 150
                    height: 14
                    radius: 4
                    color: Theme.colors.gray100
                }
            }
        }

        Column {
            id: cardColumn
            visible: !hoverState.state.isLoading
            width: parent.width

            Repeater {
                model: hoverState.card
                delegate: SourceCard {
                    width: cardColumn.width
                    disablePreview: true
                    rounded: true
                    showsAddToChat: root.sourceFound
                }
            }
        }
    }
}
