pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The plus button's sheet: what the next prompt reads in full (camera,
// pictures, uploaded files, files from the drive, each row with its
// count), the AI-ready knowledge search, web search and the three
// connectors. Web and a connected connector toggle in place and the sheet
// stays; every other row closes it first, then acts.
BottomSheet {
    id: root

    required property ComposerState composer
    required property PromptInputState inputState

    signal selectFromDrive()
    signal searchAiReady()
    signal connectRequested(string source)

    objectName: "promptAttachSheet"
    accessibleName: qsTrId("section_full_read")
    maximumHeightFraction: 0.85
    // The connector rows follow the workspace's connectors as they are now.
    onAboutToShow: root.composer.reloadConnectors()

    function act(action) {
        root.close();
        action();
    }

    Flickable {
        width: root.availableWidth
        implicitHeight: rows.implicitHeight
        height: Math.min(rows.implicitHeight, root.availableHeight)
        contentHeight: rows.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: rows
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            bottomPadding: 20 * Theme.hUnit
            spacing: 4 * Theme.hUnit

            PromptSectionLabel { text: qsTrId("section_full_read") }
            PromptSheetRow {
                objectName: "promptAttachCamera"
                width: parent.width
                focus: true
                iconPath: "assets/app/svg/camera_upload_icon.svg"
                title: qsTrId("btn_camera")
                onClicked: root.act(() => root.composer.takePhoto())
            }
            PromptSheetRow {
                objectName: "promptAttachPicture"
                width: parent.width
                iconPath: "assets/app/svg/picture_upload_icon.svg"
                title: qsTrId("btn_take_picture")
                onClicked: root.act(() => root.composer.pickImages())
            }
            PromptSheetRow {
                objectName: "promptAttachFiles"
                width: parent.width
                iconPath: "assets/app/svg/paperclip_icon.svg"
                title: qsTrId("btn_upload_files")
                onClicked: root.act(() => root.composer.pickFiles())
                PromptCountBadge { count: root.inputState.uploadCount }
            }
            PromptSheetRow {
                objectName: "promptAttachDrive"
                width: parent.width
                iconPath: "assets/app/svg/folder_outline_icon.svg"
                title: qsTrId("btn_select_from_drive")
                onClicked: root.act(() => root.selectFromDrive())
                PromptCountBadge { count: root.inputState.driveCount }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.colors.gray200 }
            PromptSectionLabel { text: qsTrId("section_smart_search") }
            PromptSheetRow {
                objectName: "promptAttachAiReady"
                width: parent.width
                iconPath: "assets/app/svg/ai_build_knowledge.svg"
                title: qsTrId("menu_search_ai_ready")
                chevron: true
                onClicked: root.act(() => root.searchAiReady())
                PromptCountBadge { count: root.inputState.aiReadyCount }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.colors.gray200 }
            PromptSectionLabel { text: qsTrId("section_web_search") }
            PromptSheetRow {
                objectName: "promptAttachWeb"
                width: parent.width
                iconPath: "assets/app/svg/globe.svg"
                title: qsTrId("menu_web")
                checkable: true
                checked: root.composer.selectedSources.length >= 0 && root.composer.isSourceSelected("web")
                accessibleRole: Accessible.CheckBox
                onClicked: root.composer.toggleSource("web")
                ToggleSwitch {
                    objectName: "promptAttachWebSwitch"
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    value: root.composer.selectedSources.length >= 0 && root.composer.isSourceSelected("web")
                    interactive: false
                    Accessible.ignored: true
                }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.colors.gray200 }
            PromptSectionLabel { text: qsTrId("section_connectors") }
            Repeater {
                model: [
                    { "source": "google_drive", "title": "Google Drive", "icon": "assets/app/svg/google_drive_icon.svg" },
                    { "source": "slack", "title": "Slack", "icon": "assets/app/svg/slack_logo.svg" },
                    { "source": "gmail", "title": "Gmail", "icon": "assets/app/svg/gmail_icon.svg" }
                ]
                delegate: PromptSheetRow {
                    id: connector
                    required property var modelData
                    // Read again whenever the connectors or the choice change.
                    readonly property string control: root.composer.selectedSources.length >= 0 && root.inputState.plusCount >= 0
                        ? root.inputState.sourceControl(connector.modelData.source) : ""
                    readonly property bool on: root.composer.selectedSources.length >= 0 && root.composer.isSourceSelected(connector.modelData.source)
                    objectName: "promptAttachConnector_" + connector.modelData.source
                    width: rows.width
                    iconPath: connector.modelData.icon
                    tinted: false
                    title: connector.modelData.title
                    checkable: connector.control === "toggle"
                    checked: connector.checkable && connector.on
                    accessibleRole: connector.checkable ? Accessible.CheckBox : Accessible.Button
                    accessibleDescription: connector.checkable ? "" : connectLabel.text
                    onClicked: {
                        if (connector.control === "toggle") {
                            root.composer.toggleSource(connector.modelData.source);
                            return;
                        }
                        root.act(() => root.connectRequested(connector.modelData.source));
                    }
                    ToggleSwitch {
                        objectName: "promptConnectorSwitch"
                        visible: connector.control === "toggle"
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        value: connector.on
                        interactive: false
                        Accessible.ignored: true
                    }
                    Row {
                        objectName: "promptConnectorSyncing"
                        visible: connector.control === "connecting"
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        spacing: 4 * Theme.wUnit
                        LoadingIndicator {
                            anchors.verticalCenter: parent.verticalCenter
                            size: 14 * Theme.wUnit
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.inputState.plusCount >= 0
                                ? AIConnectorsProvider.syncPercent(connector.modelData.source) + "%" : ""
                            textStyle: Theme.text12Medium
                            color: Theme.colors.gray600
                        }
                    }
                    Row {
                        objectName: "promptConnectorConnect"
                        visible: connector.control === "connect" || connector.control === "loginRequired"
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        spacing: 4 * Theme.wUnit
                        AppText {
                            id: connectLabel
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("btn_connect")
                            textStyle: Theme.text14Medium
                            color: connector.control === "loginRequired" ? Theme.colors.red600 : Theme.colors.gray500
                        }
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14 * Theme.wUnit
                            height: 14 * Theme.wUnit
                            path: "assets/app/svg/external_link_icon.svg"
                            color: connector.control === "loginRequired" ? Theme.colors.red600 : Theme.colors.gray500
                        }
                    }
                }
            }
        }
    }
}
