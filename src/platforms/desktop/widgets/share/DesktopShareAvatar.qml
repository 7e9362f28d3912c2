import QtQuick
import Kestrum

// The round 30 px face of a sharing entry: its picture, else (also when the
// picture cannot be loaded, or may not be) a group icon, a building on light
// blue for the workspace, or the name's initial.
Rectangle {
    id: root

    property string avatar
    // What the callers know of the entry; the face is read from `avatar`.
    property bool hasAvatar: false
    property string initial
    property bool isGroup: false
    property bool isOrganization: false
    readonly property avatarFace face: Avatars.memberFaceOf({
        "avatar": root.avatar
    })
    readonly property bool bare: Avatars.showsInitial(root.face.content, picture.view)

    width: 30
    height: 30
    radius: 15
    clip: true
    color: root.isOrganization ? Theme.colors.blue100 : Theme.colors.gray200

    Text {
        objectName: "shareAvatarInitial"
        anchors.centerIn: parent
        visible: root.bare && !root.isGroup && !root.isOrganization
        text: root.initial
        font.pixelSize: Theme.fontSizes.px12
        font.weight: Font.Medium
        color: Theme.colors.gray700
    }
    AssetBuilder {
        anchors.centerIn: parent
        visible: root.bare && (root.isGroup || root.isOrganization)
        width: 16
        height: 16
        path: root.isOrganization ? AppAssets.organizationFilterIcon.path : AppAssets.groupIcon.path
    }
    BaseCachedNetworkImage {
        id: picture
        objectName: "shareAvatarPicture"
        anchors.fill: parent
        circle: true
        visible: root.face.content === Avatars.Picture
        imageUrl: root.face.imageUrl
        errorView: Component {
            Item {}
        }
    }
}
