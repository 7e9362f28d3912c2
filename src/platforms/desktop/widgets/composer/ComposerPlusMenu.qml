pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The plus button's menu: files read in full, AI-ready files, web search and
// the connectors. Source switches keep it open; every other row closes it.
// The chosen AI-ready files show in a flyout beside their row, opened by
// hovering or tapping the row and closed 120 ms after the pointer left both.
// The flyout is a popup of its own: it joins the window's overlay only
// while it shows, so a closed menu leaves nothing there to catch the
// pointer, and it covers just its panel.
Popup {
    id: root
    property string accessibleName: qsTrId("text_attach_files")

    required property ComposerState composer
    // Connector source types that are connected and synced.
    property var usableConnectors: []
    // The list's height and its AI-ready row, given by the list while it is
    // made.
    property real rowsHeight: 0
    property ComposerMenuRow aiReadyRow: null

    signal uploadFiles()
    signal selectFromKnowledge()
    signal searchAiReady()
    signal connectRequested(string source)

    readonly property bool flyoutShown: flyout.visible

    function openFlyout() {
        if (root.composer.aiReadyFiles.count === 0 || flyout.visible)
            return
        if (!root.aiReadyRow)
            return
        const corner = root.aiReadyRow.mapToItem(flyout.parent, root.aiReadyRow.width, 0)
        flyout.x = corner.x
        flyout.y = corner.y
        flyout.open()
    }
    function removeFlyout() {
        flyoutCloser.stop()
        flyout.close()
    }

    width: 270
    height: root.rowsHeight
    padding: 0
    // A press on the flyout lies outside the menu's panel: while the flyout
    // shows, only Escape closes the menu (the flyout itself closes on a
    // press outside it, or soon after the pointer leaves).
    closePolicy: flyout.visible ? Popup.CloseOnEscape : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)
    onClosed: root.removeFlyout()
    background: Rectangle {
        radius: 12
        color: Theme.colors.white
        border.color: Theme.colors.gray200
    }

    // The rows are made only while the menu shows.
    Repeater {
        model: root.visible ? 1 : 0
        delegate: Flickable {
            id: rowsView
            Binding {
                target: root
                property: "rowsHeight"
                value: rowsView.implicitHeight
            }
            Binding {
                target: root
                property: "aiReadyRow"
                value: aiReadyRow
            }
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
                Rectangle { width: parent.width; height: 1; color: Theme.colors.gray200 }
                ComposerSectionLabel { text: qsTrId("section_smart_search") }
                ComposerMenuRow {
                    id: aiReadyRow
                    objectName: "plusSearchAiReady"
                    width: parent.width
                    iconPath: "assets/app/svg/ai_build_knowledge.svg"
                    title: qsTrId("menu_search_ai_ready")
                    onTapped: {
                        if (root.composer.aiReadyFiles.count > 0) {
                            root.openFlyout()
                        } else {
                            root.close()
                            root.searchAiReady()
                        }
                    }
                    onHoveredChanged: {
                        if (aiReadyRow.hovered)
                            root.openFlyout()
                        else
                            flyoutCloser.restart()
                    }
                    ComposerCountBadge { count: root.composer.aiReadyFiles.count }
                    AssetBuilder {
                        visible: root.composer.aiReadyFiles.count > 0
                        width: 18
                        height: 18
                        path: "assets/app/svg/chevron_right_icon.svg"
                        color: Theme.colors.gray400
                    }
                }
                Rectangle { width: parent.width; height: 1; color: Theme.colors.gray200 }
                ComposerSectionLabel { text: qsTrId("section_web_search") }
                ComposerMenuRow {
                    objectName: "plusWeb"
                    width: parent.width
                    verticalInset: 10
                    iconPath: "assets/app/svg/globe.svg"
                    iconSize: 20
                    iconColor: Theme.colors.gray700
                    title: qsTrId("menu_web")
                    onTapped: root.composer.toggleSource("web")
                    AssetBuilder {
                        visible: root.composer.selectedSources.length >= 0 && root.composer.isSourceSelected("web")
                        width: 18
                        height: 18
                        path: "assets/app/svg/check_icon.svg"
                        color: Theme.colors.blue600
                    }
                }
                Rectangle { width: parent.width; height: 1; color: Theme.colors.gray200 }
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
                        // Not connected yet, the row connects it (by the
                        // keyboard too); connected, its switch is the control.
                        tappable: !connectorRow.usable
                        accessibleDescription: connectorRow.usable ? "" : qsTrId("btn_connect")
                        onTapped: {
                            root.close()
                            root.connectRequested(connectorRow.modelData.source)
                        }
                        ToggleSwitch {
                            objectName: "connectorSwitch"
                            visible: connectorRow.usable
                            value: root.composer.selectedSources.length >= 0 && root.composer.isSourceSelected(connectorRow.modelData.source)
                            Accessible.name: connectorRow.modelData.title
                            onToggled: root.composer.toggleSource(connectorRow.modelData.source)
                        }
                        Row {
                            objectName: "connectorConnect"
                            visible: !connectorRow.usable
                            spacing: 4
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId("btn_connect")
                                font.pixelSize: Theme.fontSizes.px13
                                color: Theme.colors.gray500
                            }
                            AssetBuilder {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 16
                                height: 16
                                path: "assets/app/svg/external_link_icon.svg"
                                color: Theme.colors.gray500
                            }
                        }
                    }
                }
                Item { width: 1; height: 8 }
            }
        }
    }

    Timer {
        id: flyoutCloser
        interval: 120
        onTriggered: {
            if (root.visible && !(root.aiReadyRow && root.aiReadyRow.hovered) && !flyoutHover.hovered)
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

    Popup {
        id: flyout
        parent: Overlay.overlay
        modal: false
        dim: false
        focus: false
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        // 4 of margin on the left keep the pointer over the flyout while it
        // crosses from the row.
        width: 304
        padding: 0
        background: Item {
            Rectangle {
                x: 4
                width: parent.width - 4
                height: parent.height
                radius: 12
                color: Theme.colors.white
                border.color: Theme.colors.gray200
            }
        }

        // The pointer over any part of the flyout, its margin included,
        // hovers this item (hover reaches every ancestor of the item under
        // the pointer).
        Item {
            implicitWidth: 304
            implicitHeight: flyoutColumn.implicitHeight
            HoverHandler {
                id: flyoutHover
                onHoveredChanged: if (!flyoutHover.hovered) flyoutCloser.restart()
            }
            Column {
                id: flyoutColumn
                objectName: "aiReadyFlyout"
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
                        color: Theme.colors.transparent
                        HoverHandler { id: fileHover }
                        // Inset, so that the first row's fill stays inside
                        // the panel's rounded corners.
                        Rectangle {
                            anchors.fill: parent
                            anchors.leftMargin: 4
                            anchors.rightMargin: 4
                            radius: 8
                            color: fileHover.hovered ? Theme.colors.gray100 : Theme.colors.transparent
                        }
                        AssetBuilder {
                            id: fileIcon
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            path: "assets/app/svg/file_text_icon.svg"
                            color: Theme.colors.gray500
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
                            font.pixelSize: Theme.fontSizes.px14
                            color: Theme.colors.gray850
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
                                color: Theme.colors.gray500
                            }
                            TapHandler { onTapped: root.composer.removeAttachment(fileRow.key) }
                            HoverHandler { cursorShape: Qt.PointingHandCursor }
                        }
                    }
                }
                Rectangle { width: parent.width; height: 1; color: Theme.colors.gray200 }
                ComposerMenuRow {
                    objectName: "aiReadyAddMore"
                    width: parent.width
                    iconPath: "assets/app/svg/plus_icon.svg"
                    iconColor: Theme.colors.gray700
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
}
