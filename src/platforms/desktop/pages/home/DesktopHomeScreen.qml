pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The desktop home: greeting, prompt composer, recommendations and tutorials. Placeholder until the screen is built.
RoutePlaceholder {
    id: root
    objectName: "desktopHomeScreen"

    screenName: "DesktopHomeScreen"

    // The tutorial section, until the screen gives it its place.
    Flickable {
        anchors.fill: parent
        contentHeight: tutorials.implicitHeight + 80
        DesktopTutorialSection {
            id: tutorials
            x: (root.width - tutorials.width) / 2
            y: 40
            width: 768
        }
    }
}
