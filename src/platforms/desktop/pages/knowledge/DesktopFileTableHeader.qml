pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kestrum

// The column titles of the file list; "Name" and "Updated" sort it, their
// arrow pointing up only on the column sorted ascending.
Item {
    id: root

    property string sortBy
    property bool sortAscending
    // The search results' table: a "Location" column after the name.
    property bool showsLocation: false

    signal sort(string key)

    implicitHeight: 36

    component HeaderCell: Item {
        id: cell

        required property string label
        property string key
        property bool sortable: false

        implicitHeight: 36

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: cell.label
                textStyle: Theme.text12SemiBold
                color: Theme.colors.gray600
            }
            AssetBuilder {
                objectName: "desktopSortArrow"
                anchors.verticalCenter: parent.verticalCenter
                visible: cell.sortable
                width: 14
                height: 14
                path: root.sortBy === cell.key && root.sortAscending ? AppAssets.arrowUpSortIcon.path
                                                                     : AppAssets.arrowDownSortIcon.path
                color: Theme.colors.gray600
            }
        }
        HoverHandler {
            enabled: cell.sortable
            cursorShape: Qt.PointingHandCursor
        }
        Clickable {
            anchors.fill: parent
            text: cell.label
            accessibleRole: Accessible.ColumnHeader
            enabled: cell.sortable
            onClicked: root.sort(cell.key)
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        spacing: 8

        HeaderCell {
            objectName: "desktopSortName"
            Layout.fillWidth: true
            Layout.preferredWidth: root.showsLocation ? 3 : 4
            label: "Name"
            key: "name"
            sortable: true
        }
        HeaderCell {
            objectName: "desktopHeaderLocation"
            visible: root.showsLocation
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "Location"
        }
        HeaderCell {
            objectName: "desktopSortOwner"
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            label: "Owner"
        }
        HeaderCell {
            objectName: "desktopSortUpdated"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "Updated"
            key: "updated"
            sortable: true
        }
        HeaderCell {
            objectName: "desktopSortSize"
            Layout.preferredWidth: 120
            label: "File Size"
        }
        Item {
            Layout.preferredWidth: 48
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.colors.gray200
    }
}
