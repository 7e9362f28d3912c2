pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The Settings tab of an agent's details: the model, the status and the
// role instructions, then what the advanced settings switch on.
Flickable {
    id: root

    property var agent: ({})

    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + 16
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    component Heading: Text {
        Accessible.role: Accessible.Heading
        Accessible.name: text
        font.pixelSize: Theme.fontSizes.px16
        font.weight: Font.DemiBold
        color: Theme.colors.gray900
    }
    component Label: Text {
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font.pixelSize: Theme.fontSizes.px14
        font.weight: Font.Medium
        color: Theme.colors.gray700
    }
    component Pill: Rectangle {
        id: pill
        property string text
        property string icon
        width: pillRow.implicitWidth + 20
        height: 28
        radius: 14
        border.color: Theme.colors.gray200
        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: 6
            AssetBuilder {
                anchors.verticalCenter: parent.verticalCenter
                visible: pill.icon.length > 0
                width: 16
                height: 16
                path: pill.icon
                color: Theme.colors.gray800
            }
            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                anchors.verticalCenter: parent.verticalCenter
                text: pill.text
                font.pixelSize: Theme.fontSizes.px14
                font.weight: Font.Medium
                color: Theme.colors.gray700
            }
        }
    }
    component ItemRow: Row {
        id: itemRow
        property string icon
        property string title
        spacing: 8
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            path: itemRow.icon
        }
        Label { text: itemRow.title }
    }

    Column {
        id: column
        width: root.width
        spacing: 16

        Heading { text: qsTrId("agent_detail_settings_general") }
        Item {
            width: parent.width
            height: 28
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("agent_detail_label_ai_model")
            }
            Rectangle {
                anchors.right: parent.right
                width: modelRow.implicitWidth + 20
                height: 28
                radius: 14
                color: Theme.colors.gray100
                Row {
                    id: modelRow
                    anchors.centerIn: parent
                    spacing: 6
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        path: "assets/app/svg/ic_settings.svg"
                        color: Theme.colors.gray700
                    }
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        objectName: "agentDetailModel"
                        text: root.agent.modelName ?? ""
                        font.pixelSize: Theme.fontSizes.px14
                        font.weight: Font.Medium
                        color: Theme.colors.gray800
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: 24
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("agent_detail_label_status")
            }
            Rectangle {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: statusText.implicitWidth + 16
                height: 22
                radius: 6
                color: (root.agent.isActive ?? false) ? Theme.colors.green50 : Theme.colors.blue50
                Text {
                    id: statusText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    objectName: "agentDetailStatus"
                    anchors.centerIn: parent
                    text: root.agent.statusText ?? ""
                    font.pixelSize: Theme.fontSizes.px12
                    font.weight: Font.Medium
                    color: (root.agent.isActive ?? false) ? Theme.colors.green650 : Theme.colors.blue600
                }
            }
        }
        Column {
            width: parent.width
            spacing: 8
            Label { text: qsTrId("agent_detail_label_role_instruction") }
            Rectangle {
                width: parent.width
                height: Math.min(instruction.implicitHeight + 24, 140)
                radius: 8
                color: Theme.colors.gray50
                border.color: Theme.colors.gray200
                clip: true
                Text {
                    id: instruction
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    x: 12
                    y: 12
                    width: parent.width - 24
                    text: root.agent.instruction ?? ""
                    wrapMode: Text.Wrap
                    maximumLineCount: 5
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontSizes.px14
                    color: Theme.colors.gray600
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
        Heading { text: qsTrId("agent_detail_settings_advanced") }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            objectName: "agentDetailAdvancedEmpty"
            visible: root.agent.advancedEmpty ?? false
            text: qsTrId("agent_detail_advanced_empty")
            font.pixelSize: Theme.fontSizes.px14
            color: Theme.colors.gray400
        }
        ItemRow {
            visible: root.agent.injectionProtection ?? false
            icon: "assets/app/png/shield_icon.png"
            title: qsTrId("agent_detail_label_override_protection")
        }
        Column {
            width: parent.width
            spacing: 10
            visible: (root.agent.blockedWords ?? []).length > 0
            ItemRow {
                icon: "assets/app/png/shield_icon.png"
                title: qsTrId("agent_detail_label_blocked_words")
            }
            Flow {
                width: parent.width
                spacing: 10
                Repeater {
                    model: root.agent.blockedWords ?? []
                    delegate: Pill {
                        required property string modelData
                        text: modelData
                    }
                }
            }
        }
        Column {
            width: parent.width
            spacing: 10
            visible: (root.agent.deniedTopics ?? []).length > 0
            ItemRow {
                icon: "assets/app/png/shield_icon.png"
                title: qsTrId("agent_detail_label_denied_topics")
            }
            Flow {
                width: parent.width
                spacing: 10
                Repeater {
                    model: root.agent.deniedTopics ?? []
                    delegate: Pill {
                        required property string modelData
                        text: modelData
                    }
                }
            }
        }
        Column {
            width: parent.width
            spacing: 10
            visible: (root.agent.tools ?? []).length > 0
            ItemRow {
                icon: "assets/app/png/thunder_icon.png"
                title: qsTrId("agent_detail_label_available_tools")
            }
            Flow {
                width: parent.width
                spacing: 10
                Repeater {
                    model: root.agent.tools ?? []
                    delegate: Pill {
                        required property var modelData
                        text: modelData.label
                        icon: modelData.icon
                    }
                }
            }
        }
        ItemRow {
            visible: root.agent.memory ?? false
            icon: "assets/app/png/DNA_icon.png"
            title: qsTrId("agent_detail_label_memory_personalization")
        }
    }
}
