pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The 52 px bar above an open canvas: file icon, title (edited in place)
// over the status line, the "Draft" and status badges at the left; the
// canvas actions at the right, each shown only above its width
// (DesktopCanvasHeaderLayout). It shows the canvas of the destination
// (`contentState`) or the one beside a conversation (`chatCanvas`) and
// only calls its host.
Rectangle {
    id: root
    objectName: "desktopCanvasHeader"

    property DesktopCanvasContentProvider contentState: null
    property ChatCanvasState chatCanvas: null
    property bool fullscreen: false
    property bool hasFullscreen: true
    property bool hasChat: true
    property bool hasClose: false
    // An extra control of the host, before the more button.
    property Component extra: null
    readonly property Item moreButton: moreButton
    readonly property DesktopCanvasHeaderLayout layout: headerLayout
    signal toggleFullscreen()
    signal moreRequested()
    signal addToKnowledgeRequested()
    signal shareRequested()
    signal closeRequested()
    signal titleCommitted(string title)
    signal downloadRequested(string format)
    signal statusRefreshRequested()
    signal syncRequested()
    signal chatToggleRequested()

    height: 52
    color: Theme.colors.white

    DesktopCanvasHeaderLayout {
        id: headerLayout
        availableWidth: root.width - 32
        canvas: root.contentState
        chatCanvas: root.chatCanvas
        hasFullscreen: root.hasFullscreen
        hasChat: root.hasChat
        hasClose: root.hasClose
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.colors.gray200
    }

    Row {
        id: left
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, right.x - 16 - 8)
        spacing: 8
        clip: true
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            path: "assets/app/svg/file_icon.svg"
        }
        Column {
            id: titleBlock
            objectName: "canvasHeaderTitleBlock"
            anchors.verticalCenter: parent.verticalCenter
            visible: headerLayout.showsTitle
            width: Math.max(0, left.width - 28 - (draft.visible ? draft.width + 8 : 0) - (badge.visible ? badge.width + 8 : 0))
            Item {
                width: parent.width
                height: 22
                AppText {
                    id: titleText
                    objectName: "canvasHeaderTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    visible: !titleField.visible
                    elide: Text.ElideRight
                    text: headerLayout.title === "" ? "Untitled" : headerLayout.title
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray800
                    // Pressed (Return or Space from the keyboard), the title
                    // becomes a field.
                    Clickable {
                        id: titleArea
                        objectName: "canvasHeaderTitleArea"
                        anchors.fill: parent
                        enabled: headerLayout.titleEditable
                        text: titleText.text
                        accessibleDescription: "Rename canvas"
                        cursorShape: Qt.IBeamCursor
                        onClicked: {
                            titleField.text = headerLayout.title;
                            titleField.visible = true;
                            titleField.forceActiveFocus();
                            titleField.selectAll();
                        }
                    }
                }
                TextField {
                    id: titleField
                    objectName: "canvasHeaderTitleField"
                    anchors.fill: parent
                    visible: false
                    padding: 0
                    font.pixelSize: Theme.fontSizes.px14
                    font.weight: Font.Medium
                    color: Theme.colors.gray800
                    background: Item {}
                    Accessible.name: "Rename canvas"
                    // Escape leaves the title as it was.
                    Keys.onEscapePressed: {
                        titleField.text = headerLayout.title;
                        titleField.commit();
                    }
                    function commit() {
                        if (!titleField.visible)
                            return;
                        // The keyboard stays on the title it came from.
                        const hadKeyboard = titleField.activeFocus;
                        titleField.visible = false;
                        root.titleCommitted(headerLayout.committedTitle(titleField.text, headerLayout.title));
                        if (hadKeyboard)
                            titleArea.forceActiveFocus(Qt.OtherFocusReason);
                    }
                    onAccepted: titleField.commit()
                    onActiveFocusChanged: {
                        if (!titleField.activeFocus)
                            titleField.commit();
                    }
                }
            }
            Row {
                objectName: "canvasHeaderStatusLine"
                width: parent.width
                spacing: 4
                clip: true
                AppText {
                    objectName: "canvasHeaderUpdateText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: headerLayout.updateText
                    textStyle: Theme.text12Regular
                    font.pixelSize: Theme.fontSizes.px11
                    font.italic: headerLayout.statusItalic
                    color: Theme.colors.gray400
                }
                DesktopCanvasHeaderAvatar {
                    objectName: "canvasHeaderPersonAvatar"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: headerLayout.personName !== ""
                    size: 16
                    borderWidth: 0.5
                    borderColor: Theme.colors.gray300
                    letterSize: Theme.fontSizes.px9
                    letterColor: Theme.colors.gray500
                    name: headerLayout.personName
                    avatar: headerLayout.personAvatar
                    initial: headerLayout.personInitial
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: headerLayout.aiText !== ""
                    text: "|"
                    font.pixelSize: Theme.fontSizes.px11
                    color: Theme.colors.gray300
                }
                AppText {
                    objectName: "canvasHeaderAiText"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: headerLayout.aiText !== ""
                    text: headerLayout.aiText
                    font.pixelSize: Theme.fontSizes.px11
                    color: Theme.colors.gray400
                }
            }
        }
        Rectangle {
            id: draft
            objectName: "canvasHeaderDraftBadge"
            anchors.verticalCenter: parent.verticalCenter
            visible: headerLayout.showsDraft
            width: draftLabel.width + 8
            height: 18
            radius: 4
            color: Theme.colors.gray200
            AppText {
                id: draftLabel
                anchors.centerIn: parent
                text: "Draft"
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
            }
        }
        Rectangle {
            id: badge
            objectName: "canvasHeaderStatusBadge"
            anchors.verticalCenter: parent.verticalCenter
            visible: headerLayout.showsStatusBadge
            width: badgeLabel.width + 12
            height: 20
            radius: 10
            color: Theme.colors.gray100
            AppText {
                id: badgeLabel
                anchors.centerIn: parent
                text: headerLayout.statusBadgeText
                textStyle: Theme.text12Medium
                color: Theme.colors.gray700
            }
            MouseArea {
                objectName: "canvasHeaderStatusBadgeArea"
                anchors.fill: parent
                enabled: !headerLayout.refreshingStatus
                cursorShape: Qt.PointingHandCursor
                onClicked: root.statusRefreshRequested()
            }
        }
    }

    Row {
        id: right
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        AppText {
            objectName: "canvasHeaderViewOnly"
            anchors.verticalCenter: parent.verticalCenter
            visible: headerLayout.viewOnly
            text: "View Only"
            textStyle: Theme.text12Regular
            font.italic: true
            color: Theme.colors.gray600
        }
        DesktopCanvasHeaderTextButton {
            objectName: "canvasAddToKnowledgeButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: headerLayout.showsAddToKnowledge
            text: "Build AI Knowledge"
            onClicked: root.addToKnowledgeRequested()
        }
        Item {
            objectName: "canvasSharedAvatars"
            anchors.verticalCenter: parent.verticalCenter
            visible: headerLayout.showsAvatars
            width: headerLayout.membersWidth
            height: 28
            Repeater {
                model: headerLayout.sharedMembers
                delegate: DesktopCanvasHeaderAvatar {
                    id: member
                    required property var modelData
                    required property int index
                    objectName: "canvasSharedAvatar"
                    x: member.modelData.x
                    z: 5 - member.index
                    name: member.modelData.name
                    avatar: member.modelData.avatar
                    initial: member.modelData.initial
                }
            }
        }
        DesktopCanvasHeaderTextButton {
            objectName: "canvasShareButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: headerLayout.showsShare
            text: "Share"
            onClicked: root.shareRequested()
        }
        DesktopCanvasHeaderTextButton {
            objectName: "canvasSyncButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: headerLayout.showsSync
            text: "Sync AI Knowledge"
            busy: headerLayout.syncing
            icon: "assets/app/svg/refresh_cw_icon.svg"
            onClicked: root.syncRequested()
        }
        DesktopCanvasHeaderIconButton {
            objectName: "canvasFullscreenButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: headerLayout.showsFullscreen
            icon: root.fullscreen ? "assets/app/svg/fullscreen_exit_icon.svg" : "assets/app/svg/fullscreen_enter_icon.svg"
            tip: root.fullscreen ? "Exit fullscreen" : "Enter fullscreen"
            onClicked: root.toggleFullscreen()
        }
        DesktopCanvasHeaderIconButton {
            id: downloadButton
            objectName: "canvasDownloadButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: headerLayout.showsDownload
            icon: "assets/app/svg/download_icon.svg"
            label: qsTrId("btn_download")
            busy: false
            onClicked: downloadMenu.popup(downloadButton, 0, downloadButton.height + 4)
            Connections {
                target: root.contentState
                function onDownloadFinished() {
                    downloadButton.busy = false;
                }
            }
            Connections {
                target: root.chatCanvas
                function onDownloadFinished() {
                    downloadButton.busy = false;
                }
            }
        }
        DesktopCanvasChatButton {
            objectName: "canvasChatButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: headerLayout.showsChat
            isOpen: headerLayout.chatOpen
            onClicked: root.chatToggleRequested()
        }
        Loader {
            objectName: "canvasHeaderExtra"
            anchors.verticalCenter: parent.verticalCenter
            active: root.extra !== null
            visible: root.extra !== null
            sourceComponent: root.extra
        }
        DesktopCanvasHeaderIconButton {
            id: moreButton
            objectName: "canvasMoreButton"
            anchors.verticalCenter: parent.verticalCenter
            icon: "assets/app/svg/ic_more_horizontal.svg"
            label: qsTrId("a11y_more_actions")
            onClicked: root.moreRequested()
        }
        DesktopCanvasHeaderIconButton {
            objectName: "canvasCloseButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: headerLayout.showsClose
            icon: "assets/app/svg/close_icon.svg"
            label: qsTrId("button_close")
            onClicked: root.closeRequested()
        }
    }

    Menu {
        id: downloadMenu
        objectName: "canvasDownloadMenu"
        property string accessibleName: qsTrId("btn_download")
        // Its button sits near the window's right edge: kept 8 clear of it,
        // like the other menus.
        margins: 8
        background: Rectangle {
            implicitWidth: 200
            radius: 8
            color: Theme.colors.white
            border.width: 1
            border.color: Theme.colors.gray200
        }
        Repeater {
            model: headerLayout.downloadOptions
            delegate: AppMenuItem {
                id: option
                required property string key
                required property string label
                required property string extension
                required property string iconPath
                objectName: "canvasDownloadOption_" + option.key
                // What a screen reader reads; the row draws its own.
                text: option.label
                implicitHeight: 44
                implicitWidth: 200
                contentItem: Row {
                    spacing: 10
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        path: option.iconPath
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        AppText {
                            text: option.label
                            textStyle: Theme.text12Medium
                            font.pixelSize: Theme.fontSizes.px13
                            color: Theme.colors.gray800
                        }
                        AppText {
                            text: option.extension
                            font.pixelSize: Theme.fontSizes.px11
                            color: Theme.colors.gray500
                        }
                    }
                }
                background: Rectangle {
                    radius: 6
                    color: option.highlighted ? Theme.colors.gray100 : Theme.colors.white
                }
                onTriggered: {
                    downloadButton.busy = true;
                    root.downloadRequested(option.key);
                }
            }
        }
    }
}
