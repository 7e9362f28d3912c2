pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One model of the model sheet: the tier's dot, the provider, the tier
// badge and, when chosen, a check; under them the model's name and what it
// is good at. A tap chooses it.
Clickable {
    id: root

    // One row of AgentModelCards.
    required property string modelId
    required property string name
    required property string description
    required property string provider
    required property string tier
    required property color tierColor
    required property color tierBackground

    objectName: "agentModelCard"
    height: body.height + 24 * Theme.hUnit
    text: root.name
    checkable: true
    focusRingRadius: 12 * Theme.wUnit

    Rectangle {
        anchors.fill: parent
        radius: 12 * Theme.wUnit
        color: root.checked ? Theme.colors.blue50 : Theme.colors.white
        border.width: root.checked ? 1.5 * Theme.wUnit : 1
        border.color: root.checked ? Theme.colors.blue500 : Theme.colors.gray200
        Behavior on color {
            ColorAnimation {
                duration: 150
            }
        }
        Behavior on border.color {
            ColorAnimation {
                duration: 150
            }
        }
        // The press ink.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.colors.blackAlpha8
            visible: root.pressed
        }
    }

    Column {
        id: body
        x: 12 * Theme.wUnit
        y: 12 * Theme.hUnit
        width: parent.width - 24 * Theme.wUnit
        spacing: 4 * Theme.hUnit

        Item {
            width: parent.width
            height: 20 * Theme.hUnit

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6 * Theme.wUnit
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8 * Theme.wUnit
                    height: 8 * Theme.wUnit
                    radius: width / 2
                    color: root.tierColor
                }
                AppText {
                    objectName: "agentModelProvider"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.provider
                    textStyle: Theme.text12Medium
                    color: Theme.colors.gray500
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                // The tier badge.
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: badgeText.implicitWidth + 12 * Theme.wUnit
                    height: 16 * Theme.hUnit
                    radius: 4 * Theme.wUnit
                    color: root.tierBackground
                    Text {
                        id: badgeText
                        objectName: "agentModelTierBadge"
                        anchors.centerIn: parent
                        text: root.tier
                        font.pixelSize: Theme.fontSizes.px9 * Theme.spUnit
                        font.weight: Font.DemiBold
                        color: root.tierColor
                    }
                }
            }
            Rectangle {
                objectName: "agentModelCheck"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.checked
                width: 18 * Theme.wUnit
                height: 18 * Theme.wUnit
                radius: width / 2
                color: Theme.colors.blue500
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 12 * Theme.wUnit
                    height: 12 * Theme.wUnit
                    path: AppAssets.checkIcon.path
                    color: Theme.colors.white
                }
            }
        }
        AppText {
            objectName: "agentModelName"
            width: parent.width
            text: root.name
            textStyle: Theme.text14SemiBold
            color: root.checked ? Theme.colors.indigo700 : Theme.colors.gray900
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        AppText {
            objectName: "agentModelDescription"
            width: parent.width
            text: root.description
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
