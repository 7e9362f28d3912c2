pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One row of the trash: the kind's icon, the name over the size and the day
// it was deleted, and the menu button; in selection mode a round check box
// leads and the menu button goes. A tap toggles the row in selection mode,
// a long press starts selection mode with this row alone. For the keyboard
// the row is one stop of its list (ListRow): Shift+F10 or the Menu key
// opens its sheet, Right goes to its menu button.
ListRow {
    id: root

    required property string itemId
    required property string name
    required property string iconPath
    required property string sizeText
    required property string dayText
    required property bool isSelected
    required property bool canAct
    property bool selectionMode: false

    signal rowTapped()
    signal rowHeld()
    signal moreRequested()

    objectName: "trashItemRow"
    height: 70 * Theme.hUnit
    text: root.name
    checkable: root.selectionMode
    checked: root.isSelected
    selected: root.isSelected
    parts: [root, more]
    hasMenu: !root.selectionMode
    onClicked: root.rowTapped()
    onPressAndHold: root.rowHeld()
    onMenuRequested: root.moreRequested()

    Rectangle {
        anchors.fill: parent
        color: root.isSelected ? Theme.colors.gray100 : Theme.colors.white
        Behavior on color {
            ColorAnimation {
                duration: 200
                easing.type: Easing.OutQuad
            }
        }
    }

    Clickable {
        id: checkbox
        objectName: "trashRowCheckbox"
        x: 16 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 20 * Theme.wUnit
        height: 20 * Theme.wUnit
        visible: root.selectionMode
        // The row itself turns over its choice from the keyboard.
        activeFocusOnTab: false
        text: root.name
        checkable: true
        checked: root.isSelected
        focusRingRadius: width / 2
        onClicked: root.rowTapped()
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: root.isSelected ? Theme.colors.green600 : Theme.colors.white
            border.color: Theme.colors.gray300
            border.width: root.isSelected ? 0 : 1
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

    AssetBuilder {
        id: icon
        anchors.left: root.selectionMode ? checkbox.right : parent.left
        anchors.leftMargin: root.selectionMode ? 12 * Theme.wUnit : 16 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 32 * Theme.wUnit
        height: 32 * Theme.wUnit
        path: root.iconPath
    }

    Column {
        anchors.left: icon.right
        anchors.leftMargin: 12 * Theme.wUnit
        anchors.right: more.visible ? more.left : parent.right
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * Theme.hUnit
        AppText {
            objectName: "trashRowName"
            width: parent.width
            elide: Text.ElideRight
            maximumLineCount: 1
            text: root.name
            textStyle: Theme.text14Medium
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.gray800
        }
        Row {
            spacing: 6 * Theme.wUnit
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.sizeText.length > 0
                text: root.sizeText
                textStyle: Theme.text12Regular
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                color: Theme.colors.gray500
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.sizeText.length > 0 && root.dayText.length > 0
                width: 3 * Theme.wUnit
                height: 3 * Theme.wUnit
                radius: width / 2
                color: Theme.colors.gray400
            }
            AssetBuilder {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.dayText.length > 0
                width: 12 * Theme.wUnit
                height: 12 * Theme.wUnit
                path: AppAssets.clockIcon.path
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.dayText.length > 0
                text: root.dayText
                textStyle: Theme.text12Regular
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                color: Theme.colors.gray500
            }
        }
    }

    Clickable {
        id: more
        objectName: "trashRowMore"
        anchors.right: parent.right
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 36 * Theme.wUnit
        height: 36 * Theme.hUnit
        visible: !root.selectionMode
        activeFocusOnTab: false
        text: root.name
        hasMenu: true
        onClicked: root.moreRequested()
        AssetBuilder {
            anchors.centerIn: parent
            width: 18 * Theme.wUnit
            height: 18 * Theme.wUnit
            path: AppAssets.threeDotIcon.path
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.colors.gray300
    }
}
