// The inline components are not bound: Qt 6.4's Loader refuses bound
// components made in another file.
// qmllint disable unqualified
import QtQuick
import Kestrum

// A remote picture through the disk-backed image cache, cover-fitted in its
// box. While it loads the placeholder shows (or the BlurHash placeholder
// when `blurHash` is given); when it fails, or at once for an empty address,
// the error view shows (`errorText` says why). Nothing fades.
Item {
    id: root

    property string imageUrl
    property Component placeholder: null
    property Component errorView: null
    property string blurHash
    property int fillMode: Image.PreserveAspectCrop
    // The picture is cut to a circle, or to rounded corners.
    property bool circle: false
    property real cornerRadius: 0

    readonly property int view: NetworkImages.view(root.imageUrl, root.status,
                                                   root.placeholder !== null || root.blurHash.length > 0,
                                                   root.errorView !== null)
    readonly property string errorText: NetworkImages.errorFor(root.imageUrl)
    // The Image's status, but loading while a picture that memory no longer
    // held is asked for anew.
    readonly property int status: picture.status === Image.Error && NetworkImages.fromMemory(picture.source)
                                  ? Image.Loading : picture.status

    // The picture is asked for once the item and the ones around it are
    // made: an Image asks as soon as it is made itself, before the anchors
    // of its avatar or row give it its size, then once more for each side
    // that arrives, each asking loading and decoding a picture of its own.
    property bool made: false
    Component.onCompleted: root.made = true
    // A picture decoded before and still in memory is asked for there and
    // is ready at once, in the frame its item is made in; any other loads
    // and decodes on worker threads. Once memory failed it (it let the
    // picture go, or the Image asks for another size), it comes from the
    // network image loader.
    property bool fromNetwork: false

    // Only what stands in for the picture is cut to the box: the picture
    // itself stays inside it in every fill mode but Pad (the Image crops a
    // cover-fitted picture by its source rectangle), and a clip is a node of
    // its own that every drawn frame of a list of pictures walks through.
    clip: root.view !== NetworkImages.Picture || root.fillMode === Image.Pad

    Image {
        id: picture
        objectName: "networkPicture"
        anchors.fill: parent
        source: root.made ? NetworkImages.pictureSource(picture, root.imageUrl, root.circle, root.cornerRadius,
                                                        root.width, root.height, root.fromNetwork)
                          : ""
        // The loader's pictures load asynchronously all the same; the ones
        // in memory are to be there at once.
        asynchronous: false
        smooth: false
        mipmap: false
        fillMode: root.fillMode
        sourceSize.width: root.width
        sourceSize.height: root.height
        visible: root.view === NetworkImages.Picture
        onStatusChanged: {
            if (picture.status === Image.Error && NetworkImages.fromMemory(picture.source))
                root.fromNetwork = true
        }
    }

    // A Loader shows only while it is active: an inactive one is an empty
    // item all the same, which each frame of a scrolled list would carry
    // through its drawing.
    // Nor does the placeholder come before the picture is asked for: a
    // picture in memory is ready as soon as it is asked for, and a
    // placeholder made before would go again unseen, within the same frame
    // (every row of a list scrolled back to).
    Loader {
        objectName: "networkPlaceholder"
        anchors.fill: parent
        active: root.made && root.view === NetworkImages.Placeholder && root.placeholder !== null
        visible: active
        sourceComponent: root.placeholder
    }

    // Made only for a picture that has a BlurHash: a list of pictures would
    // otherwise make a hidden one per picture.
    Loader {
        anchors.fill: parent
        active: root.blurHash.length > 0
        visible: active
        sourceComponent: Component {
            Image {
                objectName: "blurHashPlaceholder"
                visible: NetworkImages.showsBlurHash(root.view, root.placeholder !== null)
                source: NetworkImages.blurHashSource(root.blurHash)
                fillMode: Image.Stretch
                smooth: true
            }
        }
    }

    Loader {
        objectName: "networkError"
        anchors.fill: parent
        active: root.view === NetworkImages.Failure
        visible: active
        sourceComponent: root.errorView
    }
}
