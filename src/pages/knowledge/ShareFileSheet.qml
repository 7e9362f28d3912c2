pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld share sheet of one item or several: who has access and the
// general access, and the page that adds members and groups. Each opening
// starts afresh; `changed` tells that someone got or lost access.
BottomSheet {
    id: root

    signal changed()

    function share(knowledgeIds: list<string>, title: string) {
        content.setSource("qrc:/Kestrum/pages/knowledge/ShareFileSheetContent.qml", {
            knowledgeIds: knowledgeIds,
            title: title
        });
        root.open();
    }

    objectName: "shareFileSheet"
    accessibleName: qsTrId("btn_share")
    maximumHeightFraction: 0.9
    topPadding: 16 * Theme.hUnit
    onClosed: content.source = ""

    Loader {
        id: content
        width: root.availableWidth
        height: (content.item as Item)?.implicitHeight ?? 0
    }

    Connections {
        target: content.item
        ignoreUnknownSignals: true
        function onCloseRequested() {
            root.close();
        }
        function onAccessChanged() {
            root.changed();
        }
    }
}
