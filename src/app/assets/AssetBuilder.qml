import QtQuick
import Kestrum

// Draws one asset path: a vector picture (packaged or from the network), a
// packaged animation, a network picture or a packaged raster picture; an
// empty path gives a white box. The view is chosen by AppAssets.viewOf and
// made from its own file (Asset*View.qml), whose component the engine's
// builders share: a builder holds only the view it shows. Without a width
// and height the item takes the picture's own size. The views read the
// builder as `root` through the Loader's context.
Item {
    id: root

    required property string path
    property int fit: AppAssets.Contain
    // When set, the picture takes this colour in its own shape.
    property color color
    // Animations play once unless they repeat.
    property bool repeat: false

    readonly property alias content: loader.item

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: AppAssets.viewComponent(root, AppAssets.viewOf(root.path, root.color))
    }
}
