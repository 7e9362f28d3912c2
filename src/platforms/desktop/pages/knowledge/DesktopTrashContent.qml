pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The trash section of the drive.
Item {
    id: root
    objectName: "desktopTrashContent"
}
