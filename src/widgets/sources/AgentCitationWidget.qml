pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The "Sources" line under an agent answer: the icons of the first three
// cited sources, overlapping like a stack of coins, then the word
// "Sources". A press opens the answer's source list (the caller's
// business). Nothing shows without citations.
Clickable {
    id: root

    // The answer's line (its first cited sources).
    required property AgentCitationLine line
    // One unit of the sizes: 1 on the desktop; a handheld view passes its
    // design unit.
    property real unit: 1

    objectName: "agentCitationWidget"
    visible: root.line.stackWidth > 0
    implicitWidth: root.line.stackWidth > 0 ? (root.line.stackWidth + 6) * root.unit + word.implicitWidth : 0
    implicitHeight: root.line.stackWidth > 0 ? 28 * root.unit : 0
    text: "Sources"
    focusRingRadius: 6 * root.unit

    Item {
        id: stack
        anchors.verticalCenter: parent.verticalCenter
        width: root.line.stackWidth * root.unit
        height: 20 * root.unit

        Repeater {
            model: root.line.avatars
            delegate: Rectangle {
                id: avatar
                required property int index
                required property var modelData
                x: 14 * avatar.index * root.unit
                width: 20 * root.unit
                height: 20 * root.unit
                radius: 10 * root.unit
                color: Theme.colors.white
                border.color: Theme.colors.gray200
                border.width: 1

                Image {
                    id: favicon
                    anchors.fill: parent
                    anchors.margins: 3 * root.unit
                    visible: avatar.modelData.isWeb && avatar.modelData.favicon.length > 0 && favicon.status !== Image.Error
                    source: avatar.modelData.isWeb ? avatar.modelData.favicon : ""
                    sourceSize.width: 20 * root.unit
                    sourceSize.height: 20 * root.unit
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 12 * root.unit
                    height: 12 * root.unit
                    visible: avatar.modelData.isWeb && !favicon.visible
                    path: AppAssets.globeIcon.path
                    color: Theme.colors.gray400
                }
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 14 * root.unit
                    height: 14 * root.unit
                    visible: !avatar.modelData.isWeb
                    path: avatar.modelData.icon
                }
            }
        }
    }

    AppText {
        id: word
        anchors.left: stack.right
        anchors.leftMargin: 6 * root.unit
        anchors.verticalCenter: stack.verticalCenter
        text: "Sources"
        textStyle: Theme.text12Regular
        color: Theme.colors.gray500
    }
}
