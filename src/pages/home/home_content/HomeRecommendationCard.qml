pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One recommended chat, canvas or file: its kind icon, title, a "NEW"
// badge, its time and its quick-prompt chips. The card opens the item; a
// chip prepares a prompt about it (refused without AI permission).
Clickable {
    id: root

    required property var item
    property bool aiAllowed: true
    property HomeContentState contentState

    signal quickPrompt(string prompt)

    objectName: "homeRecommendationCard"
    text: root.item.title
    implicitHeight: column.implicitHeight + 24 * Theme.hUnit
    focusRingRadius: 12 * Theme.wUnit
    // The ring while the card itself has the keyboard, not one of its chips.
    showFocusRing: root.Window.activeFocusItem === root

    Rectangle {
        anchors.fill: parent
        radius: 12 * Theme.wUnit
        color: Theme.colors.gray50
        border.width: 1
        border.color: Theme.colors.gray200
    }

    Column {
        id: column
        x: 12 * Theme.wUnit
        y: 12 * Theme.hUnit
        width: parent.width - 24 * Theme.wUnit
        spacing: 10 * Theme.hUnit

        Row {
            width: parent.width
            spacing: 8 * Theme.wUnit
            AssetBuilder {
                y: 2 * Theme.hUnit
                width: 16 * Theme.wUnit
                height: 16 * Theme.wUnit
                path: root.item.kind === "chat" ? "assets/app/svg/ic_chat.svg"
                    : root.item.kind === "canvas" ? "assets/app/svg/new_canvas_file_icon.svg" : "assets/app/svg/ic_folder.svg"
                color: Theme.colors.gray700
            }
            Column {
                width: parent.width - 24 * Theme.wUnit
                spacing: 3 * Theme.hUnit
                Row {
                    width: parent.width
                    // The file-type icon and the badge each keep their gap
                    // to the title; a chat has no icon and no gap.
                    AssetBuilder {
                        id: typeIcon
                        objectName: "homeRecommendationFileType"
                        anchors.verticalCenter: title.verticalCenter
                        visible: root.item.fileTypeIconPath.length > 0
                        width: 16 * Theme.wUnit
                        height: 16 * Theme.wUnit
                        path: root.item.fileTypeIconPath
                    }
                    Item {
                        visible: typeIcon.visible
                        width: 5 * Theme.wUnit
                        height: 1
                    }
                    AppText {
                        id: title
                        objectName: "homeRecommendationTitle"
                        width: Math.min(implicitWidth, parent.width - (typeIcon.visible ? typeIcon.width + 5 * Theme.wUnit : 0)
                                        - (badge.visible ? badge.width + 6 * Theme.wUnit : 0))
                        text: root.item.title
                        textStyle: Theme.text14SemiBold
                        color: Theme.colors.gray900
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Item {
                        visible: badge.visible
                        width: 6 * Theme.wUnit
                        height: 1
                    }
                    Rectangle {
                        id: badge
                        visible: root.item.isNew
                        width: badgeText.implicitWidth + 12 * Theme.wUnit
                        height: badgeText.implicitHeight + 6 * Theme.hUnit
                        radius: 4 * Theme.wUnit
                        color: Theme.colors.blue50
                        AppText {
                            id: badgeText
                            anchors.centerIn: parent
                            text: qsTrId("label_new_badge")
                            textStyle: Theme.text12Bold
                            color: Theme.colors.blue600
                        }
                    }
                }
                AppText {
                    text: root.item.timestamp
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                }
            }
        }

        Flickable {
            visible: root.item.quickActions.length > 0
            x: 24 * Theme.wUnit
            width: parent.width - 24 * Theme.wUnit
            height: chips.height
            contentWidth: chips.width
            clip: true
            boundsBehavior: Flickable.DragAndOvershootBounds
            Row {
                id: chips
                spacing: 6 * Theme.wUnit
                Repeater {
                    model: root.item.quickActions
                    delegate: Clickable {
                        id: chip
                        required property var modelData
                        // A chip without a label (an action the app does
                        // not know) is drawn and still takes a tap, but
                        // says nothing: neither Tab nor a screen reader
                        // stops at it.
                        readonly property bool says: chip.text.length > 0
                        objectName: "homeQuickPromptChip"
                        text: root.contentState.quickActionLabel(chip.modelData)
                        width: chipText.implicitWidth + 20 * Theme.wUnit
                        height: chipText.implicitHeight + 10 * Theme.hUnit
                        focusRingRadius: 14 * Theme.wUnit
                        activeFocusOnTab: chip.says
                        handlesPointer: chip.says
                        Accessible.ignored: !chip.says
                        TapHandler {
                            enabled: !chip.says
                            readonly property bool ignoredByReader: true
                            onTapped: chip.clicked()
                        }
                        onClicked: {
                            if (root.aiAllowed)
                                root.quickPrompt(root.contentState.quickActionPrompt(chip.modelData));
                            else
                                ToastHelper.showError(qsTrId("text_no_permission"));
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: chip.pressed ? Theme.colors.gray100 : Theme.colors.white
                            border.width: 1
                            border.color: Theme.colors.gray200
                        }
                        AppText {
                            id: chipText
                            anchors.centerIn: parent
                            text: chip.text
                            textStyle: Theme.text12Medium
                            color: Theme.colors.gray700
                        }
                    }
                }
            }
        }
    }
}
