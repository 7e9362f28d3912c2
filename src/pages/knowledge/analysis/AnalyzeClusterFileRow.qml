pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One file of a duplicate group on the phone: while the group is open its
// keep mark (a round one in a group of identical files), the file's icon,
// name and mark, its status, place, size and date, and whether it stays or
// goes to the trash. A tap anywhere keeps it or lets it go.
Clickable {
    id: root

    // A row of ReviewClusterCardState.rows.
    required property var file
    property bool busy: false

    signal toggled()

    objectName: "analyzeClusterFile"
    property string fileId: root.file.id
    property bool kept: root.file.kept

    visible: root.file.shown
    height: Math.max(body.implicitHeight + 12 * Theme.hUnit, Theme.touchHeight((root.file.open ? 54 : 44) * Theme.hUnit))
    text: root.file.accessibleName
    checkable: root.file.open
    checked: root.file.open && root.file.kept
    enabled: root.file.open && !root.busy
    onClicked: root.toggled()

    Rectangle {
        anchors.fill: parent
        radius: 6 * Theme.wUnit
        color: root.file.highlighted ? Theme.colors.blue50 : Theme.colors.white
    }
    Rectangle {
        visible: root.file.highlighted
        width: 2 * Theme.wUnit
        height: parent.height
        color: Theme.colors.blue500
    }

    Row {
        id: body
        x: 10 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 20 * Theme.wUnit
        spacing: 8 * Theme.wUnit

        Rectangle {
            id: mark
            objectName: "analyzeKeepMark"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.file.open
            width: 20 * Theme.wUnit
            height: width
            radius: root.file.radio ? width / 2 : 4 * Theme.wUnit
            color: root.file.locked ? Theme.colors.gray200 : root.file.kept ? Theme.colors.blue600 : Theme.colors.white
            border.width: 1.5 * Theme.wUnit
            border.color: root.file.locked ? Theme.colors.gray400 : root.file.kept ? Theme.colors.blue600 : Theme.colors.gray300
            Rectangle {
                anchors.centerIn: parent
                visible: root.file.radio && root.file.kept
                width: 8 * Theme.wUnit
                height: width
                radius: width / 2
                color: Theme.colors.white
            }
            AssetBuilder {
                anchors.centerIn: parent
                visible: !root.file.radio && root.file.kept
                width: 12 * Theme.wUnit
                height: 12 * Theme.wUnit
                path: AppAssets.checkIcon.path
                color: root.file.locked ? Theme.colors.gray500 : Theme.colors.white
            }
        }
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 20 * Theme.wUnit
            height: 20 * Theme.wUnit
            path: root.file.iconPath
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: body.width - x
            spacing: 2 * Theme.hUnit
            Row {
                width: parent.width
                spacing: 6 * Theme.wUnit
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width - (rowPill.visible ? rowPill.width + 6 * Theme.wUnit : 0))
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: root.file.name
                    color: Theme.colors.gray800
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                }
                AnalyzePill {
                    id: rowPill
                    objectName: "analyzeRowPill"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.file.pill !== ""
                    text: root.file.pill === "verifying" ? qsTrId("analyze_kind_verifying_label")
                        : root.file.pill === "justUploaded" ? qsTrId("analyze_row_just_uploaded")
                        : qsTrId("analyze_row_suggested_keep")
                    green: root.file.pill === "suggested"
                    fill: root.file.pill === "justUploaded" ? Theme.colors.blue50 : root.file.pill === "suggested" ? Theme.colors.green50 : Theme.colors.gray50
                    edge: root.file.pill === "justUploaded" ? Theme.colors.blue200 : root.file.pill === "suggested" ? Theme.colors.green300 : Theme.colors.gray200
                    ink: root.file.pill === "justUploaded" ? Theme.colors.blue700 : root.file.pill === "suggested" ? Theme.colors.green800 : Theme.colors.gray500
                }
            }
            Row {
                width: parent.width
                spacing: 4 * Theme.wUnit
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.file.processingShown
                    width: chipText.implicitWidth + 10 * Theme.wUnit
                    height: 18 * Theme.hUnit
                    radius: 4 * Theme.wUnit
                    color: root.file.statusChip.background
                    Text {
                        id: chipText
                        anchors.centerIn: parent
                        text: root.file.statusChip.text
                        color: root.file.statusChip.textColor
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSizes.px10 * Theme.spUnit
                        font.weight: Font.Medium
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - (fate.visible ? fate.implicitWidth + 8 * Theme.wUnit : 0)
                    elide: Text.ElideRight
                    text: root.file.metaText
                    color: Theme.colors.gray500
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                }
                Item {
                    width: 4 * Theme.wUnit
                    height: 1
                    visible: fate.visible
                }
                Text {
                    id: fate
                    objectName: "analyzeRowFate"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.file.fate !== ""
                    text: root.file.fate
                    color: root.file.kept ? Theme.colors.green650 : Theme.colors.red600
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    font.weight: Font.Medium
                }
            }
        }
    }
}
