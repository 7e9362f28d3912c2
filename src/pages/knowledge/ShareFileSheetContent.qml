pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The pages of the handheld share sheet. The share page: the search for
// members and groups, who has access (a group opens to its members), the
// general access with the workspace's role, and "Copy link". A pick goes to
// the add page: the picked ones with their roles, and "Add members".
Item {
    id: root

    property alias knowledgeIds: shareState.knowledgeIds
    property alias title: shareState.title
    readonly property ShareDialogState shareState: shareState

    signal closeRequested()
    signal accessChanged()

    objectName: "shareFileSheetContent"
    implicitHeight: shareState.isAddingMode ? addPage.implicitHeight : sharePage.implicitHeight

    ShareDialogState {
        id: shareState
        searchDelayMs: 500
        searchTake: 30
        catalogueTexts: true
        onCloseRequested: root.closeRequested()
        onAccessChanged: root.accessChanged()
    }

    // A role menu: Viewer and Editor with a check at the current one, and
    // Delete when `withDelete`. `chosen(value)` tells the choice.
    component RoleMenu: AnchoredPopover {
        id: menu
        property bool isEditor: false
        property bool withDelete: false
        property string namePrefix
        property string accessibleName: qsTrId("setting_members_table_header_role")
        signal chosen(string value)
        width: 180 * Theme.wUnit
        onFinished: value => {
            if (value)
                menu.chosen(value);
        }
        Column {
            width: parent.width
            Repeater {
                model: menu.withDelete
                       ? [{value: "viewer", label: qsTrId("action_viewer")}, {value: "editor", label: qsTrId("action_editor")},
                          {value: "delete", label: qsTrId("action_delete")}]
                       : [{value: "viewer", label: qsTrId("permission_viewer")}, {value: "editor", label: qsTrId("permission_editor")}]
                delegate: Clickable {
                    id: entry
                    required property var modelData
                    objectName: menu.namePrefix + entry.modelData.value
                    width: menu.availableWidth
                    height: 40 * Theme.hUnit
                    text: entry.modelData.label
                    checkable: entry.modelData.value !== "delete"
                    checked: entry.modelData.value === (menu.isEditor ? "editor" : "viewer")
                    onClicked: menu.choose(entry.modelData.value)
                    Rectangle {
                        visible: entry.modelData.value === "delete"
                        width: parent.width
                        height: 1
                        color: Theme.colors.gray200
                    }
                    AssetBuilder {
                        id: tick
                        x: 8 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16 * Theme.wUnit
                        height: 16 * Theme.wUnit
                        visible: entry.checked
                        path: AppAssets.checkIcon.path
                        color: Theme.colors.blue600
                    }
                    AppText {
                        x: 32 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.modelData.label
                        textStyle: Theme.text14Medium
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: entry.modelData.value === "delete" ? Theme.colors.red600 : Theme.colors.gray800
                    }
                }
            }
        }
    }

    // The search field of both pages; the results float under it.
    component SearchField: Rectangle {
        id: search
        property alias text: input.text
        readonly property alias input: input
        height: 36 * Theme.hUnit
        radius: 8 * Theme.wUnit
        color: Theme.colors.white
        border.width: 1
        border.color: input.activeFocus ? Theme.colors.blue600 : Theme.colors.gray300
        AssetBuilder {
            id: glass
            x: 12 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: 16 * Theme.wUnit
            height: 16 * Theme.wUnit
            path: AppAssets.searchIcon.path
        }
        TextField {
            id: input
            objectName: "shareSearchField"
            anchors.left: glass.right
            anchors.leftMargin: 8 * Theme.wUnit
            anchors.right: clear.visible ? clear.left : parent.right
            anchors.rightMargin: 8 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            background: null
            padding: 0
            placeholderText: qsTrId("hint_search_member_or_group")
            Accessible.name: qsTrId("hint_search_member_or_group")
            color: Theme.colors.gray800
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            onTextChanged: shareState.setSearchText(input.text)
            onActiveFocusChanged: {
                if (!input.activeFocus)
                    shareState.hideResults();
            }
        }
        Clickable {
            id: clear
            objectName: "shareSearchClear"
            anchors.right: parent.right
            anchors.rightMargin: 8 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: 24 * Theme.wUnit
            height: 24 * Theme.wUnit
            visible: input.text.length > 0
            text: qsTrId("btn_clear")
            onClicked: input.clear()
            AssetBuilder {
                anchors.centerIn: parent
                width: 14 * Theme.wUnit
                height: 14 * Theme.wUnit
                path: AppAssets.closeIcon.path
                color: Theme.colors.gray500
            }
        }
    }

    // The results of a search: groups, then members; the added ones dimmed.
    component Results: Rectangle {
        id: results
        property SearchField field
        visible: shareState.resultsVisible
        z: 10
        height: Math.min(185 * Theme.hUnit, Math.max(60 * Theme.hUnit, list.contentHeight + 8 * Theme.hUnit))
        radius: 12 * Theme.wUnit
        color: Theme.colors.white
        border.width: 1
        border.color: Theme.colors.gray200
        LoadingIndicator {
            anchors.centerIn: parent
            visible: shareState.isSearching
            width: 24 * Theme.wUnit
            height: 24 * Theme.wUnit
        }
        AppText {
            objectName: "shareNoResults"
            anchors.centerIn: parent
            visible: !shareState.isSearching && shareState.showsNoResults
            text: qsTrId("label_no_results")
            textStyle: Theme.text14Regular
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.gray500
        }
        ListView {
            id: list
            anchors.fill: parent
            anchors.margins: 4 * Theme.hUnit
            visible: !shareState.isSearching && !shareState.showsNoResults
            clip: true
            model: shareState.resultRows
            delegate: Clickable {
                id: result
                required property string entryId
                required property string name
                required property string subtitle
                required property string avatar
                required property string initial
                required property bool isGroup
                required property bool added
                objectName: "shareResult_" + result.entryId
                width: ListView.view.width
                height: 52 * Theme.hUnit
                text: result.name
                enabled: !result.added
                opacity: result.added ? 0.5 : 1
                onClicked: {
                    shareState.pick(result.entryId);
                    results.field.text = "";
                }
                Rectangle {
                    anchors.fill: parent
                    visible: result.added
                    color: Theme.colors.gray50
                }
                ShareAvatar {
                    id: resultAvatar
                    x: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    picture: result.avatar
                    initial: result.initial
                    group: result.isGroup
                }
                Column {
                    anchors.left: resultAvatar.right
                    anchors.leftMargin: 10 * Theme.wUnit
                    anchors.right: addedBadge.visible ? addedBadge.left : parent.right
                    anchors.rightMargin: 8 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    AppText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: result.name
                        textStyle: Theme.text14Medium
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: Theme.colors.gray800
                    }
                    AppText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: result.subtitle
                        textStyle: Theme.text12Regular
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        color: Theme.colors.gray500
                    }
                }
                Rectangle {
                    id: addedBadge
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    visible: result.added
                    width: addedText.implicitWidth + 12 * Theme.wUnit
                    height: 20 * Theme.hUnit
                    radius: 10 * Theme.wUnit
                    color: Theme.colors.blue50
                    AppText {
                        id: addedText
                        anchors.centerIn: parent
                        text: "Added"
                        textStyle: Theme.text12Medium
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        color: Theme.colors.blue600
                    }
                }
            }
        }
    }

    // While the results show, a tap on the page outside the search field
    // and its results takes the focus from the field and closes them; the
    // tap itself goes on to what lies under it.
    MouseArea {
        id: outsideTaps
        anchors.fill: parent
        z: 20
        enabled: shareState.resultsVisible && !shareState.isAddingMode
        Accessible.ignored: true
        onPressed: mouse => {
            mouse.accepted = false;
            const inField = shareSearch.mapFromItem(outsideTaps, mouse.x, mouse.y);
            const inResults = shareResults.mapFromItem(outsideTaps, mouse.x, mouse.y);
            if (shareSearch.contains(inField) || shareResults.contains(inResults))
                return;
            shareState.hideResults();
            root.forceActiveFocus();
        }
    }

    // --- The share page
    Column {
        id: sharePage
        objectName: "sharePage"
        width: parent.width
        visible: !shareState.isAddingMode
        spacing: 12 * Theme.hUnit

        Item {
            width: parent.width
            height: 32 * Theme.hUnit
            AppText {
                objectName: "shareSheetTitle"
                anchors.centerIn: parent
                width: parent.width - 96 * Theme.wUnit
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                text: qsTrId("share_file_page_title").arg(shareState.title)
                textStyle: Theme.text16SemiBold
                font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                color: Theme.colors.gray800
            }
            Clickable {
                objectName: "shareSheetClose"
                anchors.right: parent.right
                anchors.rightMargin: 12 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 32 * Theme.wUnit
                height: 32 * Theme.hUnit
                text: qsTrId("button_close")
                onClicked: root.closeRequested()
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 18 * Theme.wUnit
                    height: 18 * Theme.wUnit
                    path: AppAssets.closeIcon.path
                    color: Theme.colors.gray800
                }
            }
        }

        SearchField {
            id: shareSearch
            z: 10
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            Results {
                id: shareResults
                anchors.top: parent.bottom
                anchors.topMargin: 4 * Theme.hUnit
                width: parent.width
                field: shareSearch
            }
        }

        Flickable {
            id: accessArea
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            height: Math.min(accessColumn.implicitHeight, 420 * Theme.hUnit)
            contentHeight: accessColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: accessColumn
                width: parent.width
                spacing: 10 * Theme.hUnit

                AppText {
                    visible: permissionList.count > 0
                    text: qsTrId("label_shared")
                    textStyle: Theme.text14SemiBold
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    color: Theme.colors.gray800
                }
                // A removed entry folds away: it fades and its height goes,
                // a person's row sliding a third of its width to the left.
                ListView {
                    id: permissionList
                    objectName: "sharePermissionList"
                    width: parent.width
                    height: permissionList.contentHeight
                    visible: permissionList.count > 0
                    interactive: false
                    model: shareState.permissionRows
                    delegate: Column {
                        id: entry
                        required property string permissionId
                        required property string entityId
                        required property string entityName
                        required property string subtitle
                        required property string avatar
                        required property string initial
                        required property bool isGroupRow
                        required property bool isGroupKind
                        required property bool isOrganization
                        required property bool isOwner
                        required property bool isEditor
                        required property string roleLabel
                        required property bool isRemoving
                        required property bool isExpanded
                        required property var members
                        // 0 while shown, 1 once folded away.
                        property real fold: 0
                        property real dim: entry.isRemoving ? 0.5 : 1
                        objectName: "sharePermission_" + entry.entityId
                        width: accessColumn.width
                        height: entry.implicitHeight * (1 - entry.fold)
                        clip: entry.fold > 0
                        opacity: entry.dim * (1 - entry.fold)
                        transform: Translate {
                            x: entry.isGroupRow ? 0 : -0.3 * entry.width * entry.fold
                        }
                        Behavior on dim { NumberAnimation { duration: 200 } }
                        ListView.onRemove: folding.start()
                        SequentialAnimation {
                            id: folding
                            PropertyAction {
                                target: entry
                                property: "ListView.delayRemove"
                                value: true
                            }
                            NumberAnimation {
                                target: entry
                                property: "fold"
                                to: 1
                                duration: 250
                                easing.type: Easing.OutCubic
                            }
                            PropertyAction {
                                target: entry
                                property: "ListView.delayRemove"
                                value: false
                            }
                        }

                        Clickable {
                            width: parent.width
                            height: 48 * Theme.hUnit
                            text: entry.entityName
                            handlesPointer: entry.isGroupRow
                            accessibleRole: entry.isGroupRow ? Accessible.Button : Accessible.StaticText
                            onClicked: {
                                if (entry.isGroupRow)
                                    shareState.toggleGroup(entry.permissionId);
                            }
                            ShareAvatar {
                                id: entryAvatar
                                anchors.verticalCenter: parent.verticalCenter
                                picture: entry.avatar
                                initial: entry.initial
                                group: entry.isGroupKind
                                organization: entry.isOrganization
                            }
                            Column {
                                anchors.left: entryAvatar.right
                                anchors.leftMargin: 10 * Theme.wUnit
                                anchors.right: roleArea.left
                                anchors.rightMargin: 8 * Theme.wUnit
                                anchors.verticalCenter: parent.verticalCenter
                                AppText {
                                    width: parent.width
                                    elide: Text.ElideRight
                                    text: entry.entityName
                                    textStyle: Theme.text14Medium
                                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                                    color: Theme.colors.gray800
                                }
                                AppText {
                                    width: parent.width
                                    elide: Text.ElideRight
                                    text: entry.subtitle
                                    textStyle: Theme.text12Regular
                                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                                    color: Theme.colors.gray500
                                }
                            }
                            Item {
                                id: roleArea
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: 90 * Theme.wUnit
                                height: 32 * Theme.hUnit
                                AppText {
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: entry.isOwner
                                    text: entry.roleLabel
                                    textStyle: Theme.text14Regular
                                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                                    color: Theme.colors.gray500
                                }
                                LoadingIndicator {
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: !entry.isOwner && entry.isRemoving
                                    width: 20 * Theme.wUnit
                                    height: 20 * Theme.wUnit
                                }
                                Clickable {
                                    id: roleButton
                                    objectName: "sharePermissionRole_" + entry.entityId
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: !entry.isOwner && !entry.isRemoving
                                    width: roleText.implicitWidth + 24 * Theme.wUnit
                                    height: parent.height
                                    text: entry.roleLabel
                                    hasMenu: true
                                    onClicked: entryMenu.show(roleButton)
                                    AppText {
                                        id: roleText
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: entry.roleLabel
                                        textStyle: Theme.text14Medium
                                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                                        color: Theme.colors.gray800
                                    }
                                    AssetBuilder {
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 12 * Theme.wUnit
                                        height: 12 * Theme.wUnit
                                        path: AppAssets.arrowDownIcon.path
                                    }
                                    RoleMenu {
                                        id: entryMenu
                                        withDelete: true
                                        isEditor: entry.isEditor
                                        namePrefix: "sharePermissionChoice_"
                                        onChosen: value => shareState.chooseEntryAction(entry.entityId, value)
                                    }
                                }
                            }
                        }
                        Column {
                            x: 42 * Theme.wUnit
                            width: parent.width - x
                            visible: entry.isExpanded
                            Repeater {
                                model: entry.isExpanded ? entry.members : []
                                delegate: Item {
                                    id: member
                                    required property var modelData
                                    width: accessColumn.width - 42 * Theme.wUnit
                                    height: 44 * Theme.hUnit
                                    ShareAvatar {
                                        id: memberAvatar
                                        anchors.verticalCenter: parent.verticalCenter
                                        picture: member.modelData.avatar
                                        initial: member.modelData.initial
                                    }
                                    Column {
                                        anchors.left: memberAvatar.right
                                        anchors.leftMargin: 10 * Theme.wUnit
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        AppText {
                                            width: parent.width
                                            elide: Text.ElideRight
                                            text: member.modelData.name
                                            textStyle: Theme.text14Regular
                                            font.pixelSize: Theme.fontSizes.px13 * Theme.spUnit
                                            color: Theme.colors.gray800
                                        }
                                        AppText {
                                            width: parent.width
                                            elide: Text.ElideRight
                                            text: member.modelData.email
                                            textStyle: Theme.text12Regular
                                            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                                            color: Theme.colors.gray500
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                AppText {
                    text: qsTrId("label_general_access")
                    textStyle: Theme.text14SemiBold
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    color: Theme.colors.gray800
                }
                Item {
                    width: parent.width
                    height: 44 * Theme.hUnit
                    Rectangle {
                        id: accessBadge
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32 * Theme.wUnit
                        height: 32 * Theme.wUnit
                        radius: width / 2
                        color: Theme.colors.gray100
                        clip: true
                        AssetBuilder {
                            anchors.centerIn: parent
                            visible: !shareState.isOrganizationAccess
                            width: 16 * Theme.wUnit
                            height: 16 * Theme.wUnit
                            path: AppAssets.lockIcon.path
                        }
                        WorkspaceAvatar {
                            anchors.fill: parent
                            visible: shareState.isOrganizationAccess
                            workspace: shareState.workspace
                        }
                    }
                    Clickable {
                        id: accessButton
                        objectName: "shareGeneralAccess"
                        anchors.left: accessBadge.right
                        anchors.leftMargin: 10 * Theme.wUnit
                        anchors.right: workspaceRole.visible ? workspaceRole.left : parent.right
                        anchors.rightMargin: 8 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        height: 32 * Theme.hUnit
                        text: accessLabel.text
                        hasMenu: true
                        onClicked: accessMenu.show(accessButton)
                        AppText {
                            id: accessLabel
                            objectName: "shareGeneralAccessLabel"
                            width: Math.min(implicitWidth, accessButton.width - 20 * Theme.wUnit)
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            text: shareState.isOrganizationAccess
                                  ? qsTrId("share_everyone_at_workspace").arg(shareState.workspaceName)
                                  : qsTrId("share_only_people_invited")
                            textStyle: Theme.text14Medium
                            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                            color: Theme.colors.gray800
                        }
                        AssetBuilder {
                            anchors.left: accessLabel.right
                            anchors.leftMargin: 4 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12 * Theme.wUnit
                            height: 12 * Theme.wUnit
                            path: AppAssets.arrowDownIcon.path
                        }
                        AnchoredPopover {
                            id: accessMenu
                            property string accessibleName: qsTrId("label_general_access")
                            width: 240 * Theme.wUnit
                            onFinished: value => {
                                if (value)
                                    shareState.chooseAccessLevel(value);
                            }
                            Column {
                                width: parent.width
                                Repeater {
                                    model: [{value: "restricted", label: qsTrId("share_only_people_invited")},
                                            {value: "organization",
                                             label: qsTrId("share_everyone_at_workspace").arg(shareState.workspaceName)}]
                                    delegate: Clickable {
                                        id: level
                                        required property var modelData
                                        objectName: "shareAccessChoice_" + level.modelData.value
                                        width: accessMenu.availableWidth
                                        height: 40 * Theme.hUnit
                                        text: level.modelData.label
                                        checkable: true
                                        checked: (level.modelData.value === "organization") === shareState.isOrganizationAccess
                                        onClicked: accessMenu.choose(level.modelData.value)
                                        AssetBuilder {
                                            x: 8 * Theme.wUnit
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: 16 * Theme.wUnit
                                            height: 16 * Theme.wUnit
                                            visible: level.checked
                                            path: AppAssets.checkIcon.path
                                            color: Theme.colors.blue600
                                        }
                                        AppText {
                                            x: 32 * Theme.wUnit
                                            width: parent.width - x - 8 * Theme.wUnit
                                            anchors.verticalCenter: parent.verticalCenter
                                            elide: Text.ElideRight
                                            text: level.modelData.label
                                            textStyle: Theme.text14Medium
                                            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                                            color: Theme.colors.gray800
                                        }
                                    }
                                }
                            }
                        }
                    }
                    Clickable {
                        id: workspaceRole
                        objectName: "shareWorkspaceRole"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: shareState.isOrganizationAccess
                        width: workspaceRoleText.implicitWidth + 24 * Theme.wUnit
                        height: 32 * Theme.hUnit
                        text: shareState.workspaceRoleLabel
                        hasMenu: true
                        onClicked: workspaceRoleMenu.show(workspaceRole)
                        AppText {
                            id: workspaceRoleText
                            anchors.verticalCenter: parent.verticalCenter
                            text: shareState.workspaceRoleLabel
                            textStyle: Theme.text14Medium
                            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                            color: Theme.colors.gray800
                        }
                        AssetBuilder {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12 * Theme.wUnit
                            height: 12 * Theme.wUnit
                            path: AppAssets.arrowDownIcon.path
                        }
                        RoleMenu {
                            id: workspaceRoleMenu
                            isEditor: shareState.isWorkspaceEditor
                            namePrefix: "shareWorkspaceRoleChoice_"
                            onChosen: value => shareState.chooseWorkspaceRole(value)
                        }
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
        AppButton {
            objectName: "shareCopyLink"
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            // Drawn 28 high; a finger's target of 40.
            touchHeight: 40 * Theme.hUnit
            text: qsTrId("action_copy_link")
            kind: shareState.canCopyLink ? AppButtons.Secondary : AppButtons.Disabled
            enabled: shareState.canCopyLink
            onClicked: shareState.copyLink()
        }
        Item {
            width: 1
            height: 8 * Theme.hUnit
        }
    }

    // --- The add page
    Column {
        id: addPage
        objectName: "shareAddPage"
        width: parent.width
        visible: shareState.isAddingMode
        spacing: 12 * Theme.hUnit

        Item {
            width: parent.width
            height: 32 * Theme.hUnit
            Clickable {
                objectName: "shareAddBack"
                x: 12 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 32 * Theme.wUnit
                height: 32 * Theme.hUnit
                text: qsTrId("label_back")
                onClicked: shareState.back()
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 18 * Theme.wUnit
                    height: 18 * Theme.wUnit
                    path: AppAssets.chevronLeftIcon.path
                    color: Theme.colors.gray800
                }
            }
            AppText {
                anchors.centerIn: parent
                text: qsTrId("addMembersTitle")
                textStyle: Theme.text16SemiBold
                font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                color: Theme.colors.gray800
            }
        }

        SearchField {
            id: addSearch
            z: 10
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            Results {
                anchors.top: parent.bottom
                anchors.topMargin: 4 * Theme.hUnit
                width: parent.width
                field: addSearch
            }
        }

        ListView {
            id: pickedList
            objectName: "sharePickedList"
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            height: Math.max(2, Math.min(4, count)) * 60 * Theme.hUnit
            interactive: shareState.pickedScrolls
            clip: true
            model: shareState.pickedRows
            Behavior on height { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
            delegate: Item {
                id: picked
                required property string entryId
                required property string name
                required property string subtitle
                required property string avatar
                required property string initial
                required property bool isGroup
                required property bool isEditor
                required property string roleLabel
                objectName: "sharePicked_" + picked.entryId
                width: ListView.view.width
                height: 60 * Theme.hUnit
                Clickable {
                    id: remove
                    objectName: "sharePickedRemove_" + picked.entryId
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28 * Theme.wUnit
                    height: 28 * Theme.wUnit
                    text: qsTrId("button_close")
                    onClicked: shareState.removePicked(picked.entryId)
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 14 * Theme.wUnit
                        height: 14 * Theme.wUnit
                        path: AppAssets.closeIcon.path
                        color: Theme.colors.gray500
                    }
                }
                ShareAvatar {
                    id: pickedAvatar
                    anchors.left: remove.right
                    anchors.leftMargin: 4 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    picture: picked.avatar
                    initial: picked.initial
                    group: picked.isGroup
                }
                Column {
                    anchors.left: pickedAvatar.right
                    anchors.leftMargin: 10 * Theme.wUnit
                    anchors.right: pickedRole.left
                    anchors.rightMargin: 8 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    AppText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: picked.name
                        textStyle: Theme.text14Medium
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: Theme.colors.gray800
                    }
                    AppText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: picked.subtitle
                        textStyle: Theme.text12Regular
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        color: Theme.colors.gray500
                    }
                }
                Clickable {
                    id: pickedRole
                    objectName: "sharePickedRole_" + picked.entryId
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: pickedRoleText.implicitWidth + 24 * Theme.wUnit
                    height: 32 * Theme.hUnit
                    text: picked.roleLabel
                    hasMenu: true
                    onClicked: pickedMenu.show(pickedRole)
                    AppText {
                        id: pickedRoleText
                        anchors.verticalCenter: parent.verticalCenter
                        text: picked.roleLabel
                        textStyle: Theme.text14Medium
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: Theme.colors.gray800
                    }
                    AssetBuilder {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12 * Theme.wUnit
                        height: 12 * Theme.wUnit
                        path: AppAssets.arrowDownIcon.path
                    }
                    RoleMenu {
                        id: pickedMenu
                        isEditor: picked.isEditor
                        namePrefix: "sharePickedRoleChoice_"
                        onChosen: value => shareState.setPickedRole(picked.entryId, value)
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
        AppButton {
            objectName: "shareAddMembers"
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            // Drawn 28 high; a finger's target of 40.
            touchHeight: 40 * Theme.hUnit
            text: qsTrId("addMembersTitle")
            loading: shareState.isSharing
            kind: shareState.canShare ? AppButtons.Primary : AppButtons.Disabled
            enabled: shareState.canShare
            onClicked: shareState.share()
        }
        Item {
            width: 1
            height: 8 * Theme.hUnit
        }
    }
}
