// The error view is not bound: Qt 6.4's Loader (in BaseCachedNetworkImage)
// refuses bound components made in another file.
import QtQuick
import Kestrum

// The face of a sharing entry on the phone: a round picture, or a grey
// circle with a group icon or an initial (also when the picture cannot be
// loaded, or may not be).
Rectangle {
    id: avatar
    property string picture
    property string initial
    property bool group: false
    property bool organization: false
    readonly property avatarFace face: Avatars.memberFaceOf({
        "avatar": avatar.picture
    })
    readonly property bool bare: Avatars.showsInitial(avatar.face.content, photo.view)
    width: 32 * Theme.wUnit
    height: 32 * Theme.wUnit
    radius: width / 2
    color: avatar.organization ? Theme.colors.blue50 : Theme.colors.gray200
    clip: true
    BaseCachedNetworkImage {
        id: photo
        objectName: "shareAvatarPicture"
        anchors.fill: parent
        circle: true
        visible: avatar.face.content === Avatars.Picture
        imageUrl: avatar.face.imageUrl
        errorView: Component {
            Item {}
        }
    }
    AssetBuilder {
        anchors.centerIn: parent
        width: 16 * Theme.wUnit
        height: 16 * Theme.wUnit
        visible: avatar.bare && (avatar.group || avatar.organization)
        path: avatar.organization ? AppAssets.organizationFilterIcon.path : AppAssets.groupIcon.path
    }
    AppText {
        objectName: "shareAvatarInitial"
        anchors.centerIn: parent
        visible: avatar.bare && !avatar.group && !avatar.organization
        text: avatar.initial
        textStyle: Theme.text14SemiBold
        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
        color: Theme.colors.gray700
    }
}
