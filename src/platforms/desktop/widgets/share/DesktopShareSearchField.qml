import QtQuick
import QtQuick.Controls
import Kestrum

// The member and group search of the share dialog: a search icon, the
// hint, and a clear control while it holds text.
Rectangle {
    id: root

    property alias text: field.text

    signal edited(string text)

    height: 36
    radius: 8
    color: Theme.colors.gray50
    border.color: field.activeFocus ? Theme.colors.blue500 : Theme.colors.gray300
    border.width: field.activeFocus ? 2 : 1

    AssetBuilder {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        path: AppAssets.searchIcon.path
    }
    TextField {
        id: field
        objectName: "shareSearchField"
        Accessible.name: "Search member or group"
        x: 34
        width: parent.width - 66
        anchors.verticalCenter: parent.verticalCenter
        placeholderText: "Search member or group"
        font.pixelSize: Theme.fontSizes.px14
        background: null
        onTextEdited: root.edited(field.text)
    }
    AssetBuilder {
        objectName: "shareSearchClear"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        visible: field.length > 0
        path: AppAssets.closeIcon.path
        Clickable {
            anchors.fill: parent
            touchWidth: 24
            touchHeight: 24
            accessibleName: qsTrId("a11y_clear_text")
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                field.clear();
                root.edited("");
            }
        }
    }
}
