import QtQuick

// The page of a route name that has no screen: empty.
Item {
    id: root
    objectName: "emptyRoutePage"
}
