pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// One file of a duplicate group: its keep control while the group is open,
// its icon, name, pills and where it lives. A click on the row toggles the
// file; the card decides what that means.
Rectangle {
    id: root

    required property var row

    signal toggled(string fileId)

    implicitHeight: body.implicitHeight + 16
    radius: 6
    color: root.row.highlighted ? Theme.colors.blue50 : (hover.hovered && root.row.open ? Theme.colors.gray50 : Theme.colors.white)

    Rectangle {
        visible: root.row.highlighted
        width: 2
        height: parent.height
        color: Theme.colors.blue500
    }

    HoverHandler {
        id: hover
        cursorShape: root.row.open ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    // The keep toggle is the shared pressable over the whole row: Tab
    // reaches it while the group is open, Space toggles it, a screen reader
    // reads the file's name, whether it is kept and what pressing does.
    Clickable {
        objectName: "reviewFileRowTap"
        anchors.fill: parent
        enabled: root.row.open && !root.row.locked
        text: root.row.name
        accessibleDescription: qsTrId("analyze_row_keep_aria")
        accessibleRole: root.row.radio ? Accessible.RadioButton : Accessible.CheckBox
        checkable: true
        checked: root.row.kept
        focusRingRadius: root.radius
        cursorShape: root.row.locked ? Qt.ForbiddenCursor : Qt.PointingHandCursor
        onClicked: root.toggled(root.row.id)
    }

    Row {
        id: body
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Rectangle {
            objectName: "reviewKeepControl"
            visible: root.row.open
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            radius: root.row.radio ? 8 : 4
            border.width: 1.5
            border.color: root.row.kept ? Theme.colors.blue600 : Theme.colors.gray300
            color: root.row.kept && !root.row.radio ? Theme.colors.blue600 : Theme.colors.white

            Rectangle {
                visible: root.row.kept && root.row.radio
                anchors.centerIn: parent
                width: 8
                height: 8
                radius: 4
                color: Theme.colors.blue600
            }
            AssetBuilder {
                visible: root.row.kept && !root.row.radio
                anchors.centerIn: parent
                width: 12
                height: 12
                path: AppAssets.checkIcon.path
                color: Theme.colors.white
            }
        }

        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            path: root.row.iconPath
        }

        Column {
            width: body.width - x
            spacing: 2

            Row {
                width: parent.width

                AppText {
                    objectName: "reviewFileName"
                    width: Math.min(implicitWidth, parent.width - pills.width - (statusBadge.visible ? statusBadge.width + 12 : 0))
                    text: root.row.name
                    textStyle: Theme.text14Medium
                    color: nameLink.hovered ? Theme.colors.blue600 : Theme.colors.gray900
                    font.underline: nameLink.hovered
                    elide: Text.ElideRight
                    maximumLineCount: 1

                    // A file the preview can show: its name opens it, and the
                    // click does not reach the row's keep toggle.
                    Clickable {
                        id: nameLink
                        objectName: "reviewFilePreviewLink"
                        anchors.fill: parent
                        enabled: root.row.previewable
                        text: root.row.name
                        accessibleRole: Accessible.Link
                        onClicked: FilePreviewLauncher.previewKnowledgeItem(root.row.id, root.row.name, root.row.fileUrl,
                                                                            root.row.status, root.row.ragFlag)
                    }
                }
                Item {
                    visible: statusBadge.visible
                    width: 8
                    height: 1
                }
                DesktopStatusBadgeTooltip {
                    id: statusBadge
                    objectName: "reviewFileStatusBadge"
                    anchors.verticalCenter: parent.verticalCenter
                    chip: root.row.statusChip
                    tipKind: root.row.tipKind
                    tipTitle: root.row.tipTitle
                    tipLabel: root.row.tipLabel
                    tipBody: root.row.tipBody
                }
                Item {
                    visible: statusBadge.visible
                    width: 4
                    height: 1
                }
                Row {
                    id: pills
                    leftPadding: 6
                    spacing: 6

                    DesktopAnalyzePill {
                        visible: root.row.justUploaded
                        text: qsTrId("analyze_row_just_uploaded")
                        tone: 2
                    }
                    DesktopAnalyzePill {
                        objectName: "reviewVerifyingPill"
                        visible: root.row.verifying
                        text: qsTrId("analyze_kind_verifying_label")
                        tone: 0

                        HoverHandler {
                            id: verifyingHover
                        }
                        // A popup: the card clips what its rows draw outside them.
                        ToolTip {
                            visible: verifyingHover.hovered
                            width: 296
                            contentItem: AppText {
                                objectName: "reviewVerifyingTip"
                                text: qsTrId("analyze_row_verifying_tip")
                                textStyle: Theme.text12Regular
                                color: Theme.colors.white
                                wrapMode: Text.WordWrap
                            }
                            background: Rectangle {
                                radius: 6
                                color: Theme.colors.gray900
                            }
                        }
                    }
                    DesktopAnalyzePill {
                        objectName: "reviewSuggestedKeepPill"
                        visible: root.row.suggested
                        text: qsTrId("analyze_row_suggested_keep")
                        tone: 1
                    }
                }
            }
            AppText {
                width: parent.width
                text: root.row.metaText
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
