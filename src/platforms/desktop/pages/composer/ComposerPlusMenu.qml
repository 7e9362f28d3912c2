pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The plus button's menu: files read in full, AI-ready files, web search and
// the connectors. Source switches keep it open; every other row closes it.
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
                mark: "⇪"
                title: qsTrId("btn_upload_files")
                onTapped: { root.close(); root.uploadFiles() }
                ComposerCountBadge { count: root.composer.uploadedFileCount }
            }
            ComposerMenuRow {
                width: parent.width
                mark: "▭"
                title: qsTrId("btn_select_from_drive")
                onTapped: { root.close(); root.selectFromKnowledge() }
                ComposerCountBadge { count: root.composer.knowledgeFileCount }
            }
            Rectangle { width: parent.width; height: 1; color: "#e9eaeb" }
            ComposerSectionLabel { text: qsTrId("section_smart_search") }
            ComposerMenuRow {
                objectName: "plusSearchAiReady"
                width: parent.width
                mark: "✦"
                title: qsTrId("menu_search_ai_ready")
                onTapped: { root.close(); root.searchAiReady() }
                ComposerCountBadge { count: root.composer.aiReadyFiles.count }
                Text {
                    visible: root.composer.aiReadyFiles.count > 0
                    text: "›"
                    font.pixelSize: 18
                    color: "#a4a7ae"
                }
            }
            Repeater {
                model: root.composer.aiReadyFiles
                delegate: ComposerMenuRow {
                    id: readyRow
                    required property string key
                    required property string name
                    width: menuColumn.width
                    verticalInset: 8
                    mark: "▤"
                    title: readyRow.name
                    tappable: false
                    Text {
                        text: "×"
                        font.pixelSize: 14
                        color: "#717680"
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.composer.removeAttachment(readyRow.key)
                        }
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: "#e9eaeb" }
            ComposerSectionLabel { text: qsTrId("section_web_search") }
            ComposerMenuRow {
                objectName: "plusWeb"
                width: parent.width
                verticalInset: 10
                mark: "◍"
                title: qsTrId("menu_web")
                onTapped: root.composer.toggleSource("web")
                Text {
                    visible: root.composer.selectedSources.length >= 0 && root.composer.isSourceSelected("web")
                    text: "✓"
                    font.pixelSize: 16
                    color: "#1570ef"
                }
            }
            Rectangle { width: parent.width; height: 1; color: "#e9eaeb" }
            ComposerSectionLabel { text: qsTrId("section_connectors") }
            Repeater {
                model: [
                    { "source": "google_drive", "title": qsTrId("connector_google_drive"), "mark": "△" },
                    { "source": "slack", "title": qsTrId("connector_slack"), "mark": "#" },
                    { "source": "gmail", "title": qsTrId("connector_gmail"), "mark": "✉" }
                ]
                delegate: ComposerMenuRow {
                    id: connectorRow
                    required property var modelData
                    readonly property bool usable: root.usableConnectors.indexOf(connectorRow.modelData.source) >= 0
                    width: menuColumn.width
                    verticalInset: 10
                    mark: connectorRow.modelData.mark
                    title: connectorRow.modelData.title
                    tappable: false
                    ToggleSwitch {
                        visible: connectorRow.usable
                        value: root.composer.selectedSources.length >= 0 && root.composer.isSourceSelected(connectorRow.modelData.source)
                        onToggled: root.composer.toggleSource(connectorRow.modelData.source)
                    }
                    Text {
                        visible: !connectorRow.usable
                        text: qsTrId("btn_connect") + "  ↗"
                        font.pixelSize: 13
                        color: "#717680"
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: { root.close(); root.connectRequested(connectorRow.modelData.source) }
                        }
                    }
                }
            }
            Item { width: 1; height: 8 }
        }
    }
}
