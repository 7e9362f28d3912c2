pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// An agent's details over the agents grid: its picture, name and
// description, the Settings and Share tabs and the bottom bar (Start chat,
// Delete). Both tabs are made when it opens, so the agent's members load at
// once. A tap outside closes it.
Popup {
    id: root
    property string accessibleName: root.agent.name ?? ""

    required property DesktopAgentScreenState screenState
    readonly property var agent: root.screenState.detail
    property int tab: 0

    parent: Overlay.overlay
    visible: root.screenState.hasDetail
    modal: true
    dim: true
    // The keyboard comes to the dialog: Tab reaches its buttons, Escape closes it.
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(560, (parent ? parent.width : 560) - 240)
    height: Math.min(640, (parent ? parent.height : 640) - 120)
    x: ((parent ? parent.width : width) - width) / 2
    y: ((parent ? parent.height : height) - height) / 2
    onClosed: root.screenState.closeDetail()
    onOpened: root.tab = 0

    Overlay.modal: Rectangle { color: Theme.colors.blackAlpha35 }

    background: Rectangle {
        radius: 12
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: root.agent.name ?? ""
    }

    Item {
        anchors.fill: parent

        Column {
            id: header
            x: 24
            y: 20
            width: parent.width - 48
            spacing: 12
            Row {
                width: parent.width
                spacing: 12
                DesktopAgentAvatar {
                    size: 38
                    name: root.agent.name ?? ""
                    avatar: root.agent.avatar ?? ""
                    isSvgAvatar: root.agent.isSvgAvatar ?? false
                    initial: root.agent.initial ?? ""
                }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    objectName: "agentDetailName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 38 - 32 - 24
                    text: root.agent.name ?? ""
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontSizes.px16
                    font.weight: Font.DemiBold
                    color: Theme.colors.gray900
                }
                DesktopAgentIconButton {
                    objectName: "agentDetailClose"
                    anchors.verticalCenter: parent.verticalCenter
                    onTapped: root.close()
                }
            }
            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                width: parent.width
                visible: root.agent.hasDescription ?? false
                text: root.agent.description ?? ""
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: Theme.fontSizes.px14
                color: Theme.colors.gray500
            }
            Item {
                width: parent.width
                height: 40
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.colors.gray200
                }
                Row {
                    anchors.fill: parent
                    Repeater {
                        model: [qsTrId("agent_detail_tab_settings"), qsTrId("agent_detail_tab_share")]
                        delegate: Item {
                            id: tabItem
                            required property string modelData
                            required property int index
                            objectName: "agentDetailTab" + tabItem.index
                            width: header.width / 2
                            height: 40
                            Text {
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                anchors.centerIn: parent
                                text: tabItem.modelData
                                font.pixelSize: Theme.fontSizes.px16
                                font.weight: Font.DemiBold
                                color: root.tab === tabItem.index ? Theme.colors.gray900 : Theme.colors.gray400
                            }
                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 2
                                color: root.tab === tabItem.index ? Theme.colors.gray900 : Theme.colors.transparent
                                Behavior on color { ColorAnimation { duration: 200 } }
                            }
                            Clickable {
                                anchors.fill: parent
                                text: tabItem.modelData
                                accessibleRole: Accessible.PageTab
                                selected: root.tab === tabItem.index
                                onClicked: root.tab = tabItem.index
                            }
                        }
                    }
                }
            }
        }

        Item {
            id: body
            x: 24
            anchors.top: header.bottom
            anchors.topMargin: 16
            anchors.bottom: bottomBar.top
            width: parent.width - 48

            DesktopAgentSettingsTab {
                anchors.fill: parent
                visible: root.tab === 0
                agent: root.agent
            }
            DesktopAgentShareTab {
                anchors.fill: parent
                visible: root.tab === 1
                screenState: root.screenState
                canShare: root.agent.canShare ?? false
            }
        }

        Item {
            id: bottomBar
            anchors.bottom: parent.bottom
            width: parent.width
            height: 68
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
            DesktopAgentBottomButton {
                objectName: "agentDetailStartChat"
                x: 24
                anchors.verticalCenter: parent.verticalCenter
                look: "primary"
                icon: "assets/app/svg/message_circle_icon.svg"
                label: qsTrId("agent_detail_btn_start_chat")
                onTapped: root.screenState.startChat()
            }
            DesktopAgentBottomButton {
                objectName: "agentDetailEdit"
                anchors.right: deleteButton.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                enabled: root.agent.canEdit ?? false
                icon: "assets/app/svg/square_pen_icon.svg"
                label: qsTrId("agent_detail_btn_edit")
                onTapped: root.screenState.editDetailAgent()
            }
            DesktopAgentBottomButton {
                id: deleteButton
                objectName: "agentDetailDelete"
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                look: "danger"
                enabled: root.agent.isOwner ?? false
                icon: "assets/app/svg/trash_icon.svg"
                label: qsTrId("btn_delete")
                onTapped: root.screenState.deleteDetailAgent()
            }
        }
    }
}
