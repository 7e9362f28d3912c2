pragma ComponentBehavior: Bound
// The dialog's parts name each other, so they are made at once rather than
// deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// Chooses what to analyse: the whole drive, or one folder (with its
// subfolders) picked from the drive's folders.
Popup {
    id: root
    objectName: "analyzeScopeDialog"

    required property string currentFolderId

    // The chosen scope, after the dialog has closed.
    signal confirmed(string scopeType, string folderId)

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 512
    // Clear of the window's edges, whatever the folder list adds.
    margins: 24
    modal: true
    // The keyboard works in the dialog at once: Tab goes through its cards,
    // path, folders and buttons, Escape closes it.
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    Overlay.modal: Rectangle { color: Theme.colors.blackAlpha40 }
    background: Rectangle {
        objectName: "analyzeScopeBackground"
        radius: 16
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: scopeTitle.text
    }
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250; easing.type: Easing.OutQuad }
        NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 250; easing.type: Easing.OutCubic }
    }

    AnalyzeScopeState {
        id: scope
        objectName: "analyzeScopeState"
        currentFolderId: root.currentFolderId
        onConfirmed: (scopeType, folderId) => {
            root.close();
            root.confirmed(scopeType, folderId);
        }
    }

    component ModeCard: Rectangle {
        id: card
        required property string title
        required property string description
        required property string iconPath
        required property bool chosen
        signal picked()

        implicitHeight: cardText.implicitHeight + 24
        radius: 12
        border.width: 1
        border.color: card.chosen ? Theme.colors.blue500 : Theme.colors.gray200
        color: card.chosen ? Theme.colors.blue50 : (cardHover.hovered ? Theme.colors.gray50 : Theme.colors.white)
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: card.title
        Accessible.selected: card.chosen
        Accessible.onPressAction: card.picked()
        Keys.onReturnPressed: card.picked()
        Keys.onEnterPressed: card.picked()
        Keys.onSpacePressed: card.picked()

        // The keyboard's place, over the border.
        Rectangle {
            anchors.fill: parent
            visible: card.activeFocus
            radius: card.radius
            color: Theme.colors.transparent
            border.width: 2
            border.color: Theme.colors.blue500
        }

        Column {
            id: cardText
            x: 12
            y: 12
            width: parent.width - 48
            spacing: 4

            AssetBuilder {
                width: 20
                height: 20
                path: card.iconPath
                color: Theme.colors.blue600
            }
            AppText {
                width: parent.width
                text: card.title
                textStyle: Theme.text14SemiBold
                color: Theme.colors.gray900
                elide: Text.ElideRight
            }
            AppText {
                objectName: "analyzeScopeCardDescription"
                width: parent.width
                text: card.description
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
                wrapMode: Text.WordWrap
            }
        }
        Rectangle {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.top: parent.top
            anchors.topMargin: 12
            width: 16
            height: 16
            radius: 8
            border.width: 1.5
            border.color: card.chosen ? Theme.colors.blue600 : Theme.colors.gray300
            color: card.chosen ? Theme.colors.blue600 : Theme.colors.white

            Rectangle {
                visible: card.chosen
                anchors.centerIn: parent
                width: 6
                height: 6
                radius: 3
                color: Theme.colors.white
            }
        }
        HoverHandler {
            id: cardHover
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: card.picked()
        }
    }

    // What the dialog has besides its folder list, and the room the list
    // has below the dialog's top (held where the dialog opened) down to the
    // window's margin: a long list scrolls in what is left rather than
    // pushing the footer off the window.
    readonly property real aroundList: header.height + cardsColumn.topPadding + cards.height + cardsColumn.spacing
        + crumbBar.height + cardsColumn.bottomPadding + footer.height + 2
    readonly property real listRoom: root.opened && root.parent
        ? root.parent.height - root.margins - root.y - root.aroundList
        : 224

    contentItem: Column {
        width: root.width

        Row {
            id: header
            padding: 20
            spacing: 12

            Rectangle {
                width: 40
                height: 40
                radius: 10
                color: Theme.colors.blue50

                AssetBuilder {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    path: AppAssets.searchIcon.path
                    color: Theme.colors.blue600
                }
            }
            Column {
                spacing: 2
                AppText {
                    id: scopeTitle
                    text: qsTrId("analyze_scope_dialog_title")
                    textStyle: Theme.text18SemiBold
                    color: Theme.colors.gray900
                }
                AppText {
                    text: qsTrId("analyze_scope_subtitle")
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.colors.gray200 }

        Column {
            id: cardsColumn
            // Once open, what the folder browser took away leaves its room:
            // the footer stays where the pointer found it.
            property real tallest: 0
            x: 20
            width: parent.width - 40
            height: Math.max(implicitHeight, tallest)
            topPadding: 16
            bottomPadding: 16
            spacing: 12
            onImplicitHeightChanged: {
                if (root.opened)
                    tallest = Math.max(tallest, implicitHeight);
            }
            Connections {
                target: root
                function onOpened() {
                    cardsColumn.tallest = cardsColumn.implicitHeight;
                }
            }

            Row {
                id: cards
                width: parent.width
                spacing: 8

                // The two cards as high as the taller one.
                ModeCard {
                    id: driveCard
                    objectName: "analyzeScopeDriveCard"
                    width: (parent.width - 8) / 2
                    height: Math.max(driveCard.implicitHeight, folderCard.implicitHeight)
                    title: qsTrId("analyze_scope_drive_title")
                    description: qsTrId("analyze_scope_drive_description")
                    iconPath: AppAssets.databaseIcon.path
                    chosen: !scope.isFolderMode
                    onPicked: scope.chooseDrive()
                }
                ModeCard {
                    id: folderCard
                    objectName: "analyzeScopeFolderCard"
                    width: (parent.width - 8) / 2
                    height: driveCard.height
                    title: qsTrId("analyze_scope_folder_title")
                    description: qsTrId("analyze_scope_folder_description")
                    iconPath: AppAssets.folderOutlineIcon.path
                    chosen: scope.isFolderMode
                    onPicked: scope.chooseFolderMode()
                }
            }

            Rectangle {
                visible: scope.isFolderMode
                width: parent.width
                height: browser.implicitHeight
                radius: 10
                border.width: 1
                border.color: Theme.colors.gray200
                clip: true

                Column {
                    id: browser
                    width: parent.width

                    Rectangle {
                        id: crumbBar
                        width: parent.width
                        height: crumbs.implicitHeight + 16
                        color: Theme.colors.gray50
                        radius: 10

                        Flow {
                            id: crumbs
                            x: 12
                            y: 8
                            width: parent.width - 24
                            spacing: 4

                            AppText {
                                id: myDrive
                                objectName: "analyzeScopeMyDrive"
                                text: qsTrId("analyze_scope_my_drive")
                                textStyle: Theme.text12Medium
                                color: scope.myDriveActive ? Theme.colors.gray900 : Theme.colors.gray500
                                font.underline: myDrive.activeFocus
                                activeFocusOnTab: true
                                Accessible.role: Accessible.Button
                                Accessible.name: myDrive.text
                                Accessible.onPressAction: scope.navigate("")
                                Keys.onReturnPressed: scope.navigate("")
                                Keys.onEnterPressed: scope.navigate("")
                                Keys.onSpacePressed: scope.navigate("")
                                TapHandler {
                                    onTapped: scope.navigate("")
                                }
                            }
                            Repeater {
                                model: scope.crumbs
                                delegate: Row {
                                    id: crumb
                                    required property var modelData
                                    spacing: 4
                                    AssetBuilder {
                                        width: 12
                                        height: 12
                                        anchors.verticalCenter: parent.verticalCenter
                                        path: AppAssets.chevronRightIcon.path
                                        color: Theme.colors.gray400
                                    }
                                    AppText {
                                        id: crumbName
                                        objectName: "analyzeScopeCrumb"
                                        width: Math.min(implicitWidth, 128)
                                        text: crumb.modelData.name
                                        textStyle: Theme.text12Medium
                                        color: crumb.modelData.active ? Theme.colors.gray900 : Theme.colors.gray500
                                        font.underline: crumbName.activeFocus
                                        elide: Text.ElideRight
                                        activeFocusOnTab: true
                                        Accessible.role: Accessible.Button
                                        Accessible.name: crumb.modelData.name
                                        Accessible.onPressAction: scope.navigate(crumb.modelData.id)
                                        Keys.onReturnPressed: scope.navigate(crumb.modelData.id)
                                        Keys.onEnterPressed: scope.navigate(crumb.modelData.id)
                                        Keys.onSpacePressed: scope.navigate(crumb.modelData.id)
                                        TapHandler {
                                            onTapped: scope.navigate(crumb.modelData.id)
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Column {
                        visible: scope.isLoadingFolders
                        width: parent.width
                        topPadding: 24
                        bottomPadding: 24
                        spacing: 8
                        LoadingIndicator {
                            anchors.horizontalCenter: parent.horizontalCenter
                            size: 18
                        }
                        AppText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTrId("analyze_scope_loading_folders")
                            textStyle: Theme.text12Regular
                            color: Theme.colors.gray500
                        }
                    }
                    Column {
                        objectName: "analyzeScopeNoSubfolders"
                        visible: scope.showsNoSubfolders
                        width: parent.width
                        topPadding: 24
                        bottomPadding: 24
                        spacing: 8
                        AssetBuilder {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 24
                            height: 24
                            path: AppAssets.folderOutlineIcon.path
                            color: Theme.colors.gray400
                        }
                        AppText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTrId("analyze_scope_no_subfolders")
                            textStyle: Theme.text12Regular
                            color: Theme.colors.gray500
                        }
                    }
                    ListView {
                        id: folderList
                        objectName: "analyzeScopeFolderList"
                        visible: !scope.isLoadingFolders && !scope.showsNoSubfolders
                        width: parent.width
                        // Two rows at least, however little room is left.
                        height: Math.min(contentHeight + 12, 224, Math.max(84, root.listRoom))
                        topMargin: 6
                        bottomMargin: 6
                        clip: true
                        model: scope.folders

                        delegate: Rectangle {
                            id: folderRow
                            required property var modelData
                            readonly property bool selected: folderRow.modelData.id === scope.selectedFolderId
                            objectName: "analyzeScopeFolderRow"
                            width: folderList.width - 12
                            x: 6
                            height: 36
                            radius: 6
                            color: folderRow.selected ? Theme.colors.blue50 : (rowHover.hovered ? Theme.colors.gray50 : Theme.colors.white)
                            border.width: folderRow.activeFocus ? 2 : 0
                            border.color: Theme.colors.focusRing
                            activeFocusOnTab: true
                            Accessible.role: Accessible.Button
                            Accessible.name: Tr.format(qsTrId("analyze_scope_select_folder"), [folderRow.modelData.name])
                            Accessible.selected: folderRow.selected
                            Accessible.onPressAction: scope.selectFolder(folderRow.modelData.id, folderRow.modelData.name)
                            Keys.onReturnPressed: scope.selectFolder(folderRow.modelData.id, folderRow.modelData.name)
                            Keys.onEnterPressed: scope.selectFolder(folderRow.modelData.id, folderRow.modelData.name)
                            Keys.onSpacePressed: scope.selectFolder(folderRow.modelData.id, folderRow.modelData.name)

                            Row {
                                anchors.left: parent.left
                                anchors.leftMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 8
                                AssetBuilder {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 20
                                    height: 20
                                    path: folderRow.modelData.iconPath
                                }
                                AppText {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Math.min(implicitWidth, folderRow.width - 96)
                                    text: folderRow.modelData.name
                                    textStyle: Theme.text14Regular
                                    color: folderRow.selected ? Theme.colors.blue600 : Theme.colors.gray900
                                    elide: Text.ElideRight
                                }
                                AssetBuilder {
                                    visible: folderRow.selected
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 14
                                    height: 14
                                    path: AppAssets.checkIcon.path
                                    color: Theme.colors.blue600
                                }
                            }
                            HoverHandler {
                                id: rowHover
                                cursorShape: Qt.PointingHandCursor
                            }
                            TapHandler {
                                onTapped: scope.selectFolder(folderRow.modelData.id, folderRow.modelData.name)
                            }
                            Rectangle {
                                id: chevron
                                objectName: "analyzeScopeOpenFolder"
                                anchors.right: parent.right
                                anchors.rightMargin: 6
                                anchors.verticalCenter: parent.verticalCenter
                                width: 24
                                height: 24
                                radius: 6
                                color: chevronHover.hovered ? Theme.colors.gray100 : Theme.colors.white
                                border.width: chevron.activeFocus ? 2 : 0
                                border.color: Theme.colors.focusRing
                                activeFocusOnTab: true
                                Accessible.role: Accessible.Button
                                Accessible.name: Tr.format(qsTrId("analyze_scope_open_folder"), [folderRow.modelData.name])
                                Accessible.onPressAction: scope.openFolder(folderRow.modelData.id, folderRow.modelData.name)
                                Keys.onReturnPressed: scope.openFolder(folderRow.modelData.id, folderRow.modelData.name)
                                Keys.onEnterPressed: scope.openFolder(folderRow.modelData.id, folderRow.modelData.name)
                                Keys.onSpacePressed: scope.openFolder(folderRow.modelData.id, folderRow.modelData.name)

                                AssetBuilder {
                                    anchors.centerIn: parent
                                    width: 14
                                    height: 14
                                    path: AppAssets.chevronRightIcon.path
                                    color: Theme.colors.gray500
                                }
                                HoverHandler {
                                    id: chevronHover
                                }
                                TapHandler {
                                    onTapped: scope.openFolder(folderRow.modelData.id, folderRow.modelData.name)
                                }
                            }
                        }
                    }
                }
            }
        }

        Rectangle { width: parent.width; height: 1; color: Theme.colors.gray200 }
        Item {
            id: footer
            width: parent.width
            height: 64

            AppText {
                objectName: "analyzeScopeHint"
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.right: footerButtons.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: scope.footerHint
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
                elide: Text.ElideRight
            }
            Row {
                id: footerButtons
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12

                AppButton {
                    objectName: "analyzeScopeCancelButton"
                    kind: AppButtons.Secondary
                    size: AppButtons.Sm
                    text: qsTrId("analyze_scope_cancel")
                    onClicked: root.close()
                }
                AppButton {
                    objectName: "analyzeScopeConfirmButton"
                    kind: scope.canConfirm ? AppButtons.Primary : AppButtons.Disabled
                    size: AppButtons.Sm
                    text: qsTrId("analyze_action")
                    onClicked: scope.confirm()
                }
            }
        }
    }
}
