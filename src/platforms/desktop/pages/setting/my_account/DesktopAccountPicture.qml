import QtQuick
import Kestrum

// The person's round picture on the account page, or the first letter of
// their name while there is none or it cannot be fetched. (Not a bound
// component file: the picture's placeholder and error views are created by
// another file's Loader.)
Rectangle {
    id: root

    required property string avatarUrl
    required property string initial
    required property bool absent

    radius: width / 2
    color: Theme.colors.gray200
    clip: true

    AppText {
        objectName: "myAccountInitial"
        anchors.centerIn: parent
        visible: Avatars.showsInitial(root.absent ? Avatars.Initial : Avatars.Picture, picture.view)
        text: root.initial
        textStyle: Theme.text36Bold
        color: Theme.colors.gray500
    }
    BaseCachedNetworkImage {
        id: picture
        objectName: "myAccountPicture"
        anchors.fill: parent
        circle: true
        visible: !root.absent
        imageUrl: root.avatarUrl
        placeholder: Component {
            ImageShimmerLoading {
                size: 80 / Theme.hUnit
                radius: 40
            }
        }
        errorView: Component {
            Item {}
        }
    }
}
