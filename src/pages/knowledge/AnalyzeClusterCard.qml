pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One duplicate group on the phone: its kind (a tap explains it), count and
// wasted size, its status, and its files with their keep marks (a tap on a
// row keeps it or lets it go); a long group shows four until expanded.
// While the group is open, resolving asks first which files stay and which
// go; dismissing goes at once.
Rectangle {
    id: root

    required property var cluster
    property var justUploaded: []

    // The group was decided: the owner reloads.
    signal changed()

    implicitHeight: content.implicitHeight
    radius: 8 * Theme.wUnit
    border.width: 1
    border.color: Theme.colors.gray200
    color: Theme.colors.white
    clip: true

    ReviewClusterCardState {
        id: card
        cluster: root.cluster
        justUploaded: root.justUploaded
        onChanged: root.changed()
    }

    AnalyzeResolveConfirm {
        id: confirm
        card: card
        onConfirmed: card.resolve()
    }

    AnalyzeKindInfoSheet {
        id: kindInfo
        title: card.kindLabel
        description: card.kindDescription
    }

    Column {
        id: content
        width: root.width

        Rectangle {
            width: parent.width
            height: header.implicitHeight + 8 * Theme.hUnit
            color: Theme.colors.gray50
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
            Column {
                id: header
                x: 12 * Theme.wUnit
                y: 4 * Theme.hUnit
                width: parent.width - 24 * Theme.wUnit
                readonly property bool pillBelow: pill.visible && pill.implicitWidth > 140 * Theme.wUnit
                Item {
                    width: parent.width
                    height: Theme.touchHeight(44 * Theme.hUnit)
                    Clickable {
                        id: kindBadge
                        objectName: "analyzeClusterKind"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(kindRow.implicitWidth + 16 * Theme.wUnit, 190 * Theme.wUnit)
                        height: Theme.touchHeight(44 * Theme.hUnit)
                        text: card.kindLabel + ". " + qsTrId("analyze_review_kind_info_a11y")
                        onClicked: kindInfo.open()
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            height: 22 * Theme.hUnit
                            radius: height / 2
                            color: card.kindBackground
                            border.width: 1
                            border.color: card.kindBorder
                            Row {
                                id: kindRow
                                anchors.centerIn: parent
                                spacing: 4 * Theme.wUnit
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Math.min(implicitWidth, 150 * Theme.wUnit)
                                    elide: Text.ElideRight
                                    text: card.kindLabel
                                    color: card.kindForeground
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                                    font.weight: Font.Medium
                                }
                                AssetBuilder {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 12 * Theme.wUnit
                                    height: 12 * Theme.wUnit
                                    path: AppAssets.inforIcon.path
                                    color: card.kindForeground
                                }
                            }
                        }
                    }
                    HandheldText {
                        objectName: "analyzeClusterCount"
                        anchors.left: kindBadge.right
                        anchors.leftMargin: 8 * Theme.wUnit
                        anchors.right: header.pillBelow || !pill.visible ? parent.right : pill.left
                        anchors.rightMargin: header.pillBelow || !pill.visible ? 0 : 8 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        text: card.countAndSizeText
                        color: Theme.colors.gray600
                        textStyle: Theme.text12Regular
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    AnalyzePill {
                        id: pill
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: card.pillText !== "" && !header.pillBelow
                        text: card.pillText
                        green: card.pillIsGreen
                    }
                }
                AnalyzePill {
                    visible: header.pillBelow
                    text: card.pillText
                    green: card.pillIsGreen
                }
                Item {
                    width: 1
                    height: 8 * Theme.hUnit
                    visible: header.pillBelow
                }
            }
        }

        Column {
            x: 12 * Theme.wUnit
            width: parent.width - 24 * Theme.wUnit
            topPadding: 12 * Theme.hUnit
            bottomPadding: 12 * Theme.hUnit
            spacing: 6 * Theme.hUnit
            visible: card.isEmptied
            HandheldText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.emptiedTitle
                color: Theme.colors.gray800
                textStyle: Theme.text14Medium
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            HandheldText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: card.emptiedBody
                color: Theme.colors.gray500
                textStyle: Theme.text12Regular
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Column {
            id: files
            x: 8 * Theme.wUnit
            width: parent.width - 16 * Theme.wUnit
            topPadding: 8 * Theme.hUnit
            bottomPadding: 8 * Theme.hUnit
            spacing: 6 * Theme.hUnit
            visible: !card.isEmptied

            Repeater {
                model: card.rows
                // A row the repeater lets go has no parent any more: its
                // width comes from the column itself.
                delegate: AnalyzeClusterFileRow {
                    required property var modelData
                    width: files.width
                    file: modelData
                    busy: card.isBusy
                    onToggled: card.toggleKeep(modelData.id)
                }
            }

            Clickable {
                objectName: "analyzeClusterShowMore"
                visible: card.hiddenCount > 0
                width: parent.width
                height: Theme.touchHeight(44 * Theme.hUnit)
                text: card.showMoreText
                onClicked: card.expand()
                Text {
                    x: 8 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.showMoreText
                    color: Theme.colors.blue600
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    font.weight: Font.Medium
                }
            }
        }

        Repeater {
            model: [card.truncatedNote, card.staleNote]
            delegate: HandheldText {
                required property string modelData
                x: 12 * Theme.wUnit
                width: content.width - 24 * Theme.wUnit
                visible: modelData !== ""
                bottomPadding: 8 * Theme.hUnit
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                text: modelData
                color: Theme.colors.gray500
                textStyle: Theme.text12Regular
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            visible: card.isOpen
            color: Theme.colors.gray200
        }
        Column {
            x: 12 * Theme.wUnit
            width: parent.width - 24 * Theme.wUnit
            visible: card.isOpen
            topPadding: 12 * Theme.hUnit
            bottomPadding: 12 * Theme.hUnit
            spacing: 12 * Theme.hUnit
            AppButton {
                objectName: "analyzeClusterResolve"
                width: parent.width
                height: Theme.touchHeight(44 * Theme.hUnit)
                kind: card.isBusy ? AppButtons.Disabled : AppButtons.Primary
                loading: card.isResolving
                text: card.keepTrashText
                onClicked: confirm.open()
            }
            AppButton {
                objectName: "analyzeClusterDismiss"
                width: parent.width
                height: Theme.touchHeight(44 * Theme.hUnit)
                kind: card.isBusy ? AppButtons.Disabled : AppButtons.Secondary
                loading: card.isDismissing
                text: qsTrId("analyze_card_dismiss_button")
                onClicked: card.dismiss()
            }
        }
    }
}
