pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The location cell of a search result's row: the folder the item lies in,
// a link to it when it can be opened. Made only for rows that show it.
Item {
    id: cell

    required property DesktopKnowledgeFileRow row

    AppText {
        objectName: "desktopSearchResultLocation"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, parent.width)
        text: cell.row.locationLabel
        textStyle: Theme.text14Regular
        color: cell.row.locationClickable && locationHover.hovered ? Theme.colors.blue600 : Theme.colors.gray600
        elide: Text.ElideRight
        maximumLineCount: 1
        Clickable {
            id: locationHover
            objectName: "desktopSearchResultLocationArea"
            anchors.fill: parent
            enabled: cell.row.locationClickable
            text: cell.row.locationLabel
            accessibleRole: Accessible.Link
            onClicked: cell.row.locationTapped()
        }
    }
}
