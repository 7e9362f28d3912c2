pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A screen that is not built yet: a white page showing the screen's name.
Rectangle {
    id: root

    required property string screenName

    color: Theme.colors.white

    AppText {
        objectName: "routePlaceholderName"
        anchors.centerIn: parent
        text: root.screenName
        textStyle: Theme.text24SemiBold
        color: Theme.colors.gray800
    }
}
