pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// What a text block lays over its words: an item per list item for a screen
// reader, and over each citation badge a button that Tab reaches and Return
// presses (the pointer goes through to the text's link). Made only for a
// block that has a list or badges.
Item {
    id: root

    required property AnswerTextBlock block

    // Where the character at `position` stands; the height and width only
    // make the places follow a new layout. Nowhere for a position past the
    // words: a block given another row's words lays them out before its
    // marks follow them.
    function placeOf(position: int, height: real, width: real): rect {
        return position <= root.block.length ? root.block.positionToRectangle(position) : Qt.rect(0, 0, 0, 0);
    }

    Repeater {
        model: root.block.kind === "list" ? root.block.reading : []
        delegate: Item {
            id: listItem
            required property var modelData
            readonly property rect place: root.placeOf(listItem.modelData.start, root.block.contentHeight,
                                                       root.block.width)
            objectName: "answerListItem"
            y: listItem.place.y
            width: root.block.width
            height: listItem.place.height
            Accessible.role: Accessible.ListItem
            Accessible.name: listItem.modelData.text
        }
    }

    Repeater {
        model: root.block.badges ?? []
        delegate: Clickable {
            id: badge
            required property var modelData
            readonly property rect place: root.placeOf(badge.modelData.start, root.block.contentHeight,
                                                       root.block.width)
            readonly property rect end: root.placeOf(badge.modelData.start + 1, root.block.contentHeight,
                                                     root.block.width)
            objectName: "answerBadge"
            x: badge.place.x
            y: badge.place.y
            width: badge.end.y === badge.place.y ? Math.max(8, badge.end.x - badge.place.x) : 16
            height: badge.place.height
            handlesPointer: false
            text: badge.modelData.name
            focusRingRadius: 4
            onClicked: root.block.viewState.activateLink(badge.modelData.link)
        }
    }
}
