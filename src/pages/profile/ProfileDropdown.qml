pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A chooser row of the profile tab: its label, the chosen option's label and
// a chevron. Pressed, it opens a sheet of the options (icon, label, a check
// on the chosen one); choosing one applies it, then closes the sheet.
Clickable {
    id: root

    property string label
    property string sheetTitle
    property string chosenLabel
    property int chosenValue
    // The options, each with its "value", "label" and "icon".
    property QtObject options: null

    signal chosen(int value)

    implicitHeight: 52 * Theme.hUnit
    text: root.label
    accessibleDescription: root.chosenLabel
    onClicked: {
        const sheet = optionSheet.createObject(root) as BottomSheet;
        sheet.closed.connect(() => {
            if (root)
                root.forceActiveFocus();
        });
        sheet.closed.connect(sheet.destroy);
        sheet.open();
    }

    HandheldText {
        anchors.verticalCenter: parent.verticalCenter
        x: 16 * Theme.wUnit
        text: root.label
        textStyle: Theme.text14Medium
        color: Theme.colors.gray900
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 16 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6 * Theme.wUnit
        HandheldText {
            objectName: root.objectName + "Value"
            anchors.verticalCenter: parent.verticalCenter
            text: root.chosenLabel
            textStyle: Theme.text14Regular
            color: Theme.colors.gray600
        }
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 16 * Theme.wUnit
            height: 16 * Theme.wUnit
            path: AppAssets.chevronRightIcon.path
            color: Theme.colors.gray500
        }
    }

    Component {
        id: optionSheet
        BottomSheet {
            id: sheet
            objectName: root.objectName + "Sheet"
            accessibleName: root.sheetTitle
            maximumHeightFraction: 0.7
            onOpened: options.forceActiveFocus(Qt.TabFocusReason)

            Column {
                objectName: root.objectName + "SheetContent"
                width: sheet.availableWidth
                bottomPadding: 16 * Theme.hUnit
                HandheldText {
                    x: 16 * Theme.wUnit
                    bottomPadding: 8 * Theme.hUnit
                    text: root.sheetTitle
                    textStyle: Theme.text12Medium
                    color: Theme.colors.gray500
                }
                ListView {
                    id: options
                    width: parent.width
                    height: Math.min(contentHeight, 0.7 * (sheet.parent ? sheet.parent.height : 0) - 80 * Theme.hUnit)
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: root.options
                    keyNavigationEnabled: true
                    delegate: Clickable {
                        id: entry
                        required property int value
                        required property string label
                        required property string icon
                        required property int index
                        objectName: "option_" + entry.value
                        width: options.width
                        height: 48 * Theme.hUnit
                        text: entry.label
                        checkable: true
                        checked: entry.value === root.chosenValue
                        onClicked: {
                            root.chosen(entry.value);
                            sheet.close();
                        }
                        AssetBuilder {
                            id: optionIcon
                            x: 16 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            visible: entry.icon !== ""
                            width: visible ? 20 * Theme.wUnit : 0
                            height: 20 * Theme.wUnit
                            path: entry.icon
                        }
                        HandheldText {
                            anchors.left: optionIcon.right
                            anchors.leftMargin: 12 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.label
                            textStyle: Theme.text14Medium
                            color: Theme.colors.gray900
                        }
                        AssetBuilder {
                            objectName: "optionCheck"
                            anchors.right: parent.right
                            anchors.rightMargin: 16 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            visible: entry.checked
                            width: 20 * Theme.wUnit
                            height: 20 * Theme.wUnit
                            path: AppAssets.checkAccountIcon.path
                        }
                    }
                }
            }
        }
    }
}
