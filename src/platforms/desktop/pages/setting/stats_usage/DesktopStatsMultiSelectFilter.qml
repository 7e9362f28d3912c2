pragma ComponentBehavior: Bound
// The popover's parts name each other, so they are made at once.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// A compact filter button ("Model: All") opening a popover of check boxes
// with a search, "Select all" and Apply. Only Apply hands the choice over.
Rectangle {
    id: root

    required property string label
    required property string searchHint
    required property string countLabel
    required property var options
    required property var selected
    property bool showColorDot: true
    property bool loading: false

    signal applied(var values)

    implicitWidth: buttonRow.implicitWidth + 20
    implicitHeight: 32
    radius: 8
    color: Theme.colors.white
    border.width: 1
    border.color: popup.opened ? Theme.colors.gray300 : Theme.colors.gray200
    opacity: filterState.enabled ? 1 : 0.5

    StatsMultiSelectState {
        id: filterState
        options: root.options
        selected: root.selected
        loading: root.loading
        countLabel: root.countLabel
    }

    Row {
        id: buttonRow
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.verticalCenter: parent.verticalCenter
            text: root.label + ":"
            font.pixelSize: Theme.fontSizes.px13
            color: Theme.colors.gray400
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            objectName: root.objectName + "Value"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 160)
            elide: Text.ElideRight
            text: filterState.buttonText
            font.pixelSize: Theme.fontSizes.px13
            font.weight: Font.Medium
            color: Theme.colors.gray900
        }
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            path: AppAssets.arrowDownIcon.path
            color: Theme.colors.gray400
        }
    }

    Clickable {
        anchors.fill: parent
        enabled: filterState.enabled
        text: root.label
        accessibleDescription: filterState.buttonText
        accessibleRole: Accessible.ButtonMenu
        focusRingRadius: root.radius
        onClicked: {
            if (popup.opened) {
                popup.close();
            } else {
                filterState.open();
                popup.open();
            }
        }
    }

    Popup {
        id: popup
        property string accessibleName: root.label
        objectName: root.objectName + "Popup"
        y: root.height + 4
        width: 288
        padding: 0
        closePolicy: Popup.CloseOnPressOutsideParent | Popup.CloseOnEscape
        // The search takes the keyboard; it goes back to the button on closing.
        focus: true
        onOpened: search.forceActiveFocus(Qt.TabFocusReason)
        background: Rectangle {
            radius: 12
            color: Theme.colors.white
            border.width: 1
            border.color: Theme.colors.gray200
        }
        contentItem: Column {
            width: 288
            Item {
                width: parent.width
                height: 40
                AssetBuilder {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    path: AppAssets.searchIcon.path
                    color: Theme.colors.gray400
                }
                TextField {
                    id: search
                    objectName: root.objectName + "Search"
                    x: 36
                    width: parent.width - 48
                    anchors.verticalCenter: parent.verticalCenter
                    placeholderText: root.searchHint
                    Accessible.name: search.placeholderText
                    font.pixelSize: Theme.fontSizes.px14
                    background: null
                    onTextChanged: filterState.setQuery(search.text)
                }
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.colors.gray100
            }
            Item {
                width: parent.width
                height: 30
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: filterState.countText
                    font.pixelSize: Theme.fontSizes.px10
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.5
                    color: Theme.colors.gray400
                }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    objectName: root.objectName + "SelectAll"
                    visible: filterState.showsSelectAll
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("statsUsageSelectAll")
                    font.pixelSize: Theme.fontSizes.px12
                    font.underline: true
                    color: Theme.colors.gray700
                    Clickable {
                        anchors.fill: parent
                        text: parent.text
                        onClicked: filterState.selectAll()
                    }
                }
            }
            BusyIndicator {
                visible: root.loading
                anchors.horizontalCenter: parent.horizontalCenter
                width: 52
                height: visible ? 52 : 0
                running: visible
            }
            ListView {
                id: list
                visible: !root.loading
                width: parent.width
                height: visible ? Math.min(contentHeight + 8, 256) : 0
                topMargin: 4
                bottomMargin: 4
                clip: true
                model: filterState.rows
                boundsBehavior: Flickable.StopAtBounds
                delegate: Rectangle {
                    id: optionRow
                    required property var modelData
                    objectName: root.objectName + "Option_" + optionRow.modelData.value
                    width: list.width
                    height: Math.max(optionColumn.implicitHeight, 24) + 14
                    color: rowHover.hovered && !optionRow.modelData.locked ? Theme.colors.gray50 : Theme.colors.transparent
                    Rectangle {
                        id: box
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        radius: 5
                        border.width: 1.5
                        border.color: optionRow.modelData.checked ? Theme.colors.gray900 : Theme.colors.gray300
                        color: optionRow.modelData.checked ? Theme.colors.gray900 : Theme.colors.white
                        AssetBuilder {
                            visible: optionRow.modelData.checked
                            anchors.centerIn: parent
                            width: 11
                            height: 11
                            path: AppAssets.checkIcon.path
                            color: Theme.colors.white
                        }
                    }
                    Rectangle {
                        id: dot
                        visible: root.showColorDot && optionRow.modelData.color !== undefined
                        x: box.x + box.width + 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: visible ? 8 : 0
                        height: 8
                        radius: 4
                        color: optionRow.modelData.color !== undefined ? optionRow.modelData.color : Theme.colors.transparent
                    }
                    Rectangle {
                        id: avatar
                        visible: !root.showColorDot
                        x: box.x + box.width + 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: visible ? 24 : 0
                        height: 24
                        radius: 12
                        color: Theme.colors.gray100
                        Text {
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            anchors.centerIn: parent
                            text: optionRow.modelData.initials
                            font.pixelSize: Theme.fontSizes.px10
                            font.weight: Font.Medium
                            color: Theme.colors.gray600
                        }
                    }
                    Column {
                        id: optionColumn
                        x: (root.showColorDot ? dot.x + dot.width + 6 : avatar.x + avatar.width + 8)
                        width: credits.x - x - 6
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            width: parent.width
                            elide: Text.ElideRight
                            text: optionRow.modelData.label
                            font.pixelSize: Theme.fontSizes.px13
                            color: Theme.colors.gray900
                        }
                        Text {
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            visible: text !== ""
                            width: parent.width
                            elide: Text.ElideRight
                            text: optionRow.modelData.sublabel
                            font.pixelSize: Theme.fontSizes.px11
                            color: Theme.colors.gray400
                        }
                    }
                    Text {
                        id: credits
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: optionRow.modelData.credits
                        font.pixelSize: Theme.fontSizes.px11
                        color: Theme.colors.gray400
                    }
                    HoverHandler {
                        id: rowHover
                        cursorShape: optionRow.modelData.locked ? Qt.ForbiddenCursor : Qt.PointingHandCursor
                    }
                    Clickable {
                        anchors.fill: parent
                        text: optionRow.modelData.label
                        accessibleDescription: optionRow.modelData.credits
                        accessibleRole: Accessible.CheckBox
                        checkable: true
                        checked: optionRow.modelData.checked
                        onClicked: filterState.toggle(optionRow.modelData.value)
                    }
                }
            }
            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                visible: filterState.showsHint
                x: 12
                width: parent.width - 24
                bottomPadding: 8
                wrapMode: Text.WordWrap
                text: qsTrId("statsUsageAtLeastOneSelected")
                font.pixelSize: Theme.fontSizes.px11
                color: Theme.colors.gray400
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.colors.gray100
            }
            Item {
                width: parent.width
                height: 44
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: filterState.footerText
                    font.pixelSize: Theme.fontSizes.px12
                    color: Theme.colors.gray400
                }
                Rectangle {
                    objectName: root.objectName + "Apply"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: applyText.implicitWidth + 24
                    height: applyText.implicitHeight + 12
                    radius: 8
                    color: Theme.colors.gray900
                    Text {
                        id: applyText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        anchors.centerIn: parent
                        text: qsTrId("statsUsageApply")
                        font.pixelSize: Theme.fontSizes.px12
                        font.weight: Font.Medium
                        color: Theme.colors.white
                    }
                    Clickable {
                        anchors.fill: parent
                        text: applyText.text
                        focusRingRadius: parent.radius
                        onClicked: {
                            root.applied(filterState.draft);
                            popup.close();
                        }
                    }
                }
            }
        }
    }
}
