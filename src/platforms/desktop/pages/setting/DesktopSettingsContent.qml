import QtQuick
import QtQuick.Controls
import Kestrum

// The desktop settings destination: the panel with the signed-in person and
// the settings menu on the left, the chosen page under its title on the
// right. The Admin pages show for owners and admins.
Rectangle {
    id: root
    objectName: "desktopSettingsContent"

    color: Theme.colors.white

    DesktopSettingScreenState {
        id: screenState
        objectName: "desktopSettingScreenState"
    }

    // The pages, by DesktopSettingScreenState.Page. Pages still to come show
    // their name.
    readonly property var pages: [
        generalPage, membersPage, connectorsPage, groupsPage, tagsPage, auditPage, usagePage, accountPage
    ]

    component MenuItem: Rectangle {
        id: item
        required property DesktopSettingScreenState screen
        required property int page
        required property string title
        property string iconPath: ""
        default property alias leading: lead.data
        objectName: "settingMenuItem_" + page
        width: parent ? parent.width : 0
        height: 30
        radius: 6
        color: item.screen.selectedPage === item.page ? Theme.colors.gray100 : (hover.hovered ? Theme.colors.gray50 : Theme.colors.transparent)
        Item {
            id: lead
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            AssetBuilder {
                anchors.fill: parent
                visible: item.iconPath !== ""
                path: item.iconPath
                color: Theme.colors.gray700
            }
        }
        AppText {
            anchors.left: lead.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: item.title
            textStyle: Theme.text14Medium
            color: Theme.colors.gray900
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        HoverHandler {
            id: hover
            cursorShape: Qt.PointingHandCursor
        }
        Clickable {
            anchors.fill: parent
            text: item.title
            accessibleRole: Accessible.PageTab
            selected: item.screen.selectedPage === item.page
            onClicked: item.screen.selectPage(item.page)
        }
    }

    component Caption: AppText {
        textStyle: Theme.text12Medium
        color: Theme.colors.gray500
    }

    Rectangle {
        id: panel
        objectName: "settingPanel"
        width: 240
        height: parent.height
        color: Theme.colors.white

        AppText {
            x: 20
            height: 48
            verticalAlignment: Text.AlignVCenter
            text: "Setting"
            textStyle: Theme.text18SemiBold
            color: Theme.colors.gray900
        }

        Flickable {
            anchors.fill: parent
            anchors.topMargin: 56
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            contentHeight: sections.height + 24
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: sections
                width: parent.width
                spacing: 4

                Caption {
                    x: 8
                    text: "Account"
                }
                MenuItem {
                    screen: screenState
                    page: DesktopSettingScreenState.MyAccount
                    title: screenState.userName
                    Rectangle {
                        anchors.fill: parent
                        radius: 9
                        color: Theme.colors.gray200
                        AppText {
                            objectName: "settingUserInitial"
                            anchors.centerIn: parent
                            visible: Avatars.showsInitial(screenState.userAvatar === "" ? Avatars.Initial : Avatars.Picture, picture.view)
                            text: screenState.userInitial
                            textStyle: Theme.text12SemiBold
                            color: Theme.colors.gray600
                        }
                        BaseCachedNetworkImage {
                            id: picture
                            anchors.fill: parent
                            circle: true
                            visible: screenState.userAvatar !== ""
                            imageUrl: screenState.userAvatar
                        }
                    }
                }

                Item {
                    width: 1
                    height: 20
                }
                Caption {
                    x: 8
                    text: "Workspace"
                }
                MenuItem {
                    screen: screenState
                    page: DesktopSettingScreenState.General
                    title: "General"
                    iconPath: AppAssets.settingIcon.path
                }
                MenuItem {
                    screen: screenState
                    page: DesktopSettingScreenState.Members
                    title: "Members"
                    iconPath: AppAssets.groupIcon.path
                }
                MenuItem {
                    screen: screenState
                    page: DesktopSettingScreenState.AiConnectors
                    title: "AI connectors"
                    iconPath: AppAssets.aiConnectorIcon.path
                }

                Column {
                    objectName: "settingAdminSection"
                    width: parent.width
                    spacing: 4
                    visible: screenState.showsManagement
                    Item {
                        width: 1
                        height: 20
                    }
                    Caption {
                        x: 8
                        text: "Admin"
                    }
                    MenuItem {
                        screen: screenState
                        page: DesktopSettingScreenState.Groups
                        title: "Groups"
                        iconPath: AppAssets.groupIcon.path
                    }
                    MenuItem {
                        screen: screenState
                        page: DesktopSettingScreenState.AuditLog
                        title: "Audit log"
                        iconPath: AppAssets.auditLogIcon.path
                    }
                    MenuItem {
                        screen: screenState
                        page: DesktopSettingScreenState.StatsUsage
                        title: "Stats & Usage"
                        iconPath: AppAssets.usageStatsIcon.path
                    }
                }
            }
        }
    }

    Rectangle {
        id: divider
        anchors.left: panel.right
        width: 1
        height: parent.height
        color: Theme.colors.gray200
    }

    Item {
        anchors.left: divider.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        Item {
            id: titleBar
            objectName: "settingTitleBar"
            width: parent.width
            height: screenState.showsTitleBar ? 76 : 0
            visible: screenState.showsTitleBar
            Row {
                x: 32
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                AppText {
                    objectName: "settingPageTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: screenState.title
                    textStyle: Theme.text24SemiBold
                    color: Theme.colors.gray900
                }
                AppText {
                    objectName: "settingPageTitleNote"
                    visible: text !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: screenState.titleNote
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray500
                }
            }
        }

        Loader {
            id: pageLoader
            objectName: "settingPageLoader"
            anchors.top: titleBar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            sourceComponent: root.pages[screenState.selectedPage]
        }
        // The members page opens the member groups page.
        Connections {
            target: pageLoader.item
            ignoreUnknownSignals: true
            function onOpenGroups() {
                screenState.selectPage(DesktopSettingScreenState.Groups);
            }
        }
    }

    Component {
        id: generalPage
        DesktopGeneralContent {}
    }
    Component {
        id: membersPage
        DesktopMembersContent {}
    }
    Component {
        id: connectorsPage
        DesktopAIConnectorScreen {}
    }
    Component {
        id: groupsPage
        DesktopGroupsContent {}
    }
    Component {
        id: tagsPage
        DesktopTagsContent {}
    }
    Component {
        id: auditPage
        DesktopAuditLogContent {}
    }
    Component {
        id: usagePage
        DesktopStatsUsageContent {}
    }
    Component {
        id: accountPage
        DesktopMyAccountContent {}
    }
}
