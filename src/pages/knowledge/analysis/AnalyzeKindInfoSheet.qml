pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// What a kind of duplicate group means, from its badge on a card.
BottomSheet {
    id: root

    property string title
    property string description

    objectName: "analyzeKindInfoSheet"
    accessibleName: root.title
    maximumHeightFraction: 0.7

    Connections {
        target: WorkspaceEpochProvider
        function onStateChanged() {
            root.close();
        }
    }

    Column {
        x: 20 * Theme.wUnit
        width: root.availableWidth - 40 * Theme.wUnit
        Item {
            width: parent.width
            height: 40 * Theme.hUnit
            HandheldText {
                objectName: "analyzeKindInfoTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                elide: Text.ElideRight
                text: root.title
                color: Theme.colors.gray800
                textStyle: Theme.text14SemiBold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
        Item {
            width: 1
            height: 10 * Theme.hUnit
        }
        HandheldText {
            objectName: "analyzeKindInfoBody"
            width: parent.width
            wrapMode: Text.Wrap
            text: root.description
            color: Theme.colors.gray500
            textStyle: Theme.text12Regular
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item {
            width: 1
            height: 30 * Theme.hUnit
        }
    }
}
