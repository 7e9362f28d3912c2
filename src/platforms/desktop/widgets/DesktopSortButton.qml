pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The sort control of a desktop list: a button with the sliders icon that
// opens a panel of titled sort sections under its right edge. Choosing an
// option runs its action and closes the panel; a tap outside closes it and
// still reaches what lies under the pointer. `sections` are maps with
// "title" and "items" (maps with "label", "selected" and "action").
Rectangle {
    id: root

    property string label
    property bool active: false
    property var sections: []
    readonly property bool open: panel.opened

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 28
    radius: 6
    border.color: Theme.colors.gray200
    color: panel.visible || root.active ? Theme.colors.gray850Alpha5 : (hover.hovered ? Theme.colors.gray50 : Theme.colors.white)

    function toggle() {
        if (panel.visible)
            panel.close();
        else
            panel.open();
    }

    Row {
        id: row
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            path: "assets/app/svg/sliders_horizontal.svg"
            color: Theme.colors.gray500
        }
        Text {
            text: root.label
            font.pixelSize: Theme.fontSizes.px14
            font.weight: root.active ? Font.DemiBold : Font.Medium
            color: Theme.colors.gray800
        }
    }
    Clickable {
        id: hover
        anchors.fill: parent
        text: root.label
        accessibleRole: Accessible.ButtonMenu
        focusRingRadius: root.radius
        onClicked: {
            panel.fromKeyboard = hover.activeFocus;
            root.toggle();
        }
    }

    Popup {
        id: panel
        objectName: "sortPanel"
        x: root.width - width
        y: root.height + 4
        width: 190
        padding: 6
        modal: false
        dim: false
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        // Opened from the keyboard, it takes it (its first option) and gives
        // it back to its button when it closes.
        property bool fromKeyboard: false
        focus: panel.fromKeyboard
        onOpened: {
            if (panel.fromKeyboard)
                panel.contentItem.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason);
        }
        onClosed: {
            if (panel.fromKeyboard)
                hover.forceActiveFocus(Qt.OtherFocusReason);
        }
        background: Rectangle {
            radius: 12
            color: Theme.colors.white
            border.color: Theme.colors.gray200
        }
        // Sections and options are kept while their numbers stay: the
        // owner's sections are made anew at every change of its screen.
        Column {
            Repeater {
                model: root.sections.length
                delegate: Column {
                    id: section
                    required property int index
                    readonly property var entry: root.sections[section.index] ?? {}
                    readonly property var items: section.entry.items ?? []
                    width: 178
                    Item {
                        visible: section.index > 0
                        width: parent.width
                        height: 5
                        Rectangle { x: 6; y: 2; width: parent.width - 12; height: 1; color: Theme.colors.gray200 }
                    }
                    Text {
                        height: 26
                        leftPadding: 8
                        verticalAlignment: Text.AlignVCenter
                        text: section.entry.title ?? ""
                        font.pixelSize: Theme.fontSizes.px12
                        font.weight: Font.Medium
                        color: Theme.colors.gray400
                    }
                    Item { width: 1; height: 2 }
                    Repeater {
                        model: section.items.length
                        delegate: Clickable {
                            id: option
                            required property int index
                            readonly property var entry: section.items[option.index] ?? {}
                            objectName: "sortOption"
                            width: section.width
                            height: 30
                            text: option.entry.label ?? ""
                            accessibleRole: Accessible.RadioButton
                            checkable: true
                            checked: option.entry.selected === true
                            focusRingRadius: 8
                            onClicked: {
                                if (option.entry.action)
                                    option.entry.action();
                                panel.close();
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: 8
                                color: option.entry.selected ? Theme.colors.gray100 : (option.hovered ? Theme.colors.gray50 : Theme.colors.transparent)
                            }
                            Row {
                                x: 8
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 10
                                Item {
                                    width: 18
                                    height: 18
                                    AssetBuilder {
                                        anchors.centerIn: parent
                                        visible: option.entry.selected === true
                                        width: 14
                                        height: 14
                                        path: "assets/app/svg/check_icon.svg"
                                    }
                                }
                                Text {
                                    width: option.width - 44
                                    elide: Text.ElideRight
                                    text: option.entry.label ?? ""
                                    font.pixelSize: Theme.fontSizes.px14
                                    font.weight: Font.Medium
                                    color: Theme.colors.gray800
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
