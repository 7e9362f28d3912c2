import QtQuick
import Kestrum

// The head of a connector dialog: the app's logo and the connector's, each
// in a bordered box, with an arrow between them when `arrow` is set.
Row {
    id: root

    required property string connectorIcon
    property bool arrow: true

    spacing: 10 * Theme.wUnit

    component LogoBox: Rectangle {
        id: logoBox
        required property string path
        width: 44 * Theme.wUnit
        height: 44 * Theme.wUnit
        radius: 10 * Theme.wUnit
        border.color: Theme.colors.gray200
        border.width: 1
        color: Theme.colors.white
        AssetBuilder {
            anchors.centerIn: parent
            width: 26 * Theme.wUnit
            height: 26 * Theme.wUnit
            path: logoBox.path
        }
    }

    LogoBox {
        path: AppAssets.varnholdIcon.path
    }
    AssetBuilder {
        visible: root.arrow
        anchors.verticalCenter: parent.verticalCenter
        width: 16 * Theme.wUnit
        height: 16 * Theme.wUnit
        path: AppAssets.arrowRightIcon.path
        color: Theme.colors.gray400
    }
    LogoBox {
        path: root.connectorIcon
    }
}
