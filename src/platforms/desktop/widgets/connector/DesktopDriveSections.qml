pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// What a Google Drive connection brings in: the user-owned content, then the
// shared drives, one tickable row each.
Column {
    id: root

    // Rows of "id", "name", "selected".
    required property var drives
    // Read-only rows are grey and ignore taps.
    property bool editable: true

    signal toggled(string id)

    width: parent ? parent.width : 0
    spacing: 12

    component Section: Column {
        id: section
        required property string heading
        required property string detail
        width: parent ? parent.width : 0
        spacing: 2
        AppText {
            text: section.heading
            textStyle: Theme.text14SemiBold
            color: Theme.colors.gray900
        }
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: section.detail
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
        }
    }

    Section {
        heading: "User-owned content"
        detail: "Files in each user's My Drive."
    }
    Rectangle {
        width: parent.width
        height: 1
        color: Theme.colors.gray200
    }
    Section {
        heading: "Shared drive content"
        detail: "Files in Shared Drives, subject to each member's access permissions."
    }
    Repeater {
        model: root.drives
        delegate: Item {
            id: driveRow
            required property var modelData
            objectName: "driveRow_" + driveRow.modelData["id"]
            width: root.width
            height: 32
            Rectangle {
                id: box
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                radius: 4
                color: driveRow.modelData["selected"] ? Theme.colors.blue600 : Theme.colors.white
                border.color: driveRow.modelData["selected"] ? Theme.colors.blue600 : (root.editable ? Theme.colors.gray300 : Theme.colors.gray200)
                AssetBuilder {
                    anchors.centerIn: parent
                    visible: driveRow.modelData["selected"]
                    width: 12
                    height: 12
                    path: AppAssets.checkIcon.path
                    color: Theme.colors.white
                }
            }
            AppText {
                anchors.left: box.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: driveRow.modelData["name"]
                textStyle: Theme.text14Regular
                color: root.editable ? Theme.colors.gray900 : Theme.colors.gray400
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            // The shared pressable: a tick box Tab reaches and Space ticks,
            // read with its drive's name and whether it is ticked.
            Clickable {
                anchors.fill: parent
                enabled: root.editable
                text: driveRow.modelData["name"]
                accessibleRole: Accessible.CheckBox
                checkable: true
                checked: driveRow.modelData["selected"]
                focusRingRadius: 4
                onClicked: root.toggled(driveRow.modelData["id"])
            }
        }
    }
    Rectangle {
        width: parent.width
        height: 1
        color: Theme.colors.gray200
    }
}
