pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A filter button of the drive's header with its option list under it. A
// single choice closes the list; a list of several (`multiple`) stays open
// and marks the chosen options. While a value is chosen the button is
// highlighted and shows a clear mark.
Rectangle {
    id: root

    property string label
    property bool active: false
    // Maps with "value", "label", and optionally "icon" and "checked".
    property var options: []
    property bool multiple: false
    property bool loading: false
    property bool empty: false
    property bool arrowWhileActive: false
    property int listWidth: 180
    readonly property bool isOpen: list.visible

    signal chosen(string value)
    signal cleared()

    width: Math.min(content.width + 24, 400)
    height: 32
    radius: 8
    color: root.active ? Theme.colors.blue50 : (hover.hovered ? Theme.colors.gray50 : Theme.colors.white)
    border.width: root.active ? 0 : 1
    border.color: Theme.colors.gray200

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    Clickable {
        objectName: "filterButtonTap"
        anchors.fill: parent
        text: root.label
        accessibleRole: Accessible.ButtonMenu
        focusRingRadius: root.radius
        onClicked: list.visible ? list.close() : list.open()
    }

    Row {
        id: content
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        AppText {
            objectName: "filterLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 340)
            elide: Text.ElideRight
            maximumLineCount: 1
            text: root.label
            textStyle: Theme.text14Medium
            color: root.active ? Theme.colors.blue600 : Theme.colors.gray700
        }
        AssetBuilder {
            visible: !root.active || root.arrowWhileActive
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
        Item {
            visible: root.active
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            AssetBuilder {
                anchors.centerIn: parent
                width: 14
                height: 14
                path: AppAssets.closeIcon.path
            }
            Clickable {
                objectName: "filterClear"
                anchors.fill: parent
                text: qsTrId("btn_clear")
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
        width: root.listWidth
        padding: 4
        closePolicy: Popup.CloseOnPressOutsideParent | Popup.CloseOnEscape
        background: Rectangle {
            radius: 8
            color: Theme.colors.white
            border.color: Theme.colors.gray200
        }
        Flickable {
            implicitWidth: root.listWidth - 8
            implicitHeight: Math.min(column.implicitHeight, root.multiple ? 300 : 640)
            anchors.fill: parent
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: column
                width: parent.width
                LoadingIndicator {
                    visible: root.loading
                    size: 16
                }
                AppText {
                    visible: root.empty
                    padding: 8
                    text: "No tags available"
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray500
                }
                Repeater {
                    model: root.loading ? [] : root.options
                    delegate: Rectangle {
                        id: option
                        required property var modelData
                        objectName: "filterOption"
                        property string value: option.modelData.value
                        width: column.width
                        height: 36
                        radius: 6
                        color: optionHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                        Row {
                            x: 8
                            width: parent.width - 16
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
                                width: 22
                                height: 22
                                path: option.modelData.icon ?? ""
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 30
                                text: option.modelData.label
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                textStyle: option.modelData.checked ? Theme.text14Medium : Theme.text14Regular
                                color: Theme.colors.gray800
                            }
                        }
                        HoverHandler { id: optionHover; cursorShape: Qt.PointingHandCursor }
                        Clickable {
                            anchors.fill: parent
                            text: option.modelData.label
                            accessibleRole: root.multiple ? Accessible.CheckBox : Accessible.MenuItem
                            checkable: root.multiple
                            checked: option.modelData.checked === true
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
}
