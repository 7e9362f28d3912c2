pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// One canvas of the list: file icon, the "Draft" badge, and the title with
// the search's matches marked, fading out at the right when too long; the
// whole title shows above the row after the pointer rests on it.
Rectangle {
    id: root
    objectName: "canvasListItem"

    required property string title
    required property bool selected
    required property string titleMarkup
    required property bool isDraft
    signal tapped()

    height: 30
    radius: 8
    color: root.selected || area.hovered ? Theme.colors.gray100 : Theme.colors.white
    Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }

    Row {
        id: lead
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            path: "assets/app/svg/file_icon.svg"
            color: Theme.colors.gray500
        }
        Rectangle {
            objectName: "canvasDraftBadge"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.isDraft
            width: draftText.width + 8
            height: 18
            radius: 4
            color: Theme.colors.gray200
            AppText {
                id: draftText
                anchors.centerIn: parent
                text: qsTrId("canvas_badge_draft")
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
            }
        }
    }

    Text {
        id: title
        objectName: "canvasListItemTitle"
        anchors.left: lead.right
        anchors.leftMargin: 6
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        textFormat: Text.RichText
        wrapMode: Text.NoWrap
        text: root.titleMarkup
        font.pixelSize: Theme.fontSizes.px14
        font.weight: root.selected ? Font.DemiBold : Font.Medium
        color: Theme.colors.gray800
    }

    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 48
        radius: 8
        visible: title.implicitWidth > title.width
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0) }
            GradientStop { position: 0.3; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.6) }
            GradientStop { position: 0.65; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.99) }
            GradientStop { position: 1; color: root.color }
        }
    }

    Clickable {
        id: area
        objectName: "canvasListItemArea"
        text: root.title
        // A screen reader hears the "Draft" the badge shows after the title.
        accessibleDescription: root.isDraft ? draftText.text : ""
        accessibleRole: Accessible.ListItem
        selected: root.selected
        focusRingRadius: root.radius
        anchors.fill: parent
        onClicked: root.tapped()
    }
    // The whole title, once the pointer has rested on the row: above it, or
    // below where above would leave the list.
    DesktopRowTooltip {
        id: tip
        hovered: area.hovered
        pressed: area.pressed
        below: root.ListView.view !== null && root.y - root.ListView.view.contentY < tip.implicitHeight + 5
        text: root.title
    }
}
