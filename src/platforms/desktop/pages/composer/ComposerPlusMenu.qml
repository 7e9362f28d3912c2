pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The plus button's menu: files read in full, AI-ready files, web search and
// the connectors. Source switches keep it open; every other row closes it.
// The chosen AI-ready files are listed under their row, each with its
// remove mark.
Popup {
    id: root

    required property ComposerState composer
    // Connector source types that are connected and synced.
    property var usableConnectors: []

    signal uploadFiles()
    signal selectFromKnowledge()
    signal searchAiReady()
    signal connectRequested(string source)

    width: 270
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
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
                objectName: "plusSearchAiReady"
                width: parent.width
                iconPath: "assets/app/svg/ai_build_knowledge.svg"
                title: qsTrId("menu_search_ai_ready")
                onTapped: { root.close(); root.searchAiReady() }
                ComposerCountBadge { count: root.composer.aiReadyFiles.count }
            }
            Repeater {
                model: root.composer.aiReadyFiles
                delegate: ComposerMenuRow {
                    id: readyRow
                    required property string key
                    required property string name
                    objectName: "aiReadyFile"
                    width: menuColumn.width
                    verticalInset: 8
                    iconPath: "assets/app/svg/file_text_icon.svg"
                    iconColor: "#717680"
                    title: readyRow.name
                    tappable: false
                    Item {
                        width: 18
                        height: 18
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 14
                            height: 14
                            path: "assets/app/svg/close_icon.svg"
                            color: "#717680"
                        }
                        TapHandler { onTapped: root.composer.removeAttachment(readyRow.key) }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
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
}
