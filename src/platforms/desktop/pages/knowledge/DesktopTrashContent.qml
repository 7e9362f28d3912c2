pragma ComponentBehavior: Bound
import QtQuick

// The trash section of the drive.
Item {
    id: root
    objectName: "desktopTrashContent"
}
