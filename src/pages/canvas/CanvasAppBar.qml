pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld canvas screen's top bar: back, the title with its time
// stamps, the draft badge, and on the right "View Only" for a reader or the
// save indicator and the more menu.
Item {
    id: root

    required property CanvasScreenState screen
    signal backTapped()
    signal menuChosen(string key)

    implicitHeight: 56 * Theme.hUnit

    Clickable {
        id: back
        objectName: "canvasBackButton"
        x: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 40 * Theme.wUnit
        height: 40 * Theme.wUnit
        accessibleName: qsTrId("canvas_a11y_back")
        onClicked: root.backTapped()

        AssetBuilder {
            anchors.centerIn: parent
            width: 24 * Theme.wUnit
            height: 24 * Theme.wUnit
            path: "assets/app/svg/back_icon.svg"
        }
    }

    Column {
        id: titleColumn
        anchors.left: back.right
        anchors.leftMargin: 5 * Theme.wUnit
        anchors.right: badge.visible ? badge.left : trailing.left
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter

        HandheldText {
            objectName: "canvasTitle"
            width: parent.width
            text: root.screen.shownTitle
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: "Pretendard"
            font.pixelSize: 16 * Theme.spUnit
            font.weight: Font.DemiBold
            color: Theme.colors.gray800
        }
        Row {
            spacing: 4 * Theme.wUnit
            visible: root.screen.updatedLine.length > 0

            HandheldText {
                objectName: "canvasUpdatedLine"
                text: root.screen.updatedLine
                elide: Text.ElideRight
                font.family: "Pretendard"
                font.pixelSize: 11 * Theme.spUnit
                color: Theme.colors.gray500
            }
            // The editor's round face, through the picture rule: the
            // initial where the picture cannot be loaded or may not be.
            MemberAvatar {
                objectName: "canvasUpdaterAvatar"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.screen.updaterAvatar.length > 0
                member: ({
                        "name": root.screen.updaterName,
                        "avatar": root.screen.updaterAvatar
                    })
                avatarWidth: 12 * Theme.wUnit
                avatarHeight: 12 * Theme.wUnit
                useExactSize: true
                textStyle: Theme.text12Regular
            }
        }
        HandheldText {
            objectName: "canvasAiLine"
            visible: text.length > 0
            width: parent.width
            text: root.screen.aiLine
            elide: Text.ElideRight
            font.family: "Pretendard"
            font.pixelSize: 11 * Theme.spUnit
            color: Theme.colors.gray500
        }
    }

    Rectangle {
        id: badge
        objectName: "canvasDraftBadge"
        visible: root.screen.offerKnowledge
        anchors.right: trailing.left
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: badgeText.implicitWidth + 12 * Theme.wUnit
        height: 20 * Theme.hUnit
        radius: 4 * Theme.wUnit
        color: Theme.colors.gray200

        HandheldText {
            id: badgeText
            anchors.centerIn: parent
            text: qsTrId("canvas_badge_draft")
            font.family: "Pretendard"
            font.pixelSize: 11 * Theme.spUnit
            color: Theme.colors.gray600
        }
    }

    Row {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * Theme.wUnit

        HandheldText {
            objectName: "canvasViewOnly"
            visible: root.screen.readOnly
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("canvas_badge_view_only")
            font.family: "Pretendard"
            font.pixelSize: 13 * Theme.spUnit
            font.italic: true
            color: Theme.colors.gray500
        }
        AssetBuilder {
            id: savingIcon
            objectName: "canvasSavingIcon"
            visible: !root.screen.readOnly && root.screen.saving
            anchors.verticalCenter: parent.verticalCenter
            width: 16 * Theme.wUnit
            height: 16 * Theme.wUnit
            path: "assets/app/svg/loading_save_canvas_icon.svg"
            RotationAnimation on rotation {
                running: savingIcon.visible
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
            }
        }
        AssetBuilder {
            objectName: "canvasSavedIcon"
            visible: !root.screen.readOnly && !root.screen.saving && root.screen.saved
            anchors.verticalCenter: parent.verticalCenter
            width: 16 * Theme.wUnit
            height: 16 * Theme.wUnit
            path: "assets/app/svg/save_complete_icon.svg"
        }
        HandheldText {
            objectName: "canvasUnsavedLabel"
            visible: !root.screen.readOnly && root.screen.unsaved
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("canvas_label_unsaved")
            font.family: "Pretendard"
            font.pixelSize: 12 * Theme.spUnit
            color: Theme.colors.red600
        }
        Clickable {
            id: more
            objectName: "canvasMoreButton"
            visible: !root.screen.readOnly
            width: 36 * Theme.wUnit
            height: 36 * Theme.wUnit
            accessibleName: qsTrId("canvas_a11y_more")
            onClicked: menu.open()

            AssetBuilder {
                anchors.centerIn: parent
                width: 20 * Theme.wUnit
                height: 20 * Theme.wUnit
                path: "assets/app/svg/ic_more_horizontal.svg"
            }

            Menu {
                id: menu
                property string accessibleName: qsTrId("a11y_more_actions")
                objectName: "canvasMoreMenu"
                y: more.height
                x: more.width - width
                width: 220 * Theme.wUnit
                // Its first entry has the keyboard as it opens, where the
                // menu itself held it, read as nothing.
                onOpened: FocusTools.focusInto(menu.contentItem, Qt.TabFocusReason)

                Repeater {
                    model: root.screen.menuEntries

                    delegate: AppMenuItem {
                        id: entry
                        required property var modelData
                        objectName: "canvasMenu_" + modelData.key
                        height: 44 * Theme.hUnit
                        enabled: modelData.enabled
                        text: modelData.label
                        Accessible.name: modelData.label
                        onTriggered: root.menuChosen(entry.modelData.key)

                        contentItem: Row {
                            spacing: 12 * Theme.wUnit
                            AssetBuilder {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 18 * Theme.wUnit
                                height: 18 * Theme.wUnit
                                opacity: entry.enabled ? 1 : 0.4
                                path: entry.modelData.icon
                            }
                            HandheldText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: entry.modelData.label
                                font.family: "Pretendard"
                                font.pixelSize: 14 * Theme.spUnit
                                color: !entry.enabled ? Theme.colors.gray400
                                    : entry.modelData.destructive ? Theme.colors.red600 : Theme.colors.gray700
                            }
                        }
                    }
                }
            }
        }
    }
}
