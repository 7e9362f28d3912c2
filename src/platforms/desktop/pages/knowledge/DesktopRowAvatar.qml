pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The owner's face in a file row, made only for an owner with a picture
// (the row draws the initial otherwise): the picture through the picture
// rule, and the initial where it cannot be loaded or may not be.
DesktopShareAvatar {
    id: avatar

    required property DesktopKnowledgeFileRow row

    radius: width / 2
    avatar: avatar.row.drawn.ownerAvatar
    hasAvatar: true
    initial: avatar.row.drawn.ownerInitial
}
