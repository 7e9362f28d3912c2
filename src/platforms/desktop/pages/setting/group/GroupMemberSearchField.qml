import QtQuick
import QtQuick.Controls
import Kestrum

// The member search field of the group dialogs: 40 high, grey fill, the
// search icon in front; every change of its text goes out at once.
Rectangle {
    id: root

    required property string text
    property alias field: input

    signal edited(string text)

    height: 40
    radius: 8
    color: Theme.colors.gray50
    border.color: input.activeFocus ? Theme.colors.blue500 : Theme.colors.gray200

    AssetBuilder {
        id: icon
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        path: AppAssets.searchIcon.path
        color: Theme.colors.gray500
    }
    TextField {
        id: input
        objectName: "groupMemberSearchField"
        Accessible.name: qsTrId("hint_search_members")
        anchors.left: icon.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        placeholderText: qsTrId("hint_search_members")
        font.pixelSize: Theme.fontSizes.px14
        background: null
        onTextEdited: root.edited(text)
    }
}
