pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The empty list while a filter or a search is active.
Item {
    id: root

    AppText {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, implicitWidth)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "No documents match the selected filters. Try adjusting your filter criteria"
        textStyle: Theme.text14Regular
        color: Theme.colors.gray600
    }
}
