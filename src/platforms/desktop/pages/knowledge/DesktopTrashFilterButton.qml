pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A filter button of the trash screen with its option list under it. A
// single choice closes the list; the tag list (`multiple`) stays open and
// marks the chosen tags. While a value is chosen the button is highlighted
// and shows a clear mark.
Rectangle {
    id: root

    property string label
    property bool active: false
    // Maps with "value", "label", and optionally "icon" and "checked".
    property var options: []
    property bool multiple: false
    property bool loading: false
    property bool empty: false

    signal chosen(string value)
    signal cleared()

    width: Math.min(content.width + 24, 400)
    height: 32
    radius: 8
    color: root.active ? Theme.colors.blue50 : (hover.hovered ? Theme.colors.gray50 : Theme.colors.white)
    border.color: root.active ? Theme.colors.blue50 : Theme.colors.gray300

    Clickable {
        id: hover
        anchors.fill: parent
        text: root.label
        accessibleRole: Accessible.ButtonMenu
        focusRingRadius: root.radius
        cursorShape: Qt.PointingHandCursor
        onClicked: list.visible ? list.close() : list.open()
    }

    Row {
        id: content
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Text {
            objectName: "filterLabel"
            width: Math.min(implicitWidth, 340)
            elide: Text.ElideRight
            text: root.label
            font.pixelSize: Theme.fontSizes.px14
            font.weight: Font.Medium
            color: Theme.colors.gray700
        }
        AssetBuilder {
            visible: !root.active
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            path: AppAssets.arrowDownIcon.path
        }
        Rectangle {
            visible: root.active
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 14
            color: Theme.colors.gray300
        }
        AssetBuilder {
            objectName: "filterClear"
            visible: root.active
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            path: AppAssets.closeIcon.path
            Clickable {
                anchors.fill: parent
                touchWidth: 24
                touchHeight: 24
                accessibleName: qsTrId("a11y_clear_text")
                accessibleDescription: root.label
                onClicked: {
                    root.cleared();
                    if (root.multiple)
                        list.close();
                }
            }
        }
    }

    Popup {
        id: list
        property string accessibleName: root.label
        objectName: "filterOptions"
        y: root.height + 4
        width: root.multiple ? 280 : 180
        padding: 4
        closePolicy: Popup.CloseOnPressOutsideParent | Popup.CloseOnEscape
        // It takes the keyboard while open, on its first option.
        focus: true
        background: Rectangle {
            radius: 8
            color: Theme.colors.white
            border.color: Theme.colors.gray200
        }
        Column {
            LoadingIndicator {
                visible: root.loading
                size: 16
            }
            Text {
                visible: root.empty
                padding: 8
                text: "No tags available"
                font.pixelSize: Theme.fontSizes.px14
                color: Theme.colors.gray500
            }
            Repeater {
                model: root.options
                delegate: Rectangle {
                    id: option
                    required property var modelData
                    objectName: "filterOption"
                    width: list.availableWidth
                    height: 36
                    radius: 6
                    color: optionHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                    Row {
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        AssetBuilder {
                            visible: root.multiple
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 14
                            opacity: option.modelData.checked ? 1 : 0
                            path: AppAssets.checkIcon.path
                        }
                        AssetBuilder {
                            visible: !root.multiple && option.modelData.icon !== undefined
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            path: option.modelData.icon ?? ""
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: option.modelData.label
                            font.pixelSize: Theme.fontSizes.px14
                            font.weight: option.modelData.checked ? Font.Medium : Font.Normal
                            color: Theme.colors.gray800
                        }
                    }
                    // Read as a menu's entry: the arrows move between the
                    // options, Return and Space choose.
                    Clickable {
                        id: optionHover
                        anchors.fill: parent
                        text: option.modelData.label
                        accessibleRole: Accessible.MenuItem
                        checkable: root.multiple
                        checked: option.modelData.checked === true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            root.chosen(option.modelData.value);
                            if (!root.multiple)
                                list.close();
                        }
                    }
                }
            }
        }
    }
}
