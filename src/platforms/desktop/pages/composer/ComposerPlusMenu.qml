pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The plus button's menu: files read in full, AI-ready files, web search and
// the connectors. Source switches keep it open; every other row closes it.
// The chosen AI-ready files show in a flyout beside their row, opened by
// hovering or tapping the row and closed 120 ms after the pointer left both.
// The flyout is a plain item of the window's overlay, not a popup, so it
// grabs nothing and a tap on it does not close the menu.
Popup {
    id: root

    required property ComposerState composer
    // Connector source types that are connected and synced.
    property var usableConnectors: []

    signal uploadFiles()
    signal selectFromKnowledge()
    signal searchAiReady()
    signal connectRequested(string source)

    readonly property bool flyoutShown: flyout.visible

    function openFlyout() {
        if (root.composer.aiReadyFiles.count === 0)
            return
        const corner = aiReadyRow.mapToItem(flyout.parent, aiReadyRow.width, 0)
        flyout.x = corner.x
        flyout.y = corner.y
        flyout.open = true
    }
    function removeFlyout() {
        flyoutCloser.stop()
        flyout.open = false
    }
    function scheduleFlyoutClose() {
        flyoutCloser.restart()
    }

    width: 270
    padding: 0
    // While the flyout shows, a press on it must not count as outside.
    closePolicy: flyout.visible ? Popup.CloseOnEscape : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)
    onClosed: root.removeFlyout()
    background: Rectangle {
        radius: 12
        color: "white"
        border.color: "#e9eaeb"
    }

    Flickable {
        // Without a width of its own the clipped list shows nothing.
        implicitWidth: root.width
        width: root.width
        implicitHeight: Math.min(menuColumn.implicitHeight, 0.7 * (root.parent ? root.parent.height : 768))
        contentHeight: menuColumn.implicitHeight
        clip: true
        Column {
            id: menuColumn
            width: root.width

            ComposerSectionLabel { text: qsTrId("section_full_read") }
            ComposerMenuRow {
                objectName: "plusUploadFiles"
                width: parent.width
                iconPath: "assets/app/svg/paperclip_icon.svg"
                title: qsTrId("btn_upload_files")
                onTapped: { root.close(); root.uploadFiles() }
                ComposerCountBadge { count: root.composer.uploadedFileCount }
            }
            ComposerMenuRow {
                objectName: "plusSelectFromDrive"
                width: parent.width
                iconPath: "assets/app/svg/folder_outline_icon.svg"
                title: qsTrId("btn_select_from_drive")
                onTapped: { root.close(); root.selectFromKnowledge() }
                ComposerCountBadge { count: root.composer.knowledgeFileCount }
            }
            Rectangle { width: parent.width; height: 1; color: "#e9eaeb" }
            ComposerSectionLabel { text: qsTrId("section_smart_search") }
            ComposerMenuRow {
                id: aiReadyRow
                objectName: "plusSearchAiReady"
                width: parent.width
                iconPath: "assets/app/svg/ai_build_knowledge.svg"
                title: qsTrId("menu_search_ai_ready")
                onTapped: {
                    if (root.composer.aiReadyFiles.count > 0) {
                        if (!flyout.open)
                            root.openFlyout()
                    } else {
                        root.close()
                        root.searchAiReady()
                    }
                }
                onHoveredChanged: {
                    if (aiReadyRow.hovered) {
                        if (!flyout.open)
                            root.openFlyout()
                    } else {
                        root.scheduleFlyoutClose()
                    }
                }
                ComposerCountBadge { count: root.composer.aiReadyFiles.count }
                AssetBuilder {
                    visible: root.composer.aiReadyFiles.count > 0
                    width: 18
                    height: 18
                    path: "assets/app/svg/chevron_right_icon.svg"
                    color: "#a4a7ae"
                }
            }
            Rectangle { width: parent.width; height: 1; color: "#e9eaeb" }
            ComposerSectionLabel { text: qsTrId("section_web_search") }
            ComposerMenuRow {
                objectName: "plusWeb"
                width: parent.width
                verticalInset: 10
                iconPath: "assets/app/svg/globe.svg"
                iconSize: 20
                iconColor: "#414651"
                title: qsTrId("menu_web")
                onTapped: root.composer.toggleSource("web")
                AssetBuilder {
                    visible: root.composer.selectedSources.length >= 0 && root.composer.isSourceSelected("web")
                    width: 18
                    height: 18
                    path: "assets/app/svg/check_icon.svg"
                    color: "#1570ef"
                }
            }
            Rectangle { width: parent.width; height: 1; color: "#e9eaeb" }
            ComposerSectionLabel { text: qsTrId("section_connectors") }
            Repeater {
                model: [
                    { "source": "google_drive", "title": qsTrId("connector_google_drive") },
                    { "source": "slack", "title": qsTrId("connector_slack") },
                    { "source": "gmail", "title": qsTrId("connector_gmail") }
                ]
                delegate: ComposerMenuRow {
                    id: connectorRow
                    required property var modelData
                    readonly property bool usable: root.usableConnectors.indexOf(connectorRow.modelData.source) >= 0
                    objectName: "plusConnector_" + connectorRow.modelData.source
                    width: menuColumn.width
                    verticalInset: 10
                    iconPath: ComposerMenus.sourceIcon(connectorRow.modelData.source)
                    iconSize: 20
                    title: connectorRow.modelData.title
                    tappable: false
                    ToggleSwitch {
                        objectName: "connectorSwitch"
                        visible: connectorRow.usable
                        value: root.composer.selectedSources.length >= 0 && root.composer.isSourceSelected(connectorRow.modelData.source)
                        onToggled: root.composer.toggleSource(connectorRow.modelData.source)
                    }
                    Row {
                        objectName: "connectorConnect"
                        visible: !connectorRow.usable
                        spacing: 4
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("btn_connect")
                            font.pixelSize: 13
                            color: "#717680"
                        }
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            path: "assets/app/svg/external_link_icon.svg"
                            color: "#717680"
                        }
                        TapHandler { onTapped: { root.close(); root.connectRequested(connectorRow.modelData.source) } }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                }
            }
            Item { width: 1; height: 8 }
        }
    }
    Timer {
        id: flyoutCloser
        interval: 120
        onTriggered: {
            if (root.visible && !aiReadyRow.hovered && !flyoutHover.hovered)
                root.removeFlyout()
        }
    }
    Connections {
        target: root.composer.aiReadyFiles
        // The last file removed takes the flyout with it; the menu stays.
        function onCountChanged() {
            if (root.composer.aiReadyFiles.count === 0)
                root.removeFlyout()
        }
    }

    Item {
        id: flyout
        property bool open: false
        objectName: "aiReadyFlyout"
        // The menu's own layer: the window's overlay.
        parent: root.parent
        z: root.z + 1
        visible: flyout.open && root.visible
        // 4 of margin on the left keep the pointer over the flyout while it
        // crosses from the row.
        width: 304
        height: flyoutColumn.implicitHeight

        HoverHandler {
            id: flyoutHover
            enabled: flyout.visible
            onHoveredChanged: if (!flyoutHover.hovered) root.scheduleFlyoutClose()
        }

        Rectangle {
            x: 4
            width: 300
            height: parent.height
            radius: 12
            color: "white"
            border.color: "#e9eaeb"
        }
        Column {
            id: flyoutColumn
            x: 4
            width: 300
            Item { width: 1; height: 4 }
            Repeater {
                model: root.composer.aiReadyFiles
                delegate: Rectangle {
                    id: fileRow
                    required property string key
                    required property string name
                    objectName: "aiReadyFile"
                    width: flyoutColumn.width
                    height: 18 + 2 * 10
                    color: fileHover.hovered ? "#fafafa" : "transparent"
                    HoverHandler { id: fileHover }
                    AssetBuilder {
                        id: fileIcon
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        path: "assets/app/svg/file_text_icon.svg"
                        color: "#717680"
                    }
                    Text {
                        objectName: "aiReadyFileName"
                        anchors.left: fileIcon.right
                        anchors.leftMargin: 10
                        anchors.right: fileHover.hovered ? removeMark.left : parent.right
                        anchors.rightMargin: fileHover.hovered ? 8 : 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: fileRow.name
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: 14
                        color: "#181d27"
                    }
                    Item {
                        id: removeMark
                        objectName: "aiReadyFileRemove"
                        visible: fileHover.hovered
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 14
                            height: 14
                            path: "assets/app/svg/close_icon.svg"
                            color: "#717680"
                        }
                        TapHandler { onTapped: root.composer.removeAttachment(fileRow.key) }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: "#e9eaeb" }
            ComposerMenuRow {
                objectName: "aiReadyAddMore"
                width: parent.width
                iconPath: "assets/app/svg/plus_icon.svg"
                iconColor: "#414651"
                title: qsTrId("menu_add_ai_ready_files")
                onTapped: {
                    root.removeFlyout()
                    root.close()
                    root.searchAiReady()
                }
            }
            Item { width: 1; height: 4 }
        }
    }
}
