pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One entry of the handheld knowledge list: the icon, the name with its tag
// dots, the owner, date and size (or the review pill), the status chip and
// the more button; in selection mode a round check box slides in and the
// more button goes.
//
// For the keyboard the row is one stop of its list (ListRow): Return opens
// it, Shift+F10 or the Menu key opens its sheet (as its more button does),
// Right and Left go to the row's own buttons and back, Up and Down to the
// rows around it.
ListRow {
    id: root

    required property KnowledgeScreenState screenState
    required property string itemId
    required property string title
    required property string fullName
    required property string infoText
    required property bool isFolder
    required property bool isShared
    required property string iconPath
    required property var tags
    required property bool showInfoLine
    required property string chipText
    required property color chipTextColor
    required property color chipBackground
    required property string chipIcon
    required property bool chipTappable
    required property bool needsReview
    required property bool isSelected

    readonly property bool selectionMode: root.screenState.isSelectionMode
    // The keyboard opened this folder: the list gives it to the folder's
    // first row once it shows.
    signal keysOpenedFolder()

    objectName: "knowledgeItemRow"
    height: 70 * Theme.hUnit
    text: root.fullName
    // The owner, date and size the info line shows.
    accessibleDescription: root.showInfoLine ? root.infoText.trim() : ""
    checkable: root.selectionMode
    checked: root.isSelected
    selected: root.isSelected
    parts: [root, review, statusChip, more]
    hasMenu: !root.selectionMode
    onClicked: {
        if (root.isFolder && root.activeFocus && !root.selectionMode)
            root.keysOpenedFolder();
        root.screenState.tapRow(root.itemId);
    }
    onPressAndHold: root.screenState.longPressRow(root.itemId)
    onMenuRequested: root.screenState.openSheet(root.itemId)

    Rectangle {
        anchors.fill: parent
        color: root.isSelected ? Theme.colors.gray100 : Theme.colors.transparent
        Behavior on color {
            ColorAnimation {
                duration: 200
            }
        }
    }

    Clickable {
        id: checkbox
        objectName: "knowledgeRowCheckbox"
        x: 16 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 22 * Theme.wUnit
        height: 22 * Theme.wUnit
        visible: root.selectionMode
        // The row itself turns over its choice from the keyboard.
        activeFocusOnTab: false
        text: root.fullName
        checkable: true
        checked: root.isSelected
        focusRingRadius: width / 2
        onClicked: root.screenState.toggleRow(root.itemId)
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: root.isSelected ? Theme.colors.gray800 : Theme.colors.white
            border.color: root.isSelected ? Theme.colors.gray800 : Theme.colors.gray400
            border.width: 1
            AssetBuilder {
                anchors.centerIn: parent
                width: 12 * Theme.wUnit
                height: 12 * Theme.wUnit
                visible: root.isSelected
                path: AppAssets.checkIcon.path
                color: Theme.colors.white
            }
        }
    }

    // The kind icon, a packaged picture: drawn as AssetBuilder draws it,
    // without its box and loader.
    Image {
        id: icon
        x: root.selectionMode ? 50 * Theme.wUnit : 18 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 32 * Theme.wUnit
        height: 32 * Theme.wUnit
        source: AppAssets.urlOf(root.iconPath)
        fillMode: AppAssets.fillModeOf(AppAssets.Contain)
        sourceSize.width: icon.width
        sourceSize.height: icon.height
        Behavior on x {
            NumberAnimation {
                duration: 200
            }
        }
    }

    Column {
        anchors.left: icon.right
        anchors.leftMargin: 12 * Theme.wUnit
        anchors.right: trailing.left
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * Theme.hUnit

        Row {
            spacing: 6 * Theme.wUnit
            width: parent.width
            Text {
                objectName: "knowledgeItemTitle"
                width: Math.min(implicitWidth, parent.width - tagDots.width - 6 * Theme.wUnit)
                elide: Text.ElideRight
                text: root.title
                color: Theme.colors.gray800
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                font.weight: Font.Medium
            }
            Row {
                id: tagDots
                anchors.verticalCenter: parent.verticalCenter
                spacing: -3 * Theme.wUnit
                Repeater {
                    model: root.tags
                    delegate: Rectangle {
                        required property var modelData
                        width: 10 * Theme.wUnit
                        height: 10 * Theme.wUnit
                        radius: width / 2
                        color: modelData.color
                        border.color: Theme.colors.white
                        border.width: 1
                    }
                }
            }
        }
        Row {
            spacing: 4 * Theme.wUnit
            width: parent.width
            visible: root.showInfoLine || root.needsReview
            // A tap opens the duplicate review, except while rows are being selected.
            Clickable {
                id: review
                objectName: "knowledgeNeedsReview"
                visible: root.needsReview
                activeFocusOnTab: false
                enabled: !root.selectionMode
                width: reviewText.implicitWidth + 12 * Theme.wUnit
                height: 18 * Theme.hUnit
                text: qsTrId("analyze_needs_review_badge")
                accessibleName: root.selectionMode ? qsTrId("analyze_needs_review_badge") : qsTrId("analyze_needs_review_tooltip")
                accessibleRole: root.selectionMode ? Accessible.StaticText : Accessible.Button
                onClicked: root.screenState.chooseMenuEntry("review")
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.colors.amber50
                }
                Text {
                    id: reviewText
                    anchors.centerIn: parent
                    text: qsTrId("analyze_needs_review_badge")
                    color: Theme.colors.amber800
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizes.px10 * Theme.spUnit
                    font.weight: Font.Medium
                }
            }
            AssetBuilder {
                id: sharedIcon
                anchors.verticalCenter: parent.verticalCenter
                visible: root.isShared && root.showInfoLine
                width: 12 * Theme.wUnit
                height: 12 * Theme.wUnit
                path: AppAssets.userGroupIcon.path
                color: Theme.colors.gray500
            }
            Text {
                objectName: "knowledgeItemInfo"
                visible: root.showInfoLine
                // What the badge and the shared icon before it leave.
                width: parent.width - (review.visible ? review.width + parent.spacing : 0)
                       - (sharedIcon.visible ? sharedIcon.width + parent.spacing : 0)
                elide: Text.ElideRight
                maximumLineCount: 1
                text: root.infoText
                color: Theme.colors.gray500
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            }
        }
    }

    Row {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: root.selectionMode ? 18 * Theme.wUnit : 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * Theme.wUnit

        Clickable {
            id: statusChip
            objectName: "knowledgeStatusChip"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.chipText.length > 0
            enabled: root.chipTappable
            activeFocusOnTab: false
            width: chipRow.width + 12 * Theme.wUnit
            height: 22 * Theme.hUnit
            text: root.chipText
            // The status of which file.
            accessibleName: root.chipText + ": " + root.fullName
            onClicked: root.screenState.tapStatus(root.itemId)
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: root.chipBackground
            }
            Row {
                id: chipRow
                anchors.centerIn: parent
                spacing: 3 * Theme.wUnit
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.chipIcon.length > 0
                    width: 12 * Theme.wUnit
                    height: 12 * Theme.wUnit
                    path: root.chipIcon
                    color: root.chipTextColor
                }
                Text {
                    text: root.chipText
                    color: root.chipTextColor
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizes.px11 * Theme.spUnit
                    font.weight: Font.Medium
                }
            }
        }
        Clickable {
            id: more
            objectName: "knowledgeItemMore"
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.selectionMode
            activeFocusOnTab: false
            width: 32 * Theme.wUnit
            height: 40 * Theme.hUnit
            text: qsTrId("label_more_options")
            accessibleName: Tr.format(qsTrId("a11y_more_actions_for"), [root.fullName])
            onClicked: root.screenState.openSheet(root.itemId)
            TintedPicture {
                anchors.centerIn: parent
                width: 18 * Theme.wUnit
                height: 18 * Theme.wUnit
                source: AppAssets.urlOf(AppAssets.threeDotIcon.path)
                color: Theme.colors.gray800
                fillMode: AppAssets.fillModeOf(AppAssets.Contain)
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 18 * Theme.wUnit
        anchors.rightMargin: 18 * Theme.wUnit
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.colors.gray100
    }
}
