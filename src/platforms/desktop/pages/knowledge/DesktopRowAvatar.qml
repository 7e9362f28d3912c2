pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The owner's picture in a file row; the row makes it only for an owner who
// has one (the initial is drawn otherwise).
AssetBuilder {
    id: avatar

    required property DesktopKnowledgeFileRow row

    path: avatar.row.drawn.ownerAvatar
    fit: AppAssets.Cover
}
