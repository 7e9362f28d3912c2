pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The "Sources" line under an agent answer: the icons of the first three
// cited sources, overlapping like a stack of coins, then the word
// "Sources". A click opens the answer's source list (the caller's
// business). Nothing shows without citations.
Item {
    id: root

    property var citations: []

    signal tapped

    objectName: "agentCitationWidget"
    visible: line.stackWidth > 0
    implicitWidth: line.stackWidth > 0 ? line.stackWidth + 6 + word.implicitWidth : 0
    implicitHeight: line.stackWidth > 0 ? 20 : 0

    AgentCitationLine {
        id: line
        citations: root.citations
    }

    Item {
        id: stack
        width: line.stackWidth
        height: 20

        Repeater {
            model: line.avatars
            delegate: Rectangle {
                id: avatar
                required property int index
                required property var modelData
                x: 14 * avatar.index
                width: 20
                height: 20
                radius: 10
                color: Theme.colors.white
                border.color: Theme.colors.gray200
                border.width: 1

                Image {
                    id: favicon
                    anchors.fill: parent
                    anchors.margins: 3
                    visible: avatar.modelData.isWeb && avatar.modelData.favicon.length > 0 && favicon.status !== Image.Error
                    source: avatar.modelData.isWeb ? avatar.modelData.favicon : ""
                    sourceSize.width: 20
                    sourceSize.height: 20
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 12
                    height: 12
                    visible: avatar.modelData.isWeb && !favicon.visible
                    path: AppAssets.globeIcon.path
                    color: Theme.colors.gray400
                }
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 14
                    height: 14
                    visible: !avatar.modelData.isWeb
                    path: avatar.modelData.icon
                }
            }
        }
    }

    AppText {
        id: word
        anchors.left: stack.right
        anchors.leftMargin: 6
        anchors.verticalCenter: stack.verticalCenter
        text: "Sources"
        textStyle: Theme.text12Regular
        color: Theme.colors.gray500
    }

    TapHandler {
        onTapped: root.tapped()
    }
}
