pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The search results floating under the share search: groups, then
// members; those with access already or picked are marked "Added" and
// cannot be picked.
Rectangle {
    id: root
    objectName: "shareResultsPanel"

    required property ShareDialogState dialogState

    height: 190
    radius: 8
    color: Theme.colors.white
    border.color: Theme.colors.gray200
    clip: true

    // Taps on the panel outside its items stop here.
    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds }

    LoadingIndicator {
        anchors.centerIn: parent
        size: 24
        visible: root.dialogState.isSearching
    }
    Text {
        objectName: "shareNoResults"
        anchors.centerIn: parent
        visible: root.dialogState.showsNoResults
        text: "No search results found"
        font.pixelSize: Theme.fontSizes.px14
        color: Theme.colors.gray500
    }
    ListView {
        anchors.fill: parent
        anchors.margins: 4
        visible: !root.dialogState.isSearching
        clip: true
        model: root.dialogState.resultRows
        boundsBehavior: Flickable.StopAtBounds
        delegate: Rectangle {
            id: result
            required property string entryId
            required property string name
            required property string subtitle
            required property string avatar
            required property bool hasAvatar
            required property string initial
            required property bool isGroup
            required property bool added
            objectName: "shareResult_" + result.entryId
            width: ListView.view.width
            height: 48
            radius: 6
            color: result.added ? Theme.colors.gray50 : (hover.hovered ? Theme.colors.gray100 : Theme.colors.white)
            opacity: result.added ? 0.5 : 1
            DesktopShareAvatar {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                avatar: result.avatar
                hasAvatar: result.hasAvatar
                initial: result.initial
                isGroup: result.isGroup
            }
            Column {
                x: 50
                width: parent.width - 110
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    elide: Text.ElideRight
                    text: result.name
                    font.pixelSize: Theme.fontSizes.px14
                    font.weight: Font.Medium
                    color: Theme.colors.gray900
                }
                Text {
                    width: parent.width
                    elide: Text.ElideRight
                    text: result.subtitle
                    font.pixelSize: Theme.fontSizes.px12
                    color: Theme.colors.gray500
                }
            }
            Rectangle {
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                visible: result.added
                width: addedText.implicitWidth + 12
                height: 20
                radius: 4
                color: Theme.colors.gray200
                Text {
                    id: addedText
                    anchors.centerIn: parent
                    text: "Added"
                    font.pixelSize: Theme.fontSizes.px11
                    color: Theme.colors.gray700
                }
            }
            Clickable {
                id: hover
                anchors.fill: parent
                z: -1
                text: result.name
                accessibleRole: Accessible.ListItem
                enabled: !result.added
                cursorShape: Qt.PointingHandCursor
                onClicked: root.dialogState.pick(result.entryId)
            }
        }
    }
}
