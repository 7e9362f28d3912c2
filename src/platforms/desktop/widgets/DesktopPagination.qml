pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The page bar of a desktop list: previous, the page numbers with
// ellipses, next. Shows nothing for a single page. It keeps no state: the
// owner passes the current page and answers `pageRequested`.
Item {
    id: root

    property int currentPage: 1
    property int totalPages: 1

    signal pageRequested(int page)

    implicitWidth: root.totalPages > 1 ? bar.implicitWidth + 80 : 0
    implicitHeight: root.totalPages > 1 ? 32 + 24 + 1 : 0
    visible: root.totalPages > 1

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.colors.gray150
    }

    Row {
        id: bar
        anchors.right: parent.right
        anchors.rightMargin: 40
        y: 13
        spacing: 4

        DesktopPaginationButton {
            objectName: "previousPage"
            label: qsTrId("a11y_previous_page")
            glyph: "‹"
            enabled: root.currentPage > 1
            onTapped: root.pageRequested(root.currentPage - 1)
        }
        // The entries are kept while their number stays (a page turned
        // mostly renumbers them): each shows the number of its place.
        Row {
            id: numbers
            readonly property var entries: DesktopListControls.pageEntries(root.currentPage, root.totalPages)
            Repeater {
                model: numbers.entries.length
                delegate: Item {
                    id: entry
                    required property int index
                    readonly property int modelData: numbers.entries[entry.index] ?? 0
                    readonly property bool current: entry.modelData === root.currentPage
                    objectName: entry.modelData === 0 ? "pageEllipsis" : "page" + entry.modelData
                    width: entry.modelData === 0 ? dots.implicitWidth + 8 : 36
                    height: 32
                    Text {
                        id: dots
                        visible: entry.modelData === 0
                        anchors.centerIn: parent
                        text: "..."
                        font.pixelSize: Theme.fontSizes.px13
                        color: Theme.colors.gray400
                    }
                    Rectangle {
                        visible: entry.modelData !== 0
                        x: 2
                        width: 32
                        height: 32
                        radius: 6
                        color: entry.current ? Theme.colors.gray800 : Theme.colors.white
                        border.color: entry.current ? Theme.colors.gray800 : Theme.colors.gray200
                        Text {
                            anchors.centerIn: parent
                            text: entry.modelData
                            font.pixelSize: Theme.fontSizes.px14
                            font.weight: entry.current ? Font.DemiBold : Font.Normal
                            color: entry.current ? Theme.colors.white : Theme.colors.gray700
                        }
                        Clickable {
                            anchors.fill: parent
                            enabled: !entry.current
                            text: String(entry.modelData)
                            accessibleRole: Accessible.PageTab
                            selected: entry.current
                            focusRingRadius: 6
                            onClicked: root.pageRequested(entry.modelData)
                        }
                    }
                }
            }
        }
        DesktopPaginationButton {
            objectName: "nextPage"
            label: qsTrId("a11y_next_page")
            glyph: "›"
            enabled: root.currentPage < root.totalPages
            onTapped: root.pageRequested(root.currentPage + 1)
        }
    }
}
