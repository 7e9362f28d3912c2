// The inline components are not bound: Qt 6.4's Loader refuses bound
// components made in another file.
// qmllint disable unqualified
import QtQuick
import Kestrum

// A member's round picture: the non-user picture for an invited address,
// the member's picture (a shimmer while it loads, the initial when it
// fails), or the initial on a light-grey circle.
Item {
    id: root

    required property var member
    property real avatarWidth: 40
    property real avatarHeight: 40
    property bool useExactSize: false
    property var textStyle

    readonly property avatarFace face: Avatars.memberFaceOf(root.member)
    readonly property size box: Avatars.memberAvatarSize(root.avatarWidth, root.avatarHeight, root.useExactSize,
                                                         Theme.wUnit, Theme.hUnit)

    implicitWidth: root.box.width
    implicitHeight: root.box.height

    Rectangle {
        id: circle
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: Avatars.initialBackground
        // Only the non-user picture, cover-fitted, reaches outside; the
        // member's picture is cut to the circle already.
        clip: root.face.content === Avatars.NonUser

        // The initial and the non-user picture are made only while they
        // show: a list of pictures would otherwise make and lay out a hidden
        // text and picture box per row. An inactive Loader is hidden, kept
        // out of the items each frame draws.
        Loader {
            anchors.centerIn: parent
            active: Avatars.showsInitial(root.face.content, picture.view)
            visible: active
            sourceComponent: Component {
                AppText {
                    objectName: "memberInitial"
                    text: root.face.initial
                    textStyle: root.textStyle ?? Avatars.memberInitialStyle()
                    color: Avatars.memberInitialColor
                }
            }
        }

        Loader {
            anchors.fill: parent
            active: root.face.content === Avatars.NonUser
            visible: active
            sourceComponent: Component {
                AssetBuilder {
                    objectName: "memberNonUser"
                    path: Avatars.nonUserPicture
                    fit: AppAssets.Cover
                }
            }
        }

        BaseCachedNetworkImage {
            id: picture
            objectName: "memberPicture"
            anchors.fill: parent
            circle: true
            visible: root.face.content === Avatars.Picture
            imageUrl: root.face.content === Avatars.Picture ? root.face.imageUrl : ""
            placeholder: Component {
                ImageShimmerLoading {
                    size: root.box.height / Theme.hUnit
                    radius: root.box.height / 2
                }
            }
            errorView: Component {
                Item {}
            }
        }
    }
}
