pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A file source card of the handheld source list (and of the citation
// hover card): where the source comes from and when, "Add to Chat", the
// file row that opens the preview when the file can be previewed (a Gmail
// message shows its subject as text instead), and the description. The
// big form is the card of the expanded list.
Rectangle {
    id: root

    required property int index
    required property bool highlighted
    required property bool isGmail
    required property string typeLabel
    required property string typeIcon
    required property string mimeIcon
    required property string date
    required property string fileName
    required property string description
    required property bool previewable
    property SourceListState listState
    property bool bigSize: false
    // The hover card: the file row never opens anything.
    property bool disablePreview: false
    property bool rounded: false
    property bool showsAddToChat: true

    readonly property bool opensPreview: root.previewable && root.listState !== null
                                         && (root.bigSize || !root.disablePreview)

    objectName: "sourceCard"
    implicitHeight: column.implicitHeight + 24
    radius: root.highlighted || root.rounded ? 12 : 0
    color: root.highlighted ? Theme.colors.coolBlue50 : root.bigSize || root.rounded ? Theme.colors.white : Theme.colors.gray50

    Column {
        id: column
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 8

        Item {
            width: parent.width
            height: 26

            Row {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - chip.width - 8
                spacing: 6

                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    path: root.typeIcon
                }
                AppText {
                    id: label
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.typeLabel
                    textStyle: Theme.text12Medium
                    color: Theme.colors.gray600
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "·"
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray400
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, parent.width - label.width - 40)
                    text: root.date
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            Clickable {
                id: chip
                objectName: "sourceAddToChat"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.showsAddToChat
                width: chipText.implicitWidth + 16
                height: 26
                text: qsTrId("button_add_to_chat")
                accessibleDescription: root.fileName
                focusRingRadius: 6
                onClicked: if (root.listState) root.listState.addToChat(root.index)

                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: Theme.colors.white
                    border.color: Theme.colors.gray200
                }
                AppText {
                    id: chipText
                    anchors.centerIn: parent
                    text: qsTrId("button_add_to_chat")
                    textStyle: Theme.text12Medium
                    color: Theme.colors.gray800
                }
            }
        }

        // Opens the file's preview when it has one.
        Clickable {
            objectName: "sourceFileRow"
            visible: !root.isGmail
            width: parent.width
            height: 44
            text: root.fileName
            enabled: root.opensPreview
            accessibleRole: root.opensPreview ? Accessible.Button : Accessible.StaticText
            focusRingRadius: 8
            onClicked: root.listState.previewDocument(root.index)

            Rectangle {
                anchors.fill: parent
                radius: 8
                color: Theme.colors.white
                border.color: Theme.colors.gray200
            }
            Row {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                spacing: 8

                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    path: root.mimeIcon
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 32
                    text: root.fileName
                    textFormat: Text.PlainText
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray800
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        AppText {
            visible: root.isGmail
            width: parent.width
            text: root.fileName
            textFormat: Text.PlainText
            textStyle: Theme.text14Medium
            color: Theme.colors.gray800
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        AppText {
            width: parent.width
            visible: root.description.length > 0
            text: root.description
            textFormat: Text.PlainText
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
        }
    }
}
