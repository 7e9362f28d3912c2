// The error view is not bound: Qt 6.4's Loader refuses bound components
// made in another file.
import QtQuick
import QtQuick.Controls
import Kestrum

// A person's round face in the canvas header: the picture at `avatar`
// filling the circle, else (no address, still loading or failed) the
// initial on light grey; the name as its tooltip. 28 px for a shared
// member, 16 px in the status line.
Rectangle {
    id: root

    property string name
    property string avatar
    property string initial
    property real size: 28
    property real borderWidth: 1.5
    property color borderColor: Theme.colors.white
    property real letterSize: Theme.fontSizes.px12
    property color letterColor: Theme.colors.gray600
    readonly property avatarFace face: Avatars.memberFaceOf({
        "name": root.name,
        "avatar": root.avatar
    })

    width: root.size
    height: root.size
    radius: root.size / 2
    color: Theme.colors.gray200
    border.width: root.borderWidth
    border.color: root.borderColor

    Accessible.role: Accessible.Graphic
    Accessible.name: root.name

    AppText {
        objectName: root.objectName + "Initial"
        anchors.centerIn: parent
        visible: Avatars.showsInitial(root.face.content, picture.view)
        text: root.initial
        font.pixelSize: root.letterSize
        font.weight: Font.DemiBold
        color: root.letterColor
    }
    BaseCachedNetworkImage {
        id: picture
        objectName: root.objectName + "Picture"
        anchors.fill: parent
        anchors.margins: root.borderWidth
        circle: true
        visible: root.face.content === Avatars.Picture
        imageUrl: root.face.imageUrl
        // A failed picture leaves the initial to show.
        errorView: Component {
            Item {}
        }
    }
    HoverHandler {
        id: hover
    }
    ToolTip.visible: hover.hovered && root.name !== ""
    ToolTip.text: root.name
}
