pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld page of one agent: its header, the Settings and Share tabs
// and the bar of Start chat, Edit and Delete. It finishes with true when
// the agent was deleted, or edited during the visit.
PushedPage {
    id: root

    property var agent: null
    readonly property var summary: detail.summary

    // The edit page is pushed by the screen; it tells the result here.
    signal editRequested(var agent)

    function editSaved() {
        detail.editSaved();
    }
    function leave() {
        root.finish(detail.changed ? true : null);
    }

    objectName: "agentDetailPage"

    BackStep {
        onTaken: root.leave()
    }

    AgentDetailState {
        id: detail
        agent: root.agent
        onDeleted: root.finish(true)
        onChatHandedOver: root.leave()
    }

    AgentShareSheet {
        id: shareSheet
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
    }

    Item {
        id: titleBar
        width: parent.width
        height: 48 * Theme.hUnit

        AgentIconButton {
            objectName: "agentDetailBack"
            x: 12 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            icon: AppAssets.backIcon.path
            text: qsTrId("connector_dialog_error_button_back")
            onClicked: root.leave()
        }
        AppText {
            anchors.centerIn: parent
            text: qsTrId("nav_agents")
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
        }
    }

    Row {
        id: detailHeader
        x: 16 * Theme.wUnit
        anchors.top: titleBar.bottom
        anchors.topMargin: 8 * Theme.hUnit
        width: parent.width - 32 * Theme.wUnit
        spacing: 12 * Theme.wUnit

        AgentTile {
            size: 56 * Theme.wUnit
            radius: 14 * Theme.wUnit
            avatar: root.summary.avatar ?? ""
            initial: root.summary.initial ?? ""
            isActive: root.summary.isActive ?? false
            letterStyle: Theme.text20SemiBold
        }

        Column {
            width: parent.width - 68 * Theme.wUnit
            spacing: 6 * Theme.hUnit

            Row {
                width: parent.width
                spacing: 8 * Theme.wUnit
                AppText {
                    objectName: "agentDetailName"
                    width: Math.min(implicitWidth, parent.width - detailBadge.width - 8 * Theme.wUnit)
                    text: root.summary.name ?? ""
                    textStyle: Theme.text18SemiBold
                    color: Theme.colors.gray900
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AgentActivityBadge {
                    id: detailBadge
                    isActive: root.summary.isActive ?? false
                    text: root.summary.statusText ?? ""
                    inactiveText: Theme.colors.blue600
                    inactiveFill: Theme.colors.blue50
                }
            }
            AppText {
                objectName: "agentDetailDescription"
                width: parent.width
                text: root.summary.hasDescription ? root.summary.description : qsTrId("agent_item_no_description")
                textStyle: Theme.text14Regular
                color: Theme.colors.gray600
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
        }
    }

    Row {
        id: tabs
        anchors.top: detailHeader.bottom
        anchors.topMargin: 16 * Theme.hUnit
        width: parent.width

        Repeater {
            model: [qsTrId("agent_detail_tab_settings"), qsTrId("agent_detail_tab_share")]

            delegate: Clickable {
                id: tab

                required property string modelData
                required property int index
                readonly property bool isSelected: detail.selectedTab === tab.index

                objectName: "agentDetailTab"
                width: tabs.width / 2
                height: 44 * Theme.hUnit
                text: tab.modelData
                accessibleRole: Accessible.PageTab
                selected: tab.isSelected
                onClicked: detail.selectTab(tab.index)

                AppText {
                    anchors.centerIn: parent
                    text: tab.modelData
                    textStyle: Theme.text16SemiBold
                    color: tab.isSelected ? Theme.colors.gray900 : Theme.colors.gray400
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2 * Theme.hUnit
                    color: tab.isSelected ? Theme.colors.gray900 : Theme.colors.transparent
                    Behavior on color {
                        ColorAnimation {
                            duration: Theme.durations.sheetSlide
                        }
                    }
                }
            }
        }
    }
    Rectangle {
        anchors.top: tabs.bottom
        width: parent.width
        height: 1
        color: Theme.colors.gray200
    }

    // Both tabs are made at once; the selected one shows.
    Item {
        id: tabContent
        anchors.top: tabs.bottom
        anchors.topMargin: 1
        anchors.bottom: bottomBar.top
        width: parent.width

        AgentSettingsTab {
            objectName: "agentSettingsTab"
            anchors.fill: parent
            visible: detail.selectedTab === 0
            summary: root.summary
        }

        Flickable {
            objectName: "agentShareTab"
            anchors.fill: parent
            visible: detail.selectedTab === 1
            contentHeight: shareColumn.height + 24 * Theme.hUnit
            clip: true

            Column {
                id: shareColumn
                x: 16 * Theme.wUnit
                y: 16 * Theme.hUnit
                width: parent.width - 32 * Theme.wUnit
                spacing: 12 * Theme.hUnit

                Item {
                    width: parent.width
                    height: 32 * Theme.hUnit
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("agent_share_settings_title")
                        textStyle: Theme.text16SemiBold
                        color: Theme.colors.gray900
                    }
                    AgentIconButton {
                        objectName: detail.isViewer ? "agentShareLocked" : "agentShareOpen"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        icon: detail.isViewer ? AppAssets.lockIcon.path : AppAssets.userPlusIcon.path
                        text: qsTrId("agent_share_settings_title")
                        enabled: !detail.isViewer
                        opacity: 1
                        onClicked: shareSheet.openFor(root.summary.agentId, root.summary.name, root.summary.canEdit,
                            detail.isCreator)
                    }
                }

                Row {
                    spacing: 4 * Theme.wUnit
                    AppText {
                        text: qsTrId("agent_share_access_label")
                        textStyle: Theme.text14Regular
                        color: Theme.colors.gray600
                    }
                    AppText {
                        objectName: "agentShareAccessScope"
                        text: detail.accessScopeLabel
                        textStyle: Theme.text14SemiBold
                        color: Theme.colors.gray800
                    }
                }

                LoadingIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: detail.membersLoading
                    running: visible
                }
                AppText {
                    objectName: "agentShareTabEmpty"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: detail.membersEmpty
                    text: qsTrId("agent_share_members_empty")
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray500
                }
                Repeater {
                    model: detail.membersLoading ? null : detail.members
                    delegate: AgentMemberRow {
                        required property var model

                        width: shareColumn.width
                        memberName: model.name
                        subtitle: model.email
                        avatarUrl: model.avatar
                        letter: model.initial
                        roleText: model.roleText
                    }
                }
            }
        }
    }

    Rectangle {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 76 * Theme.hUnit
        color: Theme.colors.white

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }

        Row {
            x: 16 * Theme.wUnit
            y: 16 * Theme.hUnit
            spacing: 8 * Theme.wUnit
            readonly property real share: (parent.width - 32 * Theme.wUnit - 16 * Theme.wUnit) / 4

            AgentBarButton {
                objectName: "agentStartChat"
                width: 2 * parent.share
                text: qsTrId("agent_detail_btn_start_chat")
                icon: AppAssets.messageCircleIcon.path
                enabled: root.summary.isActive ?? false
                fill: enabled ? Theme.colors.gray900 : Theme.colors.gray300
                ink: Theme.colors.white
                onClicked: detail.startChat()
            }
            AgentBarButton {
                objectName: "agentDetailEdit"
                width: parent.share
                text: qsTrId("agent_detail_btn_edit")
                icon: AppAssets.editTagIcon.path
                enabled: root.summary.canEdit ?? false
                ink: enabled ? Theme.colors.gray800 : Theme.colors.gray400
                edge: enabled ? Theme.colors.gray300 : Theme.colors.gray200
                onClicked: root.editRequested(detail.agent)
            }
            AgentBarButton {
                objectName: "agentDetailDelete"
                width: parent.share
                text: qsTrId("btn_delete")
                icon: AppAssets.trashIcon.path
                enabled: root.summary.isOwner ?? false
                ink: enabled ? Theme.colors.red600 : Theme.colors.gray400
                edge: enabled ? Theme.colors.red200 : Theme.colors.gray200
                onClicked: detail.deleteAgent()
            }
        }
    }

    component AgentBarButton: Clickable {
        id: barButton

        property string icon
        property color fill: Theme.colors.white
        property color ink: Theme.colors.gray800
        property color edge: Theme.colors.transparent

        height: 44 * Theme.hUnit
        focusRingRadius: 10 * Theme.wUnit

        Rectangle {
            anchors.fill: parent
            radius: 10 * Theme.wUnit
            color: barButton.fill
            border.color: barButton.edge
        }
        Row {
            anchors.centerIn: parent
            spacing: 6 * Theme.wUnit
            AssetBuilder {
                anchors.verticalCenter: parent.verticalCenter
                width: 16 * Theme.wUnit
                height: 16 * Theme.wUnit
                path: barButton.icon
                color: barButton.ink
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: barButton.text
                textStyle: Theme.text14SemiBold
                color: barButton.ink
                elide: Text.ElideRight
            }
        }
    }
}
