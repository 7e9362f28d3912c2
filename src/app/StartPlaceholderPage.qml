import QtQuick
import QtQuick.Controls

// The first page until the splash screen takes its place.
Rectangle {
    id: root
    color: "#FFFFFFFF"

    Label {
        objectName: "productName"
        anchors.centerIn: parent
        text: Qt.application.name
        font.pixelSize: 32
        font.weight: Font.DemiBold
        color: "#FF1A1A1A"
    }
}
