pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One result of the drive-wide search: a file row with the folder the item
// lies in; a click on that folder opens it.
DesktopKnowledgeFileRow {
    id: root
    objectName: "desktopSearchResultRow"

    required property string locationText
    required property string locationFolderId
    required property string locationFolderName
    required property bool hasLocation

    showsLocation: true
    locationLabel: root.locationText
    locationClickable: root.hasLocation
    onLocationTapped: root.screenState.handleSearchLocationTap(root.locationFolderId, root.locationFolderName)
}
