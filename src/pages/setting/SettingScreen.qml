pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld settings tab: a header with the title and the workspace
// selector, and under it the settings menu or one settings page opened in
// its place, sliding in from the right as it fades in. The header's title
// row and the back key (Escape, the system back key, Alt+Left) go back to
// the menu, or first out of the page's own sub-page. A group's page, asked
// for by the groups or a member's row, comes in over all of it.
Rectangle {
    id: root

    // A page the home screen asks for by name ("members", ...; "" for none).
    property string initialPage

    // The title of the open page's own sub-page (the audit log's), or "".
    readonly property string subPageTitle: page.item?.subPageTitle ?? ""

    // The menu's entry that opened a page has the keyboard again once the
    // page has left.
    property Item pageOpener: null
    function openFromMenu(page: string) {
        root.pageOpener = root.Window.activeFocusItem;
        screen.openPage(page);
    }
    function navigateBack() {
        if (!screen.pageOpen)
            return;
        // A page with sub-pages closes its sub-page first.
        if (page.item?.goBack?.())
            return;
        transition.direction = -1;
        transition.restart();
    }

    objectName: "settingScreen"
    color: Theme.colors.white
    onInitialPageChanged: screen.requestPage(root.initialPage)
    Component.onCompleted: screen.requestPage(root.initialPage)

    SettingScreenState {
        id: screen
        onSelectedPageChanged: {
            if (screen.pageOpen) {
                transition.direction = 1;
                transition.restart();
            }
        }
    }

    // 0: the page lies one width to the right, transparent; 1: in place.
    property real pageShown: 0
    NumberAnimation {
        id: transition
        property int direction: 1
        target: root
        property: "pageShown"
        from: transition.direction > 0 ? 0 : 1
        to: transition.direction > 0 ? 1 : 0
        duration: 300
        easing.type: Easing.OutCubic
        onFinished: {
            if (transition.direction < 0) {
                screen.closePage();
                FocusTools.handBack(root.pageOpener);
                root.pageOpener = null;
            } else {
                // Come in, the page takes the keyboard on its first stop
                // (the way back), where it stayed on the page's own item,
                // which reads nothing; a sheet opened meanwhile keeps it.
                FocusTools.landOn(main);
            }
        }
    }

    // A page the settings push over themselves (a group's page) answers the
    // back key through the stack; under it, the open settings page does.
    HandheldPageStack {
        id: pages
        anchors.fill: parent
        focus: true
        initialItem: FocusScope {
            id: main
            focus: true
            BackStep {
                enabled: screen.pageOpen
                onTaken: root.navigateBack()
            }

            Item {
                id: header
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 56 * Theme.hUnit

                Clickable {
                    id: titleRow
                    objectName: "settingTitleRow"
                    anchors.left: parent.left
                    anchors.leftMargin: 16 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: titleContent.width
                    height: 40 * Theme.hUnit
                    text: root.subPageTitle !== "" ? root.subPageTitle : screen.title
                    // Over an open page it is the way back; the page's title is
                    // what it tells besides.
                    accessibleName: screen.pageOpen ? qsTrId("label_back") : titleRow.text
                    accessibleDescription: screen.pageOpen ? titleRow.text : ""
                    accessibleRole: screen.pageOpen ? Accessible.Button : Accessible.Heading
                    enabled: screen.pageOpen
                    cursorShape: screen.pageOpen ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: root.navigateBack()

                    Row {
                        id: titleContent
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8 * Theme.wUnit

                        AssetBuilder {
                            objectName: "settingBackIcon"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: screen.pageOpen
                            width: 24 * Theme.wUnit
                            height: 24 * Theme.wUnit
                            path: AppAssets.backIcon.path
                            color: Theme.colors.gray900
                        }
                        AppText {
                            objectName: "settingTitle"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.subPageTitle !== "" ? root.subPageTitle : screen.title
                            textStyle: Theme.text20SemiBold
                            font.pixelSize: Theme.fontSizes.px20 * Theme.spUnit
                            color: Theme.colors.gray900
                        }
                    }
                }

                Clickable {
                    id: selector
                    objectName: "settingWorkspaceSelector"
                    anchors.right: parent.right
                    anchors.rightMargin: 16 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: selectorRow.width
                    height: 40 * Theme.hUnit
                    text: GeneralSettingProvider.workspaceName
                    accessibleName: qsTrId("setting_page_workspace_section") + " " + GeneralSettingProvider.workspaceName
                    hasMenu: false
                    onClicked: {
                        (switcher.createObject(root) as WorkspaceBottomSheet).open();
                    }

                    Row {
                        id: selectorRow
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4 * Theme.wUnit

                        WorkspaceAvatar {
                            objectName: "settingWorkspaceAvatar"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 32 * Theme.wUnit
                            height: 32 * Theme.wUnit
                            workspace: screen.workspace
                        }
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16 * Theme.wUnit
                            height: 16 * Theme.wUnit
                            path: AppAssets.arrowDownIcon.path
                            color: Theme.colors.gray500
                        }
                    }
                }
            }

            Rectangle {
                id: divider
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: header.bottom
                height: 1
                color: Theme.colors.gray200
            }

            Item {
                id: content
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: divider.bottom
                anchors.bottom: parent.bottom
                clip: true

                Flickable {
                    id: menu
                    objectName: "settingMenu"
                    anchors.fill: parent
                    visible: !screen.pageOpen || root.pageShown < 1
                    contentHeight: menuColumn.height + 32 * Theme.hUnit
                    boundsBehavior: Flickable.DragAndOvershootBounds

                    Column {
                        id: menuColumn
                        x: 16 * Theme.wUnit
                        y: 16 * Theme.hUnit
                        width: menu.width - 32 * Theme.wUnit
                        spacing: 24 * Theme.hUnit

                        SettingMenuSection {
                            objectName: "settingWorkspaceSection"
                            width: menuColumn.width
                            caption: qsTrId("setting_page_workspace_section")
                            entries: screen.workspaceEntries
                            onEntryChosen: page => root.openFromMenu(page)
                        }
                        SettingMenuSection {
                            objectName: "settingAdminSection"
                            width: menuColumn.width
                            visible: screen.showsManagement
                            caption: qsTrId("user_role_admin")
                            entries: screen.managementEntries
                            onEntryChosen: page => root.openFromMenu(page)
                        }
                    }
                }

                Loader {
                    id: page
                    objectName: "settingPage"
                    width: content.width
                    height: content.height
                    x: (1 - root.pageShown) * content.width
                    opacity: root.pageShown
                    active: screen.pageOpen
                    // On its way out it takes no more touches.
                    enabled: transition.direction > 0
                    source: screen.pageSource
                    focus: true
                    onLoaded: (page.item as Item)?.forceActiveFocus()
                }

                Connections {
                    target: page.item
                    ignoreUnknownSignals: true
                    function onMoveToMembers() {
                        screen.openPage("members");
                    }
                    function onGroupRequested(groupId: string, name: string) {
                        pages.push(groupPage, {groupId: groupId, groupName: name}, null);
                    }
                }
            }
        }
    }

    Component {
        id: switcher
        WorkspaceBottomSheet {
            id: switching
            onClosed: {
                switching.destroy();
                selector.forceActiveFocus();
            }
        }
    }

    Component {
        id: groupPage
        GroupDetailPage {}
    }
}
